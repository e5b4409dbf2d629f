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

struct ListedMap {
    const char* list;  // the loader's list name in maps.json
    const char* path;  // relative to BoatMaps
    int level;         // the level index it plays as
};

// Listed by CMake from maps.json, so test discovery finds every case without the resources folder.
constexpr ListedMap kListedMaps[] = {
#include "ShippedMapList.inc"
    {nullptr, nullptr, -1},
};

struct ShippedMap {
    std::string path;
    int level;
    std::string theme;  // "boat" or "dino": every map is played in both
};

void PrintTo(const ShippedMap& map, std::ostream* os) { *os << map.path << " (" << map.theme << ")"; }

std::vector<ShippedMap> ShippedMaps() {
    std::vector<ShippedMap> maps;
    for (const ListedMap& listed : kListedMaps) {
        if (!listed.path) break;
        for (const char* theme : {"boat", "dino"}) maps.push_back({listed.path, listed.level, theme});
    }
    return maps;
}

std::string TestName(const ::testing::TestParamInfo<ShippedMap>& info) {
    std::string name = info.param.path.substr(0, info.param.path.size() - 4) + "_" + info.param.theme;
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
    level.theme = map.theme;
    level.autoplay = true;
    level.untilDecided = true;
    level.maxSeconds = 400;  // the longest stored solution runs well under this
    LevelRun run(runner, level);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    ASSERT_TRUE(run.Start(error)) << map.path << ": " << error;
    run.Run();
    const auto summary = run.Summary();
    EXPECT_EQ(summary["result"], "win") << map.path << " (" << map.theme << "): " << summary.dump();
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedLevelsReplay, ::testing::ValuesIn(ShippedMaps()), TestName);

// The replay's cases are the maps CMake listed; they must be there and be what maps.json lists
// now (a map added without CMake running again would go unplayed).
TEST(ShippedLevelsIndex, TheReplayPlaysEveryListedMap) {
    std::vector<std::pair<std::string, std::string>> listed;
    for (const ListedMap& map : kListedMaps) {
        if (map.path) listed.emplace_back(map.list, map.path);
    }
    ASSERT_FALSE(listed.empty()) << "CMake listed no shipped map";
    std::ifstream in(engine::Resources::Root() / "BoatMaps" / "maps.json");
    const auto index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.is_object()) << "maps.json under " << engine::Resources::Root() << " does not read";
    std::vector<std::pair<std::string, std::string>> now;
    for (const auto& [list, entries] : index.items()) {
        for (const auto& entry : entries) now.emplace_back(list, entry.get<std::string>());
    }
    EXPECT_EQ(listed, now);
    ASSERT_TRUE(index.contains("allMaps"));
    EXPECT_FALSE(index["allMaps"].empty());
}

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
