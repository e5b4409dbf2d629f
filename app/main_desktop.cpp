// ostrivo: the desktop game in an SDL2 window, the mouse as touch.
#include <CLI/CLI.hpp>

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <optional>

#include "app/DemoScene.h"
#include "app/GameScenes.h"
#include "app/ServiceWiring.h"
#include "app/StartupChecks.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundManifest.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/DataDir.h"

namespace {

// A player who started the game from a menu sees no terminal: what stops it is said in a window too.
int Fail(const std::string& line, int code, SDL_Window* parent = nullptr) {
    std::cerr << "ostrivo: " << line << "\n";
    // SDL allows this call before SDL_Init, which is why it also works for the checks that run
    // before a window exists; parent is null then.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ostrivo", line.c_str(), parent);
    return code;
}

}  // namespace

// The exit code tells what stopped the program: 0 for a normal end or --help, 1 when no window
// opens, 2 for bad options, resources, data folder or services scenario, 3 for a save that cannot
// be read.
int main(int argc, char** argv) {
    CLI::App cli{"Ostrivo"};
    std::string dataDir;
    bool demo = false;
    // The clock's tick count, cut to its low 32 bits, makes runs differ; --seed overwrites it when
    // a run has to be repeated.
    std::uint32_t seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    cli.add_option("--data-dir", dataDir, "folder for the profile and preferences");
    cli.add_flag("--demo", demo, "show the engine demo scene instead of the game");
    cli.add_option("--seed", seed, "random seed");
    std::string services;
    cli.add_option("--services", services, "scenario file for the outside services' stand-ins");
    std::optional<int> launchedFromNotification;
    cli.add_option("--launched-from-notification", launchedFromNotification,
                   "start as if the notification with this id was tapped");
    bool debugMode = false;
    cli.add_flag("--debug-mode", debugMode, "debug mode (builds with the debug tools only)");
    try {
        // CallForHelp derives from ParseError, so its handler must stand first; otherwise --help
        // would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ostrivo: " << e.what() << " (see --help)\n";
        return 2;
    }
#if defined(NDEBUG) && !defined(OSTRIVO_DEBUG_TOOLS)
    engine::Log::SetMinLevel(engine::LogLevel::Warning);  // what happened to the player's files stays
#endif
    if (!demo) {
        if (auto problem = ostrivo::StartupChecks::Resources()) return Fail(*problem, 2);
    }
    auto dir = engine::DataDir::Prepare(dataDir);
    if (!dir) return Fail("cannot use the data folder '" + dataDir + "'", 2);
    engine::Log::SetFile(*dir / "ostrivo.log");

    engine::Engine engine;
    // Seeded before any scene is built, so the random draws made while scenes load follow the seed
    // too.
    engine::Random::InitState(seed);
    auto& window = engine.Module<engine::Window>();
    if (!window.Open()) {
        // Written to stderr only: a message box would need the same display that could not be
        // reached.
        std::cerr << "ostrivo: cannot open a window (is there a display?)\n";
        return 1;
    }
    engine.Module<engine::Renderer>();
    engine.Module<engine::AudioModule>().Use(engine::MixerAudio::CreateDesktopDeferred(engine::SoundManifest::Load()));
    engine::UrlOpener::SetLaunching(true);

    if (demo) {
        engine.scenes().Register(0, "Demo", [] { ostrivo::BuildDemoScene(); });
    } else {
        // The save is read before anything else touches the data folder.
        ostrivo::SaveSetting::Configure(*dir);
        // No frame waits on the disk; pause and quit wait for what is still being written.
        ostrivo::ProfileManager::WriteSavesInBackground(true);
        ostrivo::ProfileManager& profile = *ostrivo::ProfileManager::Instance();
        profile.LoadUserData();
        // Leaves before the services are wired and the scenes registered, so the game does not
        // start on top of a save it could not read.
        if (profile.IsSaveUnreadable()) {
            return Fail(profile.LoadProblem() + ".\n\nNothing was changed. Fix the file's permissions or the disk, or move "
                        "the file away to start a new game.", 3, window.sdlWindow());
        }
        const std::string notice = profile.TakePlayerNotice();
        if (!notice.empty()) {
            // The box blocks until the player closes it, so the first scene loads only after that.
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Ostrivo", notice.c_str(), window.sdlWindow());
        }
        std::string error;
        if (!ostrivo::WireGameServices(*dir, services, error, launchedFromNotification, debugMode)) {
            std::cerr << "ostrivo: " << error << "\n";
            return 2;
        }
        ostrivo::RegisterGameScenes(engine, ostrivo::GameContext{*dir, /*headless=*/false});
    }
    // Index 0 is the scene started in both modes, so whichever branch ran above must have
    // registered it.
    engine.scenes().LoadSceneNow(0);

    using Clock = std::chrono::steady_clock;
    // Taken after the scene has loaded, so the first step does not include the loading time.
    auto last = Clock::now();
    while (!engine.quitRequested()) {
        const auto now = Clock::now();
        // Real seconds since the previous pass, 0.016 for 16 ms. There is no upper limit here:
        // after a stall of 2 s, Tick receives 2.0.
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Tick(dt);
    }
    engine.Shutdown();
    return 0;
}
