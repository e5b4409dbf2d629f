#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AttributionConfig {
    std::string appToken;  // a deployment setting; never logged
    std::string environment = "production";
    std::string logLevel = "suppress";
    bool allowSuppressLogLevel = true;
    bool launchDeferredDeepLink = true;
    // Called with a deferred deep link the service found for this install (main thread).
    std::function<void(const std::string& link)> deferredDeepLinkReceived;
};

// An event identified by its token, with optional revenue and partner parameters in order.
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
};

// The install-attribution service. It reports nothing back.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
};

}  // namespace engine
