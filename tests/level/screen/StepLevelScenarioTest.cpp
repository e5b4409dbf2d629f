// Step-limited levels played through the real level scene: the boat of the last move always
// reaches the bar before the level is decided.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

struct StepCase {
    const char* map;
    const char* result;
    int lossReason;          // -1: none
    std::vector<int> bar;    // colour numbers left in the bar, left to right
    int boatsCredited;       // boats the level controller took in from the exit
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.map; }

class StepLevelScenario : public ::testing::TestWithParam<StepCase> {
protected:
    fs::path m_dir = fs::temp_directory_path() / ("ostrivo-step-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_dir); }
};

TEST_P(StepLevelScenario, TheLastMovesBoatReachesTheBarAndTheLevelIsDecided) {
    const StepCase& c = GetParam();
    fs::create_directories(m_dir);
    HeadlessOptions options;
    options.dataDir = m_dir;
    HeadlessRunner runner(options);
    LevelRunOptions level;
    level.level = 30;
    level.map = fs::path(OSTRIVO_LEVEL_TEST_DATA) / "BoatMaps" / c.map;
    level.autoplay = true;
    level.untilDecided = true;
    level.maxSeconds = 120;
    LevelRun run(runner, level);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    ASSERT_TRUE(run.Start(error)) << error;
    run.Run();
    const auto summary = run.Summary();
    EXPECT_EQ(summary["result"], c.result) << summary.dump();
    if (c.lossReason < 0) {
        EXPECT_TRUE(summary["lossReason"].is_null()) << summary.dump();
    } else {
        EXPECT_EQ(summary["lossReason"], c.lossReason) << summary.dump();
    }
    std::vector<int> bar;
    for (const auto& icon : summary["bar"]) bar.push_back(icon["color"].get<int>());
    EXPECT_EQ(bar, c.bar) << summary.dump();
    EXPECT_EQ(summary["removed"].size(), static_cast<std::size_t>(c.boatsCredited)) << summary.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Maps, StepLevelScenario,
    ::testing::Values(
        // Four moves: both small boats, then both bomb boats, the second on the very last move.
        StepCase{"StepWonOnLastMove.tmx", "win", -1, {}, 4},
        // One move, spent on a small boat while both bomb boats stay: it drives out, round the
        // channel and into the bar, and only then is the level lost for moves.
        StepCase{"StepLostOnTheWayOut.tmx", "lose", 1, {0}, 1}),
    [](const auto& info) {
        std::string name = info.param.map;
        return name.substr(0, name.size() - 4);
    });

}  // namespace
}  // namespace ostrivo
