#include "engine/services/AppOpenAdStandIn.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

class AppOpenAdStandInTest : public services_test::StandInTest {
protected:
    engine::AppOpenAdService& appOpen() { return engine::ServiceHub::AppOpenAds(); }

    struct LoadResult {
        std::shared_ptr<engine::AppOpenAd> ad;
        std::optional<std::string> error;
        // Stays at -1 until an answer comes, so it cannot be mistaken for an answer at time 0.
        double at = -1;
    };
    LoadResult m_result;

    void LoadOne() {
        engine::AppOpenAdRequest request{{{"npa", "0"}}};
        appOpen().Load("unit", request, engine::ScreenOrientation::Portrait,
                       [this](std::shared_ptr<engine::AppOpenAd> ad, const std::optional<std::string>& error) {
                           // Replaces the whole earlier result, so a second load leaves no old
                           // error or ad behind. Keeping the shared pointer here keeps the ad
                           // alive for the test.
                           m_result = {std::move(ad), error, Now()};
                       });
    }
};

TEST_F(AppOpenAdStandInTest, AnAdLoadedLateAnswersAtItsDelay) {
    Install(R"({"appOpen": {"initDelaySeconds": 0.2, "loadDelaySeconds": 8}})");
    double initAt = -1;
    appOpen().Initialize([&] { initAt = Now(); });
    Seconds(0.5);
    EXPECT_NEAR(initAt, 0.2, 1.5 / 60);
    // The load starts about 0.5 s into the run, so its delay is measured from here and not from
    // zero.
    const double loadStart = Now();
    LoadOne();
    // At 7.5 s the 8 s load must still be open; the extra second takes it to 8.5.
    Seconds(7.5);
    EXPECT_FALSE(m_result.ad);
    Seconds(1);
    ASSERT_TRUE(m_result.ad);
    EXPECT_FALSE(m_result.error);
    EXPECT_NEAR(m_result.at - loadStart, 8.0, 1.5 / 60);
    auto call = Logged("appOpen", "call", "Load").at(0);
    EXPECT_EQ(call["data"]["extras"]["npa"], "0");
    EXPECT_EQ(call["data"]["orientation"], "portrait");
}

TEST_F(AppOpenAdStandInTest, NoFillThenFill) {
    Install(R"({"appOpen": {"fill": [false, true], "loadDelaySeconds": 0.5}})");
    LoadOne();
    Seconds(1);
    EXPECT_FALSE(m_result.ad);
    EXPECT_EQ(m_result.error, "no fill");
    LoadOne();
    Seconds(1);
    EXPECT_TRUE(m_result.ad);
}

TEST_F(AppOpenAdStandInTest, AShownAdOpensPaysAndClosesOnce) {
    Install(R"({"appOpen": {"loadDelaySeconds": 0, "showSeconds": 2, "revenueMicros": 2500, "currency": "EUR"}})");
    LoadOne();
    Frames(1);
    ASSERT_TRUE(m_result.ad);
    std::vector<std::string> seen;
    engine::AppOpenAd::Callbacks callbacks;
    callbacks.opened = [&] { seen.push_back("opened"); };
    callbacks.closed = [&] { seen.push_back("closed"); };
    callbacks.failedToShow = [&](const std::string& m) { seen.push_back("failed " + m); };
    // The value is in millionths of the currency unit, so 2500 is 0.0025 EUR.
    callbacks.paid = [&](const engine::AdValue& v) { seen.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); };
    m_result.ad->SetCallbacks(callbacks);
    auto& standIn = dynamic_cast<engine::AppOpenAdStandIn&>(appOpen());
    m_result.ad->Show();
    Frames(1);
    EXPECT_TRUE(standIn.IsShowing());
    Seconds(2.5);
    EXPECT_FALSE(standIn.IsShowing());
    // An ad can be shown once; the second try gives only a failure, with no further opened or
    // paid.
    m_result.ad->Show();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid 2500 EUR", "closed", "failed ad already shown"}));
}

TEST_F(AppOpenAdStandInTest, ADestroyedAdCallsNothing) {
    Install(R"({"appOpen": {"loadDelaySeconds": 0, "showSeconds": 1}})");
    LoadOne();
    Frames(1);
    int calls = 0;
    engine::AppOpenAd::Callbacks callbacks;
    // One counter serves both callbacks, since neither may be called.
    callbacks.opened = callbacks.closed = [&] { ++calls; };
    m_result.ad->SetCallbacks(callbacks);
    m_result.ad->Show();
    // Destroyed in the same frame as Show, before opened has been delivered. The two seconds after
    // it also cover the time at which closed would have come.
    m_result.ad->Destroy();
    Seconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(AppOpenAdStandInTest, AScriptedShowFailureReportsItsMessage) {
    Install(R"({"appOpen": {"loadDelaySeconds": 0, "showOutcome": "failure"}})");
    LoadOne();
    Frames(1);
    // Stays empty if no failure is reported, which the comparison below would catch.
    std::string failure;
    engine::AppOpenAd::Callbacks callbacks;
    callbacks.failedToShow = [&](const std::string& m) { failure = m; };
    m_result.ad->SetCallbacks(callbacks);
    m_result.ad->Show();
    Frames(1);
    EXPECT_EQ(failure, "show failed");
}

}  // namespace
