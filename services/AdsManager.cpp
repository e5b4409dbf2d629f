/*
 * Decides when ads may be shown and passes the allowed requests to one AdsController, created on
 * first need. SetupConfig supplies the remote limits, starts the controller once and attaches the
 * hooks that turn ad results into tracking events, game events and clock updates. Interstitials
 * are held back by level, elapsed time and play count, using the stamps written when an
 * interstitial closes or a rewarded request ends. Rewarded requests show an overlay, wait for a
 * load if necessary and answer through the main-thread queue. The skip-ads setting makes shows do
 * nothing, except that a rewarded request then succeeds at once.
 */
#include "services/AdsManager.h"

#include "core/events/EventDispatcher.h"
#include "core/config/KSGameConfig.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/UILoadingScreen.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Time.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/storage/Preferences.h"
#include "services/IronSourceAdsController.h"
#include "services/KSAdsSettings.h"
#include "services/KS_MMPEvent.h"
#include "services/KS_MMPManager.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingManager.h"

namespace ostrivo {

namespace {

// The ad stamps and the gap tests all use this clock, so their values can be subtracted from one
// another.
float GameTime() { return engine::Time::time(); }

std::string LevelText() { return std::to_string(ProfileManager::Instance()->Level()); }

TrackingManager& Tracking() { return *TrackingManager::Instance(); }

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// Until SetupConfig has run, the limits come from GameManager's configuration.
const RemoteConfigDataModel& AdsManager::Remote() const {
    if (m_remoteData) return *m_remoteData;
    return GameManager::Instance()->RemoteConfigData();
}

// Wraps an action so that calling the result, from whatever thread, only queues it. The queue is
// looked up now, while the wrapper is made, not when it is called. The wrapper keeps its own copy
// of the action and can therefore be called more than once, as the hooks need.
AdsManager::Action AdsManager::ViaMainThread(Action action) {
    engine::MainThreadQueue* queue = &engine::Engine::Current().mainThread();
    engine::Ref<AdsManager> self(this);
    return [queue, self, action = std::move(action)] {
        queue->Post([self, action] {
            // Tested when the queued job runs, because the manager may have been destroyed in
            // between; actions that capture this rely on it.
            if (self) action();
        });
    };
}

// 0 means no interstitial has been requested yet through ShowInterstitialAds. Without a
// preferences store the value lives in memory and is forgotten with this object.
int AdsManager::FirstTimeShowAds() const {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) {
        return KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS);
    }
    return m_firstTimeShowAdsInMemory;
}

void AdsManager::SetFirstTimeShowAds(int value) {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) {
        prefs->SetInt(KSPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS, value);
        return;
    }
    m_firstTimeShowAdsInMemory = value;
}

// Set-up.

void AdsManager::DetectAdsMediation() {
    if (CurrentAdsController) return;
    CurrentAdsController = gameObject()->AddComponent<IronSourceAdsController>();
}

// Can run before SetupConfig, since it creates the controller itself. The callbacks hold a Ref and
// test it, because the consent answer may arrive after the manager is gone.
void AdsManager::InitConsent(bool skipConsent) {
    DetectAdsMediation();
    engine::Ref<AdsManager> self(this);
    CurrentAdsController->InitializeConsent(
        [self] {
            if (self) self->IsConsentCompleted = true;
        },
        [self] {
            if (self) self->IsConsentShowing = true;
        },
        skipConsent);
}

// The first call initialises the controller; later calls only push the new banner position and
// app-open switch. With null, a default configuration is created and owned here. A configuration
// passed in is kept by pointer, so it must outlive its use by this manager.
void AdsManager::SetupConfig(RemoteConfigDataModel* remoteConfigData) {
    if (!remoteConfigData) {
        m_defaultRemoteData = std::make_unique<RemoteConfigDataModel>();
        remoteConfigData = m_defaultRemoteData.get();
    }
    m_remoteData = remoteConfigData;
    if (!m_isInit) {
        m_isInit = Initialize(*remoteConfigData);
        return;
    }
    // The controller exists by now, because Initialize created it before m_isInit became true.
    CurrentAdsController->UpdateSetting(remoteConfigData->BannerPosition, remoteConfigData->AppOpenEnable);
}

// Meant to run once, guarded by m_isInit in SetupConfig: a second run would chain InitSuccess onto
// itself and post the SDK event twice.
bool AdsManager::Initialize(RemoteConfigDataModel& remoteConfigData) {
    DetectAdsMediation();
    AdsController& controller = *CurrentAdsController;
    controller.SetupSetting(KSAdsSettings::Instance(), remoteConfigData.BannerPosition, remoteConfigData.AppOpenEnable);
    engine::Ref<AdsManager> self(this);
    // A handler set earlier is kept and called first, even if this manager no longer exists by
    // then.
    auto previous = controller.InitSuccess;
    controller.InitSuccess = [self, previous] {
        if (previous) previous();
        if (!self) return;
        self->IsInitSDKSuccess = true;
        EventDispatcher::Instance()->PostEvent(KSEventID::AdsSDKInitSuccess);
    };
    AttachTrackingHooks(controller);
    return true;
}

// Assigns the result hooks, replacing what they held before. Pairs is a flat list of parameter
// name and value in turn, so an entry must always be added together with its partner. Hooks that
// touch the overlay or the interstitial clock go through ViaMainThread; the others run directly in
// the controller's call.
void AdsManager::AttachTrackingHooks(AdsController& c) {
    using Pairs = std::vector<std::string>;
    c.OnInterstitialRequest = [] { Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_REQUEST, {}); };
    c.OnInterstitialRequestFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_REQUEST_FAILED, Pairs{TrackingEventParameterName::REASON, reason});
    };
    c.OnInterstitialRequestSuccess = [] { Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_REQUEST_SUCCESS, {}); };
    c.OnInterstitialShow = [] {
        Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW, Pairs{TrackingEventParameterName::LEVEL, LevelText()});
        KS_MMPManager* mmp = KS_MMPManager::Instance();
        mmp->LogEventWithLevel(mmp->EventInterstitialShow(), ProfileManager::Instance()->Level());
    };
    c.OnInterstitialShowFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_FAILED, Pairs{TrackingEventParameterName::REASON, reason});
    };
    c.OnInterstitialShowFinish = [] { Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_FINISH, {}); };
    c.OnInterstitialClick = [] { Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_CLICK, {}); };
    // The interstitial gap is measured from the moment the ad closes, not from when it opened, so
    // a long ad does not use up the waiting time.
    c.OnInterstitialClosed = ViaMainThread([this] {
        EventDispatcher::Instance()->PostEvent(KSEventID::AdsInterstitialClosed);
        m_countTimeInterstitialAds = GameTime();
        Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_CLOSED, Pairs{TrackingEventParameterName::PLACEMENT, m_interstitialPlacement});
    });
    c.OnInterstitialPaid = [](double value) { Tracking().LogEvent(TrackingEventName::ADS_INTERSTITIAL_PAID, TrackingEventParameterName::REVENUE, value); };
    c.OnRewardedRequest = [] { Tracking().LogEvent(TrackingEventName::ADS_REWARDED_REQUEST); };
    c.OnRewardedRequestFailed = [this](const std::string& reason) {
        Tracking().LogEvent(TrackingEventName::ADS_REWARDED_REQUEST_FAILED, TrackingEventParameterName::REASON, reason);
        // Recorded only after a rewarded request has reached the overlay stage; WaitToShowRewarded
        // polls this flag to stop early.
        if (m_isWaitingAdsRewardedShow) m_isRewardedLoadFailed = true;
    };
    c.OnRewardedRequestSuccess = [] { Tracking().LogEvent(TrackingEventName::ADS_REWARDED_REQUEST_SUCCESS); };
    c.OnRewardedShow = [this] {
        Tracking().LogEvent(TrackingEventName::ADS_REWARDED_SHOW, Pairs{TrackingEventParameterName::PLACEMENT, m_rewardedPlacement, TrackingEventParameterName::LEVEL, LevelText()});
        KS_MMPManager::Instance()->LogEventAdsRewarded(ProfileManager::Instance()->Level(), m_rewardedPlacement);
        EventDispatcher::Instance()->PostEvent(KSEventID::RewardedAdShow);
    };
    c.OnRewardedShowFailed = [this](const std::string& reason) {
        Tracking().LogEvent(TrackingEventName::ADS_REWARDED_SHOW_FAILED, Pairs{TrackingEventParameterName::PLACEMENT, m_rewardedPlacement, TrackingEventParameterName::REASON, reason});
    };
    c.OnRewardedShowFinish = [this] {
        Tracking().LogEvent(TrackingEventName::ADS_REWARDED_SHOW_FINISH, Pairs{TrackingEventParameterName::PLACEMENT, m_rewardedPlacement});
    };
    // The overlay is hidden here as well as in the success and failure callbacks, so the order in
    // which the network reports them does not matter.
    c.OnRewardedClosed = ViaMainThread([this] {
        HideOverlay();
        EventDispatcher::Instance()->PostEvent(KSEventID::RewardedAdClosed);
        Tracking().LogEvent(TrackingEventName::ADS_REWARDED_CLOSED, Pairs{TrackingEventParameterName::PLACEMENT, m_rewardedPlacement});
    });
    c.OnRewardedPaid = [](double value) { Tracking().LogEvent(TrackingEventName::ADS_REWARDED_PAID, TrackingEventParameterName::REVENUE, value); };
    c.BannerClicked = ViaMainThread([] { Tracking().LogEvent(TrackingEventName::ADS_BANNER_CLICK); });
    c.OnBannerPaid = [](double value) { Tracking().LogEvent(TrackingEventName::ADS_BANNER_PAID, TrackingEventParameterName::REVENUE, value); };
    // The loaded flag drops as soon as a new request starts and rises again only when that request
    // succeeds.
    c.OnAppOpenRequest = [this] {
        IsAppOpenAdsLoaded = false;
        Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_REQUEST, {});
    };
    c.OnAppOpenRequestFailed = [this](const std::string& reason) {
        IsAppOpenAdsLoaded = false;
        Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_REQUEST_FAILED, Pairs{TrackingEventParameterName::REASON, reason});
    };
    c.OnAppOpenRequestSuccess = [this] {
        IsAppOpenAdsLoaded = true;
        Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_REQUEST_SUCCESS, {});
    };
    c.OnAppOpenShow = [] { Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_SHOW, {}); };
    c.OnAppOpenShowFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_SHOW_FAILED, Pairs{TrackingEventParameterName::REASON, reason});
    };
    c.OnAppOpenClosed = ViaMainThread([] { Tracking().LogEventAccumulated(TrackingEventName::ADS_APPOPEN_CLOSED, {}); });
    c.OnAppOpenPaid = [](double value) { Tracking().LogEvent(TrackingEventName::ADS_APPOPEN_PAID, TrackingEventParameterName::REVENUE, value); };
    c.OnAdImpression = [](const std::string& platform, const std::string& source, const std::string& unit,
                          const std::string& format, double revenue, const std::string& currency) {
        Tracking().LogAdImpression(platform, source, unit, format, revenue, currency);
    };
    c.OnPaidMMP = [](const std::string& network, double revenue, const std::string& currency) {
        KS_MMPManager::LogAdRevenue(network, revenue, currency);
    };
}

// Interstitials.

bool AdsManager::ShowInterstitialAdsBoat(const std::string&) {
    if (!IsAdsAvailable()) return false;
    // Counts every attempt made while ads are on, even one refused below. ShowInterstitialAds and
    // IsEnoughTimeShowInterstitial compare this count with InterstitialMaxTimePlay.
    ++CountGamePlayAds;
    const RemoteConfigDataModel& remote = Remote();
    if (ProfileManager::Instance()->Level() < remote.LevelToShowIntertitialAds) return false;
    // Despite its name, m_isFirstAdsShow becomes true once this method has shown an ad, so the
    // first-time gap applies before that and the regular gap after it.
    const float gap = m_isFirstAdsShow ? remote.InterstitialTimeShow : remote.InterstitialFirstTimeShow;
    const float now = GameTime();
    if (now - m_countTimeInterstitialAds < gap) return false;
    if (now - m_countTimeRewardedAds < remote.RewardedTimeShow) return false;
    // This call also makes sure the controller exists, which the show call further down depends
    // on.
    if (!IsInterstitialAdsLoaded()) {
        Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_NOT_READY, {});
        return false;
    }
    CountGamePlayAds = 0;
    m_isFirstAdsShow = true;
    CurrentAdsController->ShowInterstitialAds();
    return true;
}

// Returns true only if the controller was asked to show an ad. The first request ever may be
// refused by configuration; after that, the first shown ad has its own gap, and later ones follow
// the regular gaps unless forced or overdue by play count.
bool AdsManager::ShowInterstitialAds(bool forceShowAds, const std::string& placement) {
    if (!IsAdsAvailable()) return false;
    // Kept for the closed event, which is logged long after this call has returned.
    m_interstitialPlacement = placement;
    const RemoteConfigDataModel& remote = Remote();
    if (FirstTimeShowAds() == 0) {
        // Marked before the refusal, so only the very first request is turned away and the next
        // one goes on to the time checks.
        SetFirstTimeShowAds(1);
        if (!remote.IsFirstUserShowInterstitial) return false;
    }
    const float now = GameTime();
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    if (m_wasShowAsdFirstTime) {
        // Either forceShowAds or enough plays lifts both time gaps. With InterstitialMaxTimePlay
        // at 3, a count of 2 still has to wait, while a count of 3 goes straight on.
        if (!forceShowAds && CountGamePlayAds < remote.InterstitialMaxTimePlay) {
            if (now - m_countTimeInterstitialAds < remote.InterstitialTimeShow) return false;
            if (now - m_countTimeRewardedAds < remote.RewardedTimeShow) return false;
        }
        // Logged before the load check, so it counts moments when an ad was allowed, whether or
        // not one was ready.
        mmp->LogEvent(KS_MMPEvent::INTERS_AD_ELIGIBLE);
        if (IsInterstitialAdsLoaded()) {
            mmp->LogEvent(KS_MMPEvent::INTERS_API_CALLED);
            CountGamePlayAds = 0;
            CurrentAdsController->ShowInterstitialAds();
            return true;
        }
    } else {
        // Before the first shown ad, neither forceShowAds nor the play count shortens this gap.
        if (now - m_countTimeInterstitialAds < remote.InterstitialFirstTimeShow) return false;
        mmp->LogEvent(KS_MMPEvent::INTERS_AD_ELIGIBLE);
        if (IsInterstitialAdsLoaded()) {
            mmp->LogEvent(KS_MMPEvent::INTERS_API_CALLED);
            CurrentAdsController->ShowInterstitialAds();
            m_wasShowAsdFirstTime = true;
            CountGamePlayAds = 0;
            return true;
        }
    }
    // Reached only when the timing rules allowed an ad but none was loaded; refusals by time
    // return earlier without this event.
    Tracking().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_NOT_READY, {});
    return false;
}

// Answers the timing question of an unforced ShowInterstitialAds without side effects: the
// first-request mark, the placement and the counters stay as they are. It does not ask whether an
// ad is loaded. Keep its conditions in step with that method; a gap of exactly the configured
// length passes in both.
bool AdsManager::IsEnoughTimeShowInterstitial() {
    if (!IsAdsAvailable()) return false;
    const RemoteConfigDataModel& remote = Remote();
    if (FirstTimeShowAds() == 0 && !remote.IsFirstUserShowInterstitial) return false;
    const float now = GameTime();
    if (!m_wasShowAsdFirstTime) return now - m_countTimeInterstitialAds >= remote.InterstitialFirstTimeShow;
    if (CountGamePlayAds >= remote.InterstitialMaxTimePlay) return true;
    return now - m_countTimeInterstitialAds >= remote.InterstitialTimeShow &&
           now - m_countTimeRewardedAds >= remote.RewardedTimeShow;
}

bool AdsManager::IsInterstitialAdsLoaded() {
    DetectAdsMediation();
    return CurrentAdsController->IsInterstitialAdsLoaded();
}

// Rewarded ads.

void AdsManager::ViewRewardedVideo(Action viewAdsSuccess, Action viewAdsFailure, const std::string& placement,
                                   bool showAdsNotAvailable) {
    DetectAdsMediation();
    m_rewardedPlacement = placement;
    // The caller's callback never runs inside an SDK callback: always at the next frame.
    auto wrap = [this](Action callback) {
        return ViaMainThread([this, callback] {
            HideOverlay();
            if (callback) callback();
            // Both outcomes restart the rewarded clock, which in turn delays interstitials by
            // RewardedTimeShow.
            m_countTimeRewardedAds = GameTime();
        });
    };
    Action success = wrap(std::move(viewAdsSuccess));
    Action failure = wrap(std::move(viewAdsFailure));
    if (!IsAdsAvailable()) {
        // Players with ads skipped still receive the reward, queued like any other answer.
        success();
        return;
    }
    AdsController& controller = *CurrentAdsController;
    if (!controller.IsRewardedVideoLoaded() && IsNetworkNotAvailable()) {
        // The null success callback keeps NoAdsToShow away from its reward-without-video branch,
        // so being offline always ends in failure here.
        NoAdsToShow(nullptr, failure, showAdsNotAvailable);
        return;
    }
    // Set before the wait begins, since OnRewardedRequestFailed ignores failures while it is
    // false.
    m_isWaitingAdsRewardedShow = true;
    ShowOverlay();
    if (!controller.IsRewardedVideoLoaded()) {
        StartCoroutine(WaitToShowRewarded(success, failure, showAdsNotAvailable));
        return;
    }
    controller.ShowRewardedVideo(success, failure);
    Tracking().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_READY, {});
}

// Polls until a video is loaded, a load failure is reported or the time limit passes, and posts
// AdsWaitCompleted on each of these ends. Success and failure arrive already wrapped, so calling
// them here only queues the caller's code.
engine::Coroutine AdsManager::WaitToShowRewarded(Action success, Action failure, bool showAdsNotAvailable) {
    EventDispatcher::Instance()->PostEvent(KSEventID::AdsStartWaitToShow);
    // A failure reported before this wait belongs to an earlier request.
    m_isRewardedLoadFailed = false;
    float elapsed = 0;
    const float limit = Remote().RewardedAdsTimeWaitLoad;
    const bool keepWaiting = Remote().RewardedAdsKeepLoading;
    for (;;) {
        elapsed += STEP_TIME_WAIT;
        co_await engine::WaitForSecondsRealtime(STEP_TIME_WAIT);
        // Checked before the failure flag, so a video that is ready wins over a failure reported
        // during the same step.
        if (CurrentAdsController && CurrentAdsController->IsRewardedVideoLoaded()) {
            CurrentAdsController->ShowRewardedVideo(success, failure);
            EventDispatcher::Instance()->PostEvent(KSEventID::AdsWaitCompleted);
            Tracking().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_READY, {});
            co_return;
        }
        if (m_isRewardedLoadFailed) {
            m_isRewardedLoadFailed = false;
            break;
        }
        // The comparison is strict and made once per step: with a step of 0.5 and a limit of 1,
        // the wait goes on at 1.0 and ends at 1.5. With RewardedAdsKeepLoading the configured
        // limit is ignored and kKeepLoadingLimit bounds the wait instead.
        if (!keepWaiting && elapsed > limit) break;
        if (keepWaiting && elapsed > kKeepLoadingLimit) break;
    }
    // Here the success callback is passed on, so RewardedCanSkip can still grant the reward after
    // a wait without a video.
    NoAdsToShow(success, failure, showAdsNotAvailable);
    HideOverlay();
    EventDispatcher::Instance()->PostEvent(KSEventID::AdsWaitCompleted);
}

void AdsManager::NoAdsToShow(Action showAdsSuccess, Action showAdsFailed, bool showAdsNotAvailable) {
    if (showAdsSuccess && GameManager::Instance()->RemoteConfigData().RewardedCanSkip) {
        // The substitute interstitial is unforced and may be refused by the usual gaps; the reward
        // is given either way.
        if (IsInterstitialAdsLoaded()) ShowInterstitialAds(false, REWARDED);
        showAdsSuccess();
        return;
    }
    if (showAdsFailed) showAdsFailed();
    Tracking().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_NOT_READY, {});
    // The caller decides whether the player sees a notice; the failure callback and the tracking
    // event do not depend on it.
    if (showAdsNotAvailable) ShowNoAdsNotice();
}

// Tells a missing connection apart from a lack of ads. An empty translation is replaced by English
// text, so the dialog never appears blank.
void AdsManager::ShowNoAdsNotice() {
    std::string title = GameUtils::Localize("FAILED");
    if (title.empty()) title = "Failed";
    std::string message;
    if (IsNetworkNotAvailable()) {
        message = "No network available, please connect to the network and try again!";
    } else {
        message = GameUtils::Localize("NO_ADS_AVAILABLE");
        if (message.empty()) message = "No ads available";
    }
    engine::Log::Info("[Ads] " + title + ": " + message);
    // The dialog belongs to the scene's popup manager; a scene without one shows nothing.
    if (UIPopUpManager* popUps = UIPopUpManager::Instance()) popUps->CreateNotificationPopUp(title, message, nullptr);
}

void AdsManager::ShowOverlay() {
    // Start-up builds the overlay; a run that began in another scene gets it here, with its look.
    if (!UILoadingScreen::TryInstance()) engine::LayoutLoader::Instantiate(UILoadingScreen::LayoutPath);
    UILoadingScreen::Instance()->OnLoadingScreen(true, false);
}

void AdsManager::HideOverlay() {
    // Hidden on every way out of a rewarded request; nothing to do when it was never made.
    if (UILoadingScreen* overlay = UILoadingScreen::TryInstance()) overlay->OffLoadingScreen(false, false);
}

// Reports only whether a video is loaded, so with ads skipped it can be false although
// ViewRewardedVideo would succeed.
bool AdsManager::HasVideoRewawrded() {
    DetectAdsMediation();
    return CurrentAdsController->IsRewardedVideoLoaded();
}

bool AdsManager::IsNetworkNotAvailable() { return !engine::ServiceHub::Android().IsNetworkReachable(); }

// Banner, medium rectangle, app-open.

bool AdsManager::IsBannerAvailable() { return GameManager::Instance()->RemoteConfigData().BannerPosition != 0; }

// Needs ads switched on and a banner position other than 0 in the remote configuration.
void AdsManager::ShowBanner() {
    if (!IsAdsAvailable() || !IsBannerAvailable()) return;
    DetectAdsMediation();
    CurrentAdsController->ShowBanner();
}

// Has no availability check, so a banner already on screen can still be removed after ads are
// switched off.
void AdsManager::HideBanner() {
    DetectAdsMediation();
    CurrentAdsController->HideBanner();
}

// Gives 0 while ads are skipped, without asking or creating the controller, so callers reserve no
// space.
int AdsManager::GetBannerHeight() {
    if (!IsAdsAvailable()) return 0;
    DetectAdsMediation();
    return CurrentAdsController->GetBannerHeight();
}

bool AdsManager::IsMRECLoaded() {
    DetectAdsMediation();
    return CurrentAdsController->IsMRECLoaded();
}

// The medium rectangle has no switch of its own: a BannerPosition of 0 turns it off together with
// the banner.
void AdsManager::ShowMREC() {
    if (!IsAdsAvailable() || !IsBannerAvailable()) return;
    DetectAdsMediation();
    CurrentAdsController->ShowMRec();
}

void AdsManager::HideMREC() {
    DetectAdsMediation();
    CurrentAdsController->HideMRec();
}

int AdsManager::GetMRECHeight() {
    if (!IsAdsAvailable()) return 0;
    DetectAdsMediation();
    return CurrentAdsController->GetMRECHeight();
}

void AdsManager::ShowAppOpenAds() {
    if (!IsAdsAvailable()) return;
    DetectAdsMediation();
    CurrentAdsController->ShowAppOpen();
}

bool AdsManager::IsAdsAvailable() {
    // Never made here: the configuration belongs to the start-up scene.
    const KSGameConfig* config = KSGameConfig::TryInstance();
    // A missing configuration counts as ads being on; only an existing one with IsSkipAds set
    // turns them off.
    return !(config && config->IsSkipAds());
}

}  // namespace ostrivo
