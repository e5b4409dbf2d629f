#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/RemoteValue.h"
#include "engine/services/ServiceTask.h"

namespace engine {

// An analytics parameter: a name and one value of the service's three kinds.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

enum class DependencyStatus { Available, Unavailable };

// The analytics service with its remote configuration. Asynchronous answers are ServiceTasks:
// continue them with ContinueWithOnMainThread before touching game state.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Checks (and where it can, repairs) what the service needs on this device.
    virtual ServiceTask<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // Remote configuration: values used before (or without) a fetched one.
    virtual void SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) = 0;
    // Fetches the remote values and makes them the active ones; the result says whether anything
    // new was activated. Faulted or cancelled when the fetch fails.
    virtual ServiceTask<bool> FetchAndActivate() = 0;
    // The active value of `key`: fetched, else default, else the empty text (source Static).
    virtual RemoteValue GetValue(std::string_view key) const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
};

}  // namespace engine
