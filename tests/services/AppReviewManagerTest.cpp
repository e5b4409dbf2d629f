#include "services/AppReviewManager.h"

#include "tests/services/ServicesFixture.h"

namespace {

class AppReviewManagerTest : public services_test::ServicesTest {};

TEST_F(AppReviewManagerTest, TheReviewFlowAndItsEvents) {
    struct Case {
        const char* scenario;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {R"({"review": {"requestDelaySeconds": 0.3, "launchDelaySeconds": 1}})", {"app_review_start", "app_review_finish"}},
        {R"({"review": {"requestOutcome": "failure"}})", {"app_review_start"}},
        {R"({"review": {"launchOutcome": "failure"}})", {"app_review_start", "app_review_finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        engine::Engine engine;
        Install(c.scenario);
        MarkAnalyticsReady();
        ostrivo::AppReviewManager* review = ostrivo::AppReviewManager::Instance();
        review->StartRequestReview();
        engine.RunFrames(60 * 3);
        EXPECT_FALSE(review->IsRequesting());
        EXPECT_EQ(EventsSent(), c.events);
        if (c.events.size() == 2) {
            // A failed launch still sends both events, so their count can't tell the two endings
            // apart; the scenario text decides which id is expected.
            const bool launchFails = std::string(c.scenario).find("launchOutcome") != std::string::npos;
            EXPECT_EQ(LastEvent("app_review_finish")["parameters"]["id"], launchFails ? "fail" : "success");
        }
    }
}

}  // namespace
