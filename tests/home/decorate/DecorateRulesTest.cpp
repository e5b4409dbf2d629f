/*
 * Checks the decoration rules on small hand-made item lists, without a scene, a profile or a
 * layout. The whole part of a priority names the block an item belongs to, and a fraction marks a
 * follow-up entry that comes after the block's main entries. Lists of built items use the same
 * numbers as the item ids, so inputs and expected results can be read side by side. Most tests run
 * a table of cases through one loop and print the case's text when it fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/decorate/DecorateRules.h"

namespace ostrivo {
namespace {

using Items = DecorateRules::Items;

// The price defaults to 1 because only the badge tests depend on it.
DecorateItemDataModel Item(int id, float priority, int price = 1) {
    DecorateItemDataModel item;
    item.AvatarID = id;
    item.ItemName = "item " + std::to_string(id);
    item.priorityLevel = priority;
    item.Price = price;
    return item;
}

// Keeps the order of the items, so comparing the result checks sorting as well as membership.
std::vector<int> Ids(const Items& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.AvatarID);
    return ids;
}

// The exchange sort swaps only on strictly smaller and is not stable; the order players see
// follows it exactly.
TEST(DecorateRulesTest, ExchangeSortOrdersAsTheGameAlwaysHas) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> items;
        std::vector<int> expected;
    };
    // In the third case, entry 2 (priority 1) is swapped with entry 0 at the front, which moves 0
    // behind 1 and gives 2, 1, 0. A stable sort would give 2, 0, 1, so replacing the algorithm
    // with one fails here.
    const std::vector<Case> cases = {
        {"already sorted", {{0, 1}, {1, 2}, {2, 3}}, {0, 1, 2}},
        {"reversed", {{0, 3}, {1, 2}, {2, 1}}, {2, 1, 0}},
        {"equal priorities change places when a smaller one passes them", {{0, 2}, {1, 2}, {2, 1}}, {2, 1, 0}},
        {"equal priorities alone keep their places", {{0, 1}, {1, 1}, {2, 1}}, {0, 1, 2}},
        {"a follow-up entry goes after the block's main entries", {{0, 2.5f}, {1, 2}, {2, 2}}, {1, 2, 0}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        Items items;
        for (auto [id, priority] : c.items) items.push_back(Item(id, priority));
        DecorateRules::ExchangeSort(items);
        EXPECT_EQ(Ids(items), c.expected) << c.what;
    }
}

TEST(DecorateRulesTest, BlocksHoldTheirWholePriorityAndTheFollowUpsBelowTheNext) {
    // Block 2 takes priorities from 2 up to but not including 3: entries 1 (2.5), 2 (2) and 4 (2),
    // which sort to 2, 4, 1.
    const Items area = {Item(0, 1), Item(1, 2.5f), Item(2, 2), Item(3, 3), Item(4, 2), Item(5, 1.5f)};
    EXPECT_EQ(Ids(DecorateRules::BlockEntries(area, 1)), (std::vector<int>{0, 5}));
    EXPECT_EQ(Ids(DecorateRules::BlockEntries(area, 2)), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(Ids(DecorateRules::BlockEntries(area, 3)), (std::vector<int>{3}));
    EXPECT_TRUE(DecorateRules::BlockEntries(area, 4).empty());
    // The dialog's block is empty once every entry is built, and the first open block follows.
    EXPECT_TRUE(DecorateRules::DialogBlock(area, 1, {0, 5}).empty());
    // Block 1 consists of entries 0 and 5, both built, so block 2 is the first open one. With all
    // six built there is no open block and the result is 0.
    EXPECT_EQ(DecorateRules::FirstOpenBlock(area, 0, {0, 5}), 2);
    EXPECT_EQ(DecorateRules::FirstOpenBlock(area, 0, {0, 1, 2, 3, 4, 5}), 0);
}

// One opening of the build dialog: what is built beforehand, and which entry lands in which row.
struct RowCase {
    const char* what;
    std::vector<int> built;
    // True when the dialog is reopened on the block it showed before, false when the block is new
    // to it.
    bool sameBlock;
    // Row of each shown entry, by id; -1 for an entry not shown.
    std::vector<std::pair<int, int>> rows;
    std::vector<bool> rowShown;
};

// A block of three main entries and one follow-up entry.
TEST(DecorateRulesTest, RowsShowTheFirstUnbuiltEntriesInPriorityOrder) {
    // The follow-up entry is passed first on purpose, so that sorting has to move it behind the
    // main entries.
    const Items block = DecorateRules::BlockEntries({Item(3, 1.5f), Item(0, 1), Item(1, 1), Item(2, 1)}, 1);
    ASSERT_EQ(Ids(block), (std::vector<int>{0, 1, 2, 3}));
    const int countShow = DecorateRules::MainEntryCount(block);
    ASSERT_EQ(countShow, 3);
    // Reopened, the unbuilt entries close up from the top: with 0 and 2 built, entry 1 takes row
    // 0, entry 3 takes row 1 and row 2 is hidden. On a new block an entry keeps its position: with
    // 0 built, entries 1 and 2 stay in rows 1 and 2, and entry 3, whose position is past the last
    // row, gets the free row 0.
    const std::vector<RowCase> cases = {
        {"nothing built, a new block: the three main entries", {}, false, {{0, 0}, {1, 1}, {2, 2}}, {true, true, true}},
        {"nothing built, reopened", {}, true, {{0, 0}, {1, 1}, {2, 2}}, {true, true, true}},
        {"one main entry built, reopened: the follow-up takes its place", {0}, true, {{1, 0}, {2, 1}, {3, 2}}, {true, true, true}},
        {"two built: the last main entry and the follow-up", {0, 2}, true, {{1, 0}, {3, 1}}, {true, true, false}},
        // A new block whose rows would run past the last: the free row is used, nothing is lost.
        {"one built on a new block", {0}, false, {{1, 1}, {2, 2}, {3, 0}}, {true, true, true}},
    };
    for (const RowCase& c : cases) {
        const DecorateRules::RowPlan plan = DecorateRules::PlanRows(block, countShow, c.sameBlock, c.built);
        std::vector<std::pair<int, int>> rows;
        for (const auto& setup : plan.setups) {
            // The setup's entry is a position in the block, not an id, so it is translated before
            // comparing. Built entries are left out of the comparison, but their rows must still
            // be in range.
            if (!setup.built) rows.emplace_back(block[static_cast<std::size_t>(setup.entry)].AvatarID, setup.row);
            EXPECT_GE(setup.row, 0) << c.what;
            EXPECT_LT(setup.row, DecorateRules::RowCount) << c.what;
        }
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(std::vector<bool>(plan.rowShown.begin(), plan.rowShown.end()), c.rowShown) << c.what;
    }
}

TEST(DecorateRulesTest, RowsPopInOnANewBlockAndFollowUpsAlways) {
    const Items block = {Item(0, 1), Item(1, 1), Item(2, 1.5f)};
    const auto fresh = DecorateRules::PlanRows(block, 2, false, {});
    for (const auto& setup : fresh.setups) EXPECT_TRUE(setup.fromZero);
    const auto again = DecorateRules::PlanRows(block, 2, true, {0});
    // The built entry 0 still has a setup, which is why positions 1 and 2 below are the remaining
    // main entry and the follow-up.
    ASSERT_EQ(again.setups.size(), 3u);
    EXPECT_FALSE(again.setups[1].fromZero);  // main entry, reopened: at full size at once
    EXPECT_TRUE(again.setups[2].fromZero);   // the follow-up pops in
}

TEST(DecorateRulesTest, BadgeCountsWhatTheStarsPayForInTheFirstOpenBlock) {
    struct Case {
        const char* what;
        Items area;
        std::vector<int> built;
        int stars;
        int expected;
    };
    // Each price is compared with the full number of stars, not with what is left after the
    // others: 6 stars pay for 5 or for 3, so two items count although together they cost 8. An
    // item in a later block is not counted, however cheap, until the first open block is complete.
    const std::vector<Case> cases = {
        {"6 stars, items priced 5, 7 and 3", {Item(0, 1, 5), Item(1, 1, 7), Item(2, 1, 3)}, {}, 6, 2},
        {"a follow-up before any main entry is built is not counted", {Item(0, 1, 9), Item(1, 1.5f, 1)}, {}, 5, 0},
        {"once a main entry is built the follow-up counts", {Item(0, 1, 1), Item(1, 1, 9), Item(2, 1.5f, 1)}, {0}, 5, 1},
        {"the first open block only", {Item(0, 1, 9), Item(1, 2, 1)}, {}, 5, 0},
        {"a complete block gives way to the next", {Item(0, 1, 9), Item(1, 2, 1)}, {0}, 5, 1},
        {"every item built", {Item(0, 1, 1), Item(1, 2, 1)}, {0, 1}, 5, 0},
        {"exactly enough", {Item(0, 1, 3)}, {}, 3, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DecorateRules::BadgeCount(c.area, c.built, c.stars), c.expected) << c.what;
}

// With k follow-up entries and no main entry built, the badge's walk drops (k + 1) / 2 of them.
TEST(DecorateRulesTest, BadgeBlockDropsFollowUpsFromTheEnd) {
    const Items area = {Item(0, 1), Item(1, 1.2f), Item(2, 1.4f), Item(3, 1.6f)};
    // Here k is 3, so (3 + 1) / 2 = 2 follow-ups are dropped and only entry 1 stays beside the
    // main entry. Building entry 0 brings all of them back.
    EXPECT_EQ(Ids(DecorateRules::BadgeBlock(area, 1, {})), (std::vector<int>{0, 1}));
    EXPECT_EQ(Ids(DecorateRules::BadgeBlock(area, 1, {0})), (std::vector<int>{0, 1, 2, 3}));
}

TEST(DecorateRulesTest, StarFlightNumbers) {
    EXPECT_EQ(DecorateRules::StarsToFly(3), 3);
    // Eight stars fly as five, while smaller numbers such as three are kept as they are.
    EXPECT_EQ(DecorateRules::StarsToFly(8), 5);
    EXPECT_EQ(DecorateRules::StarsToFly(0), 0);
    EXPECT_FLOAT_EQ(DecorateRules::StarSpawnGap(4), 0.066f);
    EXPECT_LE(DecorateRules::StarSpawnGap(12), 0.0f);  // the next star on the next frame
}

TEST(DecorateRulesTest, ProgressNeverDividesByAnEmptyArea) {
    // The width runs from 57 to 185 with the share built: 57 + (185 - 57) * 3 / 10 = 95.4. With a
    // total of 0 the bar stays at its smallest width.
    EXPECT_FLOAT_EQ(DecorateRules::FillWidth(57, 185, 3, 10), 95.4f);
    EXPECT_FLOAT_EQ(DecorateRules::FillWidth(57, 185, 0, 0), 57.0f);
    EXPECT_FLOAT_EQ(DecorateRules::Progress(4, 0), 0.0f);
    EXPECT_FLOAT_EQ(DecorateRules::Progress(10, 10), 1.0f);
}

TEST(DecorateRulesTest, AreaListRowStates) {
    using S = DecorateMapState;
    // Five areas, the third (index 2) half built.
    const std::vector<S> half = {S::Unlocked, S::Unlocked, S::Playing, S::Block, S::Block};
    // The arguments are the row's area, the current area, and the built and total items of the
    // current area. Areas before the current one are unlocked, later ones are blocked, and the
    // current one is playing while 5 of 10 items are built.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DecorateRules::MapStateFor(i, 2, 5, 10), half[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(DecorateRules::MapStateFor(2, 2, 10, 10), S::Unlocked);  // complete: watchable
    EXPECT_EQ(DecorateRules::MapStateFor(0, 0, 0, 0), S::Playing);     // an empty area is never complete
}

}  // namespace
}  // namespace ostrivo
