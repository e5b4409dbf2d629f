#include "engine/services/AdMediationStandIn.h"
#include "engine/services/AdPlaceholder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/ScriptedInput.h"
#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

using engine::AdFormat;

// Records every answer with the real time it came at.
class AdMediationStandInTest : public services_test::StandInTest {
protected:
    struct Event {
        std::string what;
        double at;
    };
    std::vector<Event> m_events;

    engine::AdMediationService& ads() { return engine::ServiceHub::AdMediation(); }

    void Listen() {
        engine::AdMediationListener l;
        // Each callback holds its own copy of note, which carries the fixture's this pointer, so
        // the callbacks outlive this function and must not be called after the fixture is gone.
        auto note = [this](std::string what) { m_events.push_back({std::move(what), Now()}); };
        l.initCompleted = [note] { note("init"); };
        l.loaded = [note](const engine::AdInfo& i) { note("loaded " + i.adUnit); };
        l.loadFailed = [note](AdFormat f, const engine::AdError& e) {
            note(std::string("loadFailed ") + engine::AdUnitName(f) + " " + e.description);
        };
        // The placement is added only when there is one, so banner lines end at the unit name.
        l.displayed = [note](const engine::AdInfo& i) { note("displayed " + i.adUnit + (i.placement.empty() ? "" : " " + i.placement)); };
        l.displayFailed = [note](const engine::AdInfo& i, const engine::AdError& e) {
            note("displayFailed " + i.adUnit + " " + e.description);
        };
        l.clicked = [note](const engine::AdInfo& i) { note("clicked " + i.adUnit); };
        l.hidden = [note](const engine::AdInfo& i) { note("hidden " + i.adUnit); };
        l.rewardReceived = [note](const engine::AdInfo&, const engine::AdReward& r) {
            note("reward " + std::to_string(r.amount));
        };
        l.revenuePaid = [note](const engine::AdInfo& i) {
            // Five characters are kept and the rest cut off, not rounded: 0.02 becomes 0.020000
            // and then 0.020. The revenue is an optional and must be set here.
            note("paid " + i.adUnit + " " + std::to_string(*i.revenue).substr(0, 5));
        };
        ads().SetListener(std::move(l));
    }

    std::vector<std::string> Whats() const {
        std::vector<std::string> out;
        for (const Event& e : m_events) out.push_back(e.what);
        return out;
    }
    // Gives the time of the first matching event, or -1 when there is none, which then fails the
    // EXPECT_NEAR checks on it.
    double At(const std::string& what) const {
        for (const Event& e : m_events) {
            if (e.what == what) return e.at;
        }
        return -1;
    }
};

TEST_F(AdMediationStandInTest, InitThenLoadsFollowTheFillScript) {
    // The fill list is used up one entry per load: the first gets no ad, the second does. The load
    // refused before Init takes no entry, or the first load after it would already be filled.
    Install(R"({"mediation": {"initDelaySeconds": 0.5},
                "rewarded": {"autoLoad": false},
                "interstitial": {"fill": [false, true], "loadDelaySeconds": 1}})");
    Listen();
    ads().LoadInterstitial();  // before Init: fails, the real service is not ready either
    ads().Init("app-key");
    Seconds(1);
    EXPECT_TRUE(ads().IsInitialized());
    ads().LoadInterstitial();
    ads().LoadInterstitial();  // a load under way is not started twice
    // The load starts at about 1.0 s and takes 1 s, so its failure comes near 2.0 s, inside this
    // wait. The next one starts near 2.5 s and is ready near 3.5 s.
    Seconds(1.5);
    EXPECT_FALSE(ads().IsInterstitialReady());
    ads().LoadInterstitial();
    Seconds(1.5);
    EXPECT_TRUE(ads().IsInterstitialReady());
    EXPECT_EQ(Whats(), (std::vector<std::string>{"loadFailed interstitial mediation not initialised", "init",
                                                 "loadFailed interstitial no fill", "loaded interstitial"}));
    // The tolerance is one and a half frames at 60 per second, 0.025 s, since an answer can only
    // land on a frame.
    EXPECT_NEAR(At("init"), 0.5, 1.5 / 60);
    EXPECT_NEAR(At("loadFailed interstitial no fill") - 1.0, 1.0, 1.5 / 60);
    // The app key must not reach the log in readable form.
    EXPECT_EQ(Logged("mediation", "call", "Init").at(0)["data"]["appKey"], "<hidden>");
}

TEST_F(AdMediationStandInTest, AShownInterstitialIsDisplayedPaidAndHiddenAfterItsTime) {
    Install(R"({"mediation": {"initDelaySeconds": 0}, "rewarded": {"autoLoad": false},
                "interstitial": {"loadDelaySeconds": 0, "showSeconds": 3, "revenue": 0.02, "clicked": true}})");
    Listen();
    ads().Init("k");
    // Even with a delay of 0 the test gives the answer a frame to arrive.
    Frames(1);
    ads().LoadInterstitial();
    Frames(1);
    ASSERT_TRUE(ads().IsInterstitialReady());
    const double shownAt = Now();
    ads().ShowInterstitial("level_end");
    EXPECT_FALSE(ads().IsInterstitialReady());  // an ad shows once
    // The desktop covers the window with a countdown meanwhile.
    EXPECT_TRUE(engine::AdPlaceholder::IsShown());
    EXPECT_EQ(engine::AdPlaceholder::SecondsLeft(), 3);
    Seconds(1.5);
    // The countdown rounds up: 1.5 s of the 3 remain, which shows as 2.
    EXPECT_EQ(engine::AdPlaceholder::SecondsLeft(), 2);
    // This brings the total to 4 s, past the 3 s the ad runs.
    Seconds(2.5);
    EXPECT_FALSE(engine::AdPlaceholder::IsShown());
    EXPECT_EQ(Whats(), (std::vector<std::string>{"init", "loaded interstitial", "displayed interstitial level_end",
                                                 "paid interstitial 0.020", "clicked interstitial",
                                                 "hidden interstitial"}));
    EXPECT_NEAR(At("hidden interstitial") - shownAt, 3.0, 1.5 / 60);
    // The loaded ad was used up by the first show, so this one reports a failed display.
    ads().ShowInterstitial("again");
    Frames(1);
    EXPECT_EQ(Whats().back(), "displayFailed interstitial no ad loaded");
}

TEST_F(AdMediationStandInTest, RewardComesBeforeOrAfterTheCloseOrNotAtAll) {
    struct Case {
        // Goes into the scenario text as it is, so it must be one of the words the script knows.
        const char* reward;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"beforeClose", {"reward 1", "hidden rewarded_video"}},
        {"afterClose", {"hidden rewarded_video", "reward 1"}},
        {"none", {"hidden rewarded_video"}},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps ads and timers of the previous case out of this one.
        engine::Engine engine;
        m_events.clear();
        Install(std::string(R"({"mediation": {"initDelaySeconds": 0},
                    "rewarded": {"loadDelaySeconds": 0.5, "showSeconds": 2, "rewardDelaySeconds": 0.05, "reward": ")") +
                c.reward + "\"}}");
        Listen();
        ads().Init("k");
        engine.RunFrames(60);  // the rewarded ad loads by itself after init
        ASSERT_TRUE(ads().IsRewardedReady()) << c.reward;
        ads().ShowRewarded("booster");
        // Three seconds cover the 2 s ad, the late reward at 0.05 s and the 0.5 s load of the next
        // ad.
        engine.RunFrames(60 * 3);
        std::vector<std::string> whats = Whats();
        // Takes the events just before the last one, which is the next ad's load. With two
        // expected events it is the third and second from the end; with one, only the second from
        // the end.
        std::vector<std::string> tail(whats.end() - static_cast<long>(c.tail.size()) - 1, whats.end() - 1);
        EXPECT_EQ(tail, c.tail) << c.reward;
        EXPECT_EQ(whats.back(), "loaded rewarded_video") << c.reward;  // and loads the next one
        if (std::string(c.reward) == "afterClose") {
            EXPECT_NEAR(At("reward 1") - At("hidden rewarded_video"), 0.05, 1.5 / 60);
        }
    }
}

TEST_F(AdMediationStandInTest, ThePlaceholdersCloseButtonEndsTheAdAtOnceWithoutItsReward) {
    // With autoLoad off no new load follows the close, so the hidden event stays the last one.
    Install(R"({"mediation": {"initDelaySeconds": 0},
                "rewarded": {"loadDelaySeconds": 0, "showSeconds": 5, "reward": "beforeClose", "autoLoad": false}})");
    Listen();
    ads().Init("k");
    Frames(1);
    ads().LoadRewarded();
    Frames(1);
    ads().ShowRewarded("booster");
    Frames(2);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::AdPlaceholder::Rect button = engine::AdPlaceholder::CloseButton();
    ASSERT_GT(button.w, 0);
    EXPECT_GT(button.x, w / 2) << "top right";
    EXPECT_LT(button.y + button.h, h / 4);
    EXPECT_GE(button.y, 0);
    EXPECT_LE(button.x + button.w, w);
    // A press beside it does nothing; on it (input's origin is the bottom left) the ad closes.
    EXPECT_FALSE(engine::AdPlaceholder::Press(10, 10));
    // The rectangle measures y from the top, while Press takes it from the bottom. In a window 720
    // high, a button at y 20 and 40 high has its centre at 720 - 40 = 680.
    const float centreY = h - (button.y + button.h / 2);
    EXPECT_TRUE(engine::AdPlaceholder::Press(button.x + button.w / 2, centreY));
    Frames(2);
    EXPECT_FALSE(engine::AdPlaceholder::IsShown());
    // Waits beyond the ad's own 5 s, so that a timed end still pending after the early close would
    // show up as a second hidden event or a reward.
    Seconds(6);
    const auto whats = Whats();
    EXPECT_EQ(whats.back(), "hidden rewarded_video");
    EXPECT_EQ(std::count(whats.begin(), whats.end(), "hidden rewarded_video"), 1);
    EXPECT_EQ(std::count(whats.begin(), whats.end(), "reward 1"), 0);
}

// What a button does when it opens an ad: it reads the press before the placeholder does.
class OpensARewardedAdOnPress : public engine::EngineModule {
public:
    void OnInputRead() override {
        // The readiness check keeps the second tap from asking for another ad, since the only one
        // loaded is used up by then.
        if (engine::Input::GetMouseButtonDown(0) && engine::ServiceHub::AdMediation().IsRewardedReady()) {
            engine::ServiceHub::AdMediation().ShowRewarded("booster");
        }
    }
};

TEST_F(AdMediationStandInTest, ThePressThatOpensAnAdDoesNotCloseIt) {
    Install(R"({"mediation": {"initDelaySeconds": 0},
                "rewarded": {"loadDelaySeconds": 0, "showSeconds": 5, "reward": "beforeClose", "autoLoad": false}})");
    Listen();
    m_engine.Module<OpensARewardedAdOnPress>();
    ads().Init("k");
    Frames(1);
    ads().LoadRewarded();
    Frames(1);
    // The button's place is asked for before any ad is shown, because the opening tap must already
    // land on it.
    const engine::AdPlaceholder::Rect button = engine::AdPlaceholder::CloseButton();
    const glm::vec2 onTheButton{button.x + button.w / 2, static_cast<float>(engine::Screen::height()) - (button.y + button.h / 2)};
    auto& input = m_engine.Module<engine::ScriptedInput>();
    // The tap is set 0.05 s ahead, about three frames, so it arrives through the normal input step
    // of a coming frame.
    input.Tap(m_engine.time().time + 0.05, onTheButton);
    Seconds(0.5);
    EXPECT_TRUE(engine::AdPlaceholder::IsShown()) << "the opening press is not a close";
    input.Tap(m_engine.time().time + 0.05, onTheButton);
    Seconds(0.5);
    EXPECT_FALSE(engine::AdPlaceholder::IsShown());
    EXPECT_EQ(Whats().back(), "hidden rewarded_video");
}

TEST_F(AdMediationStandInTest, AScriptedShowFailureFailsTheDisplay) {
    Install(R"({"mediation": {"initDelaySeconds": 0}, "rewarded": {"autoLoad": false},
                "interstitial": {"loadDelaySeconds": 0, "showOutcome": "failure"}})");
    Listen();
    ads().Init("k");
    Frames(1);
    ads().LoadInterstitial();
    Frames(1);
    ads().ShowInterstitial("p");
    Frames(1);
    // The failed show also uses up the ad, so it is no longer ready afterwards.
    EXPECT_EQ(Whats().back(), "displayFailed interstitial show failed");
    EXPECT_FALSE(ads().IsInterstitialReady());
}

TEST_F(AdMediationStandInTest, BannerShowsOnlyWhenDisplayedAndPaysOncePerLoad) {
    Install(R"({"mediation": {"initDelaySeconds": 0}, "rewarded": {"autoLoad": false},
                "banner": {"loadDelaySeconds": 0.25}})");
    Listen();
    // The banner's state is read from the concrete class. The reference cast throws if another
    // service is installed, so the test cannot go on with the wrong one.
    auto& standIn = dynamic_cast<engine::AdMediationStandIn&>(ads());
    ads().Init("k");
    Frames(1);
    ads().LoadBanner(engine::BannerPosition::Bottom, true);
    Seconds(0.5);
    EXPECT_FALSE(standIn.IsBannerVisible());
    // Display, hide and display again give two displayed events but one payment, because revenue
    // belongs to the load and not to the display.
    ads().DisplayBanner();
    ads().HideBanner();
    ads().DisplayBanner();
    Frames(2);
    EXPECT_TRUE(standIn.IsBannerVisible());
    EXPECT_TRUE(engine::AdPlaceholder::IsBannerShown()) << "the window shows where the banner is";
    EXPECT_EQ(standIn.BannerPositionLoaded(), engine::BannerPosition::Bottom);
    // The amount is cut to three decimals, so any revenue below 0.001 reads as 0.000.
    EXPECT_EQ(Whats(), (std::vector<std::string>{"init", "loaded banner", "displayed banner", "paid banner 0.000",
                                                 "displayed banner"}));
    ads().DestroyBanner();
    EXPECT_FALSE(standIn.IsBannerVisible());
    ads().DisplayBanner();
    Frames(2);
    // Still the five events from before: displaying a destroyed banner reports nothing.
    EXPECT_EQ(Whats().size(), 5u);
}

}  // namespace
