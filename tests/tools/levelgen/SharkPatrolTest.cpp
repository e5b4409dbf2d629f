#include "tools/levelgen/SharkPatrol.h"

#include <gtest/gtest.h>

namespace ostrivo::levelgen {
namespace {

LevelBoat Boat(int rotation, Cell origin) {
    LevelBoat b;
    b.Type = BoatType::Small;
    b.Rotation = rotation;
    b.Origin = origin;
    return b;
}

// A patrol along row 5 of an 8 x 12 cell board, from x 0 to x 6: 1 s held at each end, 12 s a leg.
const SharkPath kRow{{{0, 5}, {6, 5}}};

TEST(SharkPatrol, WalksBackAndForthHoldingAtEachEnd) {
    const SharkPatrol patrol(kRow);
    EXPECT_FLOAT_EQ(patrol.CycleSeconds(), 2 * (1.0f + 6.0f / SharkPatrol::kCellsPerSecond));
    const struct {
        float seconds;
        float x;
    } cases[] = {
        {0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 0.0f}, {7.0f, 3.0f}, {13.0f, 6.0f}, {13.9f, 6.0f}, {20.0f, 3.0f}, {26.0f, 0.0f}, {33.0f, 3.0f},
    };
    for (const auto& c : cases) {
        float x = -1, y = -1;
        patrol.Position(c.seconds, x, y);
        EXPECT_NEAR(x, c.x, 1e-3) << c.seconds << " s";
        EXPECT_FLOAT_EQ(y, 5.0f) << c.seconds << " s";
    }
}

TEST(SharkPatrol, ATapIsSafeOnlyWhileTheSharkIsAwayFromTheWayOut) {
    const SharkPatrol patrol(kRow);
    const LevelBoat across = Boat(0, {3, 8});    // drives up through row 5 at x 3 and 4
    const LevelBoat alongside = Boat(0, {3, 0});  // already above the patrol: never meets it
    const LevelBoat down = Boat(180, {3, 8});    // leaves downwards, away from the patrol
    EXPECT_TRUE(patrol.Crosses(across, 1, 8, 12));
    EXPECT_FALSE(patrol.Crosses(alongside, 1, 8, 12));
    EXPECT_FALSE(patrol.Crosses(down, 1, 8, 12));
    const struct {
        float seconds;
        bool safe;
    } cases[] = {
        {0.5f, true},    // held at x 0
        {6.0f, false},   // at x 2.5, next to the lane
        {8.0f, false},   // at x 3.5, in it
        {12.0f, false},  // at x 5.5, within reach of the lane's edge at x 5
        {13.2f, true},   // held at x 6 and just turning back: out of reach till it is gone
        {0.0f + 26.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(patrol.Safe(across, 1, 8, 12, c.seconds), c.safe) << c.seconds << " s";
    EXPECT_TRUE(patrol.Safe(down, 1, 8, 12, 8.0f));
    const float hazard = patrol.Hazard(across, 1, 8, 12);
    EXPECT_GT(hazard, 0.2f);
    EXPECT_LT(hazard, 0.8f);
    EXPECT_EQ(patrol.Hazard(down, 1, 8, 12), 0.0f);
}

TEST(SharkPatrol, CellsFollowTheLegs) {
    const SharkPatrol patrol(SharkPath{{{2, 1}, {2, 4}, {5, 4}}});
    const std::vector<Cell> expected{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}};
    EXPECT_EQ(patrol.Cells(), expected);
}

}  // namespace
}  // namespace ostrivo::levelgen
