// Headless simulation speed of a whole level: the stored solution of a shipped map played through
// the real level code, reported as game seconds per CPU second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace {

void BM_WholeLevelByItsStoredSolution(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / ("ostrivo-level-bench-" + std::to_string(::getpid()));
    double gameSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ostrivo::HeadlessOptions options;
        options.dataDir = dir;
        ostrivo::HeadlessRunner runner(options);
        ostrivo::LevelRunOptions level;
        level.level = static_cast<int>(state.range(0));
        level.autoplay = true;
        level.untilDecided = true;
        ostrivo::LevelRun run(runner, level);
        std::string error;
        if (!runner.Prepare(&error) || !run.Start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        run.Run();
        gameSeconds += runner.engine().time().time;
    }
    std::filesystem::remove_all(dir);
    // Game seconds simulated per second of the benchmark's own time.
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevelByItsStoredSolution)->Arg(20)->Arg(58)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
