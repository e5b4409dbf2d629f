/*
 * Checks the MissionChain functions by handing them small tables built with Row, or the shipped
 * achievement table, and comparing what comes back. The first tests settle which step of a chain
 * is listed and how far the daily track has come. The later ones cover the mapping of rewards, the
 * writing and reading of deadlines and the width of the progress bar. No scene is built, and the
 * current time is passed in as a value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/achievements/BoatAchievementDataModel.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/JsonRecord.h"
#include "home/missions/MissionChain.h"
#include "tests/home/missions/FakeMissionServices.h"

namespace ostrivo {
namespace {

using testing_missions::Row;
using Tag = AchievementTag;

// Comparing ids rather than shared pointers makes a failed comparison readable and still checks
// the order.
std::vector<std::string> Ids(const MissionChain::RecordList& list) {
    std::vector<std::string> ids;
    for (const auto& r : list) ids.push_back(r->ID);
    return ids;
}

// The mission's chain first and the daily quests last, as the shipped table has them, with three
// one-time chains between.
MissionChain::RecordList Table(const std::vector<std::string>& claimed) {
    MissionChain::RecordList t = {Row("fb1", "free_boat", 20), Row("fb2", "free_boat", 40),
                                  Row("a1", "swap", 5),        Row("a2", "swap", 20),
                                  Row("a3", "swap", 50),       Row("b1", "time", 3),
                                  Row("b2", "time", 10),       Row("c1", "bump", 20),
                                  Row("c2", "bump", 100),      Row("d1", "use_cell", 1, Tag::Daily)};
    for (auto& r : t) {
        // The flag is joined with its earlier value, because otherwise a later id in the list that
        // does not match would clear a match already found.
        for (const auto& id : claimed) r->IsClaimed = r->IsClaimed || r->ID == id;
    }
    return t;
}

TEST(MissionChainTest, ScreenListsEachOneTimeChainsFirstOpenStep) {
    struct Case {
        std::vector<std::string> claimed;
        std::vector<std::string> listed;
    };
    // Neither the free_boat rows nor the daily d1 may turn up in a list. With a1, a2 and b1
    // claimed, the first open steps are a3, b2 and c1.
    const Case cases[] = {
        {{}, {"a1", "b1", "c1"}},
        {{"a1"}, {"a2", "b1", "c1"}},
        {{"a1", "a2", "b1"}, {"a3", "b2", "c1"}},
        // A finished chain shows its last step while another chain follows it...
        {{"a1", "a2", "a3"}, {"a3", "b1", "c1"}},
        {{"a1", "a2", "a3", "b1", "b2"}, {"a3", "b2", "c1"}},
        // ... and the table's last chain shows nothing once finished.
        {{"c1", "c2"}, {"a1", "b1"}},
    };
    for (const Case& c : cases) {
        // The table is built anew for each case, so claims do not carry over.
        EXPECT_EQ(Ids(MissionChain::ListOnceChains(Table(c.claimed), "free_boat")), c.listed) << ::testing::PrintToString(c.claimed);
    }
}

TEST(MissionChainTest, MissionStepIsTheChainsFirstOpenStepAndTheEighthStaysOnceDone) {
    MissionChain::RecordList t;
    for (int i = 1; i <= 8; ++i) t.push_back(Row("free_boat_" + std::to_string(i), "free_boat", 20 * i));
    t.push_back(Row("swap_1", "swap", 5));
    for (int done = 0; done <= 8; ++done) {
        // Rewrites all eight flags in each round, so exactly the first "done" steps are claimed.
        for (int i = 0; i < 8; ++i) t[static_cast<std::size_t>(i)]->IsClaimed = i < done;
        const MissionChain::RecordList steps = MissionChain::ListMission(t, "free_boat");
        ASSERT_FALSE(steps.empty()) << done;
        // With none done the step is 1, with seven done it is 8, and with all eight done the
        // minimum holds it at 8 instead of asking for a ninth.
        EXPECT_EQ(steps.front()->ID, "free_boat_" + std::to_string(std::min(done + 1, 8))) << done;
    }
}

TEST(MissionChainTest, ShippedTableHoldsTheMissionFirstAndOneRowPerChain) {
    BoatAchievementModelList table;
    const auto text = engine::Resources::LoadText("Database/Achievement");
    // The && keeps *text from being read when the resource is missing, and the ASSERT stops the
    // test before an empty table is used.
    ASSERT_TRUE(text && engine::FromJsonText(*text, table));
    MissionChain::RecordList all;
    for (auto& r : table.ListAchievements) all.push_back(std::make_shared<BoatAchievementDataModel>(r));
    EXPECT_EQ(MissionChain::ListMission(all, "free_boat").front()->ID, "free_boat_1");
    const MissionChain::RecordList rows = MissionChain::ListOnceChains(all, "free_boat");
    std::vector<std::string> chains;
    for (const auto& r : rows) chains.push_back(MissionChain::ChainId(*r));
    // This chain id begins with the mission's own id, free_boat, so leaving out the mission must
    // compare whole ids and not just their beginnings.
    EXPECT_EQ(chains.front(), "free_boat_shot");
    EXPECT_EQ(std::count(chains.begin(), chains.end(), "free_boat"), 0);
    // A set drops duplicates, so the sizes agree only if no chain is listed twice.
    EXPECT_EQ(std::set<std::string>(chains.begin(), chains.end()).size(), chains.size()) << "one row a chain";
    EXPECT_EQ(MissionChain::ListDaily(all).total, 3);
}

TEST(MissionChainTest, DailyTrackShowsTheFirstOpenQuestOrTheLastOnceAllAreDone) {
    struct Case {
        std::vector<bool> claimed;
        const char* first;
        int count, position;
    };
    // With two of three claimed, the quest shown is d2 and both count and position are 2. With all
    // three claimed d2 stays on show while the position moves on to 3.
    const Case cases[] = {
        {{false, false, false}, "d0", 0, 0},
        {{true, false, false}, "d1", 1, 1},
        {{true, true, false}, "d2", 2, 2},
        {{true, true, true}, "d2", 3, 3},
    };
    for (const Case& c : cases) {
        // The one-time row in front must be skipped, otherwise the total would be 4 and not 3.
        MissionChain::RecordList t = {Row("swap_1", "swap", 5)};
        for (std::size_t i = 0; i < c.claimed.size(); ++i) {
            t.push_back(Row("d" + std::to_string(i), "q" + std::to_string(i), 1, Tag::Daily, c.claimed[i]));
        }
        const MissionChain::DailyList d = MissionChain::ListDaily(t);
        ASSERT_FALSE(d.list.empty());
        EXPECT_EQ(d.list.front()->ID, c.first);
        EXPECT_EQ(d.claimed, c.count);
        EXPECT_EQ(d.total, 3);
        EXPECT_EQ(MissionChain::DailyBoatPosition(d), c.position);
    }
}

TEST(MissionChainTest, RewardTypesBecomeBoostersOrCoins) {
    // Indexed by the reward type: 0 to 2 all give 5, and from 3 on the result is the type minus 3,
    // so 8 gives 5 again.
    const int expected[] = {5, 5, 5, 0, 1, 2, 3, 4, 5};
    for (int type = 0; type <= 8; ++type) EXPECT_EQ(MissionChain::CoverRewardType(type), expected[type]) << type;
    const auto record = Row("x", "free_boat", 10, Tag::Once, false,
                            {{BoatRewardType::Coin, "", 300}, {BoatRewardType::Remove, "", 1}, {BoatRewardType::Life, "", 2}});
    const std::vector<DecorateRewardDataModel> rewards = MissionChain::Rewards(*record);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Type, TypeBoosterIngame::Coin);
    EXPECT_EQ(rewards[0].Value, 300);
    EXPECT_EQ(rewards[1].Type, TypeBoosterIngame::Remove);
    // A Life reward comes out as Coin, and the rewards keep the order of the record.
    EXPECT_EQ(rewards[2].Type, TypeBoosterIngame::Coin);
}

engine::DateTime At(int year, int month, int day, int hour, int minute = 0, int offset = 0) {
    engine::DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    // Counted in minutes ahead of UTC, so 120 means a clock two hours ahead.
    t.utcOffsetMinutes = offset;
    return t;
}

TEST(MissionChainTest, DeadlineIsDueOnlyOnceAWholeHourHasPassed) {
    const engine::DateTime deadline = At(2026, 12, 31, 22);
    struct Case {
        engine::DateTime now;
        bool expired;
        const char* text;
    };
    // From the 29th at 17:00 to the 31st at 22:00 is 53 hours, shown as 2d5h. Half an hour past
    // the deadline still reads 0d0h, and at 23:00 a whole hour has gone and it is due. In the last
    // row 00:30 at +120 minutes is 22:30 UTC on the day before.
    const Case cases[] = {
        {At(2026, 12, 29, 17), false, "2d5h"},
        {At(2026, 12, 31, 21, 30), false, "0d0h"},
        {At(2026, 12, 31, 22, 30), false, "0d0h"},
        {At(2026, 12, 31, 23, 0), true, ""},
        {At(2027, 1, 2, 0, 0), true, ""},
        // The same instant seen from another zone.
        {At(2027, 1, 1, 0, 30, 120), false, "0d0h"},
    };
    // The same deadline in three stored forms: ISO text, the number from ToUnix, and a month-first
    // text with AM/PM. Each must give the same answers.
    for (const std::string& stored : {deadline.ToIso8601(), std::to_string(MissionChain::ToUnix(deadline)), std::string("12/31/2026 10:00:00 PM")}) {
        for (const Case& c : cases) {
            const MissionChain::TimeLeft left = MissionChain::Left(stored, c.now);
            EXPECT_FALSE(left.unreadable) << stored;
            EXPECT_EQ(left.expired, c.expired) << stored << " at " << c.now.ToIso8601();
            if (!c.expired) {
                EXPECT_EQ(left.Text(), c.text) << stored << " at " << c.now.ToIso8601();
            }
        }
    }
}

TEST(MissionChainTest, DeadlineIsStoredWithoutCultureAndAnUnreadableOneIsDue) {
    const engine::DateTime now = At(2026, 12, 30, 23, 15, 60);
    // One day and two hours after 23:15 on 30 December passes midnight twice and ends in the new
    // year at 01:15, with the offset of one hour kept in the text.
    const std::string text = MissionChain::DeadlineText(now, 1, 2);
    EXPECT_EQ(text, "2027-01-01T01:15:00+01:00");
    const MissionChain::TimeLeft left = MissionChain::Left(text, now);
    EXPECT_EQ(left.Text(), "1d2h");
    // The last two look like dates but hold impossible parts, such as month 13, and must be
    // refused rather than rolled over. Being unreadable is flagged apart from being due, so a
    // caller can treat the two differently.
    for (const char* bad : {"", "soon", "31.31.2026 99:00", "2026-13-45T00:00:00Z"}) {
        const MissionChain::TimeLeft l = MissionChain::Left(bad, now);
        EXPECT_TRUE(l.unreadable) << bad;
        EXPECT_TRUE(l.expired) << bad;
    }
}

TEST(MissionChainTest, BarFillsFromItsFirstToItsEndWidth) {
    EXPECT_FLOAT_EQ(MissionChain::FillWidth(0, 20, 65, 800), 65);
    // Half of the way from 65 to 800 is 367.5, which added to 65 gives 432.5. Progress beyond the
    // target, as 35 of 20, stays at the end width.
    EXPECT_FLOAT_EQ(MissionChain::FillWidth(10, 20, 65, 800), 432.5f);
    EXPECT_FLOAT_EQ(MissionChain::FillWidth(20, 20, 65, 800), 800);
    EXPECT_FLOAT_EQ(MissionChain::FillWidth(35, 20, 65, 800), 800);
}

}  // namespace
}  // namespace ostrivo
