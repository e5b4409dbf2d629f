// Start-up to the first frame, each start in a fresh child process of its own (forked, so the
// libraries are loaded already; the headless program is also timed as a whole new process).
// Baselines from the same iteration: a bare SDL window with the same renderer presenting one
// cleared frame, and a trivial program started the same way as the headless one.
// Without a display the SDL video driver is the offscreen one.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameScenes.h"
#include "app/HeadlessRunner.h"
#include "app/ServiceWiring.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundManifest.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The process id keeps simultaneous runs apart. Deleting before creating means each start finds an
// empty directory, even though every iteration reuses the same name.
fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("ostrivo-startup-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs `start` in a child process and returns the seconds it reported (negative on failure).
template <class F>
double InChild(F start) {
    // The pipe carries one double from child to parent. Fork copies the whole address space, so
    // the callable and whatever it captured work in the child unchanged.
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Whatever this sets up, such as SDL or an engine, ends with the child, so the next start
        // begins from the parent's untouched state. Leaving through _exit skips the exit handlers
        // and stream buffers copied from the parent.
        const double seconds = start();
        [[maybe_unused]] const auto written = ::write(fds[1], &seconds, sizeof seconds);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so if the child dies before reporting, read sees
    // end of file instead of blocking. Any result other than a full double becomes -1.
    double seconds = -1;
    if (pid < 0 || ::read(fds[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds)) seconds = -1;
    ::close(fds[0]);
    // Collects the finished child so that no zombie is left behind.
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return seconds;
}

// Seconds from fork to exit of a whole program.
double Process(const std::string& program, const std::vector<std::string>& args) {
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // execv wants a null-terminated array of mutable pointers. They point into program and
        // args, which stay alive in the child until the exec replaces it.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Done after the fork, so only the child goes quiet and the benchmark's own output is
        // unaffected.
        if (!std::getenv("OSTRIVO_BENCH_VERBOSE")) {
            [[maybe_unused]] FILE* out = std::freopen("/dev/null", "w", stdout);
            [[maybe_unused]] FILE* err = std::freopen("/dev/null", "w", stderr);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A failed exec exits with 127 and so counts as a failure, as does death by a signal. The exit
    // code is examined only once WIFEXITED holds, because it has no meaning otherwise.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void UseOffscreenVideoWithoutDisplay() {
    // The final 0 keeps a driver that the user has already chosen. Set in the parent, the variable
    // is inherited by each forked child.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

double BareSdlWindow() {
    const auto t0 = Clock::now();
    // The early returns release nothing, because this runs in a child of InChild that exits
    // straight afterwards.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return -1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer can be created.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return -1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// What the desktop program does up to its first presented frame.
double DesktopGame(const fs::path& dir) {
    // Set before the clock starts, so it is not part of the measured start-up.
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto t0 = Clock::now();
    engine::Engine engine;
    auto& window = engine.Module<engine::Window>();
    if (!window.Open()) return -1;
    auto& renderer = engine.Module<engine::Renderer>();
    engine.Module<engine::AudioModule>().Use(engine::MixerAudio::CreateDesktopDeferred(engine::SoundManifest::Load()));
    std::string error;
    if (!ostrivo::WireGameServices(dir, {}, error)) return -1;
    ostrivo::RegisterGameScenes(engine, ostrivo::GameContext{dir, /*headless=*/false});
    // Loads the scene at once; the loop below then ticks until the renderer counts a presented
    // frame, which may take more than one tick.
    engine.scenes().LoadSceneNow(0);
    while (renderer.framesPresented() == 0) engine.Tick(1.0 / 60);
    // The elapsed time is worked out before the locals are destroyed, so engine teardown is not
    // included.
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double HeadlessGame(const fs::path& dir) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto t0 = Clock::now();
    ostrivo::HeadlessOptions options;
    options.dataDir = dir;
    // The clock is already running, so constructing the runner counts along with booting and the
    // first frame.
    ostrivo::HeadlessRunner runner(options);
    if (!runner.Boot()) return -1;
    runner.RunFrames(1);
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_DesktopFirstPresentedFrame(benchmark::State& state) {
    UseOffscreenVideoWithoutDisplay();
    double bare = 0, game = 0;
    for (auto _ : state) {
        const fs::path dir = FreshDir("desktop");
        // The bare window and the game start back to back in each iteration, so both meet similar
        // machine conditions.
        const double b = InChild(BareSdlWindow);
        const double g = InChild([&] { return DesktopGame(dir); });
        if (b < 0 || g < 0) {
            state.SkipWithError("a start failed");
            return;
        }
        bare += b;
        game += g;
        // Only the game's time becomes the reported time; the bare window shows up in the counters
        // alone.
        state.SetIterationTime(g);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_sdl_ms"] = bare / n * 1e3;
    state.counters["game_ms"] = game / n * 1e3;
    // Dividing totals gives the same ratio as dividing means, as the iteration count cancels: 1.2
    // s over 0.4 s is 3.
    state.counters["game_over_bare"] = game / bare;
}
BENCHMARK(BM_DesktopFirstPresentedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeadlessFirstFrame(benchmark::State& state) {
    double inProcess = 0, whole = 0, trivial = 0;
    for (auto _ : state) {
        const fs::path dir = FreshDir("headless");
        const double forked = InChild([&] { return HeadlessGame(dir); });
        // A second directory, so the separate program does not find files left by the forked
        // start.
        const fs::path fresh = FreshDir("process");
        const double program = Process(OSTRIVO_HEADLESS_PROGRAM, {"--data-dir", fresh.string(), "--frames", "1"});
        // Gives the cost of fork, exec and exit alone, which the program's figure also contains.
        const double baseline = Process("/bin/true", {});
        if (forked < 0 || program < 0 || baseline < 0) {
            state.SkipWithError("a start failed");
            return;
        }
        inProcess += forked;
        whole += program;
        trivial += baseline;
        // Reports the whole program from fork to exit. The forked figure stops at the first frame
        // and includes no exec, so it is kept as a counter.
        state.SetIterationTime(program);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["forked_to_first_frame_ms"] = inProcess / n * 1e3;
    state.counters["program_to_exit_ms"] = whole / n * 1e3;
    state.counters["trivial_program_ms"] = trivial / n * 1e3;
}
BENCHMARK(BM_HeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
