#include "app/ServiceWiring.h"

#include "core/GameManager.h"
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
    return true;
}

}  // namespace ostrivo
