#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"
#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/SolutionFile.h"
#include "tools/levelgen/Solver.h"

namespace ostrivo::levelgen {

// How hard one map plays, measured from the map and its stored exit order: what stands on the
// board, how close the stored order runs to the bar and the limits, and how often a careless
// player loses. `Score` folds it into one number, 0 for nothing at all and 1 for everything at the
// top of its range.
struct LevelDifficulty {
    int Width = 0;
    int Height = 0;
    int Boats = 0;  // every boat on the board: pirates and bomb boats included
    int Pirates = 0;
    int Bombs = 0;
    int FenceCells = 0;  // half-tile cells under posts and chain pieces
    int IceCells = 0;
    int Props = 0;
    std::set<std::string> PropKinds;
    int Sharks = 0;
    int SharkCrossings = 0;  // taps of the stored order whose lane crosses a shark's patrol
    int BarPeak = 0;         // most icons the stored order holds in the bar
    int SpareMoves = -1;     // step levels: moves left over by the stored order; -1 elsewhere
    float TimeShare = 0;     // time levels: the stored order's share of the time limit; 0 elsewhere
    float CasualLoss = 0;    // share of games a careless player loses
    float Score = 0;

    bool IsStep() const { return SpareMoves >= 0; }
    bool IsTimed() const { return TimeShare > 0; }

    // Null with `error` set when the stored order does not win on the grid model.
    static std::optional<LevelDifficulty> Measure(const Level& level, const SolutionRecord& stored, std::string& error);
    // How long the stored order takes in the timing model: its own taps' times when it has them.
    static float SecondsOf(const BoardGrid& grid, const SolutionRecord& stored, const Solution& played);
};

// The measures of a run of maps (a band of ten in the main list), averaged where that reads well.
struct BandDifficulty {
    int First = 0;  // 1-based level numbers
    int Last = 0;
    float Boats = 0;
    int MostBoats = 0;
    int Width = 0;  // the largest board, by area
    int Height = 0;
    float FenceCells = 0;
    float IceCells = 0;
    float Props = 0;
    int PropKinds = 0;
    float Pirates = 0;
    float Bombs = 0;
    int Sharks = 0;          // maps with a shark
    int SharkCrossings = 0;  // taps timed round a shark, all maps together
    float BarPeak = 0;
    int MostBar = 0;
    int StepLevels = 0;
    int FewestSpareMoves = -1;
    int TimeLevels = 0;
    float TimeShare = 0;  // average over the time levels
    float CasualLoss = 0;
    float Score = 0;

    static std::vector<BandDifficulty> Bands(const std::vector<LevelDifficulty>& levels, int bandSize = 10);
    // The README's table, one row a band.
    static std::string Table(const std::vector<BandDifficulty>& bands);
};

// A feature the main list must show somewhere, as the table and the tests see it.
struct LevelFeature {
    const char* Name;
    bool (*Has)(const LevelDifficulty&);
    static const std::vector<LevelFeature>& All();
};

}  // namespace ostrivo::levelgen
