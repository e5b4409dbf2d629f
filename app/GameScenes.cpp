#include "app/GameScenes.h"

#include "core/GameInitializer.h"
#include "core/HomePlaceholder.h"
#include "core/KSSceneManager.h"
#include "core/LoadingSceneController.h"
#include "core/SaveSetting.h"
#include "core/SceneID.h"
#include "core/UILoadingScreen.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

namespace ostrivo {
namespace {

std::function<void()>& LevelSceneBuilder() {
    static std::function<void()> builder;
    return builder;
}

void BuildEmptyLevelScene() {
    engine::GameObject::Create("MainGame");
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
}

void BuildSplashScreen() {
    // Kept for the whole run; made here so they hear every scene change from the first one on.
    KSSceneManager::Instance();
    UILoadingScreen::Instance();
    engine::GameObject::Create("GameInitializer")->AddComponent<GameInitializer>();
}

}  // namespace

void SetLevelSceneBuilder(std::function<void()> builder) { LevelSceneBuilder() = std::move(builder); }

void RegisterGameScenes(engine::Engine& engine, const GameContext& context) {
    if (!context.dataDir.empty()) SaveSetting::Configure(context.dataDir);
    auto& scenes = engine.scenes();
    scenes.Register(SceneID::SplashScreen, "SplashScreen", [] { BuildSplashScreen(); });
    scenes.Register(SceneID::LoadingScene, "LoadingScene",
                    [] { engine::GameObject::Create("LoadingScene")->AddComponent<LoadingSceneController>(); });
    scenes.Register(SceneID::MenuHome, "MenuHome",
                    [] { engine::GameObject::Create("MenuHome")->AddComponent<HomePlaceholder>(); });
    scenes.Register(SceneID::MainGame, "MainGame", [] {
        if (const auto& builder = LevelSceneBuilder()) {
            builder();
        } else {
            BuildEmptyLevelScene();
        }
    });
    scenes.Register(SceneID::GameResult, "GameResult", [] {});
}

}  // namespace ostrivo
