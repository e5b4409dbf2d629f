#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "tests/level/boat/BoatPlayFixture.h"
#include "tools/levelgen/LevelSet.h"

namespace ostrivo::boat_test {
namespace {

struct Board {
    int index;  // main-level plan index: board size, obstacles, pirates and bombs rise with it
    std::uint64_t seed;
    double longestPause;  // seconds between taps, at most
};

class ChannelThroughputTest : public BoatPlayTest, public testing::WithParamInterface<Board> {};

// On generated boards a player taps boats that take taps, in a seeded random order, at random
// moments. However crowded the channel gets, no boat that has left the board stays uncredited
// for more than 20 s of game time.
TEST_P(ChannelThroughputTest, EveryBoatThatLeftTheBoardIsCreditedWithinTwentySeconds) {
    const Board& board = GetParam();
    const lg::SetEntry entry{"throughput.tmx", lg::LevelSet::MainRecipe(board.index, 60, board.seed)};
    std::string error;
    const auto made = lg::LevelSet::Make(entry, error);
    ASSERT_TRUE(made) << error;
    PlaceLevel(made->Map);

    constexpr double kLimit = 20.0;
    constexpr double kFrame = 1.0 / 30.0;
    std::mt19937 draw(static_cast<std::uint32_t>(board.seed * 31 + static_cast<std::uint64_t>(board.index)));
    std::map<int, double> leftAt;  // order number -> game time it crossed the board's edge
    double nextTap = 0.3;
    double worst = 0;
    int taps = 0;
    const double end = 240;
    while (engine::Time::timeAsDouble() < end) {
        const double now = engine::Time::timeAsDouble();
        bool allDone = true;
        for (BoatController* boat : Boats()) {
            if (boat->IsOutOfPacking && !leftAt.count(boat->BoatOder)) leftAt[boat->BoatOder] = now;
            if (boat->IsOutOfPacking && !boat->IsBoatTaked) {
                const double waited = now - leftAt[boat->BoatOder];
                worst = std::max(worst, waited);
                ASSERT_LE(waited, kLimit) << "boat " << boat->BoatOder << " stuck at " << boat->BoardPosition().x << ", "
                                          << boat->BoardPosition().z << " on board " << board.index;
            }
            if (!boat->IsBoatTaked && !boat->IsPirateBoat) allDone = false;
        }
        if (allDone) break;
        if (now >= nextTap) {
            std::vector<BoatController*> tappable;
            for (BoatController* boat : Boats()) {
                if (boat->CanTakeTap()) tappable.push_back(boat);
            }
            if (!tappable.empty()) {
                Tap(*tappable[std::uniform_int_distribution<std::size_t>(0, tappable.size() - 1)(draw)]);
                ++taps;
            }
            nextTap = now + std::uniform_real_distribution<double>(0.05, board.longestPause)(draw);
        }
        Frames(1, kFrame);
    }
    // The run moved boats out, and every boat that left was credited exactly once.
    EXPECT_GT(taps, 0);
    EXPECT_GE(leftAt.size(), 4u);
    for (const auto& [order, at] : leftAt) {
        BoatController* boat = Boat(order);
        ASSERT_NE(boat, nullptr);
        if (boat->IsBoatTaked) {
            EXPECT_EQ(TimesRemoved(order), 1) << order;
        }
    }
    RecordProperty("worst_wait", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Generated, ChannelThroughputTest,
                         testing::Values(Board{6, 101, 1.2}, Board{14, 202, 1.2}, Board{23, 303, 1.0},
                                         Board{33, 404, 0.3}, Board{47, 505, 0.3}, Board{58, 606, 0.2},
                                         Board{27, 707, 0.15}, Board{52, 808, 0.15}),
                         [](const testing::TestParamInfo<Board>& info) {
                             return "level" + std::to_string(info.param.index) + "_seed" + std::to_string(info.param.seed) + "_pause" +
                                    std::to_string(static_cast<int>(info.param.longestPause * 100));
                         });

}  // namespace
}  // namespace ostrivo::boat_test
