#include "app/GameScenes.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

namespace ostrivo {

void RegisterGameScenes(engine::Engine& engine, const GameContext& /*context*/) {
    auto& scenes = engine.scenes();
    scenes.Register(0, "SplashScreen", [] { engine::GameObject::Create("SplashScreen"); });
    scenes.Register(1, "LoadingScene", [] { engine::GameObject::Create("LoadingScene"); });
    scenes.Register(2, "MenuHome", [] { engine::GameObject::Create("MenuHome"); });
    scenes.Register(3, "MainGame", [] { engine::GameObject::Create("MainGame"); });
    scenes.Register(4, "GameResult", [] {});
}

}  // namespace ostrivo
