// ostrivo-headless: the game without a window, on a virtual clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/HeadlessRunner.h"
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
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    auto dir = engine::DataDir::Prepare(dataDir);
    if (!dir) {
        std::cerr << "ostrivo-headless: cannot use the data folder '" << dataDir << "'\n";
        return 2;
    }
    options.dataDir = *dir;
    ostrivo::HeadlessRunner runner(options);
    runner.Boot();
    runner.RunFrames(options.frames);
    if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) {
        std::cerr << "ostrivo-headless: could not write the screenshot " << options.screenshot << "\n";
        std::cout << runner.Summary().dump() << std::endl;
        return 1;
    }
    std::cout << runner.Summary().dump() << std::endl;
    return 0;
}
