/*
 * Checks the day calculation behind the daily reward without an engine or any services: the stored
 * text, the current time and the profile's last taken index go into Check, and the day to show,
 * its claim state and the text to store come out. Most stored values are built with Stamp, the
 * function that also gives the expected output, so one test pins its exact text with a literal.
 * The remaining cases cover text that cannot be parsed.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/daily/DailyRewardDay.h"

namespace ostrivo {
namespace {

engine::DateTime At(int year, int month, int day, int hour = 10) {
    engine::DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return t;
}

std::string Stamp(int year, int month, int day, int index, int hour = 10) {
    return DailyRewardDay::Stamp(At(year, month, day, hour), index);
}

TEST(DailyRewardDayTest, DayIndexByCalendarDate) {
    // lastTaken is the profile's index, -1 before the first claim. taken together with repair
    // marks a claim the profile knows of but the stored text lacks: text ending in index 2 with
    // lastTaken 3 gives day 3, taken, to be written again.
    struct Case {
        const char* what;
        std::string stored;
        engine::DateTime now;
        int lastTaken;
        int dayIndex;
        bool taken;
        bool repair;
    };
    const Case cases[] = {
        {"first showing ever", "", At(2026, 5, 3), -1, 0, false, false},
        {"same calendar day, later hour", Stamp(2026, 5, 3, 0, 1), At(2026, 5, 3, 23), 0, 0, true, false},
        {"next calendar day, one minute later", Stamp(2026, 5, 3, 0, 23), At(2026, 5, 4, 0), 0, 1, false, false},
        {"a missed day does not skip an index", Stamp(2026, 5, 3, 2), At(2026, 5, 9), 2, 3, false, false},
        {"new year's day after new year's eve", Stamp(2026, 12, 31, 4), At(2027, 1, 1), 4, 5, false, false},
        {"the same day of the year a year later", Stamp(2025, 6, 1, 4), At(2026, 6, 1), 4, 5, false, false},
        {"a clock set back keeps the claim", Stamp(2026, 5, 3, 1), At(2026, 5, 2), 1, 1, true, false},
        {"a date stored in a general culture form", "5/3/2026 10:00:00 PM_6", At(2026, 5, 3, 23), 6, 6, true, false},
        {"past the table's last day the index goes on", Stamp(2026, 5, 3, 6), At(2026, 5, 4), 6, 7, false, false},
        // The profile's index is written before the preference.
        {"claim whose preference write was lost", Stamp(2026, 5, 2, 2), At(2026, 5, 3), 3, 3, true, true},
        {"first claim whose preference write was lost", "", At(2026, 5, 3), 0, 0, true, true},
        {"preferences lost after five claims", "", At(2026, 5, 3), 5, 5, true, true},
    };
    for (const Case& c : cases) {
        const DailyRewardDay::Result r = DailyRewardDay::Check(c.stored, c.now, c.lastTaken);
        EXPECT_EQ(r.dayIndex, c.dayIndex) << c.what;
        EXPECT_EQ(r.takenToday, c.taken) << c.what;
        EXPECT_EQ(r.repair, c.repair) << c.what;
        EXPECT_FALSE(r.unreadable) << c.what;
        // A claim that is already recorded must come back unchanged, so the row in culture form
        // expects its own literal and not a normalized stamp. An open or repaired day expects a
        // fresh stamp of now with the resulting index.
        const std::string stored = c.taken && !c.repair ? c.stored : DailyRewardDay::Stamp(c.now, c.dayIndex);
        EXPECT_EQ(r.valueToStore, stored) << c.what;
    }
}

TEST(DailyRewardDayTest, StoredValueReadsTheSameInEveryForm) {
    EXPECT_EQ(Stamp(2026, 1, 2, 3, 4), "2026-01-02T04:00:00Z_3");
    const DailyRewardDay::Result r = DailyRewardDay::Check(Stamp(2026, 1, 2, 3), At(2026, 1, 2), 3);
    EXPECT_TRUE(r.takenToday);
    EXPECT_EQ(r.dayIndex, 3);
}

TEST(DailyRewardDayTest, UnreadableStoredValueOffersTheDayAfterTheProfilesIndex) {
    // Each input breaks differently: no separator at all, no index, an index that is not a number,
    // a date that is not one, and a negative index. With the profile at 2, all of them must offer
    // day 3 as not taken.
    for (const char* stored : {"garbage", "2026-05-03T10:00:00Z", "2026-05-03T10:00:00Z_x", "yesterday_2",
                                     "2026-05-03T10:00:00Z_-4"}) {
        const DailyRewardDay::Result r = DailyRewardDay::Check(stored, At(2026, 5, 3), 2);
        EXPECT_TRUE(r.unreadable) << stored;
        EXPECT_EQ(r.dayIndex, 3) << stored;
        EXPECT_FALSE(r.takenToday) << stored;
        EXPECT_EQ(r.valueToStore, DailyRewardDay::Stamp(At(2026, 5, 3), 3)) << stored;
    }
}

}  // namespace
}  // namespace ostrivo
