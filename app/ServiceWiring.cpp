#include "app/ServiceWiring.h"

#include "core/GameManager.h"
#include "core/UIBannerAutoResize.h"
#include "engine/services/ServiceHub.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {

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
    return true;
}

}  // namespace ostrivo
