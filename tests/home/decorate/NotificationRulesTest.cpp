#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/decorate/NotificationRules.h"

namespace ostrivo {
namespace {

TEST(NotificationRulesTest, DailyRewardIsDueOnALaterCalendarDateOrPastTheSeventhDay) {
    const engine::DateTime today{2026, 12, 30, 10};
    struct Case {
        const char* what;
        std::string stored;
        bool due;
    };
    const std::vector<Case> cases = {
        {"never taken", "", true},
        {"taken yesterday", "12/29/2026 9:00:00 PM_2", true},
        {"taken today", "12/30/2026 8:00:00 AM_3", false},
        {"taken today, past the seventh day", "12/30/2026 8:00:00 AM_7", true},
        // Day-of-year numbers alone would call these the same day or an earlier one.
        {"the same day a year ago", "12/30/2025 8:00:00 AM_3", true},
        {"the last day of last year", "2025-12-31T23:00:00_3", true},
        {"a date that cannot be read", "yesterday_3", true},
        {"no day index", "12/30/2026 8:00:00 AM", true},
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationRules::IsDailyRewardDue(c.stored, today), c.due) << c.what;
    // A new year's first day after the last day of the year before.
    EXPECT_TRUE(NotificationRules::IsDailyRewardDue("2026-12-31T20:00:00_1", engine::DateTime{2027, 1, 1, 9}));
    EXPECT_FALSE(NotificationRules::IsDailyRewardDue("2027-01-01T08:00:00_1", engine::DateTime{2027, 1, 1, 9}));
}

TEST(NotificationRulesTest, ChallengeLevelsOpenEveryFiveLevels) {
    EXPECT_EQ(NotificationRules::OpenChallengeLevels(14, 6), 2);
    EXPECT_TRUE(NotificationRules::HasNewChallengeLevels(14, 6, 3));   // 3 < 4
    EXPECT_FALSE(NotificationRules::HasNewChallengeLevels(14, 6, 4));
    EXPECT_EQ(NotificationRules::OpenChallengeLevels(3, 6), 0);        // truncated toward zero
    EXPECT_FALSE(NotificationRules::HasNewChallengeLevels(3, 6, 0));
    EXPECT_EQ(NotificationRules::OpenChallengeLevels(200, 6), 6);      // never more than there are
}

}  // namespace
}  // namespace ostrivo
