#include "tools/levelgen/LevelCheck.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/LevelRules.h"

namespace ostrivo::levelgen {
namespace {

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
        problems.push_back("the board is " + std::to_string(level.Width) + " tiles wide, not 3 to 5");
    }
    if (static_cast<float>(level.Height) > LevelRules::kMaxAspect * static_cast<float>(level.Width) + 1e-4f) {
        problems.push_back("the board is " + std::to_string(level.Height) + " tiles high, over 1.7 times its width");
    }
    std::map<std::pair<int, int>, int> counts;
    int nonPirates = 0;
    bool bombs = false;
    for (const LevelBoat& boat : level.Boats) {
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
    if (!grid) {
        problems.push_back(error);
        return result;
    }
    result.Proof = Solver::SolveGentlest(*grid);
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

}  // namespace ostrivo::levelgen
