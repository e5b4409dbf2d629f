#include "app/ServiceWiring.h"

#include "core/GameManager.h"
#include "core/GameUtils.h"
#include "core/KSGameConfig.h"
#include "core/ScriptLocalization.h"
#include "core/SoundManager.h"
#include "online/NakamaManager.h"
#include "services/AppReviewManager.h"
#include "core/UIBannerAutoResize.h"
#include "engine/services/ServiceHub.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {

namespace {

// What start-up, scene changes and dialogs ask of the managers.
void WireStartupHooks() {
    GameHooks& hooks = GameUtils::Hooks();
    hooks.IsConsentCompleted = [] { return AdsManager::Instance()->IsConsentCompleted; };
    hooks.IsAppOpenAdsLoaded = [] { return AdsManager::Instance()->IsAppOpenAdsLoaded; };
    hooks.ShowAppOpenAds = [] { AdsManager::Instance()->ShowAppOpenAds(); };
    hooks.IsLoadRemoteCompleted = [] { return FirebaseManager::Instance()->IsLoadRemoteCompleted; };
    hooks.LogEventAccumulated = [](std::string_view eventName) {
        TrackingManager::Instance()->LogEventAccumulated(std::string(eventName), {});
    };
    hooks.LogEvent = [](std::string_view eventName, const GameHooks::EventParams& params) {
        TrackingManager::Parameters parameters;
        for (const auto& [name, value] : params) parameters.push_back({name, value});
        TrackingManager::Instance()->LogEvent(std::string(eventName), std::move(parameters));
    };
    hooks.SetCurrentScreen = [](std::string_view screen) { TrackingManager::Instance()->SetCurrentScreen(std::string(screen)); };
    hooks.GameManagerInitialize = [] { GameManager::Instance()->Initialize(); };
    hooks.LoadListsItemShopData = [] { GameManager::Instance()->LoadListsItemShopData(); };
    hooks.IsWaitRemoteConfigLoaded = [] { return KSGameConfig::Instance()->IsWaitRemoteConfigLoaded; };
    hooks.TimeWaitLoadRemoteConfig = [] { return KSGameConfig::Instance()->TimeWaitLoadRemoteConfig; };
    hooks.IsGameServerInitialized = [] { return NakamaManager::Instance()->IsInitialized(); };
    hooks.HasGameServerAccount = [] { return NakamaManager::Instance()->Account() != nullptr; };
    hooks.PlayButtonSound = [] { SoundManager::Instance()->PlayButtonSoundEx(); };
    hooks.StopCurrentSong = [] { SoundManager::Instance()->StopSong(); };
    hooks.PlaySoundBackgroundNormal = [] { SoundManager::Instance()->PlaySoundBackground(GamePlayType::Normal, true); };
    hooks.StartRequestReview = [] { AppReviewManager::Instance()->StartRequestReview(); };
    hooks.IsVibration = [] { return GameManager::Instance()->IsVibration(); };
    hooks.Localize = [](std::string_view term) { return ScriptLocalization::Get(term); };
}

}  // namespace

bool WireGameServices(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile, std::string& error) {
    if (!engine::ServiceHub::InstallStandInsFor(dataDir, scenarioFile, error)) return false;
    GameManager::StartupServices& services = GameManager::Services();
    services.FirebaseInitialize = [] { FirebaseManager::Instance()->Initialize(); };
    services.AdsInitConsent = [](bool skipConsent) { AdsManager::Instance()->InitConsent(skipConsent); };
    services.TrackingLogEvent = [](std::string_view eventName, std::string_view id) {
        TrackingManager::Instance()->LogEvent(std::string(eventName), std::string(id));
    };
    services.AdsSetupConfig = [](RemoteConfigDataModel* record) { AdsManager::Instance()->SetupConfig(record); };
    UIBannerAutoResize::AdHooks& banner = UIBannerAutoResize::Ads();
    banner.IsBannerAvailable = [] { return AdsManager::Instance()->IsBannerAvailable(); };
    banner.GetBannerHeight = [] { return AdsManager::Instance()->GetBannerHeight(); };
    banner.GetMRECHeight = [] { return AdsManager::Instance()->GetMRECHeight(); };
    WireStartupHooks();
    return true;
}

}  // namespace ostrivo
