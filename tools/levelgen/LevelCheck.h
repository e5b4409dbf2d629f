#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"
#include "tools/levelgen/SolutionFile.h"
#include "tools/levelgen/Solver.h"

namespace ostrivo::levelgen {

struct LevelCheckResult {
    std::vector<std::string> Problems;  // empty when the level keeps every rule
    SolveResult Proof;                  // the solver's own exit order; the gentlest on the bar when nothing is stored
    std::optional<ReplayResult> Stored; // the stored taps played back, when given

    bool Ok() const { return Problems.empty(); }
};

// The rules every shipped level keeps: board 3 to 5 tiles wide and at most 1.7 times as high;
// an even number of boats of every (size, colour) pair and at least one pair that is not
// pirates; a winning exit order (the solver must find one); and, for the stored exit order, a
// step budget of at least its moves plus 2 and a time budget of at least its duration plus 10 s.
class LevelCheck {
public:
    static LevelCheckResult Run(const Level& level, const std::vector<int>* storedTaps);
    // The same for a stored solution, with its sharks and tap times: every patrol on open water
    // inside the board, off every boat's place and every obstacle; with sharks, a time for every
    // tap, each at least the previous boat's drive after the one before and clear of every shark;
    // the time budget counting the waits.
    static LevelCheckResult Run(const Level& level, const SolutionRecord& stored);
};

}  // namespace ostrivo::levelgen
