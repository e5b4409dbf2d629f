// ostrivo: the desktop game in an SDL2 window, the mouse as touch.
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <optional>

#include "app/DemoScene.h"
#include "app/GameScenes.h"
#include "app/ServiceWiring.h"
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

int main(int argc, char** argv) {
    CLI::App cli{"Ostrivo"};
    std::string dataDir;
    bool demo = false;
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
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
#if defined(NDEBUG) && !defined(OSTRIVO_DEBUG_TOOLS)
    engine::Log::SetEnabled(false);  // errors still reach stderr
#endif
    auto dir = engine::DataDir::Prepare(dataDir);
    if (!dir) {
        std::cerr << "ostrivo: cannot use the data folder '" << dataDir << "'\n";
        return 2;
    }

    engine::Engine engine;
    engine::Random::InitState(seed);
    auto& window = engine.Module<engine::Window>();
    if (!window.Open()) {
        std::cerr << "ostrivo: cannot open a window (is there a display?)\n";
        return 1;
    }
    engine.Module<engine::Renderer>();
    engine.Module<engine::AudioModule>().Use(engine::MixerAudio::CreateDesktopDeferred(engine::SoundManifest::Load()));
    engine::UrlOpener::SetLaunching(true);

    if (demo) {
        engine.scenes().Register(0, "Demo", [] { ostrivo::BuildDemoScene(); });
    } else {
        std::string error;
        if (!ostrivo::WireGameServices(*dir, services, error, launchedFromNotification, debugMode)) {
            std::cerr << "ostrivo: " << error << "\n";
            return 2;
        }
        ostrivo::RegisterGameScenes(engine, ostrivo::GameContext{*dir, /*headless=*/false});
    }
    engine.scenes().LoadSceneNow(0);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested()) {
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Tick(dt);
    }
    engine.Shutdown();
    return 0;
}
