#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local analytics and remote configuration. The dependency check answers after
// analytics.delaySeconds with analytics.dependencies; a fetch answers after
// remoteConfig.delaySeconds with remoteConfig.outcome, activating remoteConfig.values (numbers and
// true/false become their text). Events are only logged: nothing leaves the machine.
class AnalyticsStandIn : public AnalyticsService, public ServiceStandIn {
public:
    AnalyticsStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    ServiceTask<DependencyStatus> CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) override;
    ServiceTask<bool> FetchAndActivate() override;
    RemoteValue GetValue(std::string_view key) const override;
    std::vector<std::string> GetKeys() const override;

    bool collectionEnabled() const { return m_collectionEnabled; }
    const std::map<std::string, std::string, std::less<>>& userProperties() const { return m_userProperties; }

private:
    mutable std::mutex m_mutex;  // values are read by whoever handles the fetch answer
    std::map<std::string, std::string, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_active;
    std::map<std::string, std::string, std::less<>> m_userProperties;
    bool m_collectionEnabled = true;
};

}  // namespace engine
