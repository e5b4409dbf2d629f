#include "engine/services/AnalyticsStandIn.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

using engine::ServiceTaskStatus;

class AnalyticsStandInTest : public services_test::StandInTest {
protected:
    engine::AnalyticsService& analytics() { return engine::ServiceHub::Analytics(); }
};

TEST_F(AnalyticsStandInTest, FetchAnswersAfterItsDelayWithItsOutcome) {
    struct Case {
        const char* outcome;
        double delay;
        ServiceTaskStatus status;
    };
    const Case cases[] = {
        {"success", 1.5, ServiceTaskStatus::Completed},  // on time for a 5 s wait
        {"success", 8.0, ServiceTaskStatus::Completed},  // late
        {"failure", 0.5, ServiceTaskStatus::Faulted},
        {"canceled", 0.5, ServiceTaskStatus::Canceled},
        {"never", 0.5, ServiceTaskStatus::Pending},
    };
    // The engine here is local to the loop, so time starts again from zero and answeredAt can be
    // compared with the delay directly.
    for (const Case& c : cases) {
        engine::Engine engine;  // each case on its own clock
        // std::to_string writes 1.5 as 1.500000, which is still a valid JSON number.
        Install(std::string(R"({"remoteConfig": {"outcome": ")") + c.outcome + R"(", "delaySeconds": )" +
                std::to_string(c.delay) + "}}");
        auto task = analytics().FetchAndActivate();
        double answeredAt = -1;
        task.ContinueWithOnMainThread([&](const auto&) { answeredAt = engine.time().realtime; });
        // Stops two frames short of the delay: for 1.5 s that is 88 frames, about 1.47 s, and the
        // task must still be open.
        engine.RunFrames(static_cast<int>(c.delay * 60) - 2);
        EXPECT_FALSE(task.IsCompleted()) << c.outcome << " " << c.delay;
        // Ten more seconds go beyond the longest delay of 8 s, so a task still pending now is
        // taken as never answered.
        engine.RunFrames(600);
        EXPECT_EQ(task.Status(), c.status) << c.outcome << " " << c.delay;
        if (c.status == ServiceTaskStatus::Pending) {
            EXPECT_LT(answeredAt, 0);
        } else {
            // Two and a half frames are allowed, as the continuation passes through the queue
            // after the answer.
            EXPECT_NEAR(answeredAt, c.delay, 2.5 / 60) << c.outcome;
        }
        if (c.status == ServiceTaskStatus::Faulted) {
            EXPECT_FALSE(task.Error().empty());
        }
    }
}

TEST_F(AnalyticsStandInTest, FetchedValuesBecomeActiveOverDefaults) {
    Install(R"({"remoteConfig": {"delaySeconds": 0.2, "values": {"Gate": 12, "Rate": 0.5, "On": true, "Name": "b"}}})");
    // Gate is in both the defaults and the fetched values and shows which wins; Other is only a
    // default and must survive the fetch.
    analytics().SetDefaults({{"Gate", "9"}, {"Other", "x"}});
    EXPECT_EQ(analytics().GetValue("Gate").text, "9");
    EXPECT_EQ(analytics().GetValue("Gate").source, engine::RemoteValue::Source::Default);
    EXPECT_EQ(analytics().GetValue("Missing").source, engine::RemoteValue::Source::Static);

    auto task = analytics().FetchAndActivate();
    Seconds(0.5);
    ASSERT_EQ(task.Result(), true);
    EXPECT_EQ(analytics().GetValue("Gate").text, "12");
    EXPECT_EQ(analytics().GetValue("Gate").source, engine::RemoteValue::Source::Remote);
    EXPECT_EQ(analytics().GetValue("Rate").AsDouble(), 0.5);
    EXPECT_EQ(analytics().GetValue("On").text, "true");
    EXPECT_EQ(analytics().GetValue("Name").text, "b");
    EXPECT_EQ(analytics().GetValue("Other").text, "x");
    EXPECT_EQ(analytics().GetValue("Missing").text, "");
    // Gate, Rate, On and Name from the fetch plus Other from the defaults make 5. Gate counts
    // once, and asking for Missing adds no key.
    EXPECT_EQ(analytics().GetKeys().size(), 5u);

    // The same values again activate nothing new.
    auto again = analytics().FetchAndActivate();
    Seconds(0.5);
    // False means the fetch worked but changed nothing, unlike the true of the first one.
    EXPECT_EQ(again.Result(), false);
}

TEST_F(AnalyticsStandInTest, AnAnswerFromTheWorkerContinuesOnTheMainThreadThroughTheQueue) {
    Install(R"({"analytics": {"thread": true, "delaySeconds": 0.25}})");
    const std::thread::id main = std::this_thread::get_id();
    // A default thread id stands for no thread, so it also tells that a continuation has not run
    // yet.
    std::thread::id rawThread, mainContinuation;
    bool queuedBeforeDrain = false;
    auto task = analytics().CheckAndFixDependencies();
    // Registered before the raw continuation on purpose: when that one runs on the worker, this
    // one should already be waiting in the queue, which is what Pending() == 1 checks.
    task.ContinueWithOnMainThread([&](const auto& done) {
        mainContinuation = std::this_thread::get_id();
        EXPECT_EQ(done.Result(), engine::DependencyStatus::Available);
    });
    task.ContinueWith([&](const auto&) {
        rawThread = std::this_thread::get_id();
        // The main-thread continuation was handed over, not run: it waits for this frame's drain.
        queuedBeforeDrain = m_engine.mainThread().Pending() == 1 && mainContinuation == std::thread::id();
    });
    Seconds(0.5);
    EXPECT_NE(rawThread, main);
    EXPECT_TRUE(queuedBeforeDrain);
    EXPECT_EQ(mainContinuation, main);
    auto answers = Logged("analytics", "answer", "CheckAndFixDependencies");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["data"]["thread"], "worker");
}

TEST_F(AnalyticsStandInTest, AContinuationOfAFinishedTaskStillWaitsForTheQueue) {
    Install(R"({"analytics": {"dependencies": "unavailable", "delaySeconds": 0}})");
    auto task = analytics().CheckAndFixDependencies();
    Frames(1);
    ASSERT_EQ(task.Result(), engine::DependencyStatus::Unavailable);
    bool ran = false;
    // The task is already finished here, yet the continuation must not run inside this call.
    // Callers can rely on it coming later in either case.
    task.ContinueWithOnMainThread([&](const auto&) { ran = true; });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(AnalyticsStandInTest, EventsAndPropertiesReachTheLogWithTypedValues) {
    Install("{}");
    // The three value types must stay apart in the log: the text 3 keeps its quotes, the integer 0
    // has no decimals, and 0.25 stays a fraction.
    const engine::AnalyticsParameter params[] = {
        {"level", std::string("3")}, {"accumulated_count", std::int64_t{0}}, {"value", 0.25}};
    analytics().LogEvent("level_start", params);
    analytics().LogEvent("game_open", {});
    analytics().SetUserProperty("absegment", "unknow");
    analytics().SetAnalyticsCollectionEnabled(false);
    analytics().LogEvent("late", {});

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["data"].dump(), R"({"name":"level_start","parameters":{"level":"3","accumulated_count":0,"value":0.25}})");
    EXPECT_FALSE(lines[1]["data"].contains("parameters"));
    EXPECT_EQ(lines[2]["data"]["value"], "unknow");
    // An event sent while collection is off is still written, but marked as dropped.
    EXPECT_EQ(lines[4]["data"]["dropped"], true);
}

}  // namespace
