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
    std::cout << runner.Summary().dump() << std::endl;
    return 0;
}
