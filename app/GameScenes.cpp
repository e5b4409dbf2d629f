#include "app/GameScenes.h"

#include <map>
#include <string>
#include <vector>

#include "core/GameInitializer.h"
#include "core/GameUtils.h"
#include "core/KSGameConfig.h"
#include "core/HomePlaceholder.h"
#include "core/KSSceneManager.h"
#include "core/LoadingSceneController.h"
#include "core/SaveSetting.h"
#include "core/SceneID.h"
#include "core/UILoadingScreen.h"
#include "core/UIPopUpManager.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/LayoutLoader.h"
#include "online/NakamaManager.h"
#include "services/AdsManager.h"
#include "services/AppReviewManager.h"
#include "services/FirebaseManager.h"
#include "services/TrackingManager.h"

#include <nlohmann/json.hpp>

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

// The screen's layout with its component on the root; without the layout (a broken install),
// the bare component, so that start-up still goes on.
template <class T>
void BuildScreen(const char* layoutPath, const char* fallbackName) {
    if (engine::LayoutLoader::Instantiate(layoutPath)) return;
    engine::GameObject::Create(fallbackName)->AddComponent<T>();
}

// The account's metadata entries as text; empty for metadata that is not a JSON object.
std::map<std::string, std::string> MetadataOf(const NakamaAccount* account) {
    std::map<std::string, std::string> entries;
    if (!account) return entries;
    const nlohmann::json json = nlohmann::json::parse(account->metadata, nullptr, false);
    if (!json.is_object()) return entries;
    for (const auto& [key, value] : json.items()) entries[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return entries;
}

void WireManagers() {
    GameHooks& h = GameUtils::Hooks();
    h.IsConsentCompleted = [] { return AdsManager::Instance()->IsConsentCompleted; };
    h.IsAppOpenAdsLoaded = [] { return AdsManager::Instance()->IsAppOpenAdsLoaded; };
    h.ShowAppOpenAds = [] { AdsManager::Instance()->ShowAppOpenAds(); };
    h.IsLoadRemoteCompleted = [] { return FirebaseManager::Instance()->IsLoadRemoteCompleted; };
    h.LogEventAccumulated = [](std::string_view name) { TrackingManager::Instance()->LogEventAccumulated(std::string(name), {}); };
    h.LogEvent = [](std::string_view name, const GameHooks::EventParams& params) {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : params) {
            pairs.push_back(key);
            pairs.push_back(value);
        }
        if (pairs.empty()) {
            TrackingManager::Instance()->LogEvent(std::string(name));
        } else {
            TrackingManager::Instance()->LogEvent(std::string(name), pairs);
        }
    };
    h.SetCurrentScreen = [](std::string_view name) { TrackingManager::Instance()->SetCurrentScreen(std::string(name)); };
    h.StartRequestReview = [] { AppReviewManager::Instance()->StartRequestReview(); };
    h.IsGameServerInitialized = [] { return NakamaManager::Instance()->IsInitialized(); };
    h.HasGameServerAccount = [] { return NakamaManager::Instance()->Account() != nullptr; };
    h.GetUserMetadata = [] { return MetadataOf(NakamaManager::Instance()->Account()); };
    // The game-server client of this build has no metadata call yet; sound and downloads have no
    // manager yet: their entries stay empty.
}

void BuildSplashScreen() {
    // Kept for the whole run; made here so they hear every scene change from the first one on.
    KSGameConfig::Instance();
    KSSceneManager::Instance();
    if (!UILoadingScreen::TryInstance()) BuildScreen<UILoadingScreen>(UILoadingScreen::LayoutPath, "UILoadingScreen");
    BuildScreen<GameInitializer>(GameInitializer::LayoutPath, "GameInitializer");
}

void BuildHome() {
    BuildScreen<HomePlaceholder>(HomePlaceholder::LayoutPath, "MenuHome");
    engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
}

}  // namespace

void SetLevelSceneBuilder(std::function<void()> builder) { LevelSceneBuilder() = std::move(builder); }

void RegisterGameScenes(engine::Engine& engine, const GameContext& context) {
    if (!context.dataDir.empty()) SaveSetting::Configure(context.dataDir);
    GameUtils::RegisterLayoutComponents();
    WireManagers();
    auto& scenes = engine.scenes();
    scenes.Register(SceneID::SplashScreen, "SplashScreen", [] { BuildSplashScreen(); });
    scenes.Register(SceneID::LoadingScene, "LoadingScene",
                    [] { BuildScreen<LoadingSceneController>(LoadingSceneController::LayoutPath, "LoadingScene"); });
    scenes.Register(SceneID::MenuHome, "MenuHome", [] { BuildHome(); });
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
