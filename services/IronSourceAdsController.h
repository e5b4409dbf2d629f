#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "engine/services/AdMediationService.h"
#include "services/AdsController.h"

namespace engine {
class AppOpenAd;
}

namespace ostrivo {

// The game's ad adapter: the consent flow, the ad-mediation service (interstitial, rewarded and
// banner ads) and the app-open network. Every answer of a service is handed to the main-thread
// queue before it touches this object or raises a hook.
class IronSourceAdsController : public AdsController {
public:
    static constexpr const char* AD_PLATFORM = "ironSource";
    static constexpr const char* CURRENCY = "USD";
    static constexpr const char* REWARDED_VIDEO = "rewarded_video";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* BANNER = "banner";
    // An app-open ad older than this is neither shown nor replaced.
    static constexpr std::chrono::hours kAppOpenMaxAge{4};

    void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool skipConsent) override;
    void SetupSetting(const KSAdsSettings& adsSettings, int bannerPos, bool appOpenEnable) override;

    bool IsInterstitialAdsLoaded() override { return m_isInterstitialLoaded; }
    void ShowInterstitialAds() override;
    void RequestInterstitialAds() override;

    bool IsRewardedVideoLoaded() override;
    void ShowRewardedVideo(Action showSuccess, Action showFailed) override;

    void UpdateAppOpenSetting(bool enable) override { m_isAppOpenEnable = enable; }
    void ShowAppOpen() override;

    void UpdateBannerOption(int bannerPos) override;
    void LoadBanner() override;
    bool IsBannerLoaded() override { return m_isBannerLoaded; }
    void ShowBanner() override;
    void HideBanner() override;
    int GetBannerHeight() override { return m_bannerHeight; }

    // Interstitial request plus banner load.
    void PreloadAllAds();

    void OnApplicationPause(bool paused) override;

    // The pixel height of a banner on a w x h screen of `dpi`: 90 units on a big, not too narrow
    // screen (diagonal above 6.5 in, aspect below 2), else 50.
    static int BannerHeightFor(int width, int height, float dpi);
    // Seconds before the n-th failed load in a row is retried: 2, 4 ... 64.
    static double RetryDelay(int failuresInARow);

    bool isShowingAds() const { return m_isShowingAds; }
    bool IsAppOpenAvailable() const;

private:
    void CompleteConsent();
    void StartMediation();
    void CheckRequestAds();
    void InitializeAppOpenAds();
    void OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::optional<std::string>& error);
    void ReportRewardedSuccess();
    void ReportRewardedFailure(const std::string& reason);
    void ClearShowingLater();
    void RetryLater(int failuresInARow, void (IronSourceAdsController::*load)());

    void HandleLoaded(const engine::AdInfo& info);
    void HandleLoadFailed(engine::AdFormat format, const engine::AdError& error);
    void HandleDisplayed(const engine::AdInfo& info);
    void HandleDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void HandleClicked(const engine::AdInfo& info);
    void HandleHidden(const engine::AdInfo& info);
    void HandleReward();
    void HandleImpression(const engine::AdInfo& info);

    // Any-thread callable that runs `fn` on the main thread, while this adapter is alive.
    template <class... A, class F>
    std::function<void(A...)> OnMain(F fn);

    bool m_isShowingAds = false;
    // Interstitial.
    bool m_isLoadingInterstitial = false;
    int m_countRetryInterstitial = 0;
    // Rewarded.
    Action m_showRewardVideoSuccess;
    Action m_showRewardVideoFailed;
    bool m_isCompletedCloseRewardVideo = false;
    bool m_isCompletedReward = false;
    bool m_rewardOutcomeReported = true;
    // Banner.
    int m_currentBannerPos = -1;
    bool m_allowBannerShow = false;
    bool m_isBannerFailedLoad = false;
    int m_countBannerRetry = 0;
    // App-open.
    std::shared_ptr<engine::AppOpenAd> m_appOpenAds;
    std::chrono::system_clock::time_point m_loadTimeAppOpen{};
    bool m_isAppOpenLoading = false;
    int m_countAppOpenRetry = 0;
    bool m_appOpenNetworkReady = false;
    // Consent.
    Action m_requestConsentCompleted;
    Action m_consentFormShowing;
    bool m_startMediationAfterConsent = false;
};

}  // namespace ostrivo
