// ostrivo-headless: the game without a window, on a virtual clock.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "app/ScenarioScript.h"
#include "app/StartupChecks.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/DataDir.h"

namespace {

// Runs the game or the engine demo from command line options, without a window. Control goes one
// way through main: parse, reject options that clash, prepare the data folder, read the profile,
// then either play one level through LevelRun or run a number of frames through the runner.
// Problems become a line on stderr and an exit code, while stdout gets the JSON summary at the
// end. The order matters, because the window size, the clock and the save check are settled before
// the runner is prepared.
constexpr const char* kName = "ostrivo-headless: ";

// Exit codes: 2 for what the command line or the install got wrong, 3 for a save that exists and
// cannot be read (nothing was changed).
constexpr int kBadInput = 2;
constexpr int kSaveUnreadable = 3;

// CLI11 takes an empty returned string as acceptance and any other text as the error message,
// which main then prints through Fail.
const CLI::Validator kPositiveSeconds(
    [](std::string& value) -> std::string {
        double seconds = 0;
        // The isfinite test is needed because NaN compares false with everything, so "seconds <=
        // 0" alone would let it through; it also stops infinity.
        if (!CLI::detail::lexical_cast(value, seconds) || !std::isfinite(seconds) || seconds <= 0) {
            return "must be a number of seconds above 0, not " + value;
        }
        return {};
    },
    "SECONDS");

const CLI::Validator kFrameCount(
    [](std::string& value) -> std::string {
        // Parsed into a wide signed type, so a negative or huge count is refused here before CLI11
        // converts it for options.frames. Both ends pass: 0 and 100000000.
        long long frames = -1;
        if (!CLI::detail::lexical_cast(value, frames) || frames < 0 || frames > 100'000'000) {
            return "must be a whole number of frames from 0 to 100000000, not " + value;
        }
        return {};
    },
    "FRAMES");

const CLI::Validator kLevelIndex(
    [](std::string& value) -> std::string {
        long long level = -1;
        // MaxLevel itself is refused, since indices count from 0; the message therefore names
        // MaxLevel - 1 as the last valid one.
        if (!CLI::detail::lexical_cast(value, level) || level < 0 || level >= ostrivo::UserDataModel::MaxLevel) {
            return "must be a level index from 0 to " + std::to_string(ostrivo::UserDataModel::MaxLevel - 1) +
                   ", not " + value;
        }
        return {};
    },
    "INDEX");

// Returns the code instead of exiting, so that main can write "return Fail(...)" and its locals
// are still destroyed.
int Fail(const std::string& line, int code = kBadInput) {
    std::cerr << kName << line << "\n";
    return code;
}

// The profile is read before anything else touches the data folder; false when it cannot be.
bool SaveReadable(const std::filesystem::path& dataDir) {
    // The folder has to be set before the profile loads, as the load below depends on it.
    ostrivo::SaveSetting::Configure(dataDir);
    ostrivo::ProfileManager& profile = *ostrivo::ProfileManager::Instance();
    // Loads only when no load has happened yet, so a profile that is already in memory is not read
    // again.
    if (profile.LastLoad() == ostrivo::ProfileManager::LoadOutcome::NotLoaded) profile.LoadUserData();
    if (!profile.IsSaveUnreadable()) {
        // A readable save can still come with a notice; it is printed and the run goes on.
        const std::string notice = profile.TakePlayerNotice();
        if (!notice.empty()) std::cerr << kName << notice << "\n";
        return true;
    }
    std::cerr << kName << profile.LoadProblem()
              << "; nothing was changed. Fix the file's permissions or the disk, or move the file away to start a new game.\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Ostrivo without a window"};
    ostrivo::HeadlessOptions options;
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "folder for the profile, preferences and logs");
    // capture_default_str copies the value the options struct holds at this moment into the help
    // text, so the defaults stay defined in one place.
    cli.add_option("--seed", options.seed, "random seed")->capture_default_str();
    cli.add_option("--frames", options.frames, "frames to run")->check(kFrameCount)->capture_default_str();
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the last frame");
    cli.add_flag("--demo", options.demo, "run the engine demo scene instead of the game");
    std::string window;
    cli.add_option("--window", window, "window size in pixels, WIDTHxHEIGHT (default 1080x1920)");
    std::string services;
    std::string clock;
    cli.add_option("--clock", clock, "the wall clock stands at this local date and time, ISO 8601 (2026-12-31T10:00:00)");
    cli.add_option("--services", services, "scenario file for the outside services' stand-ins");
    cli.add_option("--launched-from-notification", options.launchedFromNotification,
                   "start as if the notification with this id was tapped");
    cli.add_flag("--debug-mode", options.debugMode, "debug mode (builds with the debug tools only)");
    ostrivo::LevelRunOptions level;
    // Optional, because 0 is a valid level: the tests below ask whether the option was given, not
    // whether it is nonzero.
    std::optional<int> levelIndex;
    std::string map, script, trace;
    cli.add_option("--level", levelIndex, "play this level index directly (0 is the first level)")->check(kLevelIndex);
    cli.add_option("--map", map, "with --level: play this TMX map instead of the level's own");
    cli.add_option("--theme", level.theme, "with --level: boat or dino")->check(CLI::IsMember({"boat", "dino"}));
    cli.add_option("--script", script, "a scenario script (without --level: presses on the screens of the normal run)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", level.autoplay, "with --level: play the map's stored solution");
    cli.add_flag("--until-decided", level.untilDecided, "with --level: stop once the level is decided");
    cli.add_option("--max-seconds", level.maxSeconds, "with --level: game seconds at most")->check(kPositiveSeconds);
    cli.add_option("--trace", trace, "with --level: write every bus post as a JSON line");
    try {
        // Both help exceptions derive from ParseError, so their handlers must stay ahead of the
        // general one. Otherwise --help would end as an error with code 2 instead of printing the
        // help.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(std::string(e.what()) + " (see --help)");
    }
    if (levelIndex && options.demo) return Fail("--level and --demo do not go together");
    if (!levelIndex && (!map.empty() || level.autoplay || level.untilDecided || !trace.empty())) {
        return Fail("--map, --autoplay, --until-decided and --trace need --level");
    }
    if (!map.empty()) {
        if (auto problem = ostrivo::StartupChecks::MapFile(map)) return Fail(*problem);
    }
    if (!options.demo) {
        if (auto problem = ostrivo::StartupChecks::Resources()) return Fail(*problem);
    }
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The fourth conversion is there to catch trailing text: "540x960" fills three fields and
        // passes, "540x960p" fills four and "540x" only two, so both fail.
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0) {
            return Fail("--window must read WIDTHxHEIGHT, as 540x960");
        }
        engine::Screen::SetSize(w, h);
    }
    // Declared outside the if and before the runner, so a fixed clock lives until main returns and
    // is destroyed after the runner.
    std::optional<engine::FixedWallClock> fixedClock;
    if (!clock.empty()) {
        const std::optional<engine::DateTime> at = engine::DateTime::ParseIso8601(clock);
        if (!at) return Fail("--clock must be an ISO 8601 date and time, as 2026-12-31T10:00:00, not " + clock);
        fixedClock.emplace(*at);
    }
    // From here on the path that Prepare returns is used for the log, the runner and the profile,
    // not the text from the command line.
    auto dir = engine::DataDir::Prepare(dataDir);
    if (!dir) return Fail("cannot use the data folder '" + dataDir + "'");
    // Warnings and errors stay in the data folder, where a maintainer can read what happened.
    engine::Log::SetFile(*dir / "ostrivo.log");
    options.dataDir = *dir;
    options.servicesScenario = services;
    ostrivo::HeadlessRunner runner(options);
    // Checked before Prepare and Start, so an unreadable save stops the run with code 3 before the
    // game is set up. The demo skips the profile.
    if (!options.demo && !SaveReadable(*dir)) return kSaveUnreadable;
    std::string error;
    if (levelIndex) {
        level.level = *levelIndex;
        level.map = map;
        level.script = script;
        level.trace = trace;
        if (!runner.Prepare(&error)) return Fail(error);
        ostrivo::LevelRun run(runner, level);
        if (!run.Start(error)) return Fail(error);
        run.Run();
        if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) {
            std::cerr << kName << "could not write the screenshot " << options.screenshot << "\n";
        }
        // One JSON document on stdout. The process benchmark parses the whole output and reads its
        // "time" field, so other messages must keep going to stderr.
        std::cout << run.Summary().dump() << std::endl;
        return 0;
    }
    if (!runner.Prepare(&error)) return Fail(error);
    runner.Start();
    if (!script.empty()) {
        // Presses on the home screen and its dialogs, at game times from the start.
        std::ifstream in(script);
        std::stringstream text;
        text << in.rdbuf();
        ostrivo::ScenarioParse parsed = ostrivo::ParseScenario(text.str(), script);
        // The script is parsed after Start but before the first RunFrames, so a bad script ends
        // with code 2 and no requested frame run.
        if (!parsed.Ok()) return Fail(parsed.error);
        auto& player = runner.engine().Module<ostrivo::ScenarioPlayer>();
        player.Load(std::move(parsed.actions));
        // The last argument scales from a 1920 pixel high layout: a 540x960 window gives 960 /
        // 1920 = 0.5. It reads the size set by --window above.
        player.SetLocators({}, ostrivo::WidgetOnScreen, static_cast<float>(engine::Screen::height()) / 1920.0f);
    }
    runner.RunFrames(options.frames);
    // The summary is printed even when the screenshot fails; only the exit code, 1, tells the two
    // endings apart.
    if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) {
        std::cerr << kName << "could not write the screenshot " << options.screenshot << "\n";
        std::cout << runner.Summary().dump() << std::endl;
        return 1;
    }
    std::cout << runner.Summary().dump() << std::endl;
    return 0;
}
