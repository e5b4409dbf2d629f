/*
 * Runs interstitial, rewarded and banner ads through one mediation service and app-open ads
 * through a second one, and turns their answers into hooks. Consent comes first and then starts
 * both services; the first mediation requests wait for the init answer and for SetupSetting.
 * Service answers pass through OnMain, so the flags they share with the request and show methods
 * change on the main thread. Failed interstitial, banner and app-open loads are retried with a
 * growing delay. One showing flag keeps an app-open ad from covering another full-screen ad.
 */
#include "services/IronSourceAdsController.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/WallClock.h"
#include "engine/services/AppOpenAdService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/ServiceHub.h"
#include "services/KSAdsSettings.h"

namespace ostrivo {

namespace {

using engine::AdFormat;

// The callback is taken by value because the coroutine frame must own it after the caller has
// returned.
engine::Coroutine AfterGameSeconds(double seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

engine::Coroutine AfterRealSeconds(double seconds, std::function<void()> then) {
    co_await engine::WaitForSecondsRealtime(seconds);
    then();
}

engine::Coroutine AtEndOfFrame(std::function<void()> then) {
    co_await engine::EndOfFrame();
    then();
}

}  // namespace

// Wraps a handler so that it can be called from any thread. The queue is looked up now, on the
// calling side, and not when the service answers. Arguments are copied into the posted job, since
// the service's references may be gone when it runs, and the controller is checked at that point,
// so an answer that arrives after its end is dropped.
template <class... A, class F>
std::function<void(A...)> IronSourceAdsController::OnMain(F fn) {
    engine::MainThreadQueue* queue = &engine::Engine::Current().mainThread();
    engine::Ref<IronSourceAdsController> self(this);
    return [queue, self, fn](A... args) {
        queue->Post([self, fn, args...] {
            if (self) fn(args...);
        });
    };
}

// Two to the power of the failure count, held between 1 and 6: the first failure waits 2 seconds,
// the third 8, the sixth and later ones 64.
double IronSourceAdsController::RetryDelay(int failuresInARow) {
    return std::pow(2.0, std::min(6, std::max(1, failuresInARow)));
}

int IronSourceAdsController::BannerHeightFor(int width, int height, float dpi) {
    return engine::SmartBannerHeight(width, height, dpi);
}

// Callers increment their own counter before passing it, so the first failure arrives as 1. The
// load method runs its own guards again when the delay is over.
void IronSourceAdsController::RetryLater(int failuresInARow, void (IronSourceAdsController::*load)()) {
    StartCoroutine(AfterGameSeconds(RetryDelay(failuresInARow), [this, load] { (this->*load)(); }));
}

// The flag outlives the ad by 0.2 seconds, so an app-open attempt caused by the same return to the
// game is still refused by ShowAppOpen.
void IronSourceAdsController::ClearShowingLater() {
    StartCoroutine(AfterGameSeconds(0.2, [this] { m_isShowingAds = false; }));
}

// Consent.

void IronSourceAdsController::InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool skipConsent) {
    m_requestConsentCompleted = std::move(onConsentCompleted);
    m_consentFormShowing = std::move(onConsentShowing);
    engine::ConsentService& consent = engine::ServiceHub::Consent();
    m_startMediationAfterConsent = true;
    // Even without a form the completion is delayed by half a second, so the callbacks never run
    // inside this call.
    if (consent.CanRequestAds() || skipConsent) {
        StartCoroutine(AfterGameSeconds(0.5, [this] { CompleteConsent(); }));
        return;
    }
    consent.RequestConsentInfoUpdate(false, OnMain<std::optional<engine::ConsentError>>(
                                                [this](const std::optional<engine::ConsentError>& error) {
        engine::ConsentService& service = engine::ServiceHub::Consent();
        // An error counts as completion: a failed consent request must not keep the ads from
        // starting. The same holds below for a form that fails to load or to show.
        if (error || service.CanRequestAds()) {
            CompleteConsent();
            return;
        }
        service.LoadConsentForm(OnMain<bool, std::optional<engine::ConsentError>>(
            [this](bool loaded, const std::optional<engine::ConsentError>& loadError) {
                if (loadError || !loaded) {
                    CompleteConsent();
                    return;
                }
                if (m_consentFormShowing) m_consentFormShowing();
                engine::ServiceHub::Consent().ShowConsentForm(OnMain<std::optional<engine::ConsentError>>(
                    [this](const std::optional<engine::ConsentError>&) { CompleteConsent(); }));
            }));
    }));
}

// Every branch of InitializeConsent leads here. The owner's callback runs before mediation starts,
// and the flag is cleared so that a second completion only repeats the callback.
void IronSourceAdsController::CompleteConsent() {
    if (m_requestConsentCompleted) m_requestConsentCompleted();
    if (m_startMediationAfterConsent) {
        m_startMediationAfterConsent = false;
        StartMediation();
    }
}

// Mediation start, once per process.

void IronSourceAdsController::StartMediation() {
    // m_isInit has three states: empty before the start, false while the service initializes, true
    // once it has answered. Any value means the start was already made.
    if (m_isInit.has_value()) return;
    m_isInit = false;
    engine::AdMediationService& mediation = engine::ServiceHub::AdMediation();
    mediation.SetNetworkStateTracking(true);
    // Read only now, after the consent flow, so the service gets the player's current answer.
    mediation.SetConsent(engine::ServiceHub::Consent().CanRequestAds());
    mediation.SetMetaData("is_child_directed", "false");
    mediation.ValidateIntegration();

    engine::AdMediationListener listener;
    listener.loaded = OnMain<engine::AdInfo>([this](const engine::AdInfo& info) { HandleLoaded(info); });
    listener.loadFailed = OnMain<AdFormat, engine::AdError>(
        [this](AdFormat format, const engine::AdError& error) { HandleLoadFailed(format, error); });
    listener.displayed = OnMain<engine::AdInfo>([this](const engine::AdInfo& info) { HandleDisplayed(info); });
    listener.displayFailed = OnMain<engine::AdInfo, engine::AdError>(
        [this](const engine::AdInfo& info, const engine::AdError& error) { HandleDisplayFailed(info, error); });
    listener.clicked = OnMain<engine::AdInfo>([this](const engine::AdInfo& info) { HandleClicked(info); });
    listener.hidden = OnMain<engine::AdInfo>([this](const engine::AdInfo& info) { HandleHidden(info); });
    listener.rewardReceived =
        OnMain<engine::AdInfo, engine::AdReward>([this](const engine::AdInfo&, const engine::AdReward&) { HandleReward(); });
    listener.revenuePaid = OnMain<engine::AdInfo>([this](const engine::AdInfo& info) { HandleImpression(info); });
    // If SetupSetting has already run, this answer triggers the first ad requests; if not,
    // SetupSetting triggers them.
    listener.initCompleted = OnMain<>([this] {
        m_isInit = true;
        Raise(InitSuccess);
        CheckRequestAds();
    });
    // The listener goes in before Init, so the init answer cannot be missed. Init uses the app id
    // stored by SetupSetting up to this point; a later change does not reach it.
    mediation.SetListener(std::move(listener));
    mediation.Init(m_appId);

    // App-open ads have their own service and readiness flag and do not wait for the mediation
    // answer.
    engine::ServiceHub::AppOpenAds().Initialize(OnMain<>([this] {
        m_appOpenNetworkReady = true;  // from now on a return to the foreground may show an ad
        InitializeAppOpenAds();
    }));
}

// May run before or after the mediation answer. For bannerPos, 0 means no banner, 1 the bottom and
// any other value the top.
void IronSourceAdsController::SetupSetting(const KSAdsSettings& adsSettings, int bannerPos, bool appOpenEnable) {
    m_appId = adsSettings.AppID();
    m_interstitialAdsID.clear();
    m_rewardVideoID.clear();
    m_bannerID.clear();
    m_targetBannerPos = bannerPos;
    m_appOpenID = adsSettings.AppOpenID();
    m_isAppOpenEnable = appOpenEnable;
    m_isSetupConfig = true;
    CheckRequestAds();
}

void IronSourceAdsController::CheckRequestAds() {
    // Comparing with true also rejects the empty state. Both the init answer and SetupSetting call
    // this method, and whichever comes second gets through.
    if (m_isInit != true || !m_isSetupConfig) return;
    m_isInitCompleted = true;
    RequestInterstitialAds();
    LoadBanner();
}

void IronSourceAdsController::PreloadAllAds() {
    RequestInterstitialAds();
    LoadBanner();
}

void IronSourceAdsController::OnApplicationPause(bool paused) {
    engine::ServiceHub::AdMediation().OnApplicationPause(paused);
    // Waiting for the end of the frame lets ShowAppOpen judge the flags after the rest of this
    // frame's work.
    if (!paused && m_appOpenNetworkReady && m_isAppOpenEnable) {
        StartCoroutine(AtEndOfFrame([this] { ShowAppOpen(); }));
    }
}

// Interstitial.

void IronSourceAdsController::RequestInterstitialAds() {
    // One load at a time: HandleLoaded and HandleLoadFailed clear this flag, and a request or
    // retry that arrives in between is ignored.
    if (m_isLoadingInterstitial) return;
    m_isLoadingInterstitial = true;
    m_isInterstitialLoaded = false;
    engine::ServiceHub::AdMediation().LoadInterstitial();
    Raise(OnInterstitialRequest);
}

void IronSourceAdsController::ShowInterstitialAds() {
    // The loaded flag stays set during the show; the request made after closing or a display
    // failure clears it.
    if (!m_isInterstitialLoaded) return;
    engine::ServiceHub::AdMediation().ShowInterstitial("");
}

// Rewarded.

bool IronSourceAdsController::IsRewardedVideoLoaded() { return engine::ServiceHub::AdMediation().IsRewardedReady(); }

// The callbacks and flags belong to one show at a time. They are reset before the service is
// called, so leftovers of the previous show cannot decide this one.
void IronSourceAdsController::ShowRewardedVideo(Action showSuccess, Action showFailed) {
    m_showRewardVideoSuccess = std::move(showSuccess);
    m_showRewardVideoFailed = std::move(showFailed);
    m_isCompletedCloseRewardVideo = false;
    m_isCompletedReward = false;
    m_rewardOutcomeReported = false;
    engine::ServiceHub::AdMediation().ShowRewarded("");
}

void IronSourceAdsController::ReportRewardedSuccess() {
    m_isCompletedCloseRewardVideo = false;
    m_isCompletedReward = false;
    // Marking the outcome closes the other route: neither a late reward nor the delayed check
    // after closing can report this show again.
    m_rewardOutcomeReported = true;
    if (m_showRewardVideoSuccess) m_showRewardVideoSuccess();
    Raise(OnRewardedShowFinish);
}

void IronSourceAdsController::ReportRewardedFailure(const std::string& reason) {
    m_isCompletedCloseRewardVideo = false;
    m_isCompletedReward = false;
    m_rewardOutcomeReported = true;
    if (m_showRewardVideoFailed) m_showRewardVideoFailed();
    Raise(OnRewardedShowFailed, reason);
}

void IronSourceAdsController::HandleReward() {
    m_isCompletedReward = true;
    if (m_isCompletedCloseRewardVideo && !m_rewardOutcomeReported) ReportRewardedSuccess();
}

// Banner.

void IronSourceAdsController::LoadBanner() {
    if (!m_isInitCompleted || m_targetBannerPos == 0) return;
    // A banner already requested for this position is not requested again, unless its load failed;
    // that exception is what lets the retry through.
    if (m_targetBannerPos == m_currentBannerPos && !m_isBannerFailedLoad) return;
    engine::AdMediationService& mediation = engine::ServiceHub::AdMediation();
    if (m_isBannerLoaded) mediation.DestroyBanner();
    m_currentBannerPos = m_targetBannerPos;
    m_isBannerLoaded = false;
    m_isBannerFailedLoad = false;
    mediation.LoadBanner(m_targetBannerPos == 1 ? engine::BannerPosition::Bottom : engine::BannerPosition::Top, true);
    // Computed from the screen and not from the loaded ad, so a height is known before the banner
    // arrives.
    m_bannerHeight = BannerHeightFor(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

// Records the wish as well as acting on it: if the banner is still loading, HandleLoaded displays
// it on arrival.
void IronSourceAdsController::ShowBanner() {
    m_allowBannerShow = true;
    if (m_isBannerLoaded) {
        engine::ServiceHub::AdMediation().DisplayBanner();
    } else {
        LoadBanner();
    }
}

void IronSourceAdsController::HideBanner() {
    // A banner that finishes loading after this call is kept hidden by HandleLoaded.
    m_allowBannerShow = false;
    engine::ServiceHub::AdMediation().HideBanner();
}

void IronSourceAdsController::UpdateBannerOption(int bannerPos) {
    m_targetBannerPos = bannerPos;
    // Before initialization only the position is stored; CheckRequestAds loads the banner with it
    // later.
    if (!m_isInitCompleted) return;
    if (bannerPos != 0 && bannerPos != m_currentBannerPos) {
        LoadBanner();
    } else if (bannerPos == 0 && m_isBannerLoaded) {
        engine::ServiceHub::AdMediation().DestroyBanner();
        m_isBannerLoaded = false;
    }
}

// Mediation answers, on the main thread.

void IronSourceAdsController::HandleLoaded(const engine::AdInfo& info) {
    switch (info.format) {
        case AdFormat::Interstitial:
            // A success restarts the delays, so the next failure waits 2 seconds again.
            m_countRetryInterstitial = 0;
            m_isLoadingInterstitial = false;
            m_isInterstitialLoaded = true;
            Raise(OnInterstitialRequestSuccess);
            break;
        case AdFormat::Banner:
            m_isBannerLoaded = true;
            m_countBannerRetry = 0;
            if (m_allowBannerShow) {
                engine::ServiceHub::AdMediation().DisplayBanner();
            } else {
                engine::ServiceHub::AdMediation().HideBanner();
            }
            break;
        case AdFormat::Rewarded:
            break;  // the service keeps rewarded ads loaded by itself
    }
}

void IronSourceAdsController::HandleLoadFailed(AdFormat format, const engine::AdError& error) {
    switch (format) {
        case AdFormat::Interstitial:
            Raise(OnInterstitialRequestFailed, error.description);
            // Must be cleared before the retry runs, or RequestInterstitialAds would return at its
            // guard.
            m_isLoadingInterstitial = false;
            RetryLater(++m_countRetryInterstitial, &IronSourceAdsController::RequestInterstitialAds);
            break;
        case AdFormat::Banner:
            // Without this flag the retry would stop at LoadBanner's same-position check.
            m_isBannerFailedLoad = true;
            RetryLater(++m_countBannerRetry, &IronSourceAdsController::LoadBanner);
            break;
        case AdFormat::Rewarded:
            break;
    }
}

// Only the full-screen formats set the showing flag; a visible banner does not hold back an
// app-open ad.
void IronSourceAdsController::HandleDisplayed(const engine::AdInfo& info) {
    switch (info.format) {
        case AdFormat::Interstitial:
            m_isShowingAds = true;
            Raise(OnInterstitialShow);
            break;
        case AdFormat::Rewarded:
            m_isShowingAds = true;
            Raise(OnRewardedShow);
            break;
        case AdFormat::Banner:
            Raise(OnBannerShow);
            break;
    }
}

void IronSourceAdsController::HandleDisplayFailed(const engine::AdInfo& info, const engine::AdError& error) {
    switch (info.format) {
        case AdFormat::Interstitial:
            Raise(OnInterstitialShowFailed, error.description);
            RequestInterstitialAds();
            break;
        case AdFormat::Rewarded:
            // Marked as settled so that a close event following the failure does not report a
            // second one.
            m_rewardOutcomeReported = true;
            if (m_showRewardVideoFailed) m_showRewardVideoFailed();
            Raise(OnRewardedShowFailed, error.description);
            break;
        case AdFormat::Banner:
            break;
    }
}

// Interstitial clicks raise no hook.
void IronSourceAdsController::HandleClicked(const engine::AdInfo& info) {
    if (info.format == AdFormat::Rewarded) Raise(OnRewardedClick);
    if (info.format == AdFormat::Banner) Raise(BannerClicked);
}

void IronSourceAdsController::HandleHidden(const engine::AdInfo& info) {
    if (info.format == AdFormat::Interstitial) {
        Raise(OnInterstitialClosed);
        RequestInterstitialAds();
        ClearShowingLater();
    } else if (info.format == AdFormat::Rewarded) {
        m_isCompletedCloseRewardVideo = true;
        // Gives a late reward 0.1 seconds to arrive before the show counts as skipped. The wait
        // uses real time, so it does not depend on the game's clock. OnRewardedClosed is raised at
        // once and therefore precedes the success or failure hook.
        StartCoroutine(AfterRealSeconds(0.1, [this] {
            if (m_rewardOutcomeReported) return;
            if (m_isCompletedCloseRewardVideo && m_isCompletedReward) {
                ReportRewardedSuccess();
            } else {
                ReportRewardedFailure(SKIP);
            }
        }));
        Raise(OnRewardedClosed);
        ClearShowingLater();
    }
}

// Each paid impression raises three general hooks and then at most one for its format, chosen by
// the ad unit's name; an unknown unit raises only the general ones. Missing revenue is passed on
// as 0.
void IronSourceAdsController::HandleImpression(const engine::AdInfo& info) {
    const double revenue = info.revenue.value_or(0.0);
    // The network's own currency code; the fixed one only when it reports none.
    const std::string currency = info.currency.empty() ? std::string(CURRENCY) : info.currency;
    Raise(OnAdImpression, AD_PLATFORM, info.adNetwork, info.adUnit, info.placement, revenue, currency);
    Raise(OnPaidMMP, info.adNetwork, revenue, currency);
    Raise(OnAdPaid, revenue, currency);
    if (info.adUnit == REWARDED_VIDEO) Raise(OnRewardedPaid, revenue);
    else if (info.adUnit == INTERSTITIAL) Raise(OnInterstitialPaid, revenue);
    else if (info.adUnit == BANNER) Raise(OnBannerPaid, revenue);
}

// App-open.

void IronSourceAdsController::InitializeAppOpenAds() {
    // An empty id turns app-open ads off, and a load in progress is not doubled.
    if (m_appOpenID.empty() || m_isAppOpenLoading) return;
    Raise(OnAppOpenRequest);
    engine::AppOpenAdRequest request;
    request.extras.emplace_back("npa", engine::ServiceHub::Consent().CanRequestAds() ? "0" : "1");
    // A square screen counts as portrait, because the width must be strictly greater.
    const auto orientation = engine::Screen::width() > engine::Screen::height() ? engine::ScreenOrientation::Landscape
                                                                                : engine::ScreenOrientation::Portrait;
    m_isAppOpenLoading = true;
    engine::ServiceHub::AppOpenAds().Load(
        m_appOpenID, request, orientation,
        OnMain<std::shared_ptr<engine::AppOpenAd>, std::optional<std::string>>(
            [this](const std::shared_ptr<engine::AppOpenAd>& ad, const std::optional<std::string>& error) {
                OnAppOpenLoaded(ad, error);
            }));
}

void IronSourceAdsController::OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::optional<std::string>& error) {
    m_isAppOpenLoading = false;
    // A missing ad without an error is treated as a failure too, with the text "no ad".
    if (error || !ad) {
        Raise(OnAppOpenRequestFailed, error.value_or("no ad"));
        RetryLater(++m_countAppOpenRetry, &IronSourceAdsController::InitializeAppOpenAds);
        return;
    }
    m_countAppOpenRetry = 0;
    m_appOpenAds = std::move(ad);
    // The ad's age is counted from here; IsAppOpenAvailable refuses it once kAppOpenMaxAge is
    // reached.
    m_loadTimeAppOpen = engine::WallClock::NowPoint();
    Raise(OnAppOpenRequestSuccess);
}

bool IronSourceAdsController::IsAppOpenAvailable() const {
    return m_appOpenAds && engine::WallClock::NowPoint() - m_loadTimeAppOpen < kAppOpenMaxAge;
}

void IronSourceAdsController::ShowAppOpen() {
    if (!IsAppOpenAvailable() || m_isShowingAds) return;
    // This local reference keeps the ad alive through Show, even if the member is replaced
    // meanwhile.
    std::shared_ptr<engine::AppOpenAd> ad = m_appOpenAds;
    engine::AppOpenAd::Callbacks callbacks;
    // The ad holds these callbacks, so they hold it only weakly.
    std::weak_ptr<engine::AppOpenAd> weakAd = ad;
    // Shared by closing and failing to show: destroys the used ad and requests the next one. The
    // member is reset only if it still holds this ad, so a newer one is left in place.
    auto finish = [this, weakAd] {
        std::shared_ptr<engine::AppOpenAd> shown = weakAd.lock();
        if (shown) shown->Destroy();
        if (m_appOpenAds == shown) m_appOpenAds.reset();
        InitializeAppOpenAds();
    };
    callbacks.closed = OnMain<>([this, finish] {
        Raise(OnAppOpenClosed);
        m_isShowingAds = false;
        finish();
    });
    // The showing flag is not touched here, since only the opened callback sets it for an app-open
    // ad.
    callbacks.failedToShow = OnMain<std::string>([this, finish](const std::string& message) {
        Raise(OnAppOpenShowFailed, message);
        finish();
    });
    callbacks.opened = OnMain<>([this] {
        m_isShowingAds = true;
        Raise(OnAppOpenShow);
    });
    callbacks.paid = OnMain<engine::AdValue>([this](const engine::AdValue& value) {
        // The value comes in millionths of the currency unit: 1500000 becomes 1.5.
        const float revenue = static_cast<float>(value.valueMicros) / 1000000.0f;
        Raise(OnAppOpenPaid, revenue);
        const std::string currency = value.currencyCode;
        // The general hooks are posted as a separate job, so they run after OnAppOpenPaid has
        // returned. The currency is copied because the job outlives the value it came from.
        OnMain<>([this, revenue, currency] {
            Raise(OnAdImpression, AD_PLATFORM, "admob", "admob", "AppOpenAds", revenue, currency);
            Raise(OnPaidMMP, "", revenue, currency);
            Raise(OnAdPaid, revenue, currency);
        })();
    });
    ad->SetCallbacks(std::move(callbacks));
    ad->Show();
}

}  // namespace ostrivo
