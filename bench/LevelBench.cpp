// Headless simulation speed of whole levels: stored solutions played through the real level code.
// Figures are multiples of real time (game seconds per wall second, 1 is the baseline a player
// sees) and frame times over the whole level: mean, p50, p99 and the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Log.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelReader.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/SolutionFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("ostrivo-level-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Frame times of whole runs, gathered over the benchmark's iterations: wall time (what a player
// waits, other programs' load included) and this thread's CPU time (the frame's own work).
struct FrameTimes {
    std::vector<double> wall, cpu, physics;
    double gameSeconds = 0;

    static double Sum(const std::vector<double>& v) {
        double total = 0;
        for (double s : v) total += s;
        return total;
    }
    static void Percentiles(benchmark::State& state, const std::string& name, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))]; };
        state.counters[name + "_mean_us"] = Sum(v) / static_cast<double>(v.size()) * 1e6;
        state.counters[name + "_p50_us"] = at(0.50) * 1e6;
        state.counters[name + "_p99_us"] = at(0.99) * 1e6;
        state.counters[name + "_worst_us"] = v.back() * 1e6;
    }
    void Report(benchmark::State& state) {
        if (wall.empty()) return;
        state.counters["frames"] = static_cast<double>(wall.size()) / static_cast<double>(state.iterations());
        Percentiles(state, "wall", wall);
        Percentiles(state, "cpu", cpu);
        if (!physics.empty()) Percentiles(state, "physics_step_cpu", physics);
        state.counters["x_real_time_wall"] = gameSeconds / Sum(wall);
        state.counters["x_real_time_cpu"] = gameSeconds / Sum(cpu);
    }
};

// Two modules around the level's physics world in the frame's module order time each of its
// steps: the first is added before the scene makes the world, the second after.
struct StepStart : engine::EngineModule {
    double* startedAt = nullptr;
    void OnPhysicsStep() override { *startedAt = ThreadCpuSeconds(); }
};
struct StepEnd : engine::EngineModule {
    double* startedAt = nullptr;
    std::vector<double>* steps = nullptr;
    void OnPhysicsStep() override { steps->push_back(ThreadCpuSeconds() - *startedAt); }
};

// Plays one level (its own map, or `map`) by its stored solution until decided; the frames are
// timed one by one, the start is not.
bool PlayTimed(benchmark::State& state, int level, const fs::path& map, FrameTimes& times) {
    ostrivo::ProfileManager::WriteSavesInBackground(true);  // as the programs write saves
    const fs::path dir = FreshDir("data");
    ostrivo::HeadlessOptions options;
    options.dataDir = dir;
    ostrivo::HeadlessRunner runner(options);
    ostrivo::LevelRunOptions run;
    run.level = level;
    run.map = map;
    run.autoplay = true;
    run.untilDecided = true;
    ostrivo::LevelRun play(runner, run);
    std::string error;
    if (!runner.Prepare(&error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    double stepStartedAt = 0;
    auto start = std::make_unique<StepStart>();
    start->startedAt = &stepStartedAt;
    runner.engine().AddModule(typeid(StepStart), std::move(start));
    if (!play.Start(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    auto end = std::make_unique<StepEnd>();
    end->startedAt = &stepStartedAt;
    end->steps = &times.physics;
    runner.engine().AddModule(typeid(StepEnd), std::move(end));
    const std::size_t stepsBefore = times.physics.size();
    const double startedAt = runner.engine().time().time;
    for (;;) {
        const double c0 = ThreadCpuSeconds();
        const auto t0 = Clock::now();
        const bool ran = play.Step();
        const auto t1 = Clock::now();
        const double c1 = ThreadCpuSeconds();
        if (!ran) break;
        times.wall.push_back(std::chrono::duration<double>(t1 - t0).count());
        times.cpu.push_back(c1 - c0);
    }
    times.gameSeconds += runner.engine().time().time - startedAt;
    if (times.physics.size() == stepsBefore) {
        state.SkipWithError("no physics step was timed");
        return false;
    }
    state.SetIterationTime(0);
    return true;
}

void RunTimed(benchmark::State& state, int level, const fs::path& map) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    FrameTimes times;
    for (auto _ : state) {
        const std::size_t before = times.wall.size();
        if (!PlayTimed(state, level, map, times)) break;
        double total = 0;
        for (std::size_t i = before; i < times.wall.size(); ++i) total += times.wall[i];
        state.SetIterationTime(total);
    }
    times.Report(state);
}

// The whole process's share as well: runner, profile and scene set-up, then the level.
void BM_WholeLevelByItsStoredSolution(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    double gameSeconds = 0;
    for (auto _ : state) {
        const fs::path dir = FreshDir("whole");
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
    // Game seconds simulated per second of the benchmark's own time.
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevelByItsStoredSolution)->Arg(20)->Arg(58)->Unit(benchmark::kMillisecond)->Iterations(3);

// The headless program as a whole new process, from its start to its exit, against the game
// seconds its summary reports.
double RunProgram(const std::vector<std::string>& args, std::string& out) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        [[maybe_unused]] FILE* err = std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>(OSTRIVO_HEADLESS_PROGRAM)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(OSTRIVO_HEADLESS_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_WholeLevelAsAProcess(benchmark::State& state) {
    double gameSeconds = 0, wall = 0;
    for (auto _ : state) {
        const fs::path dir = FreshDir("process");
        std::string out;
        const double seconds = RunProgram({"--data-dir", dir.string(), "--level", std::to_string(state.range(0)),
                                           "--autoplay", "--until-decided"}, out);
        const auto summary = nlohmann::json::parse(out, nullptr, false);
        if (seconds < 0 || !summary.is_object() || !summary.contains("time")) {
            state.SkipWithError("the headless program failed");
            return;
        }
        gameSeconds += summary["time"].get<double>();
        wall += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["x_real_time_wall"] = gameSeconds / wall;
}
BENCHMARK(BM_WholeLevelAsAProcess)->Arg(20)->Arg(58)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every shipped level of the main list, counted from its first frame.
void BM_ShippedLevelFromFirstFrame(benchmark::State& state) { RunTimed(state, static_cast<int>(state.range(0)), {}); }

struct Shipped {
    int count = 0;
    int largest = 0;  // the level index with the most boats
};

// Read while the benchmarks are registered, before the engine's resource root is known.
fs::path ResourceFolder() {
    const char* env = std::getenv("OSTRIVO_RESOURCES");
    return env && *env ? fs::path(env) : fs::path(OSTRIVO_SOURCE_RESOURCES);
}

const Shipped& ShippedLevels() {
    static const Shipped shipped = [] {
        Shipped out;
        const fs::path folder = ResourceFolder() / "BoatMaps";
        std::ifstream index(folder / "maps.json");
        std::ostringstream text;
        text << index.rdbuf();
        const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.contains("allMaps")) return out;
        std::size_t most = 0;
        for (const auto& entry : json["allMaps"]) {
            auto read = ostrivo::levelgen::LevelReader::FromFile((folder / entry.get<std::string>()).string());
            if (read.Value && read.Value->Boats.size() > most) {
                most = read.Value->Boats.size();
                out.largest = out.count;
            }
            ++out.count;
        }
        return out;
    }();
    return shipped;
}

void BM_LargestShippedBoard(benchmark::State& state) {
    state.SetLabel("level " + std::to_string(ShippedLevels().largest));
    RunTimed(state, ShippedLevels().largest, {});
}

// A 6 x 10 board of 40 boats with fences and props, made by the level generator with its proof.
const fs::path& FortyBoatMap() {
    static const fs::path map = []() -> fs::path {
        ostrivo::levelgen::LevelRecipe recipe;
        recipe.Seed = 40;
        recipe.Difficulty = 0.3f;
        recipe.Width = 6;
        recipe.Height = 10;
        recipe.Pairs = 20;
        recipe.Groups = 6;
        recipe.Sizes = {ostrivo::levelgen::BoatType::Small};
        recipe.Fences = 2;
        recipe.Props = 2;
        recipe.Candidates = 1;
        std::string error;
        auto level = ostrivo::levelgen::Generator::Generate(recipe, &error);
        if (!level) return {};
        const fs::path file = FreshDir("forty") / "Forty.tmx";
        std::ofstream(file) << ostrivo::levelgen::LevelWriter::ToTmx(level->Map);
        ostrivo::levelgen::SolutionRecord record;
        record.Taps = level->Proof.Taps;
        std::ofstream(ostrivo::levelgen::SolutionFile::PathFor(file.string())) << ostrivo::levelgen::SolutionFile::ToJson(record);
        return file;
    }();
    return map;
}

void BM_FortyBoatBoard(benchmark::State& state) {
    if (FortyBoatMap().empty()) {
        state.SkipWithError("the generator made no 40-boat board");
        return;
    }
    RunTimed(state, 0, FortyBoatMap());
}

}  // namespace

BENCHMARK(BM_LargestShippedBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FortyBoatBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShippedLevelFromFirstFrame)->DenseRange(0, std::max(0, ShippedLevels().count - 1))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
