#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AnalyticsService;
class AttributionService;
class AdMediationService;
class AppOpenAdService;
class ConsentService;
class LocalNotificationService;
class ReviewService;
class AndroidBridge;
class ServiceLog;
class ServiceScenario;

// The current implementation of each outside service. The game asks here; a run installs the
// stand-ins for its data folder, and tests install theirs (or their own fakes). A service asked
// for before anything was installed is a stand-in with the default scenario that logs in memory
// only. Main thread only.
class ServiceHub {
public:
    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static AdMediationService& AdMediation();
    static AppOpenAdService& AppOpenAds();
    static ConsentService& Consent();
    static LocalNotificationService& Notifications();
    static ReviewService& Review();
    static AndroidBridge& Android();

    static void SetAnalytics(std::shared_ptr<AnalyticsService> service);
    static void SetAttribution(std::shared_ptr<AttributionService> service);
    static void SetAdMediation(std::shared_ptr<AdMediationService> service);
    static void SetAppOpenAds(std::shared_ptr<AppOpenAdService> service);
    static void SetConsent(std::shared_ptr<ConsentService> service);
    static void SetNotifications(std::shared_ptr<LocalNotificationService> service);
    static void SetReview(std::shared_ptr<ReviewService> service);
    static void SetAndroid(std::shared_ptr<AndroidBridge> service);

    // Replaces every service with a stand-in answering from `scenario` and writing to
    // "<logDir>/services.jsonl" (an empty folder: memory only).
    static void InstallStandIns(const ServiceScenario& scenario, const std::filesystem::path& logDir);
    // The stand-ins of a run: the scenario from `scenarioFile` when given, else from
    // "<dataDir>/services-scenario.json" when that exists, else the defaults. False, with `error`
    // set and nothing changed, when the scenario file cannot be read or is not valid.
    static bool InstallStandInsFor(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile,
                                   std::string& error);
    // Drops every service and the log.
    static void Reset();

    // The log the installed stand-ins write to.
    static std::shared_ptr<ServiceLog> Log();
};

}  // namespace engine
