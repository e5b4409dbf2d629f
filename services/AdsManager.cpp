#include "services/AdsManager.h"

#include "core/events/EventDispatcher.h"
#include "core/startup/GameManager.h"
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
#include "engine/storage/Preferences.h"
#include "services/IronSourceAdsController.h"
#include "services/KSAdsSettings.h"
#include "services/KS_MMPEvent.h"
#include "services/KS_MMPManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {

namespace {

float GameTime() { return engine::Time::time(); }

std::string LevelText() { return std::to_string(ProfileManager::Instance()->Level()); }

TrackingManager& Tracking() { return *TrackingManager::Instance(); }

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

const RemoteConfigDataModel& AdsManager::Remote() const {
    if (m_remoteData) return *m_remoteData;
    return GameManager::Instance()->RemoteConfigData();
}

AdsManager::Action AdsManager::ViaMainThread(Action action) {
    engine::MainThreadQueue* queue = &engine::Engine::Current().mainThread();
    engine::Ref<AdsManager> self(this);
    return [queue, self, action = std::move(action)] {
        queue->Post([self, action] {
            if (self) action();
        });
    };
}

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
    CurrentAdsController->UpdateSetting(remoteConfigData->BannerPosition, remoteConfigData->AppOpenEnable);
}

bool AdsManager::Initialize(RemoteConfigDataModel& remoteConfigData) {
    DetectAdsMediation();
    AdsController& controller = *CurrentAdsController;
    controller.SetupSetting(KSAdsSettings::Instance(), remoteConfigData.BannerPosition, remoteConfigData.AppOpenEnable);
    engine::Ref<AdsManager> self(this);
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

void AdsManager::AttachTrackingHooks(AdsController& c) {
    using Pairs = std::vector<std::string>;
    c.OnInterstitialRequest = [] { Tracking().LogEventAccumulated("ads_interstitial_request", {}); };
    c.OnInterstitialRequestFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated("ads_interstitial_request_failed", Pairs{"reason", reason});
    };
    c.OnInterstitialRequestSuccess = [] { Tracking().LogEventAccumulated("ads_interstitial_request_success", {}); };
    c.OnInterstitialShow = [] {
        Tracking().LogEventAccumulated("ads_interstitial_show", Pairs{"level", LevelText()});
        KS_MMPManager* mmp = KS_MMPManager::Instance();
        mmp->LogEventWithLevel(mmp->EventInterstitialShow(), ProfileManager::Instance()->Level());
    };
    c.OnInterstitialShowFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated("ads_interstitial_show_failed", Pairs{"reason", reason});
    };
    c.OnInterstitialShowFinish = [] { Tracking().LogEventAccumulated("ads_interstitial_show_finish", {}); };
    c.OnInterstitialClick = [] { Tracking().LogEventAccumulated("ads_interstitial_click", {}); };
    c.OnInterstitialClosed = ViaMainThread([this] {
        EventDispatcher::Instance()->PostEvent(KSEventID::AdsInterstitialClosed);
        m_countTimeInterstitialAds = GameTime();
        Tracking().LogEventAccumulated("ads_interstitial_closed", Pairs{"placement", m_interstitialPlacement});
    });
    c.OnInterstitialPaid = [](double value) { Tracking().LogEvent("ads_interstitial_paid", "revenue", value); };
    c.OnRewardedRequest = [] { Tracking().LogEvent("ads_rewarded_request"); };
    c.OnRewardedRequestFailed = [this](const std::string& reason) {
        Tracking().LogEvent("ads_rewarded_request_failed", "reason", reason);
        if (m_isWaitingAdsRewardedShow) m_isRewardedLoadFailed = true;
    };
    c.OnRewardedRequestSuccess = [] { Tracking().LogEvent("ads_rewarded_request_success"); };
    c.OnRewardedShow = [this] {
        Tracking().LogEvent("ads_rewarded_show", Pairs{"placement", m_rewardedPlacement, "level", LevelText()});
        KS_MMPManager::Instance()->LogEventAdsRewarded(ProfileManager::Instance()->Level(), m_rewardedPlacement);
        EventDispatcher::Instance()->PostEvent(KSEventID::RewardedAdShow);
    };
    c.OnRewardedShowFailed = [this](const std::string& reason) {
        Tracking().LogEvent("ads_rewarded_show_failed", Pairs{"placement", m_rewardedPlacement, "reason", reason});
    };
    c.OnRewardedShowFinish = [this] {
        Tracking().LogEvent("ads_rewarded_show_finish", Pairs{"placement", m_rewardedPlacement});
    };
    c.OnRewardedClosed = ViaMainThread([this] {
        EventDispatcher::Instance()->PostEvent(KSEventID::RewardedAdClosed);
        Tracking().LogEvent("ads_rewarded_closed", Pairs{"placement", m_rewardedPlacement});
    });
    c.OnRewardedPaid = [](double value) { Tracking().LogEvent("ads_rewarded_paid", "revenue", value); };
    c.BannerClicked = ViaMainThread([] { Tracking().LogEvent("ads_banner_click"); });
    c.OnBannerPaid = [](double value) { Tracking().LogEvent("ads_banner_paid", "revenue", value); };
    c.OnAppOpenRequest = [this] {
        IsAppOpenAdsLoaded = false;
        Tracking().LogEventAccumulated("ads_appopen_request", {});
    };
    c.OnAppOpenRequestFailed = [this](const std::string& reason) {
        IsAppOpenAdsLoaded = false;
        Tracking().LogEventAccumulated("ads_appopen_request_failed", Pairs{"reason", reason});
    };
    c.OnAppOpenRequestSuccess = [this] {
        IsAppOpenAdsLoaded = true;
        Tracking().LogEventAccumulated("ads_appopen_request_success", {});
    };
    c.OnAppOpenShow = [] { Tracking().LogEventAccumulated("ads_appopen_show", {}); };
    c.OnAppOpenShowFailed = [](const std::string& reason) {
        Tracking().LogEventAccumulated("ads_appopen_show_failed", Pairs{"reason", reason});
    };
    c.OnAppOpenClosed = ViaMainThread([] { Tracking().LogEventAccumulated("ads_appopen_closed", {}); });
    c.OnAppOpenPaid = [](double value) { Tracking().LogEvent("ads_appopen_paid", "revenue", value); };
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
    ++CountGamePlayAds;
    const RemoteConfigDataModel& remote = Remote();
    if (ProfileManager::Instance()->Level() < remote.LevelToShowIntertitialAds) return false;
    const float gap = m_isFirstAdsShow ? remote.InterstitialTimeShow : remote.InterstitialFirstTimeShow;
    const float now = GameTime();
    if (now - m_countTimeInterstitialAds < gap) return false;
    if (now - m_countTimeRewardedAds < remote.RewardedTimeShow) return false;
    if (!IsInterstitialAdsLoaded()) {
        Tracking().LogEventAccumulated("ads_interstitial_show_notready", {});
        return false;
    }
    CountGamePlayAds = 0;
    m_isFirstAdsShow = true;
    CurrentAdsController->ShowInterstitialAds();
    return true;
}

bool AdsManager::ShowInterstitialAds(bool forceShowAds, const std::string& placement) {
    if (!IsAdsAvailable()) return false;
    m_interstitialPlacement = placement;
    const RemoteConfigDataModel& remote = Remote();
    if (FirstTimeShowAds() == 0) {
        SetFirstTimeShowAds(1);
        if (!remote.IsFirstUserShowInterstitial) return false;
    }
    const float now = GameTime();
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    if (m_wasShowAsdFirstTime) {
        if (!forceShowAds && CountGamePlayAds < remote.InterstitialMaxTimePlay) {
            if (now - m_countTimeInterstitialAds < remote.InterstitialTimeShow) return false;
            if (now - m_countTimeRewardedAds < remote.RewardedTimeShow) return false;
        }
        mmp->LogEvent(KS_MMPEvent::INTERS_AD_ELIGIBLE);
        if (IsInterstitialAdsLoaded()) {
            mmp->LogEvent(KS_MMPEvent::INTERS_API_CALLED);
            CountGamePlayAds = 0;
            CurrentAdsController->ShowInterstitialAds();
            return true;
        }
    } else {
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
    Tracking().LogEventAccumulated("ads_interstitial_show_notready", {});
    return false;
}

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
            if (callback) callback();
            m_countTimeRewardedAds = GameTime();
        });
    };
    Action success = wrap(std::move(viewAdsSuccess));
    Action failure = wrap(std::move(viewAdsFailure));
    if (!IsAdsAvailable()) {
        success();
        return;
    }
    AdsController& controller = *CurrentAdsController;
    if (!controller.IsRewardedVideoLoaded() && IsNetworkNotAvailable()) {
        NoAdsToShow(nullptr, failure, showAdsNotAvailable);
        return;
    }
    m_isWaitingAdsRewardedShow = true;
    if (!controller.IsRewardedVideoLoaded()) {
        StartCoroutine(WaitToShowRewarded(success, failure, showAdsNotAvailable));
        return;
    }
    controller.ShowRewardedVideo(success, failure);
    Tracking().LogEventAccumulated("ads_rewarded_show_ready", {});
}

engine::Coroutine AdsManager::WaitToShowRewarded(Action success, Action failure, bool showAdsNotAvailable) {
    EventDispatcher::Instance()->PostEvent(KSEventID::AdsStartWaitToShow);
    float elapsed = 0;
    const float limit = Remote().RewardedAdsTimeWaitLoad;
    const bool keepWaiting = Remote().RewardedAdsKeepLoading;
    for (;;) {
        elapsed += STEP_TIME_WAIT;
        co_await engine::WaitForSecondsRealtime(STEP_TIME_WAIT);
        if (CurrentAdsController && CurrentAdsController->IsRewardedVideoLoaded()) {
            CurrentAdsController->ShowRewardedVideo(success, failure);
            EventDispatcher::Instance()->PostEvent(KSEventID::AdsWaitCompleted);
            Tracking().LogEventAccumulated("ads_rewarded_show_ready", {});
            co_return;
        }
        if (m_isRewardedLoadFailed) {
            m_isRewardedLoadFailed = false;
            break;
        }
        if (!keepWaiting && elapsed > limit) break;
        if (keepWaiting && elapsed > kKeepLoadingLimit) break;
    }
    NoAdsToShow(success, failure, showAdsNotAvailable);
    EventDispatcher::Instance()->PostEvent(KSEventID::AdsWaitCompleted);
}

void AdsManager::NoAdsToShow(Action showAdsSuccess, Action showAdsFailed, bool showAdsNotAvailable) {
    if (showAdsSuccess && GameManager::Instance()->RemoteConfigData().RewardedCanSkip) {
        if (IsInterstitialAdsLoaded()) ShowInterstitialAds(false, REWARDED);
        showAdsSuccess();
        return;
    }
    if (showAdsFailed) showAdsFailed();
    Tracking().LogEventAccumulated("ads_rewarded_show_notready", {});
    if (showAdsNotAvailable) {
        // The notification dialog comes with the popup framework; until then the message is logged.
        const std::string message = IsNetworkNotAvailable() ? "No network available, please connect to the network and try again!"
                                                            : "No ads available";
        engine::Log::Info("[Ads] Failed: " + message);
    }
}

bool AdsManager::HasVideoRewawrded() {
    DetectAdsMediation();
    return CurrentAdsController->IsRewardedVideoLoaded();
}

bool AdsManager::IsNetworkNotAvailable() { return !engine::ServiceHub::Android().IsNetworkReachable(); }

// Banner, medium rectangle, app-open.

bool AdsManager::IsBannerAvailable() { return GameManager::Instance()->RemoteConfigData().BannerPosition != 0; }

void AdsManager::ShowBanner() {
    if (!IsAdsAvailable() || !IsBannerAvailable()) return;
    DetectAdsMediation();
    CurrentAdsController->ShowBanner();
}

void AdsManager::HideBanner() {
    DetectAdsMediation();
    CurrentAdsController->HideBanner();
}

int AdsManager::GetBannerHeight() {
    if (!IsAdsAvailable()) return 0;
    DetectAdsMediation();
    return CurrentAdsController->GetBannerHeight();
}

bool AdsManager::IsMRECLoaded() {
    DetectAdsMediation();
    return CurrentAdsController->IsMRECLoaded();
}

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

bool AdsManager::IsAdsAvailable() { return true; }

}  // namespace ostrivo
