#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"
#include "tools/levelgen/SharkPatrol.h"
#include "tools/levelgen/Solver.h"

namespace ostrivo::levelgen {

// What a level should hold. The same recipe always gives the same level.
struct LevelRecipe {
    std::uint64_t Seed = 1;
    float Difficulty = 0.0f;  // 0 for the first level, 1 for the hardest
    int Width = 3;            // tiles
    int Height = 4;
    int Pairs = 2;   // pairs of ordinary boats
    int Groups = 2;  // distinct (size, colour) pairs they are drawn from
    std::vector<BoatType> Sizes{BoatType::Small};
    int Fences = 0;  // fence chains
    int IceChains = 0;
    int Props = 0;
    int StayingPirates = 0;  // pirates no exit order has to tap
    int LeavingPirates = 0;  // pirates the built exit order taps
    int BombPairs = 0;       // bomb boats in pairs; more than 0 makes a step level
    bool TimeLimit = false;
    int BarPressure = 2;       // most icons the built exit order holds at once, 1 to 4
    int StepMargin = 4;        // moves granted over the solution's
    float TimeShare = 0.6f;    // share of the time budget the stored order needs (the budget keeps 10 s over it)
    int TargetBar = 1;         // icons the gentlest exit order must hold, aimed at among the candidates
    float TargetLoss = 0.0f;   // casual loss rate aimed at among the candidates
    int Candidates = 10;       // boards built; the one nearest both targets is kept
    std::vector<std::string> PropKinds;  // prop kinds tried in turn; empty: every kind
    int Sharks = 0;                      // patrols laid across lanes the stored order drives
};

struct GeneratedLevel {
    Level Map;
    Solution Proof;  // the solver's gentlest exit order, within the budgets; its seconds count the waits
    float CasualLoss = 0;
    std::vector<SharkPath> Sharks;
    std::vector<float> Times;  // with sharks: when each tap of the proof is made, after the board starts
};

// Builds boards backwards from an exit order: obstacles first, then the boats from the last to
// leave to the first, each one placed where its lane ahead or behind is clear of everything
// already placed, preferring spots that block other boats' lanes as the difficulty rises.
// Colours follow a bar plan that never holds more than `BarPressure` icons.
class Generator {
public:
    // When each tap of `taps` can be made so that every shark keeps clear: each tap once the
    // previous boat is in (the timing model), later while a shark is in the way. Null when a
    // tap finds no safe moment within a patrol cycle.
    static std::optional<std::vector<float>> Schedule(const Level& level, const std::vector<int>& taps,
                                                      const std::vector<SharkPath>& sharks);
    static std::optional<GeneratedLevel> Generate(const LevelRecipe& recipe, std::string* error = nullptr);
};

}  // namespace ostrivo::levelgen
