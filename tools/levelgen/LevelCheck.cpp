/*
 * Tests a level against the shipping rules and gathers readable problems instead of stopping at
 * the first broken rule. The first Run checks board size, boat counts, solvability and budgets,
 * and replays a stored order if it gets one. The second Run calls it with the record's taps, then
 * checks the sharks' cells and steps through the tap times with a mask of the boats still present.
 * Those timed checks need the winning replay that the first Run leaves in Stored.
 */
#include "tools/levelgen/LevelCheck.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/LevelDifficulty.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/SharkPatrol.h"

namespace ostrivo::levelgen {
namespace {

// Both limits need a margin on top of the solution: with a step margin of 2, ten taps need a limit
// of at least 12. A level without limits adds no problem here.
void CheckBudgets(const Level& level, const Solution& solution, const std::string& which, std::vector<std::string>& problems) {
    const int moves = static_cast<int>(solution.Taps.size());
    if (level.IsStepLevel() && level.StepLimit < moves + LevelRules::kMinStepMargin) {
        problems.push_back("the step limit " + std::to_string(level.StepLimit) + " is under the " + which + "'s " +
                           std::to_string(moves) + " moves plus " + std::to_string(LevelRules::kMinStepMargin));
    }
    if (level.IsTimeLevel() && static_cast<float>(level.TimeLimit) < solution.Seconds + LevelRules::kMinTimeMargin) {
        char text[160];
        std::snprintf(text, sizeof text, "the time limit %d s is under the %s's %.1f s plus %.0f s", level.TimeLimit,
                      which.c_str(), static_cast<double>(solution.Seconds), static_cast<double>(LevelRules::kMinTimeMargin));
        problems.push_back(text);
    }
}

}  // namespace

LevelCheckResult LevelCheck::Run(const Level& level, const std::vector<int>* storedTaps) {
    LevelCheckResult result;
    auto& problems = result.Problems;
    if (level.Width < LevelRules::kMinWidth || level.Width > LevelRules::kMaxWidth) {
        problems.push_back("the board is " + std::to_string(level.Width) + " tiles wide, not " + std::to_string(LevelRules::kMinWidth) + " to " + std::to_string(LevelRules::kMaxWidth));
    }
    // The small allowance absorbs float rounding at the boundary. At a ratio of 1.7 a board 5 wide
    // may be 8 high (limit 8.5) but not 9.
    if (static_cast<float>(level.Height) > LevelRules::kMaxAspect * static_cast<float>(level.Width) + 1e-4f) {
        problems.push_back("the board is " + std::to_string(level.Height) + " tiles high, over 1.7 times its width");
    }
    // Keyed by type and colour, so two boats of one colour but different sizes count as two odd
    // groups.
    std::map<std::pair<int, int>, int> counts;
    int nonPirates = 0;
    bool bombs = false;
    for (const LevelBoat& boat : level.Boats) {
        // Pirates need no partner, so they stay out of the pair counts and of nonPirates.
        if (boat.Pirate) continue;
        ++nonPirates;
        bombs = bombs || boat.Type == BoatType::BoomBoat;
        ++counts[{static_cast<int>(boat.Type), boat.Colour}];
    }
    for (const auto& [key, count] : counts) {
        if (count % 2 != 0) {
            std::string text = "an odd number of ";
            if (key.first == static_cast<int>(BoatType::BoomBoat)) {
                text += "bomb boats";
            } else {
                text += '\'';
                text += BoatLayerName({static_cast<BoatType>(key.first), key.second});
                text += '\'';
            }
            problems.push_back(text + " (" + std::to_string(count) + ")");
        }
    }
    if (nonPirates < 2) problems.push_back("no pair of boats that are not pirates");
    if (level.IsStepLevel() && !bombs) problems.push_back("a step limit without bomb boats");

    std::string error;
    std::optional<BoardGrid> grid = BoardGrid::Build(level, &error);
    // Solving and replaying need the grid, so a failed build ends the checks here, with Stored
    // left empty.
    if (!grid) {
        problems.push_back(error);
        return result;
    }
    // A stored order is what plays; the proof then only has to show the level can be won.
    result.Proof = storedTaps ? Solver::Solve(*grid) : Solver::SolveGentlest(*grid);
    if (!result.Proof.Solved) {
        problems.push_back("the solver finds no win: " + result.Proof.Reason);
    } else if (!storedTaps) {
        // The search ignores the clock; without a stored order the solver's must fit the budgets.
        CheckBudgets(level, result.Proof.Best, "solver's exit order", problems);
    }
    if (storedTaps) {
        result.Stored = Solver::Replay(*grid, *storedTaps);
        if (!result.Stored->Won) {
            problems.push_back("the stored exit order fails: " + result.Stored->Error);
        } else {
            CheckBudgets(level, result.Stored->Played, "stored exit order", problems);
        }
    }
    return result;
}

LevelCheckResult LevelCheck::Run(const Level& level, const SolutionRecord& stored) {
    LevelCheckResult result = Run(level, &stored.Taps);
    auto& problems = result.Problems;
    const std::vector<std::uint8_t> obstacles = level.ObstacleCells();
    std::vector<std::uint8_t> boats(obstacles.size(), 0);
    // Relies on each footprint lying on the board, as ReadOrigin demands of the levels it reads.
    for (const LevelBoat& b : level.Boats) {
        for (int y = 0; y < b.CellsY(); ++y) {
            for (int x = 0; x < b.CellsX(); ++x) boats[static_cast<std::size_t>((b.Origin.Y + y) * level.CellsX() + b.Origin.X + x)] = 1;
        }
    }
    for (std::size_t s = 0; s < stored.Sharks.size(); ++s) {
        for (const Cell c : SharkPatrol(stored.Sharks[s]).Cells()) {
            const std::string where = "shark " + std::to_string(s + 1) + " at cell " + std::to_string(c.X) + "," + std::to_string(c.Y);
            // This test has to come before the index below is formed. The break after a problem
            // limits the report to one per shark.
            if (c.X < 0 || c.Y < 0 || c.X >= level.CellsX() || c.Y >= level.CellsY()) {
                problems.push_back(where + " swims off the board");
                break;
            }
            const std::size_t i = static_cast<std::size_t>(c.Y * level.CellsX() + c.X);
            if (obstacles[i] || boats[i]) {
                problems.push_back(where + " swims into " + (obstacles[i] ? "an obstacle" : "a waiting boat"));
                break;
            }
        }
    }
    if (!result.Stored || !result.Stored->Won) return result;
    if (!stored.Sharks.empty() && stored.Times.size() != stored.Taps.size()) {
        problems.push_back("a level with sharks needs a time for every tap");
        return result;
    }
    if (stored.Times.empty()) return result;
    // Stored is set only after the first Run has built a grid from this same level, so the result
    // is used without a test.
    std::optional<BoardGrid> grid = BoardGrid::Build(level);
    const std::vector<SharkPatrol> patrols(stored.Sharks.begin(), stored.Sharks.end());
    // Bit i stands for level.Boats[i], whose order number is i + 1; the bit is cleared once the
    // boat has left.
    std::uint64_t present = grid->AllBoats();
    float ready = 0;
    for (std::size_t k = 0; k < stored.Taps.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(stored.Taps[k] - 1);
        // The way out depends on the boats still waiting, so it is asked for before this boat's
        // own bit is cleared.
        const int way = grid->LeaveWay(i, present);
        const std::string tap = "tap " + std::to_string(k + 1) + " (boat " + std::to_string(stored.Taps[k]) + ")";
        // A tap at 2.0 s with a 1.5 s drive makes ready 3.5; the next tap passes at 3.4995 but not
        // at 3.4.
        if (stored.Times[k] + 1e-3f < ready) {
            problems.push_back(tap + " comes before the previous boat is in");
            break;
        }
        bool safe = true;
        for (const SharkPatrol& p : patrols) safe = safe && p.Safe(level.Boats[i], way, level.CellsX(), level.CellsY(), stored.Times[k]);
        if (!safe) {
            problems.push_back(tap + " meets a shark");
            break;
        }
        present &= ~(std::uint64_t{1} << i);
        ready = stored.Times[k] + (way > 0 ? grid->Boats()[i].AheadSeconds : grid->Boats()[i].BehindSeconds);
    }
    // The first Run compared the limit with the replay's own duration; this one starts from the
    // last tap's stored time and so includes waiting. It also runs after a break above.
    const float seconds = LevelDifficulty::SecondsOf(*grid, stored, result.Stored->Played);
    if (level.IsTimeLevel() && static_cast<float>(level.TimeLimit) < seconds + LevelRules::kMinTimeMargin) {
        char text[160];
        std::snprintf(text, sizeof text, "the time limit %d s is under the timed taps' %.1f s plus %.0f s", level.TimeLimit,
                      static_cast<double>(seconds), static_cast<double>(LevelRules::kMinTimeMargin));
        problems.push_back(text);
    }
    return result;
}

}  // namespace ostrivo::levelgen
