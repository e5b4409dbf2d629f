#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };
// The ad-unit names the mediation service reports: "interstitial", "rewarded_video", "banner".
const char* AdUnitName(AdFormat format);

// The height in pixels of a smart banner with adaptive height on a screen of that size and
// density: 90 density-independent units on a large screen (diagonal above 6.5 inches, sides
// less than 2:1 apart), else 50.
int SmartBannerHeight(int width, int height, float dpi);

// What the service tells about one ad (and, with revenue set, about one paid impression).
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;       // AdUnitName(format)
    std::string adNetwork;    // the network that served it
    std::string placement;
    std::string instanceName;
    std::optional<double> revenue;
    std::string currency = "USD";  // of the revenue, as the network reports it
};

struct AdError {
    int code = 0;
    std::string description;
};

struct AdReward {
    std::string name;
    int amount = 0;
};

enum class BannerPosition { Top, Bottom };

// The service's answers. Each may come on another thread: hand the work to the main thread.
struct AdMediationListener {
    std::function<void()> initCompleted;
    std::function<void(const AdInfo&)> loaded;
    std::function<void(AdFormat, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;
    std::function<void(const AdInfo&)> revenuePaid;
};

// The ad-mediation service: interstitial, rewarded and banner ads.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual void SetListener(AdMediationListener listener) = 0;
    // Settings given before Init.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetNetworkStateTracking(bool enabled) = 0;
    virtual void ValidateIntegration() = 0;
    // Starts the service; the listener's initCompleted follows once it is ready.
    virtual void Init(std::string_view appKey) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;

    virtual void LoadBanner(BannerPosition position, bool adaptiveHeight) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace engine
