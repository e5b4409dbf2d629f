#include "engine/services/LocalNotificationStandIn.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceHub.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

class LocalNotificationStandInTest : public services_test::StandInTest {
protected:
    engine::LocalNotificationService& notifications() { return engine::ServiceHub::Notifications(); }
};

TEST_F(LocalNotificationStandInTest, PermissionStaysPendingForItsDelay) {
    for (const char* answer : {"granted", "denied"}) {
        engine::Engine engine;
        Install(std::string(R"({"notifications": {"permissionDelaySeconds": 0.5, "permission": ")") + answer + "\"}}");
        auto request = notifications().RequestPermission();
        // With frames of 1/60 s, 25 frames are about 0.42 s and 35 are about 0.58 s, so the two
        // checks fall on either side of the 0.5 s delay.
        engine.RunFrames(25);
        EXPECT_EQ(request->Status(), engine::PermissionStatus::RequestPending) << answer;
        engine.RunFrames(10);
        EXPECT_EQ(request->Status(), std::string(answer) == "granted" ? engine::PermissionStatus::Allowed
                                                                      : engine::PermissionStatus::Denied);
    }
}

TEST_F(LocalNotificationStandInTest, ScheduleReplacesByIdAndCancelAllClears) {
    Install(R"({"notifications": {"openedById": 2000}})");
    // scheduled() is reached through the concrete type; the reference cast throws std::bad_cast if
    // the hub holds another implementation.
    auto& standIn = dynamic_cast<engine::LocalNotificationStandIn&>(notifications());
    notifications().RegisterChannel({"ks_channel_id", "ks_channel_name", "Generic notifications"});
    engine::DateTime at{2026, 3, 1, 20, 0, 0};
    notifications().Schedule({"Come back", "Boats wait", at, 86400.0}, "ks_channel_id", 1000);
    notifications().Schedule({"Second", "text", at, std::nullopt}, "ks_channel_id", 2000);
    // Id 1000 comes a second time, so two entries remain although three calls are logged.
    notifications().Schedule({"Again", "text", at, std::nullopt}, "ks_channel_id", 1000);
    ASSERT_EQ(standIn.scheduled().size(), 2u);
    EXPECT_EQ(standIn.scheduled().at(1000).notification.title, "Again");
    EXPECT_EQ(notifications().LastOpenedNotificationId(), 2000);
    notifications().CancelAll();
    EXPECT_TRUE(standIn.scheduled().empty());

    auto scheduled = Logged("notifications", "call", "Schedule");
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0]["data"]["fireTime"], "2026-03-01T20:00:00Z");
    EXPECT_EQ(scheduled[0]["data"]["repeatSeconds"], 86400.0);
    // An unset repeat leaves the key out instead of writing null.
    EXPECT_FALSE(scheduled[1]["data"].contains("repeatSeconds"));
    // Counts the entries dropped, not the Schedule calls made.
    EXPECT_EQ(Logged("notifications", "call", "CancelAll").at(0)["data"]["cancelled"], 2);
}

}  // namespace
