// ostrivo-headless: the game without a window, on a virtual clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <optional>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "engine/runtime/Screen.h"
#include "engine/storage/DataDir.h"

int main(int argc, char** argv) {
    CLI::App cli{"Ostrivo without a window"};
    ostrivo::HeadlessOptions options;
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "folder for the profile, preferences and logs");
    cli.add_option("--seed", options.seed, "random seed")->capture_default_str();
    cli.add_option("--frames", options.frames, "frames to run")->check(CLI::NonNegativeNumber)->capture_default_str();
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the last frame");
    cli.add_flag("--demo", options.demo, "run the engine demo scene instead of the game");
    std::string window;
    cli.add_option("--window", window, "window size in pixels, WIDTHxHEIGHT (default 1080x1920)");
    std::string services;
    cli.add_option("--services", services, "scenario file for the outside services' stand-ins");
    cli.add_option("--launched-from-notification", options.launchedFromNotification,
                   "start as if the notification with this id was tapped");
    cli.add_flag("--debug-mode", options.debugMode, "debug mode (builds with the debug tools only)");
    ostrivo::LevelRunOptions level;
    std::optional<int> levelIndex;
    std::string map, script, trace;
    cli.add_option("--level", levelIndex, "play this level index directly (0 is the first level)")->check(CLI::NonNegativeNumber);
    cli.add_option("--map", map, "with --level: play this TMX map instead of the level's own")->check(CLI::ExistingFile);
    cli.add_option("--theme", level.theme, "with --level: boat or dino")->check(CLI::IsMember({"boat", "dino"}));
    cli.add_option("--script", script, "with --level: a scenario script")->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", level.autoplay, "with --level: play the map's stored solution");
    cli.add_flag("--until-decided", level.untilDecided, "with --level: stop once the level is decided");
    cli.add_option("--max-seconds", level.maxSeconds, "with --level: game seconds at most")->check(CLI::PositiveNumber);
    cli.add_option("--trace", trace, "with --level: write every bus post as a JSON line");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0) {
            std::cerr << "ostrivo-headless: --window must read WIDTHxHEIGHT, as 540x960\n";
            return 2;
        }
        engine::Screen::SetSize(w, h);
    }
    auto dir = engine::DataDir::Prepare(dataDir);
    if (!dir) {
        std::cerr << "ostrivo-headless: cannot use the data folder '" << dataDir << "'\n";
        return 2;
    }
    options.dataDir = *dir;
    options.servicesScenario = services;
    ostrivo::HeadlessRunner runner(options);
    std::string error;
    if (levelIndex) {
        if (options.demo) {
            std::cerr << "ostrivo-headless: --level and --demo do not go together\n";
            return 2;
        }
        level.level = *levelIndex;
        level.map = map;
        level.script = script;
        level.trace = trace;
        ostrivo::LevelRun run(runner, level);
        if (!runner.Prepare(&error) || !run.Start(error)) {
            std::cerr << "ostrivo-headless: " << error << "\n";
            return 2;
        }
        run.Run();
        if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) {
            std::cerr << "ostrivo-headless: could not write the screenshot " << options.screenshot << "\n";
        }
        std::cout << run.Summary().dump() << std::endl;
        return 0;
    }
    if (!map.empty() || !script.empty() || level.autoplay || level.untilDecided || !trace.empty()) {
        std::cerr << "ostrivo-headless: --map, --script, --autoplay, --until-decided and --trace need --level\n";
        return 2;
    }
    if (!runner.Boot(&error)) {
        std::cerr << "ostrivo-headless: " << error << "\n";
        return 2;
    }
    runner.RunFrames(options.frames);
    if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) {
        std::cerr << "ostrivo-headless: could not write the screenshot " << options.screenshot << "\n";
        std::cout << runner.Summary().dump() << std::endl;
        return 1;
    }
    std::cout << runner.Summary().dump() << std::endl;
    return 0;
}
