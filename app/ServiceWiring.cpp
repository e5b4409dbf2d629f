#include "app/ServiceWiring.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/TypeBoosterIngame.h"
#include "core/notifications/NotificationManager.h"
#include "core/config/KSGameConfig.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/StorageManager.h"
#include "online/NakamaManager.h"
#include "services/AppReviewManager.h"
#include "core/visuals/UIBannerAutoResize.h"
#include "engine/runtime/GameObject.h"
#include "engine/services/LocalNotificationStandIn.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/services/ServiceHub.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"
#include "services/KS_MMPManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {

namespace {

constexpr const char* kDebugToolsLayout = "UI/UI_DebugTools";

// What start-up, scene changes and dialogs ask of the managers.
void WireStartupHooks() {
    // Bound by reference so that the assignments below land in the shared set that GameUtils hands
    // out; a copy would be filled and then lost.
    GameHooks& hooks = GameUtils::Hooks();
    hooks.IsConsentCompleted = [] { return AdsManager::Instance()->IsConsentCompleted; };
    hooks.IsAppOpenAdsLoaded = [] { return AdsManager::Instance()->IsAppOpenAdsLoaded; };
    hooks.ShowAppOpenAds = [] { AdsManager::Instance()->ShowAppOpenAds(); };
    hooks.IsLoadRemoteCompleted = [] { return FirebaseManager::Instance()->IsLoadRemoteCompleted; };
    // The name arrives as a view, which is good only while the caller's text lives, so it is
    // turned into a string of its own before it is passed on. The other logging callbacks do the
    // same.
    hooks.LogEventAccumulated = [](std::string_view eventName) {
        TrackingManager::Instance()->LogEventAccumulated(std::string(eventName), {});
    };
    hooks.LogEvent = [](std::string_view eventName, const GameHooks::EventParams& params) {
        TrackingManager::Parameters parameters;
        // The pairs keep the order in which the caller gave them.
        for (const auto& [name, value] : params) parameters.push_back({name, value});
        TrackingManager::Instance()->LogEvent(std::string(eventName), std::move(parameters));
    };
    hooks.SetCurrentScreen = [](std::string_view screen) { TrackingManager::Instance()->SetCurrentScreen(std::string(screen)); };
    hooks.LogVirtualCurrencyEarn = [](std::string_view currency, long long value, std::string_view source, int level) {
        TrackingManager::Instance()->LogVirtualCurrencyEarn(std::string(currency), value, std::string(source), level);
    };
    hooks.LogVirtualCurrencySpend = [](std::string_view currency, long long value, std::string_view itemName, int level) {
        TrackingManager::Instance()->LogVirtualCurrencySpend(std::string(currency), value, std::string(itemName), level);
    };
    // The booster type crosses this border as a plain int and is cast without a range check, so
    // callers must pass the number of a TypeBoosterIngame value.
    hooks.LogBoosterEarn = [](int boosterType, int value, std::string_view source, int isAddIndexLevel) {
        TrackingManager::Instance()->LogBoosterEarn(static_cast<TypeBoosterIngame>(boosterType), value, std::string(source),
                                                    isAddIndexLevel);
    };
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

// The start-up scene's configuration with debug mode asked for (kept only where the build has the
// debug tools), and the debug tools' overlay over every scene.
void PlaceDebugTools(const std::filesystem::path& dataDir) {
    // The configuration reads the saved debug settings as it starts.
    if (!SaveSetting::IsConfigured() && !dataDir.empty()) SaveSetting::Configure(dataDir);
    // A configuration that already exists is left as it is: debugMode is not forced onto it, and
    // its own IsDebugMode decides below.
    if (!KSGameConfig::TryInstance()) {
        engine::GameObject* go = engine::GameObject::Create("KSGameConfig");
        // The object stays inactive while the component is added and its flag is set. Only then is
        // it switched on, so what the configuration does on activation already finds IsDebugMode
        // true.
        go->SetActive(false);
        go->AddComponent<KSGameConfig>()->IsDebugMode = true;
        go->SetActive(true);
    }
    // Read back instead of taken as true, because a build without the debug tools does not keep
    // the flag; no overlay is placed then.
    if (!KSGameConfig::Instance()->IsDebugMode) return;
    // Comes before Instantiate so that the component types a layout can name are known when it is
    // built.
    GameUtils::RegisterLayoutComponents();
    // If the layout gives no object, the run simply goes on without the overlay.
    if (engine::GameObject* tools = engine::LayoutLoader::Instantiate(kDebugToolsLayout)) engine::DontDestroyOnLoad(tools);
}

}  // namespace

bool WireGameServices(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile, std::string& error,
                      std::optional<int> launchedFromNotification, bool debugMode) {
    if (!engine::ServiceHub::InstallStandInsFor(dataDir, scenarioFile, error)) return false;
    // Tests whether an id was given, not its value, so a notification with id 0 counts too.
    if (launchedFromNotification) {
        // The pointer form of dynamic_cast gives null for another kind of notification service
        // instead of throwing; the id is then ignored.
        if (auto* notifications = dynamic_cast<engine::LocalNotificationStandIn*>(&engine::ServiceHub::Notifications())) {
            notifications->SetOpenedById(*launchedFromNotification);
        }
    }
    GameManager::StartupServices& services = GameManager::Services();
    services.FirebaseInitialize = [] { FirebaseManager::Instance()->Initialize(); };
    services.AdsInitConsent = [](bool skipConsent) { AdsManager::Instance()->InitConsent(skipConsent); };
    // Passes the id as a string, while hooks.LogEvent passes a parameter list to the method of the
    // same name.
    services.TrackingLogEvent = [](std::string_view eventName, std::string_view id) {
        TrackingManager::Instance()->LogEvent(std::string(eventName), std::string(id));
    };
    services.AdsSetupConfig = [](RemoteConfigDataModel* record) { AdsManager::Instance()->SetupConfig(record); };
    UIBannerAutoResize::AdHooks& banner = UIBannerAutoResize::Ads();
    banner.IsBannerAvailable = [] { return AdsManager::Instance()->IsBannerAvailable(); };
    banner.GetBannerHeight = [] { return AdsManager::Instance()->GetBannerHeight(); };
    banner.GetMRECHeight = [] { return AdsManager::Instance()->GetMRECHeight(); };
    // The attribution manager as the start-up scene carries it, with its tokens.
    KS_MMPManager::Place(MMPSettings::FromResources());
    // The reminders as the start-up scene holds them; scheduled some seconds after it starts.
    if (!NotificationManager::TryInstance()) {
        // Runs only when there is no manager yet, so wiring a second time does not replace a list
        // already in use.
        NotificationManager::Instance()->m_listNotification = NotificationManager::LoadList();
    }
    if (debugMode) PlaceDebugTools(dataDir);
    WireStartupHooks();
    return true;
}

}  // namespace ostrivo
