/*
 * Walks the two-step review flow against scripted delays and outcomes: a request yields a ticket,
 * and launching with that ticket yields the result. Both steps return tasks that complete or fault
 * as engine time passes.
 */
#include "engine/services/ReviewStandIn.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

class ReviewStandInTest : public services_test::StandInTest {
protected:
    engine::ReviewService& review() { return engine::ServiceHub::Review(); }
};

TEST_F(ReviewStandInTest, TicketThenFlowEachAfterTheirDelay) {
    Install(R"({"review": {"requestDelaySeconds": 0.5, "launchDelaySeconds": 1}})");
    auto request = review().RequestReviewFlow();
    Seconds(0.4);
    EXPECT_FALSE(request.IsCompleted());
    // 0.4 s plus 0.2 s passes the 0.5 s request delay. The launch delay is counted from the
    // launch, so it is checked afresh at 0.9 s and 1.1 s.
    Seconds(0.2);
    ASSERT_TRUE(request.Result());
    auto flow = review().LaunchReviewFlow(*request.Result());
    Seconds(0.9);
    EXPECT_FALSE(flow.IsCompleted());
    Seconds(0.2);
    EXPECT_EQ(flow.Result(), true);
    // A ticket is good for one flow.
    auto reused = review().LaunchReviewFlow(*request.Result());
    Frames(1);
    EXPECT_TRUE(reused.IsFaulted());
    EXPECT_EQ(reused.Error(), "review ticket already used");
}

TEST_F(ReviewStandInTest, ScriptedFailures) {
    Install(R"({"review": {"requestOutcome": "failure", "launchOutcome": "failure", "requestDelaySeconds": 0,
                          "launchDelaySeconds": 0}})");
    auto request = review().RequestReviewFlow();
    Frames(1);
    EXPECT_TRUE(request.IsFaulted());
    // A default-made ticket was never issued by a request. That is reported ahead of the scripted
    // launch failure, so the error names the ticket.
    auto flow = review().LaunchReviewFlow(engine::ReviewTicket{});
    Frames(1);
    EXPECT_EQ(flow.Error(), "unknown review ticket");
}

}  // namespace
