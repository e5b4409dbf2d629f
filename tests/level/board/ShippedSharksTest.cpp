#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Resources.h"
#include "engine/tmx/TmxReader.h"
#include "level/dressing/BoardDressing.h"
#include "tools/levelgen/LevelReader.h"

namespace ostrivo {
namespace {

using levelgen::Cell;
using levelgen::Level;

// The half-tile cells a shark must keep off: every boat's place (an idle boat turns a shark back,
// which the stored tap times do not allow for) and every obstacle. The lanes the boats drive out
// along are the sharks' water: the stored exit order times its taps round them.
std::vector<std::uint8_t> CellsSharksKeepOff(const Level& level) {
    const int w = level.CellsX();
    const int h = level.CellsY();
    std::vector<std::uint8_t> used(static_cast<std::size_t>(w * h), 0);
    for (const levelgen::LevelBoat& boat : level.Boats) {
        for (int y = 0; y < boat.CellsY(); ++y) {
            for (int x = 0; x < boat.CellsX(); ++x) {
                const int cx = boat.Origin.X + x, cy = boat.Origin.Y + y;
                if (cx >= 0 && cy >= 0 && cx < w && cy < h) used[static_cast<std::size_t>(cy * w + cx)] = 1;
            }
        }
    }
    const std::vector<std::uint8_t> obstacles = level.ObstacleCells();
    for (std::size_t i = 0; i < used.size(); ++i) used[i] |= obstacles[i];
    return used;
}

struct MapSharks {
    std::string map;
    std::vector<std::vector<Cell>> paths;  // waypoints as the cells under them
};

// Every shipped map that has sharks, read from the index.
std::vector<MapSharks> ShippedSharks() {
    std::vector<MapSharks> out;
    const auto index = nlohmann::json::parse(*engine::Resources::LoadText("BoatMaps/maps.json"));
    std::vector<std::string> maps;
    for (const auto& [key, list] : index.items()) {
        for (const auto& name : list) maps.push_back(name.get<std::string>());
    }
    std::sort(maps.begin(), maps.end());
    maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
    for (const std::string& map : maps) {
        const auto text = engine::Resources::LoadText("BoatMaps/" + BoardDressing::SolutionName(map));
        if (!text) continue;
        const auto doc = nlohmann::json::parse(*text);
        if (!doc.contains("sharks")) continue;
        MapSharks entry{map, {}};
        for (const auto& shark : doc["sharks"]) {
            std::vector<Cell> path;
            for (const auto& p : shark["waypoints"]) {
                path.push_back({static_cast<int>(std::floor(p[0].get<float>() / 24)),
                                static_cast<int>(std::floor(p[1].get<float>() / 24))});
            }
            entry.paths.push_back(std::move(path));
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// The shark's body stays within the cells under its path, turning included, short of the water a
// boat's hull leaves in its own cells: a path that keeps off every boat's place never meets a
// waiting boat.
TEST(ShippedSharksTest, SharksPatrolOpenWaterOffEveryWaitingBoat) {
    const std::vector<MapSharks> shipped = ShippedSharks();
    ASSERT_GE(shipped.size(), 3u) << "some later levels have sharks";
    for (const MapSharks& entry : shipped) {
        SCOPED_TRACE(entry.map);
        const auto read = levelgen::LevelReader::FromFile((engine::Resources::Root() / "BoatMaps" / entry.map).string());
        ASSERT_TRUE(read.Value) << read.Error;
        const Level& level = *read.Value;
        const std::vector<std::uint8_t> used = CellsSharksKeepOff(level);
        const int w = level.CellsX();
        const int h = level.CellsY();
        for (const auto& path : entry.paths) {
            ASSERT_GE(path.size(), 2u);
            for (std::size_t i = 1; i < path.size(); ++i) {
                const Cell a = path[i - 1];
                const Cell b = path[i];
                ASSERT_TRUE(a.X == b.X || a.Y == b.Y) << "legs run along the board or across it";
                for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y) {
                    for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x) {
                        ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << "cell " << x << "," << y << " is off the board";
                        EXPECT_EQ(used[static_cast<std::size_t>(y * w + x)], 0) << "cell " << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ostrivo
