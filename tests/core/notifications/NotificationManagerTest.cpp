#include "core/notifications/NotificationManager.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/services/LocalNotificationStandIn.h"
#include "engine/services/ServiceHub.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceScenario.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using engine::DateTime;

// Gives the entry one text unless told otherwise; pass {} as texts for an entry with nothing to
// show.
NotificationDataModelEx Entry(NotificationType type, int hours, int minute, bool repeat = true,
                              std::vector<ContentNoticDataModel> texts = {{"Title", "Body"}}) {
    NotificationDataModelEx entry;
    entry.NotificcationType = static_cast<int>(type);
    entry.Hours = hours;
    entry.Minute = minute;
    entry.IsRepeat = repeat;
    entry.Data = std::move(texts);
    return entry;
}

DateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    // A fixed offset of one hour, which is why the expected times end in +01:00 whatever zone the
    // machine is in.
    t.utcOffsetMinutes = 60;
    return t;
}

// AddTime is a delay from now, and AtTime is a clock time today or, once past, tomorrow. A delay
// is skipped when the current hour plus its hours passes 23: at 22:30, 1 hour is kept (23) and 2
// hours are not (24). Minutes do not count towards that limit, so 23:50 plus 20 minutes gives
// 00:10 on the next day. A clock time equal to now still fires today.
TEST(NotificationFireTime, AroundMidnightAndHourTwentyThree) {
    struct Case {
        const char* name;
        DateTime now;
        NotificationType type;
        int hours, minute;
        std::optional<std::string> fires;  // ISO 8601, none when skipped
    };
    const auto AddTime = NotificationType::AddTime;
    const auto AtTime = NotificationType::AtTime;
    const Case cases[] = {
        {"delay within the day", At(2026, 12, 29, 22, 30), AddTime, 1, 10, "2026-12-29T23:40:00+01:00"},
        {"delay whose hours pass 23", At(2026, 12, 29, 22, 30), AddTime, 2, 0, std::nullopt},
        {"delay at hour 23 with no hours", At(2026, 12, 29, 23, 10), AddTime, 0, 40, "2026-12-29T23:50:00+01:00"},
        {"minutes alone may cross midnight", At(2026, 12, 31, 23, 50), AddTime, 0, 20, "2027-01-01T00:10:00+01:00"},
        {"delay from just after midnight", At(2026, 12, 30, 0, 5), AddTime, 23, 0, "2026-12-30T23:05:00+01:00"},
        {"clock time already past", At(2026, 12, 29, 21, 0), AtTime, 20, 0, "2026-12-30T20:00:00+01:00"},
        {"clock time now exactly", At(2026, 12, 29, 21, 0), AtTime, 21, 0, "2026-12-29T21:00:00+01:00"},
        {"midnight past, into the next year", At(2026, 12, 31, 23, 59, 30), AtTime, 0, 0, "2027-01-01T00:00:00+01:00"},
        {"midnight at midnight", At(2026, 12, 30, 0, 0), AtTime, 0, 0, "2026-12-30T00:00:00+01:00"},
        {"into a leap day", At(2028, 2, 28, 23, 0), AtTime, 1, 0, "2028-02-29T01:00:00+01:00"},
        {"late clock time still today", At(2026, 12, 29, 22, 0), AtTime, 23, 59, "2026-12-29T23:59:00+01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DateTime> fire = NotificationManager::FireTimeFor(Entry(c.type, c.hours, c.minute), c.now);
        // Has to stop the test on a mismatch, because *c.fires is read as soon as a time came
        // back.
        ASSERT_EQ(fire.has_value(), c.fires.has_value());
        if (fire) {
            EXPECT_EQ(fire->ToIso8601(), *c.fires);
        }
    }
}

// A launch with the stand-ins writing into a data folder, the clock held at a given time.
class NotificationManagerTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    std::vector<std::pair<std::string, GameHooks::EventParams>> m_events;

    NotificationManagerTest() {
        GameUtils::Hooks().LogEvent = [this](std::string_view name, const GameHooks::EventParams& params) {
            m_events.emplace_back(std::string(name), params);
        };
    }
    // The hook is reached through a static call and captures this, so it is taken out before the
    // fixture goes. The engine is shut down next, while the services are still installed, and the
    // hub is reset last.
    ~NotificationManagerTest() override {
        GameUtils::Hooks().LogEvent = nullptr;
        m_engine.Shutdown();
        engine::ServiceHub::Reset();
    }

    void Install(const std::string& scenarioText) {
        std::string error;
        auto scenario = engine::ServiceScenario::Parse(scenarioText, error);
        ASSERT_TRUE(scenario) << error;
        engine::ServiceHub::InstallStandIns(*scenario, m_data.Path());
    }
    NotificationManager& Place(std::vector<NotificationDataModelEx> list) {
        engine::GameObject* go = engine::GameObject::Create("NotificationManager");
        // The object is held inactive while the component is added, so the manager does not start
        // before its list is in place.
        go->SetActive(false);
        NotificationManager* manager = go->AddComponent<NotificationManager>();
        manager->m_listNotification = std::move(list);
        go->SetActive(true);
        return *manager;
    }
    nlohmann::json Mirror() const {
        std::ifstream in(m_data.Path() / engine::LocalNotificationStandIn::MirrorFileName);
        // A missing file reads as JSON null, which lets the tests tell "nothing written" from an
        // array.
        if (!in) return nlohmann::json();
        return nlohmann::json::parse(in);
    }
};

TEST_F(NotificationManagerTest, EveryEntryIsScheduledUnderItsIdAndMirrored) {
    Install(R"({"notifications": {"permissionDelaySeconds": 0.5}})");
    engine::FixedWallClock clock(At(2026, 12, 29, 22, 30));
    Place({Entry(NotificationType::AtTime, 19, 30), Entry(NotificationType::AddTime, 3, 0),
           Entry(NotificationType::AtTime, 8, 0, true, {}), Entry(NotificationType::AddTime, 1, 10, false)});
    // The permission takes 0.5 s and the wait another 5 s, so the file is due at 5.5 s: it is
    // absent at 5.4 and present at 5.7.
    Seconds(5.4);
    EXPECT_TRUE(Mirror().is_null()) << "nothing before the permission and the 5 s wait";
    Seconds(0.3);
    const nlohmann::json mirror = Mirror();
    ASSERT_TRUE(mirror.is_array());
    // 2000 passes hour 23 and 3000 has no texts: neither is sent, and 4000 keeps its own id.
    ASSERT_EQ(mirror.size(), 2u);
    // Ids come from the place in the list, 1000 for the first entry and 1000 more for each one
    // after it. Skipped entries use up theirs.
    EXPECT_EQ(mirror[0]["id"], 1000);
    // 19:30 is already past at 22:30 and moves to the 30th, while the delay of 1:10 ends at 23:40
    // on the same evening.
    EXPECT_EQ(mirror[0]["fireTime"], "2026-12-30T19:30:00+01:00");
    EXPECT_EQ(mirror[0]["title"], "Title");
    EXPECT_EQ(mirror[0]["body"], "Body");
    EXPECT_EQ(mirror[0]["repeat"], true);
    EXPECT_EQ(mirror[1]["id"], 4000);
    EXPECT_EQ(mirror[1]["fireTime"], "2026-12-29T23:40:00+01:00");
    EXPECT_EQ(mirror[1]["repeat"], false);
}

TEST_F(NotificationManagerTest, OldAndroidLevelsScheduleNothing) {
    struct Case {
        int sdkInt;
        bool schedules;
    };
    // The two levels lie on either side of the limit: 26 schedules nothing and 27 does.
    for (const Case c : {Case{26, false}, Case{27, true}}) {
        SCOPED_TRACE(c.sdkInt);
        Install(R"({"device": {"sdkInt": )" + std::to_string(c.sdkInt) + "}}");
        // Both rounds share one data folder, so a file from an earlier round must not be there to
        // be read.
        std::filesystem::remove(m_data.Path() / engine::LocalNotificationStandIn::MirrorFileName);
        if (NotificationManager* previous = NotificationManager::TryInstance()) engine::Destroy(previous->gameObject());
        // Destroy takes effect with the frame; without it the manager placed next would meet the
        // previous one and be the surplus copy.
        Frames(1);
        Place({Entry(NotificationType::AtTime, 12, 0)});
        // Longer than the 5 s wait, so a file still missing means that nothing was scheduled.
        Seconds(6);
        EXPECT_EQ(Mirror().is_array(), c.schedules);
    }
}

TEST_F(NotificationManagerTest, ALaunchFromATappedNotificationIsLogged) {
    Install("{}");
    auto* standIn = dynamic_cast<engine::LocalNotificationStandIn*>(&engine::ServiceHub::Notifications());
    ASSERT_NE(standIn, nullptr);
    // Set before the manager exists, as a tap that launches the game comes before the game's own
    // code runs.
    standIn->SetOpenedById(2000);
    Place({});
    // The click is logged within the first second and does not wait for the 5 s that scheduling
    // takes.
    Seconds(1);
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].first, "notification_click");
    EXPECT_EQ(m_events[0].second, (GameHooks::EventParams{{"id", "2000"}}));
}

TEST(NotificationList, TheShippedListGivesEveryEntryATextAndAValidTime) {
    const std::vector<NotificationDataModelEx> list = NotificationManager::LoadList();
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(list.empty());
    for (const NotificationDataModelEx& entry : list) {
        EXPECT_FALSE(entry.Data.empty());
        for (const ContentNoticDataModel& text : entry.Data) {
            EXPECT_FALSE(text.Title.empty());
            EXPECT_FALSE(text.Description.empty());
        }
        EXPECT_GE(entry.Hours, 0);
        EXPECT_LE(entry.Hours, 23);
        EXPECT_GE(entry.Minute, 0);
        EXPECT_LE(entry.Minute, 59);
    }
}

}  // namespace
}  // namespace ostrivo
