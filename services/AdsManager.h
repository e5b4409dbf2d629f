#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/events/SingletonMono.h"
#include "engine/runtime/Coroutine.h"

namespace ostrivo {

class AdsController;
struct RemoteConfigDataModel;

// The game's only ad entry point: consent and app-open at start-up, the interstitial capping
// rules, the rewarded flow with its wait for a late ad, and the wiring of every adapter hook to
// analytics, attribution and the event bus.
class AdsManager : public SingletonMono<AdsManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* REWARDED = "rewarded";
    static constexpr float STEP_TIME_WAIT = 0.2f;
    // With keep-loading on, a rewarded wait still gives up after this many seconds of checks.
    static constexpr float kKeepLoadingLimit = 60.0f;

    // The one network adapter, on the manager's own object; set on first need.
    static inline engine::Ref<AdsController> CurrentAdsController;

    // Plays counted since the last interstitial.
    int CountGamePlayAds = 0;
    // Set by the consent callbacks and the adapter's hooks; never cleared (except the app-open
    // flag, which follows the app-open loads).
    bool IsConsentCompleted = false;
    bool IsConsentShowing = false;
    bool IsInitSDKSuccess = false;
    bool IsAppOpenAdsLoaded = false;

    AdsManager();
    ~AdsManager() override;

    // Set-up.
    void InitConsent(bool skipConsent);
    void DetectAdsMediation();
    // Each time a configuration becomes live; null takes a record with the code defaults. The
    // record is kept by reference (it is the live one) and must outlive the manager's use of it.
    void SetupConfig(RemoteConfigDataModel* remoteConfigData);

    // Interstitials.
    virtual bool ShowInterstitialAdsBoat(const std::string& placement = {});
    virtual bool ShowInterstitialAds(bool forceShowAds, const std::string& placement);
    virtual bool IsEnoughTimeShowInterstitial();
    bool IsInterstitialAdsLoaded();

    // Rewarded ads: `viewAdsSuccess` runs on the main thread, at the next frame, once the reward is
    // earned (or skipped, when the configuration allows it).
    void ViewRewardedVideo(Action viewAdsSuccess, Action viewAdsFailure, const std::string& placement,
                           bool showAdsNotAvailable);
    bool HasVideoRewawrded();
    bool IsNetworkNotAvailable();

    // Banner, medium rectangle and app-open, passed to the adapter.
    bool IsBannerAvailable();
    void ShowBanner();
    void HideBanner();
    int GetBannerHeight();
    bool IsMRECLoaded();
    void ShowMREC();
    void HideMREC();
    int GetMRECHeight();
    void ShowAppOpenAds();
    // False only under the debug skip-ads switch (debug mode with IsSkipAds set).
    bool IsAdsAvailable();

    bool isInit() const { return m_isInit; }
    const std::string& rewardedPlacement() const { return m_rewardedPlacement; }

private:
    bool Initialize(RemoteConfigDataModel& remoteConfigData);
    void AttachTrackingHooks(AdsController& controller);
    engine::Coroutine WaitToShowRewarded(Action success, Action failure, bool showAdsNotAvailable);
    void NoAdsToShow(Action showAdsSuccess, Action showAdsFailed, bool showAdsNotAvailable);
    // The "no ads" notification dialog: "Failed" and why, localized where the terms have texts.
    void ShowNoAdsNotice();
    // The blocking overlay while a rewarded ad is awaited.
    void ShowOverlay();
    void HideOverlay();
    const RemoteConfigDataModel& Remote() const;
    // Runs on the main thread at the next frame, from any thread, while the manager lives.
    Action ViaMainThread(Action action);
    int FirstTimeShowAds() const;
    void SetFirstTimeShowAds(int value);

    bool m_isInit = false;
    RemoteConfigDataModel* m_remoteData = nullptr;
    std::unique_ptr<RemoteConfigDataModel> m_defaultRemoteData;
    float m_countTimeInterstitialAds = 0;
    float m_countTimeRewardedAds = 0;
    bool m_isFirstAdsShow = false;
    bool m_wasShowAsdFirstTime = false;
    std::string m_rewardedPlacement;
    std::string m_interstitialPlacement;
    bool m_isWaitingAdsRewardedShow = false;
    bool m_isRewardedLoadFailed = false;
    int m_firstTimeShowAdsInMemory = 0;  // without a preference store
};

}  // namespace ostrivo
