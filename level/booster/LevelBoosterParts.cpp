/*
 * Creates the level's booster objects, connects them to one another and to the map loader, then
 * loads the tutorial. The order matters: the layout types are registered before the tutorial is
 * instantiated, and storm and booster exist before BoardShuffle receives them. Without a screen
 * object neither the storm's tint nor the tutorial is made; the rest is still built.
 */
#include "level/booster/LevelBoosterParts.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "level/MainGameController.h"
#include "level/booster/BoardShuffle.h"
#include "level/booster/BoosterInGameController.h"
#include "level/booster/LevelBoosterLayouts.h"
#include "level/booster/ShuffleStorm.h"
#include "level/dressing/BoardDressing.h"
#include "level/dressing/CosmeticDressing.h"
#include "level/map/LevelBoard.h"
#include "level/map/MapLoader.h"
#include "level/matchbar/UISlotManager.h"
#include "level/tutorial/UITutorial.h"
#include "level/ui/UIInGame.h"

namespace ostrivo {

void BuildBoosterParts(const LevelBoard& board, engine::GameObject* screenObject, UIInGame* screen,
                       MainGameController* controller, UISlotManager* bar) {
    LevelBoosterLayouts::Register();
    MapLoader* loader = board.Loader.get();

    ShuffleStorm* storm = ShuffleStorm::Create();
    if (screenObject) {
        // The storm's tint over the board, under the screen's buttons.
        engine::GameObject* tint = engine::GameObject::CreateWith<engine::RectTransform>("StormTint", screenObject->transform());
        auto* rect = static_cast<engine::RectTransform*>(tint->transform());
        // Anchors in opposite corners and a size delta of zero make the tint fill the screen
        // object at any size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAsFirstSibling();
        auto* image = tint->AddComponent<engine::Image>();
        // Alpha 0 makes the tint invisible to begin with, and with raycasts off it does not catch
        // taps meant for what lies beneath.
        image->SetColor(engine::Color(0.02f, 0.08f, 0.16f, 0));
        image->SetRaycastTarget(false);
        storm->m_imgBGStome = image;
    }

    BoosterInGameController* booster = BoosterInGameController::Create();
    booster->m_mapLoader = loader;

    auto* shuffle = engine::GameObject::Create("BoardShuffle")->AddComponent<BoardShuffle>();
    shuffle->m_mapLoader = loader;
    shuffle->m_mainGameController = controller;
    shuffle->m_slotManager = bar;
    shuffle->m_storm = storm;
    shuffle->m_boosterInGame = booster;
    // The two refer to each other, so this link has to wait until both exist.
    booster->m_boardShuffle = shuffle;

    auto* dressing = engine::GameObject::Create("BoardDressing")->AddComponent<BoardDressing>();
    dressing->m_mapLoader = loader;
    auto* cosmetics = engine::GameObject::Create("CosmeticDressing")->AddComponent<CosmeticDressing>();
    cosmetics->m_mapLoader = loader;
    cosmetics->m_backdrop = board.Backdrop;

    if (screenObject) {
        std::string error;
        engine::GameObject* layout = engine::LayoutLoader::Instantiate(UITutorial::LayoutPath, screenObject->transform(), &error);
        if (UITutorial* tutorial = layout ? layout->GetComponent<UITutorial>() : nullptr) {
            tutorial->m_mainCamera = board.Camera;
            // The callback is stored in the tutorial and may run after the screen is gone, so it
            // captures a Ref it can test, not the raw pointer.
            engine::Ref<UIInGame> ui(screen);
            tutorial->m_setupButtonTool = [ui] {
                if (ui) ui->SetupButtonTool();
            };
        } else {
            engine::Log::Error("level scene: the tutorial did not load: " + error);
        }
    }
}

}  // namespace ostrivo
