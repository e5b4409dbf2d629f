#include "engine/services/ServiceHub.h"

#include <optional>
#include <system_error>

#include "engine/runtime/Log.h"
#include "engine/services/AdMediationStandIn.h"
#include "engine/services/AdPlaceholder.h"
#include "engine/services/AnalyticsStandIn.h"
#include "engine/services/AndroidBridgeStandIn.h"
#include "engine/services/AppOpenAdStandIn.h"
#include "engine/services/AttributionStandIn.h"
#include "engine/services/ConsentStandIn.h"
#include "engine/services/LocalNotificationStandIn.h"
#include "engine/services/ReviewStandIn.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceScenario.h"

namespace engine {

namespace {

// An empty slot means "not asked for yet", not "unavailable": the next getter fills it. Log and
// scenario follow the same rule.
struct Services {
    std::shared_ptr<ServiceLog> log;
    std::optional<ServiceScenario> scenario;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<AdMediationService> adMediation;
    std::shared_ptr<AppOpenAdService> appOpenAds;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<LocalNotificationService> notifications;
    std::shared_ptr<ReviewService> review;
    std::shared_ptr<AndroidBridge> android;
};

// A function-local static is built on first use, so the order in which other globals are
// initialised does not matter.
Services& Hub() {
    static Services services;
    return services;
}

// A log made here has no folder and stays in memory; one that writes to a file comes from
// InstallStandIns.
const std::shared_ptr<ServiceLog>& HubLog() {
    Services& s = Hub();
    if (!s.log) s.log = std::make_shared<ServiceLog>();
    return s.log;
}

const ServiceScenario& HubScenario() {
    Services& s = Hub();
    if (!s.scenario) s.scenario.emplace();
    return *s.scenario;
}

// Interface is the slot's type and StandIn the class built for it. The reference stays good only
// while something owns the service, so ask again after a setter or Reset instead of keeping it.
template <class Interface, class StandIn>
Interface& Get(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<StandIn>(HubLog(), HubScenario());
    return *slot;
}

}  // namespace

AnalyticsService& ServiceHub::Analytics() { return Get<AnalyticsService, AnalyticsStandIn>(Hub().analytics); }
AttributionService& ServiceHub::Attribution() { return Get<AttributionService, AttributionStandIn>(Hub().attribution); }
AdMediationService& ServiceHub::AdMediation() { return Get<AdMediationService, AdMediationStandIn>(Hub().adMediation); }
AppOpenAdService& ServiceHub::AppOpenAds() { return Get<AppOpenAdService, AppOpenAdStandIn>(Hub().appOpenAds); }
ConsentService& ServiceHub::Consent() { return Get<ConsentService, ConsentStandIn>(Hub().consent); }
LocalNotificationService& ServiceHub::Notifications() {
    return Get<LocalNotificationService, LocalNotificationStandIn>(Hub().notifications);
}
ReviewService& ServiceHub::Review() { return Get<ReviewService, ReviewStandIn>(Hub().review); }
AndroidBridge& ServiceHub::Android() { return Get<AndroidBridge, AndroidBridgeStandIn>(Hub().android); }

void ServiceHub::SetAnalytics(std::shared_ptr<AnalyticsService> service) { Hub().analytics = std::move(service); }
void ServiceHub::SetAttribution(std::shared_ptr<AttributionService> service) { Hub().attribution = std::move(service); }
void ServiceHub::SetAdMediation(std::shared_ptr<AdMediationService> service) { Hub().adMediation = std::move(service); }
void ServiceHub::SetAppOpenAds(std::shared_ptr<AppOpenAdService> service) { Hub().appOpenAds = std::move(service); }
void ServiceHub::SetConsent(std::shared_ptr<ConsentService> service) { Hub().consent = std::move(service); }
void ServiceHub::SetNotifications(std::shared_ptr<LocalNotificationService> service) {
    Hub().notifications = std::move(service);
}
void ServiceHub::SetReview(std::shared_ptr<ReviewService> service) { Hub().review = std::move(service); }
void ServiceHub::SetAndroid(std::shared_ptr<AndroidBridge> service) { Hub().android = std::move(service); }

void ServiceHub::InstallStandIns(const ServiceScenario& scenario, const std::filesystem::path& logDir) {
    Reset();
    Services& s = Hub();
    s.log = std::make_shared<ServiceLog>(logDir);
    s.scenario = scenario;
    s.analytics = std::make_shared<AnalyticsStandIn>(s.log, scenario);
    s.attribution = std::make_shared<AttributionStandIn>(s.log, scenario);
    s.adMediation = std::make_shared<AdMediationStandIn>(s.log, scenario);
    s.appOpenAds = std::make_shared<AppOpenAdStandIn>(s.log, scenario);
    s.consent = std::make_shared<ConsentStandIn>(s.log, scenario);
    s.notifications = std::make_shared<LocalNotificationStandIn>(s.log, scenario, logDir);
    s.review = std::make_shared<ReviewStandIn>(s.log, scenario);
    s.android = std::make_shared<AndroidBridgeStandIn>(s.log, scenario);
}

bool ServiceHub::InstallStandInsFor(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile,
                                    std::string& error) {
    // An explicit file wins and is not probed: if it is missing, Load fails and the caller hears
    // of it, while a missing file in the data folder just means the defaults.
    std::filesystem::path file = scenarioFile;
    if (file.empty() && !dataDir.empty()) {
        std::error_code ec;
        std::filesystem::path inData = dataDir / ServiceScenario::FileName;
        // With the error_code overload a failed check does not throw; it counts as "no file".
        if (std::filesystem::exists(inData, ec)) file = inData;
    }
    std::optional<ServiceScenario> scenario;
    if (file.empty()) {
        scenario.emplace();
    } else {
        scenario = ServiceScenario::Load(file, error);
        // Leaving before InstallStandIns keeps the services of the previous install in place.
        if (!scenario) return false;
    }
    InstallStandIns(*scenario, dataDir);
    return true;
}

void ServiceHub::Reset() {
    // This releases only the hub's own references; a service or log that is also held elsewhere
    // lives on.
    Hub() = Services{};
    // An ad of a dropped stand-in never closes by itself.
    AdPlaceholder::Hide();
    AdPlaceholder::HideBanner();
}

// Shared ownership lets a caller go on reading the log after Reset has dropped it from the hub.
std::shared_ptr<ServiceLog> ServiceHub::Log() { return HubLog(); }

}  // namespace engine
