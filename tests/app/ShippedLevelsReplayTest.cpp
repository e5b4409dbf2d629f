// Every shipped map's stored solution, replayed through the real level code, must win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

struct ShippedMap {
    std::string path;  // relative to BoatMaps
    int level;         // the level index it plays as
};

void PrintTo(const ShippedMap& map, std::ostream* os) { *os << map.path; }

std::vector<ShippedMap> ShippedMaps() {
    std::vector<ShippedMap> maps;
    std::ifstream in(engine::Resources::Root() / "BoatMaps" / "maps.json");
    const auto index = nlohmann::json::parse(in, nullptr, false);
    if (!index.is_object()) return maps;
    for (const auto& [list, entries] : index.items()) {
        int level = 0;
        for (const auto& entry : entries) maps.push_back({entry.get<std::string>(), level++});
    }
    return maps;
}

std::string TestName(const ::testing::TestParamInfo<ShippedMap>& info) {
    std::string name = info.param.path.substr(0, info.param.path.size() - 4);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class ShippedLevelsReplay : public ::testing::TestWithParam<ShippedMap> {
protected:
    fs::path m_dir = fs::temp_directory_path() / ("ostrivo-replay-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_dir); }
};

TEST_P(ShippedLevelsReplay, StoredSolutionWins) {
    const ShippedMap& map = GetParam();
    fs::create_directories(m_dir);
    HeadlessOptions options;
    options.dataDir = m_dir;
    HeadlessRunner runner(options);
    LevelRunOptions level;
    level.level = map.level;
    level.map = engine::Resources::Root() / "BoatMaps" / map.path;
    level.autoplay = true;
    level.untilDecided = true;
    level.maxSeconds = 400;  // the longest stored solution runs well under this
    LevelRun run(runner, level);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    ASSERT_TRUE(run.Start(error)) << map.path << ": " << error;
    run.Run();
    const auto summary = run.Summary();
    EXPECT_EQ(summary["result"], "win") << map.path << ": " << summary.dump();
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedLevelsReplay, ::testing::ValuesIn(ShippedMaps()), TestName);

TEST(ShippedLevelsIndex, ListsEveryMap) { EXPECT_EQ(ShippedMaps().size(), 150u); }

}  // namespace
}  // namespace ostrivo

namespace ostrivo {
namespace {

TEST(LevelSceneFlyIn, TheCameraDriftsInAndSettlesWhereTheBoardFramedIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("ostrivo-flyin-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    HeadlessOptions options;
    options.dataDir = dir;
    HeadlessRunner runner(options);
    LevelRunOptions level;
    level.maxSeconds = 0.1;
    LevelRun run(runner, level);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    ASSERT_TRUE(run.Start(error)) << error;
    engine::GameObject* end = engine::FindGameObject("CameraFlyEnd");
    ASSERT_NE(end, nullptr);
    const float framedZ = end->transform()->position().z;
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->transform()->position().z, framedZ + 1);  // starts up the screen
    runner.RunFrames(150);                                      // 2.5 s: both legs done
    EXPECT_NEAR(camera->transform()->position().z, framedZ, 1e-3);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostrivo
