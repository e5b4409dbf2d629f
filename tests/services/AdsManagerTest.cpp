/*
 * Plays the ads manager through scripted consent and ad network behaviour on simulated time.
 * StartAds brings it up in the order the manager needs, and the tests then let time pass, ask for
 * ads and compare when things happened. Three records are shared: the events posted on the
 * dispatcher with their times, the log of calls to the ad services, and the analytics events sent.
 * In most scenarios consent is not required and completes after 0.5 seconds, so the load times in
 * the tests count from there.
 */
#include "services/AdsManager.h"

#include "core/startup/GameManager.h"
#include "core/startup/UILoadingScreen.h"
#include "core/profile/ProfileManager.h"
#include "core/config/KSDebugDataModel.h"
#include "core/config/KSGameConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Screen.h"
#include "engine/services/AdMediationStandIn.h"
#include "engine/services/ConsentService.h"
#include "services/IronSourceAdsController.h"
#include "services/TrackingManager.h"
#include "tests/services/ServicesFixture.h"

namespace {

using ostrivo::AdsManager;
using ostrivo::KSEventID;

// Start-up's order: consent first, then the live configuration handed over.
class AdsManagerTest : public services_test::ServicesTest {
protected:
    // Kept in the order of posting, with the time of each post.
    std::vector<std::pair<KSEventID, double>> m_posts;

    // The scenario goes in before anything starts, and the listeners are registered before consent
    // begins, so that no early event is missed. The configuration is passed as a pointer to the
    // game manager's own data, so a value a test changes through Remote() beforehand is already in
    // place.
    AdsManager& StartAds(const std::string& scenario) {
        Install(scenario);
        for (KSEventID id : {KSEventID::AdsSDKInitSuccess, KSEventID::AdsInterstitialClosed, KSEventID::AdsStartWaitToShow,
                             KSEventID::AdsWaitCompleted, KSEventID::RewardedAdShow, KSEventID::RewardedAdClosed}) {
            ostrivo::EventDispatcher::Instance()->RegisterListener(
                id, ostrivo::EventDispatcher::Callback::Unique([this, id](const std::any&) { m_posts.push_back({id, Now()}); }));
        }
        MarkAnalyticsReady();
        AdsManager* ads = AdsManager::Instance();
        ads->InitConsent(false);
        ads->SetupConfig(&ostrivo::GameManager::Instance()->RemoteConfigData());
        return *ads;
    }
    // Gives the time of the first post of an event, or -1 when there was none. The tests therefore
    // read a negative value as "not posted", and later posts of the same event do not show.
    double PostedAt(KSEventID id) const {
        for (const auto& [posted, at] : m_posts) {
            if (posted == id) return at;
        }
        return -1;
    }
    ostrivo::RemoteConfigDataModel& Remote() { return ostrivo::GameManager::Instance()->RemoteConfigData(); }
};

TEST_F(AdsManagerTest, ConsentCompletesOnEveryOutcomeAndThenStartsMediation) {
    struct Case {
        const char* scenario;
        // The sum of the scripted delays plus a small margin: the first case takes 0.3 + 0.1 + 1 =
        // 1.4 seconds and may use 1.5.
        double completedBy;
        bool formShown;
    };
    const Case cases[] = {
        {R"({"consent": {"outcome": "obtained", "delaySeconds": 0.3, "formDelaySeconds": 0.1, "showSeconds": 1}})", 1.5, true},
        {R"({"consent": {"outcome": "refused", "delaySeconds": 0.3, "formDelaySeconds": 0.1, "showSeconds": 1}})", 1.5, true},
        {R"({"consent": {"outcome": "failed", "delaySeconds": 0.3}})", 0.4, false},
        {R"({"consent": {"formAvailable": false, "delaySeconds": 0.3, "formDelaySeconds": 0.1}})", 0.5, false},
        {R"({"consent": {"required": false}})", 0.55, false},  // not needed: 0.5 s of game time
        {R"({"consent": {"delaySeconds": 0.3, "thread": true, "showSeconds": 0.5}})", 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        engine::Engine engine;
        // Statics outlive the engine that each case creates. They are cleared here so that the
        // start of mediation, which happens once per process, can happen again in the next case.
        ostrivo::AdsController::ResetStatics();
        AdsManager::CurrentAdsController.Reset();
        AdsManager& ads = StartAds(c.scenario);
        // Stops as soon as consent completes, or after 5 seconds, so the engine's clock then shows
        // when it completed.
        engine.RunUntil([&] { return ads.IsConsentCompleted; }, 5);
        EXPECT_TRUE(ads.IsConsentCompleted);
        EXPECT_LE(engine.time().realtime, c.completedBy);
        // Read after completion, so the flag is expected to stay set once a form has been shown
        // and not to drop when the form closes.
        EXPECT_EQ(ads.IsConsentShowing, c.formShown);
        // The mediation service starts right after, once per process, with the consent answer.
        auto init = Logged("mediation", "call", "Init");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0]["data"]["appKey"], "<hidden>");
        // Compared with the consent service's own answer and not with a fixed value, so the same
        // check serves for the granted and the refused case.
        auto consent = Logged("mediation", "call", "SetConsent").at(0)["data"]["consent"].get<bool>();
        EXPECT_EQ(consent, engine::ServiceHub::Consent().CanRequestAds());
        engine.RunFrames(60);
        EXPECT_TRUE(ads.IsInitSDKSuccess);
        EXPECT_GE(PostedAt(KSEventID::AdsSDKInitSuccess), 0);
        // PostedAt gives the first match, so posts left over from this case would answer for the
        // next one.
        m_posts.clear();
    }
}

TEST_F(AdsManagerTest, AnAppOpenAdLoadedLateIsReportedAndShown) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "appOpen": {"initDelaySeconds": 0.2, "loadDelaySeconds": 8,
                                    "showSeconds": 1, "currency": "EUR"}})");
    // The ad is due at 0.5 + 0.2 + 8 = 8.7 seconds, between the checks at 8.5 and 9.
    Seconds(8.5);
    EXPECT_FALSE(ads.IsAppOpenAdsLoaded);
    Seconds(0.5);  // consent 0.5 s, network 0.2 s, load 8 s
    ASSERT_TRUE(ads.IsAppOpenAdsLoaded);
    EXPECT_EQ(Logged("appOpen", "call", "Load").at(0)["data"]["extras"]["npa"], "0");
    ads.ShowAppOpenAds();
    Seconds(2);
    const auto sent = EventsSent();
    for (const char* name : {"ads_appopen_request", "ads_appopen_request_success", "ads_appopen_show", "ads_appopen_paid",
                             "ks_ad_impression", "ads_appopen_closed"}) {
        EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << name;
    }
    EXPECT_EQ(LastEvent("ks_ad_impression")["parameters"]["ad_format"], "AppOpenAds");
    // The network's currency code goes on as reported.
    EXPECT_EQ(LastEvent("ks_ad_impression")["parameters"]["currency"], "EUR");
    // The shown ad is destroyed and the next one requested.
    EXPECT_EQ(Logged("appOpen", "call", "Load").size(), 2u);
    // The next ad was asked for when the first one closed and takes 8 seconds again, so after 2
    // seconds it cannot be ready.
    EXPECT_FALSE(ads.IsAppOpenAdsLoaded);
}

TEST_F(AdsManagerTest, InterstitialGatesLevelAndTime) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "interstitial": {"loadDelaySeconds": 0.5, "showSeconds": 1}})");
    Seconds(2);
    ASSERT_TRUE(ads.IsInterstitialAdsLoaded());
    ostrivo::ProfileManager::Instance()->SetLevel(8);
    EXPECT_FALSE(ads.ShowInterstitialAdsBoat());
    // A refused request still counts; the counter goes back to 0 when an ad is really shown.
    EXPECT_EQ(ads.CountGamePlayAds, 1);
    ostrivo::ProfileManager::Instance()->SetLevel(9);
    EXPECT_FALSE(ads.ShowInterstitialAdsBoat());  // 30 s since start are not over yet
    // Brings the clock from 2 to 30.5 seconds, just past the first 30. The ad then runs for 1
    // second, which puts the close at 31.5.
    Seconds(28.5);
    ASSERT_TRUE(ads.ShowInterstitialAdsBoat());
    EXPECT_EQ(ads.CountGamePlayAds, 0);
    Seconds(2);
    const double closedAt = PostedAt(KSEventID::AdsInterstitialClosed);
    EXPECT_NEAR(closedAt, 31.5, 3.0 / 60);
    // The clock stands at 32.5 seconds, 1 second after the close, so the request is too early.
    EXPECT_FALSE(ads.ShowInterstitialAdsBoat());  // now 30 s after the close
    const auto sent = EventsSent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ads_interstitial_show"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ads_interstitial_closed"), sent.end());
    EXPECT_EQ(LastEvent("ads_interstitial_show")["parameters"]["level"], "9");
}

TEST_F(AdsManagerTest, FailedInterstitialLoadsBackOff) {
    // Three loads fail and the fourth succeeds. With no load delay, the gaps between the calls are
    // the retry delays alone; they add up to 14 seconds, well inside the 20 that are run.
    StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                 "interstitial": {"fill": [false, false, false, true], "loadDelaySeconds": 0}})");
    Seconds(20);
    std::vector<double> loads;
    for (const auto& line : Logged("mediation", "call", "Load")) {
        // The log holds the loads of the other ad formats too, so they have to be filtered out
        // before the gaps are measured.
        if (line["data"]["format"] == "interstitial") loads.push_back(line["t"].get<double>());
    }
    // Exactly four also shows that the retries stop once an ad has loaded.
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_NEAR(loads[1] - loads[0], 2.0, 3.0 / 60);
    EXPECT_NEAR(loads[2] - loads[1], 4.0, 3.0 / 60);
    EXPECT_NEAR(loads[3] - loads[2], 8.0, 3.0 / 60);
    EXPECT_TRUE(AdsManager::Instance()->IsInterstitialAdsLoaded());
}

TEST_F(AdsManagerTest, RewardedWithAnAdLoadedRewardsAtTheNextFrameAfterTheReward) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "rewarded": {"loadDelaySeconds": 0.2, "showSeconds": 1}})");
    // The ad is ready at about 0.7 seconds (consent 0.5, load 0.2), so the request at 1.5 finds it
    // loaded.
    Seconds(1.5);
    ASSERT_TRUE(ads.HasVideoRewawrded());
    int successes = 0, failures = 0;
    double rewardedAt = -1;
    ads.ViewRewardedVideo([&] { ++successes; rewardedAt = Now(); }, [&] { ++failures; }, "booster", true);
    Seconds(2);
    // The reward and the close arrive as two reports, yet the caller must be paid once.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // Reward and close at 2.5 s; success 0.1 s after the close, then the next queue drain.
    EXPECT_NEAR(rewardedAt, 2.6, 2.0 / 60);
    EXPECT_LT(PostedAt(KSEventID::AdsStartWaitToShow), 0);  // no wait with an ad loaded
    EXPECT_GE(PostedAt(KSEventID::RewardedAdShow), 0);
    EXPECT_EQ(LastEvent("ads_rewarded_show")["parameters"]["placement"], "booster");
}

TEST_F(AdsManagerTest, RewardedClosedWithoutRewardFailsWithSkip) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "rewarded": {"loadDelaySeconds": 0.2, "showSeconds": 1, "reward": "none"}})");
    Seconds(1.5);
    int successes = 0, failures = 0;
    ads.ViewRewardedVideo([&] { ++successes; }, [&] { ++failures; }, "shop", true);
    Seconds(2);
    EXPECT_EQ(successes, 0);
    // Being closed without a reward is a failure for the caller, reported once, although the ad
    // itself was shown.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(LastEvent("ads_rewarded_show_failed")["parameters"]["reason"], "skip");
}

TEST_F(AdsManagerTest, RewardedWithoutAnAdWaitsTwentySixChecksThenGivesUp) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "rewarded": {"fill": false, "loadDelaySeconds": 0.2}})");
    Seconds(1);
    int failures = 0;
    const double askedAt = Now();
    ads.ViewRewardedVideo([] {}, [&] { ++failures; }, "daily", true);
    // Frames a little longer than a check's 0.2 s, so every check takes exactly one frame.
    Frames(25, 0.25);
    EXPECT_EQ(failures, 0);
    EXPECT_LT(PostedAt(KSEventID::AdsWaitCompleted), 0);
    // The 26th check falls in the first of these frames, 6.5 seconds after the request; by the end
    // of the second the failure callback has run.
    Frames(2, 0.25);
    EXPECT_EQ(failures, 1);
    // The start of the wait is posted inside the call itself, before any frame, hence the tiny
    // tolerance.
    EXPECT_NEAR(PostedAt(KSEventID::AdsStartWaitToShow), askedAt, 1e-9);
    EXPECT_NEAR(PostedAt(KSEventID::AdsWaitCompleted) - askedAt, 26 * 0.25, 1e-6);
    const auto sent = EventsSent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ads_rewarded_show_notready"), sent.end());
}

TEST_F(AdsManagerTest, ALoadFailureReportedBetweenWaitsDoesNotEndTheNextOne) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "rewarded": {"fill": false, "loadDelaySeconds": 0.2}})");
    Seconds(1);
    int failures = 0;
    ads.ViewRewardedVideo([] {}, [&] { ++failures; }, "daily", true);
    Frames(3, 0.25);
    // Reported by hand on the controller, so the failure falls at a known moment, 0.75 seconds
    // into the wait.
    AdsManager::CurrentAdsController->OnRewardedRequestFailed("no fill");
    Frames(2, 0.25);
    EXPECT_EQ(failures, 1);  // the failure ends the wait that saw it
    // Reported while nothing waits: the next wait must not take it for its own.
    AdsManager::CurrentAdsController->OnRewardedRequestFailed("no fill");
    const double askedAt = Now();
    ads.ViewRewardedVideo([] {}, [&] { ++failures; }, "daily", true);
    // A failure remembered from before the request would end the wait within these frames, so the
    // count has to stay at 1.
    Frames(5, 0.25);
    EXPECT_EQ(failures, 1);
    // Together with the 5 frames before, this makes 28, enough for all 26 checks. The second
    // failure then comes from a wait that ran its full length.
    Frames(23, 0.25);
    EXPECT_EQ(failures, 2);
    EXPECT_GT(Now() - askedAt, 26 * 0.25 - 1e-6);
}

TEST_F(AdsManagerTest, TheSkipAdsSwitchRewardsWithoutAnAd) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "rewarded": {"fill": false}})");
    EXPECT_TRUE(ads.IsAdsAvailable());
    ostrivo::KSGameConfig* config = ostrivo::KSGameConfig::Instance();
    config->IsDebugMode = true;
    config->DebugConfig = std::make_unique<ostrivo::KSDebugDataModel>();
    config->DebugConfig->IsSkipAds = true;
    // The switch is read at the time of asking, so it works without a restart, and turning it off
    // below brings the ads back.
    EXPECT_FALSE(ads.IsAdsAvailable());
    int successes = 0;
    ads.ViewRewardedVideo([&] { ++successes; }, [] {}, "daily", true);
    // The scenario has no ad to give, so this success can only come from the switch. It is looked
    // for after one frame, with no wait begun.
    Frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_LT(PostedAt(KSEventID::AdsStartWaitToShow), 0);
    EXPECT_EQ(ads.GetBannerHeight(), 0);
    config->DebugConfig->IsSkipAds = false;
    EXPECT_TRUE(ads.IsAdsAvailable());
}

TEST_F(AdsManagerTest, TheOverlayIsRemovedOnEveryWayOutOfARewardedRequest) {
    struct Case {
        const char* name;
        const char* rewarded;
        double readyAfter;  // seconds before asking
        bool loadFailsDuringWait;
        // The expected end of the request: true for one success, false for one failure. The other
        // callback must stay silent.
        bool rewarded_;
        // False only where the display fails, since that request can already be over after six
        // frames.
        bool stillWaitingAfterSixFrames = true;
    };
    const Case cases[] = {
        {"shown at once and rewarded", R"({"loadDelaySeconds": 0.2, "showSeconds": 1})", 1.5, false, true},
        {"shown at once, closed without reward", R"({"loadDelaySeconds": 0.2, "showSeconds": 1, "reward": "none"})", 1.5,
         false, false},
        {"shown at once, display failed", R"({"loadDelaySeconds": 0.2, "showOutcome": "failure"})", 1.5, false, false,
         false},
        {"loaded during the wait", R"({"loadDelaySeconds": 2, "showSeconds": 1})", 0, false, true},
        {"wait given up", R"({"fill": false, "loadDelaySeconds": 0.2})", 0, false, false},
        {"load failure during the wait", R"({"fill": false, "loadDelaySeconds": 0.2})", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        ostrivo::AdsController::ResetStatics();
        AdsManager::CurrentAdsController.Reset();
        AdsManager& ads = StartAds(std::string(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                                   "rewarded": )") + c.rewarded + "}");
        // The extra frame means that even a case with no lead time runs one frame before asking: 0
        // seconds give 1 frame, 1.5 seconds give 91.
        engine.RunFrames(static_cast<int>(c.readyAfter * 60) + 1, 1.0 / 60);
        int successes = 0, failures = 0;
        ads.ViewRewardedVideo([&] { ++successes; }, [&] { ++failures; }, "booster", false);
        engine.RunFrames(6, 1.0 / 60);
        ASSERT_NE(ostrivo::UILoadingScreen::TryInstance(), nullptr);
        if (c.stillWaitingAfterSixFrames) {
            EXPECT_TRUE(ostrivo::UILoadingScreen::TryInstance()->IsOverlayShown) << "blocks the screen while it waits";
        }
        // Comes after the overlay check above, so the overlay is known to have been up before the
        // failure ends the wait.
        if (c.loadFailsDuringWait) AdsManager::CurrentAdsController->OnRewardedRequestFailed("no fill");
        // Ten seconds cover the longest way out, a wait given up after 26 checks of about 0.2
        // seconds each, as well as an ad that loads late and is then shown to its end.
        engine.RunFrames(10 * 60, 1.0 / 60);
        EXPECT_FALSE(ostrivo::UILoadingScreen::TryInstance()->IsOverlayShown);
        EXPECT_EQ(successes, c.rewarded_ ? 1 : 0);
        EXPECT_EQ(failures, c.rewarded_ ? 0 : 1);
        // Ends this case's engine before the next case creates its own.
        engine.Shutdown();
    }
}

TEST_F(AdsManagerTest, RewardedOfflineWithoutAnAdFailsAtOnce) {
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "device": {"network": "none"},
                                    "rewarded": {"fill": false}})");
    int failures = 0;
    ads.ViewRewardedVideo([] {}, [&] { ++failures; }, "daily", true);
    EXPECT_EQ(failures, 0);  // never inside the call
    Frames(1);
    EXPECT_EQ(failures, 1);
    // With no network there is nothing to wait for, so the request skips the checks that an online
    // one goes through and fails by the next frame.
    EXPECT_LT(PostedAt(KSEventID::AdsStartWaitToShow), 0);
}

TEST_F(AdsManagerTest, BannerFollowsTheConfiguredPosition) {
    // Has to be set before StartAds, because the banner is loaded during start-up with the
    // position configured then.
    Remote().BannerPosition = 1;
    AdsManager& ads = StartAds(R"({"consent": {"required": false}, "mediation": {"initDelaySeconds": 0},
                                    "banner": {"loadDelaySeconds": 0.2}})");
    Seconds(1.5);
    // The position and visibility are read from the concrete class. The cast to a reference throws
    // if the hub holds another kind of service, which fails the test at once.
    auto& mediation = dynamic_cast<engine::AdMediationStandIn&>(engine::ServiceHub::AdMediation());
    EXPECT_EQ(mediation.BannerPositionLoaded(), engine::BannerPosition::Bottom);
    EXPECT_FALSE(mediation.IsBannerVisible());  // loaded at start-up, hidden until asked for
    ads.ShowBanner();
    Frames(2);
    EXPECT_TRUE(mediation.IsBannerVisible());
    EXPECT_EQ(ads.GetBannerHeight(), ostrivo::IronSourceAdsController::BannerHeightFor(1080, 1920, engine::Screen::dpi()));
    ads.HideBanner();
    // Hiding is checked with no frame in between, so it has to take effect inside the call;
    // showing is given two frames.
    EXPECT_FALSE(mediation.IsBannerVisible());
}

TEST(IronSourceAdsController, BannerHeightAndRetryDelay) {
    // Units become pixels by dpi / 160: 50 * 420 / 160 = 131.25, cut to 131, and 90 * 240 / 160 =
    // 135. The tablet's higher banner thus comes out only slightly taller in pixels, because its
    // screen is less dense.
    EXPECT_EQ(ostrivo::IronSourceAdsController::BannerHeightFor(1080, 2160, 420), 131);  // phone: 50 units
    EXPECT_EQ(ostrivo::IronSourceAdsController::BannerHeightFor(1600, 2560, 240), 135);  // tablet: 90 units
    // The delay doubles with each failure in a row and is capped at 64 from the sixth on; the
    // seventh would otherwise be 128.
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(ostrivo::IronSourceAdsController::RetryDelay(n), delays[n - 1]) << n;
}

}  // namespace
