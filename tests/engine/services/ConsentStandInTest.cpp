#include "engine/services/ConsentStandIn.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

class ConsentStandInTest : public services_test::StandInTest {};

// The game's consent flow over the service: update, then load and show the form when one is
// needed; every path ends in `completed`.
void RunConsentFlow(engine::ConsentService& consent, std::vector<std::string>& steps, double& completedAt) {
    // Holds references to the caller's steps and completedAt, so both must outlive the flow. The
    // lambda itself is copied into each callback, because this local one is gone by the time they
    // run.
    auto complete = [&steps, &completedAt](const std::string& how) {
        steps.push_back("completed " + how);
        completedAt = engine::Engine::Current().time().realtime;
    };
    consent.RequestConsentInfoUpdate(false, [&consent, &steps, complete](const std::optional<engine::ConsentError>& error) {
        // An error ends the flow before any form is loaded. Without one, the form is skipped when
        // ads may already be requested.
        if (error || consent.CanRequestAds()) {
            complete(error ? "update error" : "no form needed");
            return;
        }
        consent.LoadConsentForm([&consent, &steps, complete](bool loaded, const std::optional<engine::ConsentError>& e) {
            if (!loaded || e) {
                complete("no form");
                return;
            }
            steps.push_back("form showing");
            // Refusing is not an error: the form is dismissed in the same way, and only
            // CanRequestAds tells the two apart.
            consent.ShowConsentForm([complete](const std::optional<engine::ConsentError>& dismissError) {
                complete(dismissError ? "dismiss error" : "dismissed");
            });
        });
    });
}

TEST_F(ConsentStandInTest, EveryOutcomeCompletesAfterTheScriptedDelays) {
    struct Case {
        const char* scenario;
        std::vector<std::string> steps;
        double completedAt;
        bool canRequestAds;
    };
    // Completion times add up the delays on the path taken: 0.25 to update, 0.25 to load the form
    // and 1 to show it give 1.5 s. With no form available only the first two count, giving 0.5 s.
    const Case cases[] = {
        {R"({"consent": {"outcome": "obtained", "delaySeconds": 0.25, "formDelaySeconds": 0.25, "showSeconds": 1}})",
         {"form showing", "completed dismissed"}, 1.5, true},
        {R"({"consent": {"outcome": "refused", "delaySeconds": 0.25, "formDelaySeconds": 0.25, "showSeconds": 1}})",
         {"form showing", "completed dismissed"}, 1.5, false},
        {R"({"consent": {"outcome": "failed", "delaySeconds": 0.5}})", {"completed update error"}, 0.5, false},
        {R"({"consent": {"required": false, "delaySeconds": 0.25}})", {"completed no form needed"}, 0.25, true},
        {R"({"consent": {"formAvailable": false, "delaySeconds": 0.25, "formDelaySeconds": 0.25}})",
         {"completed no form"}, 0.5, false},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        Install(c.scenario);
        std::vector<std::string> steps;
        double completedAt = -1;
        RunConsentFlow(engine::ServiceHub::Consent(), steps, completedAt);
        // 180 frames of 1/64 s make about 2.8 s, enough for the longest flow of 1.5 s. A delay of
        // 0.25 s is exactly 16 frames.
        engine.RunFrames(60 * 3, 1.0 / 64);  // frames exact in binary: answers land on known frames
        EXPECT_EQ(steps, c.steps) << c.scenario;
        // Allows one frame, plus a little for rounding.
        EXPECT_NEAR(completedAt, c.completedAt, 1.0 / 64 + 1e-9) << c.scenario;
        EXPECT_EQ(engine::ServiceHub::Consent().CanRequestAds(), c.canRequestAds) << c.scenario;
    }
}

TEST_F(ConsentStandInTest, AnswerFromTheWorkerCarriesTheThreadInTheLog) {
    Install(R"({"consent": {"outcome": "failed", "delaySeconds": 0, "thread": true}})");
    std::thread::id answeredOn;
    engine::ServiceHub::Consent().RequestConsentInfoUpdate(false, [&](const auto&) { answeredOn = std::this_thread::get_id(); });
    Frames(2);
    // A default id means no answer came at all, so this check comes before the one on which thread
    // it was.
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "RequestConsentInfoUpdate");
    EXPECT_EQ(lines[1]["answer"], "RequestConsentInfoUpdate");
    EXPECT_EQ(lines[1]["data"]["thread"], "worker");
}

// After a refusal ads may still not be requested, so the second flow goes on to load a form, is
// offered none and ends there.
TEST_F(ConsentStandInTest, ASecondUpdateInTheSameRunNeedsNoForm) {
    Install(R"({"consent": {"outcome": "refused", "delaySeconds": 0, "formDelaySeconds": 0, "showSeconds": 0}})");
    std::vector<std::string> steps;
    double at = 0;
    RunConsentFlow(engine::ServiceHub::Consent(), steps, at);
    Frames(10);
    // Only the steps of the second flow should be compared below.
    steps.clear();
    RunConsentFlow(engine::ServiceHub::Consent(), steps, at);
    Frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"completed no form"}));
}

}  // namespace
