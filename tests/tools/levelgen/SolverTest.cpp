#include "tools/levelgen/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levelgen/BoardGrid.h"

namespace ostrivo::levelgen {
namespace {

LevelBoat Small(int colour, Cell origin, int rotation = 0) {
    LevelBoat b;
    b.Type = BoatType::Small;
    b.Colour = colour;
    b.Origin = origin;
    b.Rotation = rotation;
    return b;
}

LevelBoat Pirate(Cell origin) {
    LevelBoat b;
    b.Type = BoatType::Medium;
    b.Pirate = true;
    b.Colour = -1;
    b.Origin = origin;
    return b;
}

LevelBoat Bomb(Cell origin) {
    LevelBoat b;
    b.Type = BoatType::BoomBoat;
    b.Origin = origin;
    return b;
}

BoardGrid Grid(Level& level) {
    AssignOrderNumbers(level);
    std::optional<BoardGrid> grid = BoardGrid::Build(level);
    EXPECT_TRUE(grid);
    return *grid;
}

int IndexOf(const Level& level, Cell origin) {
    for (const LevelBoat& b : level.Boats) {
        if (b.Origin == origin) return b.Order - 1;
    }
    return -1;
}

// Two stacked columns, each shut at the bottom by a fence: the left one leaves A B C D from the
// top, the right one D C B A. Every twin waits for the other column to be emptied to its depth,
// so four icons must be held at once: exactly what the bar allows.
Level Columns() {
    Level level;
    level.Width = 3;
    level.Height = 6;
    for (int i = 0; i < 4; ++i) {
        level.Boats.push_back(Small(i, {0, 2 * i}));
        level.Boats.push_back(Small(3 - i, {2, 2 * i}));
    }
    level.Fences = {{1, {{0, 8}, {3, 8}}}};
    return level;
}

TEST(BoardGrid, ALaneIsClearOnlyWithoutObstaclesOrIdleBoats) {
    Level level;
    level.Width = 3;
    level.Height = 4;
    level.Boats = {Small(0, {0, 4}), Small(1, {0, 0}), Small(0, {4, 2}), Small(1, {2, 2}, 90)};
    level.Ice = {{1, {{0, 7}}}, {2, {{4, 0}}}};
    BoardGrid grid = Grid(level);
    const std::size_t stuck = static_cast<std::size_t>(IndexOf(level, {0, 4}));   // blocked above by a boat, below by ice
    const std::size_t top = static_cast<std::size_t>(IndexOf(level, {0, 0}));     // bow at the edge
    const std::size_t turns = static_cast<std::size_t>(IndexOf(level, {4, 2}));   // ice ahead, clear astern
    const std::size_t across = static_cast<std::size_t>(IndexOf(level, {2, 2}));  // lies across, heads left
    const std::uint64_t all = grid.AllBoats();
    EXPECT_EQ(grid.LeaveWay(stuck, all), 0);
    EXPECT_EQ(grid.LeaveWay(top, all), 1);
    EXPECT_EQ(grid.LeaveWay(turns, all), -1);
    EXPECT_EQ(grid.LeaveWay(across, all), 1);
    EXPECT_EQ(grid.LeaveWay(stuck, all & ~(std::uint64_t{1} << top)), 1);
    // Leaving through the top goes round the channel; the bottom is the short way.
    EXPECT_GT(grid.Boats()[top].AheadSeconds, grid.Boats()[turns].BehindSeconds);
}

TEST(Solver, FindsTheGentlestOrderAndProvesTheLimit) {
    Level level = Columns();
    BoardGrid grid = Grid(level);
    SolveResult gentlest = Solver::SolveGentlest(grid);
    ASSERT_TRUE(gentlest.Solved) << gentlest.Reason;
    EXPECT_EQ(gentlest.Best.MaxBar, 4);
    EXPECT_EQ(gentlest.Best.Taps.size(), 8u);
    EXPECT_FALSE(Solver::Solve(grid, 1'000'000, 3).Solved);
    ReplayResult replay = Solver::Replay(grid, gentlest.Best.Taps);
    EXPECT_TRUE(replay.Won) << replay.Error;

    // One pirate on top of the left column must go first and holds its slot for good: five icons.
    level.Boats.push_back(Pirate({4, 0}));
    for (LevelBoat& b : level.Boats) {
        if (b.Origin.X == 0 && !b.Pirate) b.Origin.Y += 3;
    }
    level.Boats.back().Origin = {0, 0};
    level.Height = 6;
    level.Fences = {{1, {{0, 11}, {1, 11}}}, {2, {{2, 8}, {3, 8}}}};
    BoardGrid hopeless = Grid(level);
    SolveResult none = Solver::Solve(hopeless);
    EXPECT_FALSE(none.Solved);
    EXPECT_EQ(none.Reason, "no exit order wins");
}

TEST(Solver, LeavesPiratesThatBlockNothingAndCountsTheOnesItTaps) {
    Level level = Columns();
    level.Boats.push_back(Pirate({4, 0}));  // beside the columns
    BoardGrid grid = Grid(level);
    SolveResult solved = Solver::SolveGentlest(grid);
    ASSERT_TRUE(solved.Solved);
    const int pirate = static_cast<int>(level.Boats.size());  // pirates are numbered after every boat
    EXPECT_EQ(std::count(solved.Best.Taps.begin(), solved.Best.Taps.end(), pirate), 0);

    // Tapping it anyway takes a slot the columns need.
    std::vector<int> taps{pirate};
    taps.insert(taps.end(), solved.Best.Taps.begin(), solved.Best.Taps.end());
    ReplayResult replay = Solver::Replay(grid, taps);
    EXPECT_FALSE(replay.Won);
    EXPECT_NE(replay.Error.find("the bar fills with 5 icons"), std::string::npos) << replay.Error;
}

TEST(Solver, ReplayNamesTheFirstBrokenRule) {
    Level level;
    level.Width = 3;
    level.Height = 4;
    // Two bomb boats shut in under two small boats; posts below keep them from the bottom edge.
    level.Boats = {Small(0, {0, 0}), Small(0, {2, 0}), Bomb({0, 2}), Bomb({2, 2})};
    level.Fences = {{1, {{0, 5}, {3, 5}}}};
    level.StepLimit = 4;
    BoardGrid grid = Grid(level);
    const int small1 = IndexOf(level, {0, 0}) + 1, small2 = IndexOf(level, {2, 0}) + 1;
    const int bomb1 = IndexOf(level, {0, 2}) + 1, bomb2 = IndexOf(level, {2, 2}) + 1;
    struct Case {
        const char* label;
        int stepLimit;
        int timeLimit;
        std::vector<int> taps;
        const char* error;
    };
    const Case cases[] = {
        {"wins", 4, 0, {small1, small2, bomb1, bomb2}, ""},
        {"blocked", 4, 0, {bomb1}, "tap 1 (boat 3): both lanes are blocked"},
        {"unknown boat", 4, 0, {9}, "tap 1 (boat 9): no boat has this order number"},
        {"twice", 4, 0, {small1, small1}, "tap 2 (boat 1): the boat has already left"},
        {"out of moves", 3, 0, {small1, small2, bomb1, bomb2}, "tap 3 (boat 3): the moves run out with a bomb boat on the board"},
        {"unfinished", 4, 0, {small1, small2}, "2 boats are still on the board"},
        {"over time", 0, 15, {small1, small2, bomb1, bomb2}, "over the 15 s limit"},
    };
    for (const Case& c : cases) {
        level.StepLimit = c.stepLimit;
        level.TimeLimit = c.timeLimit;
        BoardGrid g = *BoardGrid::Build(level);
        ReplayResult replay = Solver::Replay(g, c.taps);
        EXPECT_EQ(replay.Won, std::string(c.error).empty()) << c.label;
        EXPECT_NE(replay.Error.find(c.error), std::string::npos) << c.label << ": " << replay.Error;
    }
    level.StepLimit = 4;
    SolveResult solved = Solver::Solve(*BoardGrid::Build(level));
    ASSERT_TRUE(solved.Solved);
    EXPECT_EQ(solved.Best.MovesToLastBomb, 4);
    level.StepLimit = 3;
    EXPECT_FALSE(Solver::Solve(*BoardGrid::Build(level)).Solved);
}

TEST(Solver, CasualPlayersLoseOnlyWhereCareIsNeeded) {
    Level easy;
    easy.Width = 3;
    easy.Height = 4;
    easy.Boats = {Small(0, {0, 0}), Small(0, {4, 0}), Small(1, {0, 6}), Small(1, {4, 6})};
    BoardGrid easyGrid = Grid(easy);
    EXPECT_EQ(Solver::CasualLossRate(easyGrid, 50, 7), 0.0f);

    // The columns need every slot but one; a casual tap on the free pirate costs the game.
    Level hard = Columns();
    hard.Boats.push_back(Pirate({4, 0}));
    BoardGrid hardGrid = Grid(hard);
    const float loss = Solver::CasualLossRate(hardGrid, 200, 7);
    EXPECT_GT(loss, 0.0f);
    EXPECT_EQ(loss, Solver::CasualLossRate(hardGrid, 200, 7));  // the same seed plays the same games
}

}  // namespace
}  // namespace ostrivo::levelgen
