#include "app/ServiceWiring.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/StorageManager.h"
#include "online/NakamaManager.h"
#include "services/AppReviewManager.h"
#include "core/visuals/UIBannerAutoResize.h"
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
    hooks.IsGameServerInitialized = [] { return NakamaManager::Instance()->IsInitialized(); };
    hooks.HasGameServerAccount = [] { return NakamaManager::Instance()->Account() != nullptr; };
    hooks.GetUserMetadata = [] { return NakamaManager::Instance()->GetUserMetadata(); };
    hooks.UpdateUserMetadata = [](std::map<std::string, std::string> metadata) {
        engine::CancellationTokenSource cancel;
        cancel.CancelAfter(10.0);
        NakamaManager::Instance()->UpdateUserMetadata(std::move(metadata), {}, {}, cancel.Token());
    };
    hooks.StartRequestReview = [] { AppReviewManager::Instance()->StartRequestReview(); };
    hooks.CancelDownloadFile = [] { StorageManager::Instance()->CancelDownloadFile(); };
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
