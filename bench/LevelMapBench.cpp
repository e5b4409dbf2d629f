// Loading a 5 x 8 map with 30 boats, two chains and props into the level board, against reading
// the same map text alone (the TMX reader's share of a load).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tmx/TmxReader.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "level/map/LevelBoard.h"
#include "level/map/MapLoader.h"
#include "level/map/ShipColorType.h"

namespace {

using namespace ostrivo;

// Builds one synthetic map as TMX text and times two things with it: parsing the text alone, and
// loading it into a live level board. The text is put together in memory and handed to the loader
// through a map source callback, so neither figure includes reading a map file. The Board fixture
// owns the engine, the temporary profile folder and the text, and does a first load before timing
// begins.
std::string Object(int id, int x, int y, int rotation, int chain = -1) {
    std::string text = "  <object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                       std::to_string(y) + "\" width=\"0\" height=\"0\" rotation=\"" + std::to_string(rotation) + "\">\n";
    // The default of -1 means no chain, and the object then gets no properties block; 0 and above
    // are written as the property named "1".
    if (chain >= 0) {
        text += "   <properties>\n    <property name=\"1\" type=\"int\" value=\"" + std::to_string(chain) +
                "\"/>\n   </properties>\n";
    }
    return text + "   <point/>\n  </object>\n";
}

// 15 pairs of small boats on a 5 x 6 lattice of tile centres, a fence chain along the bottom, an
// ice chain up the right side, four props and a time limit.
std::string BenchMap() {
    std::string layers;
    // Both counters run through the whole map, so object ids and layer ids never repeat within
    // their kind.
    int id = 1, lid = 1;
    const auto& boatLayers = BoatLayersInOrder();
    for (int pair = 0; pair < 15; ++pair) {
        layers += " <objectgroup id=\"" + std::to_string(lid++) + "\" name=\"" + std::string(boatLayers[pair * 2].Name) + "\">\n";
        // Boats 2 * pair and 2 * pair + 1 share a layer. The index also gives the place: k = 7
        // lands at x = 24 + 48 * 2 = 120, y = 24 + 48 * 1 = 72, turned by 270 degrees.
        for (int k = pair * 2; k < pair * 2 + 2; ++k) layers += Object(id++, 24 + 48 * (k % 5), 24 + 48 * (k / 5), (k % 4) * 90);
        layers += " </objectgroup>\n";
    }
    layers += " <objectgroup id=\"" + std::to_string(lid++) + "\" name=\"Barriers\">\n";
    struct Post {
        int x, y, chain;
    };
    // Posts with the same chain number belong together. The map is 240 x 384 pixels, so chain 1
    // runs 12 pixels inside the bottom edge from side to side.
    for (const Post& p : {Post{12, 372, 1}, Post{228, 372, 1}, Post{12, 300, 2}, Post{108, 300, 2}}) {
        layers += Object(id++, p.x, p.y, 0, p.chain);
    }
    layers += " </objectgroup>\n <objectgroup id=\"" + std::to_string(lid++) + "\" name=\"Ice\">\n";
    for (const Post& p : {Post{228, 300, 3}, Post{228, 204, 3}}) layers += Object(id++, p.x, p.y, 0, p.chain);
    layers += " </objectgroup>\n";
    for (const char* prop : {"StaticProp1x1Rocket", "StaticPropTree", "StaticProp1x0_5Log", "StaticProp0_3x0_3"}) {
        // Kept in a variable because the id is used twice. The prop layers get ids 18 to 21, so x
        // alternates between 144 and 168.
        const int layerId = lid++;
        layers += " <objectgroup id=\"" + std::to_string(layerId) + "\" name=\"" + prop + "\">\n";
        layers += Object(id++, 144 + 24 * (layerId % 2), 324, 0) + " </objectgroup>\n";
    }
    layers += " <objectgroup id=\"" + std::to_string(lid++) +
              "\" name=\"TimesLimit\">\n  <properties>\n   <property name=\"1\" type=\"int\" value=\"120\"/>\n  </properties>\n </objectgroup>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"5\" height=\"8\" tilewidth=\"48\" tileheight=\"48\" infinite=\"0\">\n" +
           layers + "</map>\n";
}

struct Board {
    std::filesystem::path dataDir;
    engine::Engine engine;
    LevelBoard board;
    std::string text = BenchMap();

    Board() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostrivo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dataDir = pattern;
        engine::Log::SetEnabled(false);
        // The save folder is set before the profile manager is first used, so the benchmark works
        // on its own temporary folder.
        SaveSetting::Configure(dataDir);
        ProfileManager::Instance()->SetLevel(0);
        board = LevelBoard::Create();
        // Ignores the requested name and returns a copy of the text, so each load sees the same
        // map. The lambda holds this, so a Board must stay at one address while its loader is in
        // use.
        board.Loader->SetMapSource([this](const std::string&, const std::string&) { return std::optional<std::string>(text); });
        board.Loader->m_allMaps = {"Bench.tmx"};
        board.Loader->LoadMap({});  // pools and templates warm
        engine.RunFrames(1);
    }
    ~Board() {
        // The engine stops first, then the save setting is reset, and only then does the folder
        // go.
        engine.Shutdown();
        SaveSetting::Reset();
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
};

void BM_ReadMapText(benchmark::State& state) {
    const std::string text = BenchMap();
    for (auto _ : state) {
        engine::TmxReadResult read = engine::TmxReader::ReadString(text, "BoatMaps/Bench.tmx");
        benchmark::DoNotOptimize(read.Ok());
    }
}
BENCHMARK(BM_ReadMapText)->Unit(benchmark::kMicrosecond);

void BM_LoadMapIntoBoard(benchmark::State& state) {
    // Built outside the loop, so engine start-up and the first load are not timed.
    Board b;
    for (auto _ : state) {
        b.board.Loader->LoadMap({});
        benchmark::DoNotOptimize(b.board.Loader->LoadSucceeded());
        // The frame is needed between loads but is not part of a load, so the timer stands still
        // for it.
        state.PauseTiming();
        b.engine.RunFrames(1);  // the previous board's groups go at the end of a frame
        state.ResumeTiming();
    }
    // Shows how many boats the last load placed; the map text holds 30, so a lower number means
    // the timing covers less than a full load.
    state.counters["boats"] = static_cast<double>(b.board.Loader->ListBoatStayOnMap().size());
}
BENCHMARK(BM_LoadMapIntoBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
