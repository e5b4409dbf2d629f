// The game's levels as shipped in resources/BoatMaps: every one loads, keeps the level rules,
// is proved winnable, keeps its stored exit order, and is what the generator makes from its seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/tmx/TmxReader.h"
#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelDifficulty.h"
#include "tools/levelgen/LevelReader.h"
#include "tools/levelgen/LevelSet.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/SharkPatrol.h"
#include "tools/levelgen/SolutionFile.h"

namespace ostrivo::levelgen {
namespace {

namespace fs = std::filesystem;

// The environment variable wins over the path fixed at build time, so the same test binary can be
// pointed at another resource folder.
fs::path MapsFolder() {
    const char* resources = std::getenv("OSTRIVO_RESOURCES");
    return fs::path(resources ? resources : OSTRIVO_SOURCE_RESOURCES) / "BoatMaps";
}

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparisons with
// generated text rely on. A file that can't be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Paths are relative to the maps folder. The combined list holds the main list first and then the
// sets in order, and the generator test compares it with the plan position by position.
struct Index {
    std::vector<std::string> main;
    std::vector<std::vector<std::string>> sets;
    std::vector<std::string> all;
};

// Parsed once, on first use, and shared by the tests.
const Index& Maps() {
    static const Index index = [] {
        Index i;
        const nlohmann::json json = nlohmann::json::parse(ReadText(MapsFolder() / "maps.json"), nullptr, false);
        // Parsing is told not to throw: a missing or malformed index gives empty lists, which the
        // size checks in the first test report.
        if (json.is_discarded()) return i;
        i.main = json.value("allMaps", std::vector<std::string>{});
        // A missing key gives an empty list instead of being skipped, so set N stays at position N
        // - 1 and the check for ten maps shows which one is short.
        for (int s = 1; s <= 9; ++s) i.sets.push_back(json.value("tenMapType" + std::to_string(s), std::vector<std::string>{}));
        i.all = i.main;
        for (const auto& set : i.sets) i.all.insert(i.all.end(), set.begin(), set.end());
        return i;
    }();
    return index;
}

// Sharks are kept in the solution file beside the map, not in the level itself. The level's name
// must therefore be its path relative to the maps folder. A solution that can't be read counts as
// having no sharks.
std::vector<SharkPath> SharksOf(const Level& level) {
    std::string error;
    const std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor((MapsFolder() / level.Name).string()), error);
    return stored ? stored->Sharks : std::vector<SharkPath>{};
}

// The loader's numbering order, written out from the boat-layer table: for colour index 0 to 5,
// small, medium and big, each first family then second family.
const char* const kNumberingOrder[] = {
    "Boat1_1LightOrange", "Boat1_2Orange",     "Boat2_1Blue",       "Boat2_2DarkPurple",  "Boat3_1DarkPurple", "Boat3_2LightPink",
    "Boat1_1LightGreen",  "Boat1_2Red",        "Boat2_1LightGreen", "Boat2_2DarkPink",    "Boat3_1Orange",     "Boat3_2Brown",
    "Boat1_1Yellow",      "Boat1_2Pink",       "Boat2_1LightPink",  "Boat2_2DarkOrange",  "Boat3_1LightBlue",  "Boat3_2Pink",
    "Boat1_1Blue",        "Boat1_2DarkPurple", "Boat2_1Yellow",     "Boat2_2DarkRed",     "Boat3_1DarkGreen",  "Boat3_2LightRed",
    "Boat1_1DarkPink",    "Boat1_2LightPink",  "Boat2_1DarkOrange", "Boat2_2LightYellow", "Boat3_1Blue",       "Boat3_2LightGreen",
    "Boat1_1LightPurple", "Boat1_2Green",      "Boat2_1LightOrange", "Boat2_2DarkBlue",   "Boat3_1DarkPink",   "Boat3_2Purple",
    "Pirate1",            "StepLimit",
};

TEST(ShippedMaps, TheIndexListsTheMainListAndNineSetsOfTen) {
    const Index& index = Maps();
    EXPECT_GE(index.main.size(), 60u);
    ASSERT_EQ(index.sets.size(), 9u);
    for (const auto& set : index.sets) EXPECT_EQ(set.size(), 10u);
    // The set drops repeats, so equal sizes mean that no map is listed twice, neither within a
    // list nor across two of them.
    std::set<std::string> unique(index.all.begin(), index.all.end());
    EXPECT_EQ(unique.size(), index.all.size());
    for (const std::string& path : index.all) {
        EXPECT_TRUE(fs::exists(MapsFolder() / path)) << path;
        EXPECT_TRUE(fs::exists(SolutionFile::PathFor((MapsFolder() / path).string()))) << path;
    }
}

// Each stage needs the result of the one before, so a failed load or a missing solution ends the
// test at that map. Broken rules are only recorded, and the remaining maps are still checked.
TEST(ShippedMaps, EveryMapLoadsKeepsTheRulesAndIsProvedWinnable) {
    ASSERT_FALSE(Maps().all.empty());
    for (const std::string& path : Maps().all) {
        const std::string file = (MapsFolder() / path).string();
        engine::TmxReadResult read = engine::TmxReader::ReadFile(file);
        ASSERT_TRUE(read.Ok()) << read.Error();
        LevelReadResult level = LevelReader::FromMap(read.Map());
        ASSERT_TRUE(level.Value) << level.Error;
        std::string error;
        std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor(file), error);
        ASSERT_TRUE(stored) << error;
        LevelCheckResult check = LevelCheck::Run(*level.Value, *stored);
        EXPECT_TRUE(check.Ok()) << path << ": " << (check.Problems.empty() ? "" : check.Problems[0]);
        EXPECT_TRUE(check.Proof.Solved) << path;
    }
}

// Works out the numbers a second time without the level reader, then compares them with what the
// reader assigns. Stored solutions name boats by these numbers, so a change in numbering would
// make their taps point at other boats.
TEST(ShippedMaps, OrderNumbersFollowTheLayerOrderAndStayTheSame) {
    for (const std::string& path : Maps().all) {
        const std::string file = (MapsFolder() / path).string();
        engine::TmxReadResult read = engine::TmxReader::ReadFile(file);
        ASSERT_TRUE(read.Ok()) << read.Error();
        // Number the map objects straight from the file, by centre in pixels.
        std::map<std::pair<int, int>, int> expected;
        // The count runs on from layer to layer and follows file order within a layer. If the
        // first layer holds 2 boats, the next one starts at 3.
        int next = 0;
        for (const char* layer : kNumberingOrder) {
            if (const engine::TmxObjectGroup* group = read.Map().FindObjectGroup(layer)) {
                for (const engine::TmxObject& object : group->Objects) {
                    // Bounds are in tiles of 48 pixels, so an object at 1.0, 0.5 gets the key 48,
                    // 24. Two objects on one centre would share an entry and show up in the size
                    // check below.
                    expected[{static_cast<int>(object.Bounds.X * 48), static_cast<int>(object.Bounds.Y * 48)}] = ++next;
                }
            }
        }
        // The second load shows that numbering doesn't change from one read to the next.
        for (int load = 0; load < 2; ++load) {
            LevelReadResult level = LevelReader::FromFile(file);
            ASSERT_TRUE(level.Value) << level.Error;
            ASSERT_EQ(level.Value->Boats.size(), expected.size()) << path;
            for (const LevelBoat& boat : level.Value->Boats) {
                // A cell is 24 pixels, so half a footprint is 12 pixels a cell: a boat of 4 x 2
                // cells at the origin has its centre at 48, 24, the same key as above.
                const std::pair<int, int> centre{boat.Origin.X * 24 + boat.CellsX() * 12, boat.Origin.Y * 24 + boat.CellsY() * 12};
                // A centre that no object has looks up as 0, while the numbers counted above start
                // at 1.
                EXPECT_EQ(expected[centre], boat.Order) << path << " boat at " << centre.first << "," << centre.second;
            }
        }
    }
}

TEST(ShippedMaps, TheFirstLevelsTeachAndTheFeaturesArriveInTurn) {
    const auto& main = Maps().main;
    ASSERT_GE(main.size(), 60u);
    std::vector<Level> levels;
    for (const std::string& path : main) {
        levels.push_back(*LevelReader::FromFile((MapsFolder() / path).string()).Value);
        // The shark check below finds the solution file through this name, so it must be the path
        // from the index.
        levels.back().Name = path;
    }

    // Counts pairs of type and colour, since the same colour number on a small and a big boat
    // makes two groups.
    auto colours = [](const Level& l) {
        std::set<std::pair<int, int>> groups;
        for (const LevelBoat& b : l.Boats) groups.insert({static_cast<int>(b.Type), b.Colour});
        return groups.size();
    };
    // The first level teaches with two pairs; the next ones bring more colours.
    EXPECT_EQ(levels[0].Boats.size(), 4u);
    EXPECT_LT(colours(levels[0]), colours(levels[1]));
    EXPECT_LT(colours(levels[1]), colours(levels[4]));

    struct Feature {
        const char* name;
        // A plain function pointer is enough because none of the checks below captures anything.
        bool (*has)(const Level&);
    };
    const Feature features[] = {
        {"fences", [](const Level& l) { return !l.Fences.empty(); }},
        {"ice", [](const Level& l) { return !l.Ice.empty(); }},
        {"props", [](const Level& l) { return !l.Props.empty(); }},
        {"pirates", [](const Level& l) { return std::any_of(l.Boats.begin(), l.Boats.end(), [](const LevelBoat& b) { return b.Pirate; }); }},
        {"time limits", [](const Level& l) { return l.IsTimeLevel(); }},
        {"step limits", [](const Level& l) { return l.IsStepLevel(); }},
        {"sharks", [](const Level& l) { return SharksOf(l).size() > 0; }},
    };
    for (const Feature& f : features) {
        // Starts past the end, so a feature that never appears passes the position check and is
        // caught by the count instead.
        std::size_t first = levels.size();
        int count = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (!f.has(levels[i])) continue;
            first = std::min(first, i);
            ++count;
        }
        // Positions count from 0, so the sixth level is the earliest that may bring a feature.
        EXPECT_GE(first, 5u) << f.name << " before the teaching levels are over";
        EXPECT_GE(count, 5) << f.name;
    }
}

// A fatal assertion can't be used in a function that returns a value, so a failure is recorded
// here and an empty list goes back to the caller.
std::vector<LevelDifficulty> MainMeasures() {
    std::string error;
    std::optional<std::vector<LevelDifficulty>> measured = LevelSet::MeasureMainList(MapsFolder().string(), error);
    EXPECT_TRUE(measured) << error;
    return measured ? *measured : std::vector<LevelDifficulty>{};
}

// The same measure as the README's table: each band of ten is harder than the one before, to the
// last, and the later bands hold what makes them so.
TEST(ShippedMaps, EachBandOfTenIsHarderThanTheLast) {
    const std::vector<LevelDifficulty> levels = MainMeasures();
    ASSERT_GE(levels.size(), 60u);
    const std::vector<BandDifficulty> bands = BandDifficulty::Bands(levels);
    // Starts at the second band because each is compared with its predecessor. The score must rise
    // strictly, while the boat figure may stay level.
    for (std::size_t b = 1; b < bands.size(); ++b) {
        EXPECT_GT(bands[b].Score, bands[b - 1].Score) << "levels " << bands[b].First << "-" << bands[b].Last;
        EXPECT_GE(bands[b].Boats, bands[b - 1].Boats) << "levels " << bands[b].First << "-" << bands[b].Last;
    }
    const BandDifficulty& last = bands.back();
    EXPECT_GE(last.MostBoats, 30);
    EXPECT_GE(last.Width, 6);
    EXPECT_GE(last.Height, 9);
    EXPECT_GE(last.MostBar, 3);
    // Casual loss needn't rise at each step; only the last band is held against the middle one.
    // With six bands that is index 3, levels 31 to 40.
    EXPECT_GT(last.CasualLoss, bands[bands.size() / 2].CasualLoss);

    for (const LevelFeature& feature : LevelFeature::All()) {
        EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), feature.Has)) << feature.Name;
    }
    // Gathers the kinds over the whole main list, so no single level has to show them all.
    std::set<std::string> kinds;
    for (const LevelDifficulty& d : levels) kinds.insert(d.PropKinds.begin(), d.PropKinds.end());
    EXPECT_EQ(kinds.size(), PropKinds().size()) << "every prop type the map format has";

    // The second half: sharks across a lane on at least a fifth, step limits with few spare
    // moves, time limits that the stored order needs most of.
    const std::size_t half = levels.size() / 2;
    // Counts levels with at least one crossing, not the crossings themselves.
    std::size_t sharks = 0;
    for (std::size_t i = half; i < levels.size(); ++i) {
        const LevelDifficulty& d = levels[i];
        sharks += d.SharkCrossings > 0 ? 1 : 0;
        if (d.IsStep()) {
            EXPECT_LE(d.SpareMoves, 3) << "level " << i + 1;
        }
        if (d.IsTimed()) {
            EXPECT_GE(d.TimeShare, 0.55f) << "level " << i + 1;
            EXPECT_LE(d.TimeShare, 0.80f) << "level " << i + 1;
        }
    }
    // A fifth in whole numbers: with 60 levels the second half has 30, and 6 shark levels are just
    // enough, as 6 * 5 = 30.
    EXPECT_GE(sharks * 5, levels.size() - half);
}

// On every map with a shark the stored order must wait for it somewhere: tapping each boat as
// soon as the one before is in drives a boat into a shark.
TEST(ShippedMaps, SharkLevelsNeedTheirTapTimes) {
    int sharkMaps = 0;
    for (const std::string& path : Maps().all) {
        const std::string file = (MapsFolder() / path).string();
        std::string error;
        const std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor(file), error);
        ASSERT_TRUE(stored) << error;
        if (stored->Sharks.empty()) continue;
        ++sharkMaps;
        const LevelReadResult level = LevelReader::FromFile(file);
        ASSERT_TRUE(level.Value) << level.Error;
        const std::optional<BoardGrid> grid = BoardGrid::Build(*level.Value);
        ASSERT_TRUE(grid);
        const std::vector<SharkPatrol> patrols(stored->Sharks.begin(), stored->Sharks.end());
        // One bit a boat: the boat with order number n is bit n - 1.
        std::uint64_t present = grid->AllBoats();
        // Only the first stored tap time is used. From there each tap comes as soon as the boat
        // before has finished its drive.
        float ready = stored->Times.empty() ? 0.0f : stored->Times.front();
        bool meets = false;
        for (int order : stored->Taps) {
            const std::size_t i = static_cast<std::size_t>(order - 1);
            // The way out depends on who is still on the board, so it is asked for before this
            // boat's own bit is cleared. Positive means ahead, negative astern.
            const int way = grid->LeaveWay(i, present);
            for (const SharkPatrol& p : patrols) {
                meets = meets || !p.Safe(level.Value->Boats[i], way, level.Value->CellsX(), level.Value->CellsY(), ready);
            }
            present &= ~(std::uint64_t{1} << i);
            // The drive time depends on the way taken. A tap at 1 s with a drive of 5 s puts the
            // next tap at 6 s.
            ready += way > 0 ? grid->Boats()[i].AheadSeconds : grid->Boats()[i].BehindSeconds;
        }
        EXPECT_TRUE(meets) << path << ": the sharks never get in the way";
    }
    // Without this the test would pass on a collection that has no sharks at all.
    EXPECT_GT(sharkMaps, 0);
}

// Puts a freshly measured table into the README text in memory and expects no change, so any edit
// to the maps that moves a figure in the table fails here until the table is written again.
TEST(ShippedMaps, TheReadmeTableIsTheToolsOwn) {
    const std::string readme = ReadText(MapsFolder() / "README.md");
    const std::string table = BandDifficulty::Table(BandDifficulty::Bands(MainMeasures()));
    const std::optional<std::string> rewritten = LevelSet::WithTable(readme, table);
    ASSERT_TRUE(rewritten) << "README.md lacks the table markers";
    EXPECT_EQ(*rewritten, readme) << "run `levelgen table` after changing the maps";
}

// The plan is made from the default seed and the length of the main list, and must name the same
// paths in the same order as the index. The chosen levels are then generated in full and compared
// with their stored map and solution.
TEST(ShippedMaps, TheGeneratorRemakesThemFromTheirSeeds) {
    const std::vector<SetEntry> plan = LevelSet::Plan(LevelSet::kDefaultSeed, static_cast<int>(Maps().main.size()));
    ASSERT_EQ(plan.size(), Maps().all.size());
    for (std::size_t i = 0; i < plan.size(); ++i) EXPECT_EQ(plan[i].Path, Maps().all[i]);
    // A few across the lists; the whole set is `levelgen set`.
    for (const char* path : {"Main/Level001.tmx", "Main/Level033.tmx", "TenMapType6/Level07.tmx"}) {
        auto entry = std::find_if(plan.begin(), plan.end(), [&](const SetEntry& e) { return e.Path == path; });
        ASSERT_NE(entry, plan.end()) << path;
        std::string error;
        std::optional<GeneratedLevel> made = LevelSet::Make(*entry, error);
        ASSERT_TRUE(made) << error;
        // Compares whole files, so a change in the writer's layout or attribute order fails here
        // even if the board is the same.
        EXPECT_EQ(LevelWriter::ToTmx(made->Map), ReadText(MapsFolder() / path)) << path;
        std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor((MapsFolder() / path).string()), error);
        ASSERT_TRUE(stored) << error;
        // The solution is compared field by field, so a failure tells whether the taps, times,
        // sharks or seed moved.
        EXPECT_EQ(made->Proof.Taps, stored->Taps) << path;
        EXPECT_EQ(made->Times, stored->Times) << path;
        EXPECT_EQ(made->Sharks, stored->Sharks) << path;
        EXPECT_EQ(entry->Recipe.Seed, stored->Seed) << path;
    }
}

}  // namespace
}  // namespace ostrivo::levelgen
