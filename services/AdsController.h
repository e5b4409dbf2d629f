/*
 * Defines the seam between AdsManager and an ad network. Calls go down through the virtual
 * operations; results come back through the hooks, which a subclass fires with Raise. A hook holds
 * one function, so assigning it replaces the previous one, and an owner that wants both has to
 * chain them as AdsManager does for InitSuccess.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Component.h"

namespace ostrivo {

struct KSAdsSettings;

// The ad-network adapter the ad front end talks to: overridable operations that do nothing by
// default (false, height 0), and result hooks the adapter raises on the main thread.
class AdsController : public engine::Component {
public:
    using Action = std::function<void()>;
    // Hook<> takes no arguments; a default-constructed hook is an empty std::function, which Raise
    // skips.
    template <class... A>
    using Hook = std::function<void(A...)>;

    static constexpr const char* SKIP = "skip";

    // Result hooks; an empty hook does nothing when raised.
    Hook<> InitSuccess;
    Hook<double, const std::string&> OnAdPaid;
    // AdsManager reads these as platform, source, unit, format, revenue and currency. Most are
    // strings, so two swapped arguments would still compile.
    Hook<const std::string&, const std::string&, const std::string&, const std::string&, double, const std::string&>
        OnAdImpression;
    Hook<const std::string&, double, const std::string&> OnPaidMMP;
    Hook<> OnInterstitialRequest;
    Hook<const std::string&> OnInterstitialRequestFailed;
    Hook<> OnInterstitialRequestSuccess;
    Hook<> OnInterstitialShow;
    Hook<> OnInterstitialShowFinish;
    Hook<const std::string&> OnInterstitialShowFailed;
    Hook<> OnInterstitialClick;
    Hook<> OnInterstitialClosed;
    Hook<double> OnInterstitialPaid;
    Hook<> OnRewardedRequest;
    Hook<const std::string&> OnRewardedRequestFailed;
    Hook<> OnRewardedRequestSuccess;
    Hook<> OnRewardedShow;
    Hook<const std::string&> OnRewardedShowFailed;
    Hook<> OnRewardedShowFinish;
    Hook<> OnRewardedClick;
    Hook<> OnRewardedClosed;
    Hook<double> OnRewardedPaid;
    Hook<> OnBannerShow;
    Hook<> BannerClicked;
    Hook<double> OnBannerPaid;
    Hook<> OnAppOpenRequest;
    Hook<const std::string&> OnAppOpenRequestFailed;
    Hook<> OnAppOpenRequestSuccess;
    Hook<const std::string&> OnAppOpenShowFailed;
    Hook<> OnAppOpenShow;
    Hook<> OnAppOpenClosed;
    Hook<> OnAppOpenClicked;
    Hook<double> OnAppOpenPaid;

    // AdsManager learns of consent only through these callbacks, so an override has to run them;
    // the base version never does.
    virtual void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool skipConsent);
    virtual void RequestConsentInformation(Action showingForm, Action requestCompleted);
    virtual void SetupSetting(const KSAdsSettings& adsSettings, int bannerPos, bool appOpenEnable);
    virtual void UpdateSetting(int bannerPos, bool appOpenEnable);
    virtual void HandleAdPaidEvent() {}
    virtual bool IsInterstitialAdsLoaded() { return false; }
    virtual void ShowInterstitialAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void UpdateInterstitialConfig(bool isLoadBackupID);
    virtual bool IsRewardedVideoLoaded() { return false; }
    // An override reports the outcome through one of the two callbacks; AdsManager hands the
    // caller's reward or failure code over in them.
    virtual void ShowRewardedVideo(Action showSuccess, Action showFailed);
    virtual void ChangeAdsSegment(const std::string& segment);
    virtual void UpdateAppOpenSetting(bool enable);
    virtual void ShowAppOpen() {}
    virtual void UpdateBannerOption(int bannerPos);
    virtual void LoadBanner() {}
    virtual bool IsBannerLoaded() { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual int GetBannerHeight() { return 0; }
    virtual bool IsMRECLoaded() { return false; }
    virtual void ShowMRec() {}
    virtual void HideMRec() {}
    virtual int GetMRECHeight() { return 0; }

    // Mediation not started (empty), started (false), initialised (true); once per process.
    static std::optional<bool> IsInit() { return m_isInit; }
    // A new run in the same process (tests).
    static void ResetStatics() { m_isInit.reset(); }

protected:
    // Hook and argument types are deduced separately, so a string literal can be passed to a hook
    // that takes a const std::string&.
    template <class... A, class... B>
    static void Raise(const Hook<A...>& hook, B&&... args) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (hook) hook(std::forward<B>(args)...);
    }

    // Static, so it is shared by all controllers in the process and outlives each of them.
    static inline std::optional<bool> m_isInit;
    // From here on the members are state for subclasses; the base class only gives them their
    // initial values.
    std::string m_appId;
    std::string m_appOpenID;
    std::string m_interstitialAdsID;
    std::string m_rewardVideoID;
    std::string m_bannerID;
    int m_targetBannerPos = 0;
    int m_bannerHeight = 0;
    bool m_isAppOpenEnable = false;
    bool m_isSetupConfig = false;
    bool m_isInitCompleted = false;
    bool m_isInterstitialLoaded = false;
    bool m_isBannerLoaded = false;
};

}  // namespace ostrivo
