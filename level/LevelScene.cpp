#include "level/LevelScene.h"

#include "core/achievements/BoatAchievementManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "level/map/MapLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "level/booster/LevelBoosterParts.h"
#include "level/dressing/CameraDepthTextureMode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/board/BoardChannel.h"
#include "level/board/ExampleScript.h"
#include "level/boat/TriggerBoatOutMap.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/map/LevelBoard.h"
#include "level/map/LevelHooks.h"
#include "level/slot/UISlotManager.h"
#include "level/ui/LevelUiRegistry.h"
#include "level/ui/UIInGame.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* UiNode(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = Rect(go);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(pos);
    rect->SetSizeDelta(size);
    return go;
}

engine::Text* Label(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size, int fontSize) {
    GameObject* go = UiNode(name, parent, {0.5f, 0.5f}, pos, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetBold(true);
    text->SetOutline(3, Color(0.05f, 0.2f, 0.35f, 1));
    return text;
}

// The limit panel under the top bar: a bar that empties with the time or the moves left, its
// count, the level label, and the clock or bomb icon.
UILimitedTimeManager::Widgets BuildLimitPanel(engine::Transform* screen) {
    UILimitedTimeManager::Widgets w;
    GameObject* panel = UiNode("LimitPanel", screen, {0.5f, 1.0f}, {0, -330}, {700, 110});
    panel->AddComponent<engine::Image>()->SetColor(Color(0.08f, 0.25f, 0.42f, 0.85f));
    w.parentLimitTime = panel;
    GameObject* fill = GameObject::CreateWith<RectTransform>("Fill", panel->transform());
    RectTransform* fillRect = Rect(fill);
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({70, 0});
    fillRect->SetSizeDelta({UILimitedTimeManager::MinSlideWidth + UILimitedTimeManager::SlideRange, 44});
    w.imgFillTime = fillRect;
    w.fillPicture = fill->AddComponent<engine::Image>();
    w.fillPicture->SetColor(Color(0.98f, 0.75f, 0.2f, 1));
    w.txtLimitTime = Label("TextLimit", panel->transform(), {30, 0}, {300, 70}, 44);
    w.textLevelLimitTime = Label("TextLevel", panel->transform(), {0, 80}, {500, 50}, 34);
    w.iconClock = UiNode("IconClock", panel->transform(), {0, 0.5f}, {36, 0}, {64, 64});
    w.iconClock->AddComponent<engine::Image>()->SetColor(Color(0.95f, 0.95f, 1, 1));
    w.imgBoomIcon = UiNode("IconBomb", panel->transform(), {0, 0.5f}, {36, 0}, {64, 64});
    w.imgBoomIcon->AddComponent<engine::Image>()->SetColor(Color(0.15f, 0.15f, 0.18f, 1));
    GameObject* tip = UiNode("LimitTip", screen, {0.5f, 0.5f}, {0, 200}, {900, 220});
    w.bgLimitTutorial = tip->AddComponent<engine::Image>();
    w.bgLimitTutorial->SetColor(Color(1, 1, 1, 0.92f));
    w.textContentTutorial = Label("TextTip", tip->transform(), {0, 0}, {840, 200}, 40);
    tip->SetActive(false);
    panel->SetActive(false);
    return w;
}

constexpr float kFlyInRise = 6.0f;  // world units up the screen

struct MapOverride {
    std::string name;
    std::string text;
};
MapOverride& Override() {
    static MapOverride value;
    return value;
}

}  // namespace

void SetLevelMapOverride(std::string name, std::string tmxText) { Override() = {std::move(name), std::move(tmxText)}; }

void BuildLevelScene() {
    RegisterLevelUi();
    LevelBoard board = LevelBoard::Create();
    if (!Override().text.empty() && board.Loader) {
        // Every level plays the given map; the map lists still come from the shipped index.
        board.Loader->SetMapSource([](const std::string& mapsPath, const std::string& name) -> std::optional<std::string> {
            if (name == "maps.json") return engine::Resources::LoadText(mapsPath + "/" + name);
            return Override().text;
        });
    }
    engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);

    std::string error;
    GameObject* screenObject = engine::LayoutLoader::Instantiate(UIInGame::LayoutPath, nullptr, &error);
    UIInGame* screen = screenObject ? screenObject->GetComponent<UIInGame>() : nullptr;
    if (!screen) engine::Log::Error("level scene: the in-level screen did not load: " + error);

    // The bar sits at the screen's slot point; without the screen it stands alone.
    engine::Transform* slotPoint = screenObject ? screenObject->transform()->Find("SlotPoint") : nullptr;
    GameObject* barObject = GameObject::CreateWith<RectTransform>("UISlotManager", slotPoint);
    auto* bar = barObject->AddComponent<UISlotManager>();
    // Boats are credited under the bar, where their icons start their flight.
    if (board.Channel && board.Channel->placer() && board.Channel->leaveTrigger()) {
        board.Channel->placer()->SetParts(board.Channel->leaveTrigger()->transform(), barObject->transform(), board.Camera.get());
    }

    auto* limits = GameObject::Create("UILimitedTimeManager")->AddComponent<UILimitedTimeManager>();
    if (screenObject) limits->SetWidgets(BuildLimitPanel(screenObject->transform()));

    // Made inactive: its references must be in place before it wakes and loads the level.
    GameObject* controllerObject = GameObject::Create("MainGameController");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<MainGameController>();
    controller->SetSlotManager(bar);
    controller->SetLimitManager(limits);
    controller->SetObjectSlot(barObject);
    board.Connect(*controller, limits);

    LevelHooks& hooks = LevelHooks::Current();
    if (screen) {
        screen->SetMainGameController(controller);
        screen->SetLimitManager(limits);
        screen->SetMainCamera(board.Camera.get());
        limits->SetSwitchGamplayToNormal([s = engine::Ref<UIInGame>(screen)] {
            if (s) s->SwitchGamplayToNormal();
        });
        engine::Ref<UIInGame> ui(screen);
        hooks.ResetTarget = [ui] {
            if (ui) ui->ResetTarget();
        };
        hooks.SetupTarget = [ui](bool isTarget) {
            if (ui) ui->SetupTarget(isTarget);
        };
        hooks.SetCurrentGamePlayType = [ui](GamePlayType type) {
            if (ui) ui->CurrentGamePlayType = type;
        };
        // The screen passes the limits on to the limit manager and updates its own labels.
        hooks.SetLimitTime = [ui](int seconds) {
            if (ui) ui->SetLimitTime(static_cast<float>(seconds));
        };
        hooks.SetLimitStep = [ui](int moves) {
            if (ui) ui->SetLimitStep(moves);
        };
        hooks.PauseLimitTime = [ui] {
            if (ui) ui->PauseLimitTime();
        };
    }
    hooks.LogAchievement = [](std::string_view id, int value, bool save) {
        BoatAchievementManager::Instance()->LogAchievement(id, value, save);
    };
    hooks.MapLoadFailed = [](const std::string& what) { engine::Log::Error("level scene: no board: " + what); };
    BuildBoosterParts(board, screenObject, screen, controller, bar);
    controllerObject->SetActive(true);

    // The fly-in: once the first board has framed the camera, it drifts in from a little up the
    // screen and settles where the board wants it.
    if (engine::Camera* camera = board.Camera.get()) {
        const glm::vec3 framed = camera->transform()->position();
        GameObject* first = GameObject::Create("CameraFlyFirst");
        first->transform()->SetPosition(framed + glm::vec3(0, 0, kFlyInRise));
        GameObject* end = GameObject::Create("CameraFlyEnd");
        end->transform()->SetPosition(framed);
        camera->transform()->SetPosition(framed + glm::vec3(0, 0, 2 * kFlyInRise));
        auto* flyIn = camera->gameObject()->AddComponent<CameraDepthTextureMode>();
        flyIn->m_targetPosFirst = first->transform();
        flyIn->m_targetPosEnd = end->transform();
    }
}

}  // namespace ostrivo
