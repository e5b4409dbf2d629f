// The level solver on the largest shipped map. Figures are reported, each as a multiple of
// replaying the stored exit order on the same board (the baseline, measured first).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/LevelReader.h"
#include "tools/levelgen/SolutionFile.h"
#include "tools/levelgen/Solver.h"

namespace {

using namespace ostrivo::levelgen;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A map with its parsed board and stored taps, which belong together. Empty boats mean that no map
// qualified, and Run tests for that before timing anything.
struct Largest {
    std::string path;
    Level level;
    std::vector<int> taps;
};

// The search runs once, on the first call, and every later call returns the same object. Run calls
// this before its clock starts, so reading the maps is not timed.
const Largest& LargestMap() {
    static const Largest largest = [] {
        const char* resources = std::getenv("OSTRIVO_RESOURCES");
        const fs::path folder = fs::path(resources ? resources : OSTRIVO_SOURCE_RESOURCES) / "BoatMaps";
        std::ifstream index(folder / "maps.json");
        std::ostringstream text;
        text << index.rdbuf();
        // With exceptions turned off, unreadable text gives a discarded value instead of a throw.
        // A missing index reads as empty text and ends the same way, as an empty result.
        const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        Largest best;
        if (json.is_discarded()) return best;
        for (const auto& [key, list] : json.items()) {
            for (const auto& entry : list) {
                const std::string path = (folder / entry.get<std::string>()).string();
                LevelReadResult read = LevelReader::FromFile(path);
                if (!read.Value) continue;
                // Boats outweigh area: 12 boats on 6 x 8 score 12048, ahead of 11 boats on 20 x 20
                // with 11400. Area mostly settles maps with equal boat counts.
                const std::size_t cells = read.Value->Boats.size() * 1000 + static_cast<std::size_t>(read.Value->Width * read.Value->Height);
                const std::size_t bestCells = best.level.Boats.size() * 1000 + static_cast<std::size_t>(best.level.Width * best.level.Height);
                // On a tie the earlier map stays. Testing this first also avoids reading solutions
                // for maps that cannot win.
                if (cells <= bestCells) continue;
                std::string error;
                std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor(path), error);
                // A map without a readable solution cannot become the largest, since the baseline
                // needs its taps.
                if (!stored) continue;
                best = {path, *read.Value, stored->Taps};
            }
        }
        return best;
    }();
    return largest;
}

// Called only from work passed to Run, so the check for an empty level has already passed when the
// grid is built.
const BoardGrid& Grid() {
    static const BoardGrid grid = *BoardGrid::Build(LargestMap().level);
    return grid;
}

// Nanoseconds per stored-order replay, set by the first benchmark (they run in order).
double g_baselineNs = 0;

template <typename Work>
void Run(benchmark::State& state, Work work, bool baseline = false) {
    if (LargestMap().level.Boats.empty()) {
        state.SkipWithError("no shipped maps found");
        return;
    }
    std::int64_t runs = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        work();
        ++runs;
    }
    // The floor of one run keeps the division defined when the loop never ran.
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(std::max<std::int64_t>(runs, 1));
    state.counters["boats"] = static_cast<double>(LargestMap().level.Boats.size());
    // Stored before the ratio is taken, so the replay itself reports 1. If the replay was filtered
    // out, the baseline stays 0 and x_replay is left out.
    if (baseline) g_baselineNs = ns;
    if (g_baselineNs > 0) state.counters["x_replay"] = ns / g_baselineNs;
    state.SetLabel(fs::path(LargestMap().path).parent_path().filename().string() + "/" + fs::path(LargestMap().path).filename().string());
}

void BM_ReplayStoredOrder(benchmark::State& state) {
    Run(state, [] { benchmark::DoNotOptimize(Solver::Replay(Grid(), LargestMap().taps)); }, true);
}
BENCHMARK(BM_ReplayStoredOrder);

void BM_Solve(benchmark::State& state) {
    std::size_t states = 0;
    Run(state, [&] {
        SolveResult result = Solver::Solve(Grid());
        // Kept outside the lambda so the count from the last solve can be reported after Run
        // returns.
        states = result.States;
        benchmark::DoNotOptimize(result);
    });
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_Solve)->Unit(benchmark::kMicrosecond);

void BM_SolveGentlest(benchmark::State& state) {
    std::size_t states = 0;
    Run(state, [&] {
        SolveResult result = Solver::SolveGentlest(Grid());
        states = result.States;
        benchmark::DoNotOptimize(result);
    });
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveGentlest)->Unit(benchmark::kMicrosecond);

void BM_BuildGridAndSolve(benchmark::State& state) {
    // Builds a new grid on every iteration, unlike BM_Solve, which reuses the shared one; the gap
    // between the two is the cost of building.
    Run(state, [] { benchmark::DoNotOptimize(Solver::Solve(*BoardGrid::Build(LargestMap().level))); });
}
BENCHMARK(BM_BuildGridAndSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
