/*
 * Ties the game's scene indexes to the functions that build them, and gathers the saved progress
 * for a run's summary. RegisterGameScenes points the storage at the data folder, registers the
 * layout components and then hands the scene manager one callback per scene. The level scene's
 * callback looks in a shared slot that SetLevelSceneBuilder fills, and uses BuildLevelScene while
 * the slot is empty. GameProfileSummary reads the profile and the preferences separately and
 * reports whichever of them exist.
 */
#include "app/GameScenes.h"

#include <string>

#include "core/startup/GameInitializer.h"
#include "core/startup/GameUtils.h"
#include "core/config/KSGameConfig.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/LoadingSceneController.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/storage/Preferences.h"
#include "core/startup/SceneID.h"
#include "core/startup/UILoadingScreen.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/LayoutLoader.h"
#include "home/HomeScene.h"
#include "home/challenge/ChallengeLayouts.h"
#include "home/challenge/GameChallengeServices.h"
#include "home/daily/GameDailyRewardServices.h"
#include "home/daily/UIPopupDailyReward.h"
#include "home/shop/ShopLayouts.h"
#include "level/LevelScene.h"

namespace ostrivo {
namespace {

// A function-local static is constructed on first use, so a builder can be set at any point of
// start-up without depending on the order in which globals are initialised.
std::function<void()>& LevelSceneBuilder() {
    static std::function<void()> builder;
    return builder;
}



// The screen's layout with its component on the root; without the layout (a broken install),
// the bare component, so that start-up still goes on.
template <class T>
void BuildScreen(const char* layoutPath, const char* fallbackName) {
    // The layout brings its own component, so the work ends here on success; adding T as well
    // would give the screen two. It also means the layout components must be registered before a
    // scene is built.
    if (engine::LayoutLoader::Instantiate(layoutPath)) return;
    engine::GameObject::Create(fallbackName)->AddComponent<T>();
}

void BuildSplashScreen() {
    // Kept for the whole run; made here so they hear every scene change from the first one on.
    KSGameConfig::Instance();
    KSSceneManager::Instance();
    // The loading screen can already be there when this scene is opened again, so it is built only
    // if no instance is found.
    if (!UILoadingScreen::TryInstance()) BuildScreen<UILoadingScreen>(UILoadingScreen::LayoutPath, "UILoadingScreen");
    BuildScreen<GameInitializer>(GameInitializer::LayoutPath, "GameInitializer");
}

void BuildHome() { BuildHomeScene(); }

}  // namespace

// A missing source leaves its keys out instead of reporting zeros. Without a ProfileManager there
// is no "level" key at all, so readers must test for a key before using it.
nlohmann::ordered_json GameProfileSummary() {
    nlohmann::ordered_json out;
    ProfileManager* profile = ProfileManager::TryInstance();
    if (profile) {
        out["level"] = profile->Level();
        out["coins"] = profile->Coin();
        out["stars"] = profile->Star();
        // The shop's records: what is owned and what is worn, by kind.
        const UserDataModel& data = profile->UserData();
        // A braced list made up of string-and-value pairs becomes a JSON object, so this gives
        // {"boat": ..., "map": ...} and not an array.
        out["equipped"] = {{"boat", data.BoatID}, {"map", data.MapID}, {"shark", data.SharkID}, {"trail", data.TrailID}};
        out["owned"] = {{"boats", data.ListBoatUnlocked}, {"maps", data.ListMapUnlocked},
                        {"sharks", data.ListSharkUnlocked}, {"trails", data.ListTrailUnlocked}};
        out["dailyRewardIndex"] = data.IndexDailyReward;
        out["decorateArea"] = profile->CurrentDecorateMapLevel();
        out["zoneLevel"] = profile->ZoneLevel();
        out["builtItems"] = profile->ListCurrentDecorItemUnlocked();
    }
    if (const engine::Preferences* prefs = SaveSetting::Prefs()) {
        out["pendingCoins"] = KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::COIN_EARNER);
        out["pendingStars"] = KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::STAR_EARNER);
        out["dailyRewardDay"] = KSPlayerPrefsDefine::GetString(*prefs, KSPlayerPrefsDefine::DAILY_REWARD_DAY);
    }
    return out;
}

// Assigns through the returned reference, which replaces the shared slot. Passing an empty
// function brings the default level builder back.
void SetLevelSceneBuilder(std::function<void()> builder) { LevelSceneBuilder() = std::move(builder); }

void RegisterGameScenes(engine::Engine& engine, const GameContext& context) {
    // An empty folder leaves the save location as it was. Otherwise this has to precede whatever
    // reads saves or preferences.
    if (!context.dataDir.empty()) SaveSetting::Configure(context.dataDir);
    GameUtils::RegisterLayoutComponents();
    UIPopupDailyReward::Register([] { return MakeGameDailyRewardServices(); });
    RegisterChallengeLayoutComponents([] { return MakeGameChallengeServices(); });
    RegisterShopLayoutComponents();  // the shop is a dialog of the level scene
    auto& scenes = engine.scenes();
    scenes.Register(SceneID::SplashScreen, "SplashScreen", [] { BuildSplashScreen(); });
    scenes.Register(SceneID::LoadingScene, "LoadingScene",
                    [] { BuildScreen<LoadingSceneController>(LoadingSceneController::LayoutPath, "LoadingScene"); });
    scenes.Register(SceneID::MenuHome, "MenuHome", [] { BuildHome(); });
    scenes.Register(SceneID::MainGame, "MainGame", [] {
        // The slot is read inside the callback, at load time, so a builder set after registration
        // is still picked up.
        if (const auto& builder = LevelSceneBuilder()) {
            builder();
        } else {
            BuildLevelScene();
        }
    });
    // The empty callback keeps the index registered while adding no objects of its own.
    scenes.Register(SceneID::GameResult, "GameResult", [] {});
}

}  // namespace ostrivo
