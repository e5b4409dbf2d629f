#include "level/LevelScene.h"

#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "level/map/MapLoader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/LayoutLoader.h"
#include "level/booster/LevelBoosterParts.h"
#include "level/dressing/CameraDepthTextureMode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/GameLevelServices.h"
#include "level/LevelContext.h"
#include "level/MainGameController.h"
#include "level/board/BoardChannel.h"
#include "level/board/ExampleScript.h"
#include "level/boat/TriggerBoatOutMap.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/map/LevelBoard.h"
#include "level/map/ShipColorType.h"
#include "level/matchbar/SlotBarAnimators.h"
#include "level/matchbar/UISlotManager.h"
#include "level/ui/LevelScreenSprites.h"
#include "level/ui/UIFlashEffect.h"
#include "level/ui/LevelUiRegistry.h"
#include "level/ui/UIInGame.h"

namespace ostrivo {
namespace {

constexpr const char* kDinoFigure = "dino";

using engine::GameObject;
using engine::RectTransform;

// The bar's pictures: per size and colour number in both themes, the pirate and jeep, the bombs;
// the dinosaur icons also carry their figure and the skin of their colour.
void SupplyBarPictures(UISlotManager& bar) {
    const auto figure = engine::SkeletonData::Load(kDinoFigure);
    for (BoatType size : {BoatType::Small, BoatType::Medium, BoatType::Big}) {
        std::vector<BoatIconData> boats;
        std::vector<DinoIconData> dinos;
        for (int n = 0; n < 2 * kColorsPerFamily; ++n) {
            BoatIconData boat;
            boat.sprite = LevelScreenSprites::BoatIcon(size, n);
            boats.push_back(boat);
            DinoIconData dino;
            dino.sprite = LevelScreenSprites::DinoIcon(size, n);
            const BoatLayer* layer = FindBoatLayer(size, n >= kColorsPerFamily, n % kColorsPerFamily);
            const std::string skin = layer ? std::string(layer->ColorName()) : std::string();
            // A figure without this colour's skin would show the wrong colour: the picture instead.
            if (figure && figure->FindSkin(skin)) {
                dino.spineAsset = kDinoFigure;
                dino.skinName = skin;
            }
            dinos.push_back(dino);
        }
        bar.SetBoatIcons(size, std::move(boats));
        bar.SetDinoIcons(size, std::move(dinos));
    }
    bar.SetSpecialIcons(LevelScreenSprites::SlotPirate, LevelScreenSprites::SlotJeep, LevelScreenSprites::SlotBoomBoat,
                        LevelScreenSprites::SlotBoomDino);
}

// The bar under the screen's slot point: its origin is placed so that the six slots of the
// frame row are centred on the point (slot i at 118 + 150 i, -110 in the bar's coordinates).
UISlotManager* BuildBar(GameObject* screenObject) {
    engine::Transform* icons = screenObject ? screenObject->transform()->Find("SlotPoint/SlotBar/SlotIcons") : nullptr;
    GameObject* barObject = GameObject::CreateWith<RectTransform>("UISlotManager", icons);
    auto* bar = barObject->AddComponent<UISlotManager>();
    SupplyBarPictures(*bar);
    if (!screenObject) return bar;
    engine::Transform* screen = screenObject->transform();
    engine::Transform* frame = screen->Find("SlotPoint/SlotBar");
    engine::Transform* add = screen->Find("SlotPoint/SlotBar/BtnSlotAdd");
    engine::Transform* effect = screen->Find("SlotPoint/SlotBar/SlotAddEffect");
    if (frame) bar->SetAnimSlotBar(SlotBarAnimators::AddActionBeat(*frame->gameObject()));
    if (effect) effect->gameObject()->AddComponent<UIFlashEffect>();
    if (add) {
        bar->SetButtonSlot(add->gameObject(), effect ? effect->gameObject() : nullptr,
                           SlotBarAnimators::AddActionBeat(*add->gameObject()));
    }
    return bar;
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

void RegisterLevelScreen() {
    RegisterLevelUi();
    if (!engine::LayoutRegistry::Has("UILimitedTimeManager")) {
        engine::LayoutRegistry::Register<UILimitedTimeManager>("UILimitedTimeManager");
    }
}

void BuildLevelScene(std::shared_ptr<LevelServices> services) {
    RegisterLevelScreen();
    LevelBoard board = LevelBoard::Create();
    if (!Override().text.empty() && board.Loader) {
        // Every level plays the given map; the map lists still come from the shipped index.
        board.Loader->SetMapSource([](const std::string& mapsPath, const std::string& name) -> std::optional<std::string> {
            if (name == "maps.json") return engine::Resources::LoadText(mapsPath + "/" + name);
            return Override().text;
        });
    }
    engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
    // A press that a widget takes is the UI's: the boat under the widget never hears of it.
    if (auto* physics = engine::Engine::Current().FindModule<engine::PhysicsWorld>()) {
        physics->picker().SetUiTakesPress([](glm::vec2 screen) {
            engine::EventSystem* events = engine::EventSystem::current();
            return events && !events->RaycastAll(screen).empty();
        });
    }

    std::string error;
    GameObject* screenObject = engine::LayoutLoader::Instantiate(UIInGame::LayoutPath, nullptr, &error);
    UIInGame* screen = screenObject ? screenObject->GetComponent<UIInGame>() : nullptr;
    if (!screen) engine::Log::Error("level scene: the in-level screen did not load: " + error);

    UISlotManager* bar = BuildBar(screenObject);
    GameObject* barObject = bar->gameObject();
    // Boats are credited under the middle of the bar, where their icons start their flight.
    engine::Transform* barMiddle = screenObject ? screenObject->transform()->Find("SlotPoint") : nullptr;
    if (board.Channel && board.Channel->placer() && board.Channel->leaveTrigger()) {
        board.Channel->placer()->SetParts(board.Channel->leaveTrigger()->transform(),
                                          barMiddle ? barMiddle : barObject->transform(), board.Camera.get());
    }

    // The limit panel and its tip, over the screen's top; without the screen the manager stands alone.
    engine::Transform* limitPoint = screenObject ? screenObject->transform()->Find("LimitPoint") : nullptr;
    GameObject* limitObject = limitPoint ? engine::LayoutLoader::Instantiate(UILimitedTimeManager::LayoutPath, limitPoint, &error) : nullptr;
    if (limitPoint && !limitObject) engine::Log::Error("level scene: the limit panel did not load: " + error);
    UILimitedTimeManager* limits = limitObject ? limitObject->GetComponent<UILimitedTimeManager>() : nullptr;
    if (!limits) limits = GameObject::Create("UILimitedTimeManager")->AddComponent<UILimitedTimeManager>();
    if (limitObject) {
        engine::Transform* addTime = screenObject->transform()->Find("TimeBooster/BtnAddTime");
        limits->SetAnimators(SlotBarAnimators::AddActionBeat(*limitObject->transform()->Find("LimitPanel")->gameObject()),
                             addTime ? SlotBarAnimators::AddActionBeat(*addTime->gameObject()) : nullptr);
    }

    // Made inactive: the context must be in place before it wakes and loads the level.
    GameObject* controllerObject = GameObject::Create("MainGameController");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<MainGameController>();

    std::shared_ptr<GameLevelServices> gameServices;
    if (!services) services = gameServices = std::make_shared<GameLevelServices>();
    auto context = std::make_shared<LevelContext>(std::move(services));
    context->BoatSpeeds = LevelBoatSpeeds::Load();
    if (gameServices) gameServices->SetContext(context);
    context->Controller = controller;
    context->Bar = bar;
    context->BarObject = barObject;
    context->Limits = limits;
    context->Screen = screen;
    board.Connect(context);
    bar->SetContext(context);
    limits->SetContext(context);
    // The screen follows the limits and sets the theme's boat speed as it is handed the context.
    if (screen) LevelPart::HandContext(*screenObject, context);
    BuildBoosterParts(context, board, screenObject);
    // One band of tips under the top badges: the limit tip waits while the tutorial's shows.
    if (engine::Transform* box = screenObject ? screenObject->transform()->Find("UI_Tutorial/TutorialBox") : nullptr) {
        limits->SetSharedTipBox(box->gameObject());
    }
    controller->SetContext(context);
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
