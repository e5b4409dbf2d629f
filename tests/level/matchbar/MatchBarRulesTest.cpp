/*
 * Checks the rules of the match bar on plain data, with no scene, clock or events. Insert places
 * an icon and reports its partner's index, its own index and whether it filled the bar. A pair
 * stays in the bar until RemovePair is called, and in between it counts as one slot. Each test
 * starts with a fresh bar, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/matchbar/MatchBarRules.h"

namespace ostrivo {
namespace {

using Warning = MatchBarRules::Warning;

// The order number ends up in BoatID, which Orders reads back. It stays 0 where a test looks at
// size and colour alone.
BoatTargetDataModel Icon(BoatType type, int colour, int order = 0) { return {type, colour, 0, order}; }

std::vector<int> Orders(const MatchBarRules& bar) {
    std::vector<int> out;
    for (const BoatTargetDataModel& icon : bar.Icons()) out.push_back(icon.BoatID);
    return out;
}

TEST(MatchBarRulesTest, TwinsNeedSizeAndColourAndNeverAPirate) {
    struct Case {
        const char* name;
        BoatTargetDataModel in, arriving;
        bool twins;
    };
    const Case cases[] = {
        {"same size and colour", Icon(BoatType::Small, 3), Icon(BoatType::Small, 3), true},
        {"other colour", Icon(BoatType::Small, 3), Icon(BoatType::Small, 4), false},
        {"other size", Icon(BoatType::Small, 3), Icon(BoatType::Big, 3), false},
        {"second family is its own colour", Icon(BoatType::Medium, 2), Icon(BoatType::Medium, 8), false},
        {"bomb boats pair", Icon(BoatType::BoomBoat, 0), Icon(BoatType::BoomBoat, 0), true},
        {"pirates never", Icon(BoatType::Medium, -1), Icon(BoatType::Medium, -1), false},
    };
    for (const Case& c : cases) {
        MatchBarRules bar;
        bar.Insert(c.in);
        // TwinOf gives the partner's index or -1. The bar holds a single icon here, so a match can
        // only be index 0.
        EXPECT_EQ(bar.TwinOf(c.arriving), c.twins ? 0 : -1) << c.name;
    }
}

TEST(MatchBarRulesTest, ATwinSlidesInAfterItsPartnerAndThePairLeavesOneSlot) {
    MatchBarRules bar;
    bar.Insert(Icon(BoatType::Small, 1, 1));
    bar.Insert(Icon(BoatType::Big, 2, 2));
    bar.Insert(Icon(BoatType::Small, 5, 3));
    EXPECT_EQ(bar.Occupied(), 3);

    // The partner is order 2 at index 1, so order 4 goes in at index 2 and pushes order 3 along to
    // index 3.
    const MatchBarRules::Arrival twin = bar.Insert(Icon(BoatType::Big, 2, 4));
    EXPECT_EQ(twin.twin, 1);
    EXPECT_EQ(twin.index, 2);
    EXPECT_FALSE(twin.fills);
    EXPECT_EQ(Orders(bar), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(bar.Occupied(), 3) << "a twin shares its partner's slot while they merge";

    // Takes the index of the later twin and removes that icon and the one before it: index 2 takes
    // out orders 2 and 4.
    bar.RemovePair(twin.index);
    EXPECT_EQ(Orders(bar), (std::vector<int>{1, 3}));
    EXPECT_EQ(bar.Occupied(), 2);
    EXPECT_EQ(bar.FreeSlots(), 3);

    // The first of several equal icons is the partner.
    bar.Insert(Icon(BoatType::Small, 7, 5));
    // This pair is left unmerged on purpose. The bar holds orders 1, 3, 5 and 6, so the next equal
    // icon finds candidates at 2 and 3 and must report 2.
    bar.Insert(Icon(BoatType::Small, 7, 6));
    EXPECT_EQ(bar.Insert(Icon(BoatType::Small, 7, 7)).twin, 2);
}

TEST(MatchBarRulesTest, ALoneIconInTheLastSlotFillsTheBarATwinNever) {
    MatchBarRules bar;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bar.Insert(Icon(BoatType::Small, i, i + 1)).fills) << i;
    EXPECT_FALSE(bar.Insert(Icon(BoatType::Small, 0, 9)).fills) << "the twin of a boat in the bar";
    // Removes both icons of colour 0, so the next one of that colour has no partner and takes the
    // fourth slot. The medium icon after it is then the fifth lone one and fills the bar.
    bar.RemovePair(1);
    bar.Insert(Icon(BoatType::Small, 0, 10));
    EXPECT_TRUE(bar.Insert(Icon(BoatType::Medium, 4, 11)).fills);
    EXPECT_TRUE(bar.IsFull());

    // A sixth slot holds one more.
    MatchBarRules six;
    ASSERT_TRUE(six.AddSlot());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(six.Insert(Icon(BoatType::Big, i)).fills) << i;
    EXPECT_TRUE(six.Insert(Icon(BoatType::Big, 5)).fills);
}

TEST(MatchBarRulesTest, SlotsGrowToSixOnceAndAFreshStartGivesFiveEmptyOnes) {
    MatchBarRules bar;
    EXPECT_EQ(bar.MaxSlots(), 5);
    EXPECT_TRUE(bar.AddSlot());
    EXPECT_FALSE(bar.AddSlot());
    EXPECT_EQ(bar.MaxSlots(), 6);
    bar.Insert(Icon(BoatType::Small, 1));
    // Called with six slots and an icon in place, so both the size and the contents have something
    // to go back from.
    bar.Reset();
    EXPECT_EQ(bar.MaxSlots(), 5);
    EXPECT_TRUE(bar.Icons().empty());
    EXPECT_EQ(bar.Occupied(), 0);
}

TEST(MatchBarRulesTest, TheRevivalTakesTheLastThreeIconsAtMost) {
    MatchBarRules bar;
    for (int order = 1; order <= 4; ++order) bar.Insert(Icon(BoatType::Small, order, order));
    bar.RemoveLast(3);
    bar.Compact();
    EXPECT_EQ(Orders(bar), (std::vector<int>{1}));
    EXPECT_EQ(bar.Occupied(), 1);
    // Asks for three with one icon left; the bar must stop at empty.
    bar.RemoveLast(3);
    bar.Compact();
    EXPECT_TRUE(bar.Icons().empty());
    EXPECT_EQ(bar.Occupied(), 0);
}

TEST(MatchBarRulesTest, WarningsFollowTheSlotsTaken) {
    struct Case {
        int maxSlots;
        int lone;
        Warning warning;
    };
    // Four icons give BarNearlyFull at either size, although six slots still have two free.
    // OneSlotLeft appears for the fifth icon of six, and BarFull when the icons equal the slots.
    const Case cases[] = {
        {5, 1, Warning::None},          {5, 3, Warning::None},
        {5, 4, Warning::BarNearlyFull}, {5, 5, Warning::BarFull},
        {6, 4, Warning::BarNearlyFull}, {6, 5, Warning::OneSlotLeft},
        {6, 6, Warning::BarFull},
    };
    for (const Case& c : cases) {
        MatchBarRules bar;
        bar.SetMaxSlots(c.maxSlots);
        // The colours differ, so nothing pairs and the number of icons is also the number of slots
        // taken.
        for (int i = 0; i < c.lone; ++i) bar.Insert(Icon(BoatType::Medium, i));
        EXPECT_EQ(bar.WarningAfterArrival(), c.warning) << c.maxSlots << " slots, " << c.lone << " icons";
    }
}

}  // namespace
}  // namespace ostrivo
