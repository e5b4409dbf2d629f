#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// A paid impression as the app-open network reports it: millionths of a currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AppOpenAdRequest {
    std::vector<std::pair<std::string, std::string>> extras;  // e.g. "npa" = "1"
};

// A loaded app-open ad. Its callbacks may come on another thread.
class AppOpenAd {
public:
    struct Callbacks {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> clicked;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~AppOpenAd() = default;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Show() = 0;
    // Releases the ad; a destroyed ad shows nothing and calls nothing.
    virtual void Destroy() = 0;
};

// The app-open ad network.
class AppOpenAdService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error)>;

    virtual ~AppOpenAdService() = default;
    virtual void Initialize(std::function<void()> initialized) = 0;
    // Exactly one of ad and error is set in the answer.
    virtual void Load(const std::string& adUnitId, const AppOpenAdRequest& request, ScreenOrientation orientation,
                      LoadCallback done) = 0;
};

}  // namespace engine
