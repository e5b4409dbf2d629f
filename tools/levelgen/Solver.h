#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/BoardGrid.h"

namespace ostrivo::levelgen {

// An exit order, as the order numbers of the boats tapped one after another.
struct Solution {
    std::vector<int> Taps;
    float Seconds = 0;  // LevelRules timing, the bar's settling included
    int MaxBar = 0;     // most icons the bar held at once (unpaired plus pirates)
    int MovesToLastBomb = 0;
};

struct SolveResult {
    bool Solved = false;
    Solution Best;
    std::size_t States = 0;  // board states searched
    std::string Reason;      // why there is no solution
};

struct ReplayResult {
    bool Won = false;
    Solution Played;
    std::string Error;  // the first rule the taps break
};

// Searches exit orders on the grid model: a boat leaves when its lane ahead or behind is clear
// to the edge; its icon merges with a twin in the bar at once, else takes a slot, and five held
// icons lose; pirates never pair and hold their slot for good; on a step level the bomb boats must
// be out before the moves run out. The level is won when every boat but the pirates has left.
class Solver {
public:
    // Fewest pirates tapped first; among those the first order found (merges tried first).
    // `barLimit` is the most icons the bar may hold; the game's bar allows 4.
    static SolveResult Solve(const BoardGrid& grid, std::size_t maxStates = 4'000'000, int barLimit = 4);

    // The gentlest order: the least bar limit under which the level can still be won, as far as a
    // bounded search of each gentler limit can tell.
    static SolveResult SolveGentlest(const BoardGrid& grid, std::size_t maxStates = 4'000'000);

    // Plays `taps` and checks every rule, the time limit against the timing model included.
    static ReplayResult Replay(const BoardGrid& grid, const std::vector<int>& taps);

    // Share of lost games for a casual player who taps a random free boat, taking a twin of an
    // icon in the bar when one is free: the generator's measure of difficulty. With `hazards`
    // (per boat, ahead and behind), a tap that way meets a shark with that chance: the careless
    // player taps whenever.
    static float CasualLossRate(const BoardGrid& grid, int games, std::uint64_t seed,
                                const std::vector<std::array<float, 2>>* hazards = nullptr);
};

}  // namespace ostrivo::levelgen
