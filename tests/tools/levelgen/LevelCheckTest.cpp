/*
 * Feeds LevelCheck levels that are sound except for one deliberate change and looks for the
 * message that names it. Two hand-built boards serve as the starting point, one calm and one with
 * a shark lane, and each case gets a fresh copy before its change is applied. Boats are numbered
 * by AssignOrderNumbers, and the stored exit orders refer to those numbers, so the numbering has
 * to be done before the taps are collected.
 */
#include "tools/levelgen/LevelCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/levelgen/Generator.h"

namespace ostrivo::levelgen {
namespace {

LevelBoat Boat(BoatType type, int colour, Cell origin, bool pirate = false) {
    LevelBoat b;
    b.Type = type;
    b.Colour = colour;
    b.Origin = origin;
    b.Pirate = pirate;
    return b;
}

// Four free boats on a 4 x 5 board: two pairs of small boats, all at the edges.
Level Fair() {
    // Origins count half-tile cells, so this board is 8 x 10 cells. A small boat covers 2 x 2 of
    // them, which puts the one at {6, 8} exactly in the far corner.
    Level level;
    level.Width = 4;
    level.Height = 5;
    level.Boats = {Boat(BoatType::Small, 0, {0, 0}), Boat(BoatType::Small, 0, {6, 0}), Boat(BoatType::Small, 7, {0, 8}),
                   Boat(BoatType::Small, 7, {6, 8})};
    AssignOrderNumbers(level);
    return level;
}

TEST(LevelCheck, NamesEveryBrokenRule) {
    struct Case {
        const char* label;
        std::function<void(Level&)> change;
        const char* problem;  // empty: the level keeps every rule
    };
    // A change may break more than one rule: making boat 3 a colour 8 boat leaves a single boat of
    // colour 7 and one of colour 8. The case only asks that its own message is among the problems.
    const Case cases[] = {
        {"fair", [](Level&) {}, ""},
        {"too wide", [](Level& l) { l.Width = 7; }, "the board is 7 tiles wide, not 3 to 6"},
        {"too narrow", [](Level& l) { l.Width = 2, l.Height = 3; }, "the board is 2 tiles wide, not 3 to 6"},
        {"too tall", [](Level& l) { l.Width = 3, l.Height = 6; }, "the board is 6 tiles high, over 1.7 times its width"},
        {"odd colour", [](Level& l) { l.Boats[3].Colour = 8; }, "an odd number of 'Boat1_2Pink' (1)"},
        {"odd bombs", [](Level& l) { l.Boats[3] = Boat(BoatType::BoomBoat, 0, {6, 7}); }, "an odd number of bomb boats (1)"},
        {"only pirates", [](Level& l) {
             l.Boats = {Boat(BoatType::Medium, -1, {0, 0}, true), Boat(BoatType::Medium, -1, {6, 0}, true)};
         }, "no pair of boats that are not pirates"},
        {"steps without bombs", [](Level& l) { l.StepLimit = 10; }, "a step limit without bomb boats"},
        {"tight steps", [](Level& l) {
             // Bomb boats are three cells long, so their origin moves from row 8 to row 7 to stay
             // within the ten rows. Replacing both boats of colour 7 keeps every count even, and
             // four moves plus 2 make 6, just over the limit of 5.
             l.Boats[2] = Boat(BoatType::BoomBoat, 0, {0, 7});
             l.Boats[3] = Boat(BoatType::BoomBoat, 0, {6, 7});
             l.StepLimit = 5;
         }, "the step limit 5 is under the stored exit order's 4 moves plus 2"},
        {"tight time", [](Level& l) { l.TimeLimit = 25; }, "the time limit 25 s is under the stored exit order's"},
        {"unwinnable", [](Level& l) {
             l.Boats.push_back(Boat(BoatType::Small, 1, {2, 4}));
             l.Boats.push_back(Boat(BoatType::Small, 1, {4, 4}));
             // Ice closes columns 2 to 5 in the top and bottom rows. The two added boats fill
             // those columns in the middle of the board, so neither can leave upwards or
             // downwards.
             l.Ice = {{1, {{2, 0}, {5, 0}}}, {2, {{2, 9}, {5, 9}}}};
         }, "the solver finds no win: no exit order wins"},
    };
    for (const Case& c : cases) {
        Level level = Fair();
        c.change(level);
        // Repeated after the change, since a case may add or replace boats that have no number
        // yet.
        AssignOrderNumbers(level);
        std::vector<int> taps;
        // Taps the boats in list order, each once, which is a winning order on the unchanged
        // board.
        for (const LevelBoat& b : level.Boats) taps.push_back(b.Order);
        LevelCheckResult result = LevelCheck::Run(level, &taps);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(result.Ok()) << c.label << ": " << (result.Problems.empty() ? "" : result.Problems[0]);
            continue;
        }
        bool found = false;
        // Searches for a part of the message, because some continue with figures that the case
        // leaves open, such as the seconds needed.
        for (const std::string& p : result.Problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.label << ": " << (result.Problems.empty() ? "no problem" : result.Problems[0]);
    }
}

TEST(LevelCheck, ReportsAStoredOrderThatLoses) {
    Level level = Fair();
    // Boat 4 is never tapped, so the message counts one boat left.
    const std::vector<int> taps{1, 3, 2};  // leaves a pair behind
    LevelCheckResult result = LevelCheck::Run(level, &taps);
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_EQ(result.Problems[0], "the stored exit order fails: 1 boat is still on the board");
    // The solver still finds a win of its own: the level is fine and only the stored order fails.
    EXPECT_TRUE(result.Proof.Solved);
}

// Two small boats in one column, both leaving upwards through row 5, where a shark patrols the
// whole width; two more far down in the corners.
Level SharkWater() {
    // The board is 8 x 12 cells. The first boat covers rows 6 and 7 in columns 3 and 4, the second
    // rows 8 and 9 right behind it, so the first must leave before the second can go up.
    Level level;
    level.Width = 4;
    level.Height = 6;
    level.Boats = {Boat(BoatType::Small, 0, {3, 6}), Boat(BoatType::Small, 0, {3, 8}), Boat(BoatType::Small, 7, {0, 10}),
                   Boat(BoatType::Small, 7, {6, 10})};
    AssignOrderNumbers(level);
    return level;
}

TEST(LevelCheck, StoredSharksAndTapTimes) {
    const SharkPath across{{{0, 5}, {7, 5}}};
    const std::vector<int> taps{1, 2, 3, 4};
    // Computed once on the board without the fence; the cases below start from this schedule and
    // spoil one thing each.
    const std::optional<std::vector<float>> schedule = Generator::Schedule(SharkWater(), taps, {across});
    ASSERT_TRUE(schedule);
    struct Case {
        const char* label;
        std::function<void(SolutionRecord&)> change;
        const char* problem;  // empty: every rule kept
    };
    const Case cases[] = {
        {"the schedule", [](SolutionRecord&) {}, ""},
        {"no sharks, no times", [](SolutionRecord& r) { r.Sharks.clear(), r.Times.clear(); }, ""},
        {"sharks without times", [](SolutionRecord& r) { r.Times.clear(); }, "a level with sharks needs a time for every tap"},
        {"over a waiting boat", [](SolutionRecord& r) { r.Sharks = {{{{0, 7}, {7, 7}}}}; }, "shark 1 at cell 3,7 swims into a waiting boat"},
        {"off the board", [](SolutionRecord& r) { r.Sharks = {{{{0, 5}, {9, 5}}}}; }, "shark 1 at cell 8,5 swims off the board"},
        {"into a fence", [](SolutionRecord& r) { r.Sharks = {{{{0, 2}, {7, 2}}}}; }, "shark 1 at cell 5,2 swims into an obstacle"},
        {"a tap into the shark", [](SolutionRecord& r) { r.Times[0] = 6.0f; }, "tap 1 (boat 1) meets a shark"},
        {"a tap too soon", [](SolutionRecord& r) { r.Times[1] = r.Times[0] + 0.5f; }, "tap 2 (boat 2) comes before the previous boat is in"},
    };
    for (const Case& c : cases) {
        Level level = SharkWater();
        // The fence stands in column 5, beside the lane of the boats in columns 3 and 4, and clear
        // of the shark in row 5. It is there for the case that moves the shark to row 2, where it
        // meets the post at 5,2.
        level.Fences = {{1, {{5, 2}, {5, 3}}}};
        SolutionRecord record;
        record.Taps = taps;
        record.Sharks = {across};
        // Copied anew for each case, since some changes overwrite or clear the times.
        record.Times = *schedule;
        c.change(record);
        LevelCheckResult result = LevelCheck::Run(level, record);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(result.Ok()) << c.label << ": " << (result.Problems.empty() ? "" : result.Problems[0]);
            continue;
        }
        bool found = false;
        for (const std::string& p : result.Problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.label << ": " << (result.Problems.empty() ? "no problem" : result.Problems[0]);
    }
}

}  // namespace
}  // namespace ostrivo::levelgen
