/*
 * Plans the shipped maps, generates and writes them, and measures them again from disk. A plan is
 * a list of paths with recipes, all derived from one seed and a position in the list. Writing
 * takes it entry by entry: generate, turn into TMX text, read that text back, compare, measure,
 * and only then touch the map and solution files, with the index last. Measuring starts from that
 * index. Nothing is kept between calls, so the files on disk are the link between writing and
 * measuring.
 */
#include "tools/levelgen/LevelSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/tmx/TmxReader.h"
#include "tools/levelgen/LevelReader.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/Random.h"
#include "tools/levelgen/SolutionFile.h"

namespace ostrivo::levelgen {
namespace {

// The first level of each feature is a little gentler than its neighbours.
constexpr int kFirstFence = 6;
// These are 0-based indexes. Where MainRecipe places a feature by remainder, the first index must
// fit that pattern, or the softened level comes without its feature: time levels need index % 5 ==
// 3, which 18 meets, and sharks need index % 3 == 2, which 26 meets.
constexpr int kFirstProp = 9;
constexpr int kFirstIce = 12;
constexpr int kFirstPirate = 15;
constexpr int kFirstTime = 18;
constexpr int kFirstStep = 21;
constexpr int kFirstShark = 26;

std::string Numbered(const std::string& folder, int number, int digits) {
    char name[32];
    std::snprintf(name, sizeof name, "Level%0*d.tmx", digits, number);
    return folder + "/" + name;
}

// The stream is closed before the test because buffered text may fail to reach the disk only then;
// a failed open or write leaves the same failed state. The folder must already exist.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        error = path.string() + ": cannot write the file";
        return false;
    }
    return true;
}

std::string Describe(const GeneratedLevel& g) {
    const Level& l = g.Map;
    int pirates = 0, bombs = 0;
    for (const LevelBoat& b : l.Boats) {
        pirates += b.Pirate ? 1 : 0;
        bombs += b.Type == BoatType::BoomBoat ? 1 : 0;
    }
    char text[256];
    std::snprintf(text, sizeof text, "%dx%d boats %2zu pirates %d bombs %d fences %zu ice %zu props %zu | taps %2zu bar %d %5.1f s",
                  l.Width, l.Height, l.Boats.size(), pirates, bombs, l.Fences.size(), l.Ice.size(), l.Props.size(),
                  g.Proof.Taps.size(), g.Proof.MaxBar, static_cast<double>(g.Proof.Seconds));
    std::string line = text;
    if (l.IsStepLevel()) line += " | steps " + std::to_string(l.StepLimit);
    if (l.IsTimeLevel()) line += " | time " + std::to_string(l.TimeLimit) + " s";
    if (!g.Sharks.empty()) line += " | sharks " + std::to_string(g.Sharks.size());
    std::snprintf(text, sizeof text, " | casual loss %.2f", static_cast<double>(g.CasualLoss));
    return line + text;
}

}  // namespace

// The first five indexes are set by hand and return early, so fields they do not name keep
// LevelRecipe's defaults. From index 5 on the recipe is computed from the index and d, and later
// steps read fields set by earlier ones, so their order counts.
LevelRecipe LevelSet::MainRecipe(int index, int count, std::uint64_t seed) {
    LevelRecipe recipe;
    recipe.Seed = Random::Mix(seed, static_cast<std::uint64_t>(index));
    float d = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    recipe.Difficulty = d;  // set again below for breathers
    using enum BoatType;
    switch (index) {
        case 0:  // two pairs, one colour at a time
            recipe.Width = 3, recipe.Height = 4, recipe.Pairs = 2, recipe.Groups = 2, recipe.BarPressure = 1, recipe.TargetBar = 1;
            return recipe;
        case 1:  // a third colour
            recipe.Width = 3, recipe.Height = 4, recipe.Pairs = 3, recipe.Groups = 3, recipe.BarPressure = 2, recipe.TargetBar = 1;
            return recipe;
        case 2:  // a second size
            recipe.Width = 3, recipe.Height = 5, recipe.Pairs = 4, recipe.Groups = 4, recipe.BarPressure = 2, recipe.TargetBar = 1;
            recipe.Sizes = {Small, Medium};
            return recipe;
        case 3:
            recipe.Width = 4, recipe.Height = 5, recipe.Pairs = 5, recipe.Groups = 4, recipe.BarPressure = 2, recipe.TargetBar = 2;
            recipe.Sizes = {Small, Medium};
            return recipe;
        case 4:  // all three sizes
            recipe.Width = 4, recipe.Height = 5, recipe.Pairs = 5, recipe.Groups = 5, recipe.BarPressure = 2, recipe.TargetBar = 2;
            recipe.Sizes = {Small, Medium, Big};
            recipe.TargetLoss = 0.05f;
            return recipe;
        default:
            break;
    }
    // Every tenth level from the tenth on is a breather: a smaller board, an easier plan.
    const bool breather = index >= 10 && index % 10 == 9;
    // Lowered before the steps below read d, so a breather also gets fewer boats and a lower loss
    // target. Index 19 is the first one; index 29 of 60 drops from about 0.49 to 0.37.
    if (breather) d *= 0.75f;
    recipe.Difficulty = d;
    recipe.Sizes = {Small, Medium, Big};
    // Boards grow band by band up to the largest that fits the screen between the HUD and the bar.
    const bool odd = index % 2 == 1;
    // The first match wins, so the breather test must stand before the wider bands: 19, 29 and 39
    // get 4x6, later ones 5x8. The commas keep both assignments under one condition. 6x10 has an
    // aspect of about 1.67, just under LevelRules::kMaxAspect.
    if (index < 6) recipe.Width = 4, recipe.Height = 5;
    else if (index < 12) recipe.Width = 4, recipe.Height = 6;
    else if (breather) recipe.Width = index >= 40 ? 5 : 4, recipe.Height = index >= 40 ? 8 : 6;
    else if (index < 20) recipe.Width = 5, recipe.Height = odd ? 7 : 6;
    else if (index < 30) recipe.Width = 5, recipe.Height = odd ? 8 : 7;
    else if (index < 40) recipe.Width = odd ? 6 : 5, recipe.Height = 8;
    else if (index < 50) recipe.Width = 6, recipe.Height = odd ? 9 : 8;
    else recipe.Width = 6, recipe.Height = odd ? 10 : 9;

    auto from = [&](int first) { return index >= first ? 1 : 0; };
    recipe.Fences = index >= kFirstFence ? 1 + from(20) + from(40) : 0;
    recipe.Props = index >= kFirstProp ? 1 + from(20) + from(45) : 0;
    // From 35 on one more chain is added to the pattern: 34 has none, 36 has two and 37 has one.
    recipe.IceChains = index >= kFirstIce ? (index % 3 != 1 ? 1 : 0) + from(35) : 0;
    if (index >= kFirstPirate) {
        recipe.StayingPirates = (odd || index == kFirstPirate ? 1 : 0) + (index >= 35 && index % 3 == 0 ? 1 : 0);
        recipe.LeavingPirates = (index >= 22 && index % 3 == 0) || (index >= 40 && !odd) ? 1 + (index >= 50 && index % 4 == 0 ? 1 : 0) : 0;
    }
    // Picks 21, 26, 31 and so on, and from 40 also 44 and 54, while 49 and 59 stay breathers. The
    // time rule below tests !stepLevel so that a level does not get both limits.
    const bool stepLevel = index >= kFirstStep && (index % 5 == 1 || (index >= 40 && index % 5 == 4 && !breather));
    recipe.BombPairs = stepLevel ? 1 + from(35) + from(50) : 0;
    recipe.TimeLimit = !stepLevel && index >= kFirstTime && (index % 5 == 3 || (index >= 30 && index % 5 == 0));
    // The stored order uses up this share of the limit, so a larger share leaves less slack. It is
    // about 0.70 at d = 0.5 and stops growing near d = 0.77.
    recipe.TimeShare = std::min(0.78f, 0.55f + 0.3f * d);
    recipe.Sharks = index >= kFirstShark && index % 3 == 2 && !breather ? 1 + (index >= 45 && index % 6 == 5 ? 1 : 0) : 0;
    if (breather) recipe.Fences = std::min(recipe.Fences, 2), recipe.IceChains = std::min(recipe.IceChains, 1), recipe.LeavingPirates = 0;
    // Each map starts the prop kinds at its own place, so the list shows every kind.
    for (std::size_t k = 0; k < PropKinds().size(); ++k) {
        recipe.PropKinds.emplace_back(PropKinds()[(static_cast<std::size_t>(index) * 3 + k) % PropKinds().size()].Name);
    }

    // Estimates how many tiles the obstacles take, to size the boat count. Index 30 of 60 is 5x8
    // with two fences, one ice chain and two props: 3 + 1.6 = 4.6, which leaves 35.4 tiles.
    const float obstacles = 1.0f * static_cast<float>(recipe.Fences + recipe.IceChains) + 0.8f * static_cast<float>(recipe.Props) +
                            1.5f * static_cast<float>(recipe.StayingPirates) + 2.0f * static_cast<float>(recipe.Sharks);
    const float freeTiles = static_cast<float>(recipe.Width * recipe.Height) - obstacles;
    const int boats = static_cast<int>(std::lround(freeTiles * (0.72f + 0.3f * d) / 1.5f));
    // Bomb pairs and leaving pirates come out of the same boat count, and an odd pirate costs a
    // whole pair. Index 30 of 60 has 35.4 * 0.87 / 1.5, rounded to 21 boats; 21 / 2 = 10, less 1
    // for its one leaving pirate, gives 9 pairs.
    recipe.Pairs = std::max(5, boats / 2 - recipe.BombPairs - (recipe.LeavingPirates + 1) / 2);
    recipe.Groups = std::min(recipe.Pairs, 3 + static_cast<int>(std::lround(static_cast<float>(recipe.Pairs) * (0.3f + 0.6f * d))));
    recipe.BarPressure = index < 8 ? 2 : (index < 20 || breather ? 3 : 4);
    int target = index < 10 ? 2 : (index < 20 ? 2 + index % 2 : (index < 30 ? 3 + (index % 3 == 0 ? 1 : 0) : (index % 4 == 1 ? 3 : 4)));
    // The gentlest order is not asked to hold more icons than the built one: breather 39 has a
    // target of 4 but a pressure of 3, so it aims at 3.
    recipe.TargetBar = std::min(recipe.BarPressure, target);
    recipe.TargetLoss = std::min(0.85f, 0.05f + 0.8f * d);
    recipe.StepMargin = std::max(2, static_cast<int>(std::lround(5.0f - 3.0f * d)));
    recipe.Candidates = index >= 30 ? 24 : 10;

    const bool introduces = index == kFirstFence || index == kFirstProp || index == kFirstIce || index == kFirstPirate ||
                            index == kFirstTime || index == kFirstStep || index == kFirstShark;
    // Comes last so that it softens finished values; its floor of 4 may go below the usual 5
    // pairs. Index 6 of 60 goes from 6 pairs to 5, and from a target bar of 2 to 1.
    if (introduces) {
        recipe.Pairs = std::max(4, recipe.Pairs - 1);
        recipe.TargetBar = std::max(1, recipe.TargetBar - 1);
        recipe.TargetLoss *= 0.5f;
    }
    return recipe;
}

std::vector<SetEntry> LevelSet::Plan(std::uint64_t seed, int mainCount) {
    std::vector<SetEntry> entries;
    for (int i = 0; i < mainCount; ++i) entries.push_back({Numbered("Main", i + 1, 3), MainRecipe(i, mainCount, seed)});
    // Each alternative set paces the same curve differently: set 1 slowest, set 9 fastest.
    for (int s = 1; s <= kAlternativeSets; ++s) {
        // Set 1 moves 0.6 main levels per map and set 9 moves 2.2, so their tenth maps resemble
        // main indexes 5 and 20. The clamp below is for short lists: with 20 main maps the last
        // index is 19.
        const float pace = 0.6f + 0.2f * static_cast<float>(s - 1);
        for (int j = 0; j < kAlternativeLength; ++j) {
            const int like = std::min(mainCount - 1, static_cast<int>(std::lround(static_cast<float>(j) * pace)));
            LevelRecipe recipe = MainRecipe(like, mainCount, seed);
            // Replaces the main level's seed, since the same recipe with the same seed would
            // repeat that level. The salts start at 1000, so they stay clear of main indexes up to
            // 999.
            recipe.Seed = Random::Mix(seed, static_cast<std::uint64_t>(1000 * s + j));
            entries.push_back({Numbered("TenMapType" + std::to_string(s), j + 1, 2), recipe});
        }
    }
    return entries;
}

// Tries the recipe as given, then with one pair fewer each time down to two, so 5 pairs allow four
// tries. The entry itself is not changed.
std::optional<GeneratedLevel> LevelSet::Make(const SetEntry& entry, std::string& error) {
    std::string why;
    std::optional<GeneratedLevel> made = Generator::Generate(entry.Recipe, &why);
    // Still from the same seed, so the set stays reproducible.
    for (LevelRecipe smaller = entry.Recipe; !made && smaller.Pairs > 2;) {
        --smaller.Pairs;
        made = Generator::Generate(smaller, &why);
    }
    if (!made) {
        error = entry.Path + ": " + why;
        return std::nullopt;
    }
    made->Map.Name = entry.Path;
    return made;
}

std::string LevelSet::IndexJson(const std::vector<SetEntry>& entries) {
    nlohmann::ordered_json json;
    json["allMaps"] = nlohmann::json::array();
    for (int s = 1; s <= kAlternativeSets; ++s) json["tenMapType" + std::to_string(s)] = nlohmann::json::array();
    for (const SetEntry& e : entries) {
        const std::string folder = e.Path.substr(0, e.Path.find('/'));
        // Carries over what follows the prefix: "TenMapType3/Level01.tmx" goes to "tenMapType3". A
        // folder other than Main must have that prefix, and substr throws on a shorter name.
        const std::string key = folder == "Main" ? "allMaps" : "tenMapType" + folder.substr(std::string("TenMapType").size());
        json[key].push_back(e.Path);
    }
    return json.dump(1) + "\n";
}

std::optional<std::vector<LevelDifficulty>> LevelSet::MeasureMainList(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(folder) / "maps.json", std::ios::binary);
    // With exceptions turned off, a missing file and broken JSON both come back as a discarded
    // value, so the test below reports them alike.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("allMaps") || !index["allMaps"].is_array()) {
        error = (fs::path(folder) / "maps.json").string() + ": no \"allMaps\" list";
        return std::nullopt;
    }
    std::vector<LevelDifficulty> out;
    for (const auto& entry : index["allMaps"]) {
        if (!entry.is_string()) {
            error = "maps.json: \"allMaps\" holds something that is not a path";
            return std::nullopt;
        }
        const std::string path = (fs::path(folder) / entry.get<std::string>()).string();
        LevelReadResult level = LevelReader::FromFile(path);
        if (!level.Value) {
            error = level.Error;
            return std::nullopt;
        }
        std::optional<SolutionRecord> stored = SolutionFile::Read(SolutionFile::PathFor(path), error);
        if (!stored) return std::nullopt;
        std::optional<LevelDifficulty> measured = LevelDifficulty::Measure(*level.Value, *stored, error);
        if (!measured) {
            error = path + ": " + error;
            return std::nullopt;
        }
        out.push_back(std::move(*measured));
    }
    return out;
}

// Both markers are kept, so the next run finds them again. The table must bring its own final
// newline, because the end marker follows it directly.
std::optional<std::string> LevelSet::WithTable(const std::string& readme, const std::string& table) {
    const std::size_t start = readme.find(kTableStart);
    const std::size_t end = readme.find(kTableEnd);
    if (start == std::string::npos || end == std::string::npos || end < start) return std::nullopt;
    const std::size_t body = start + std::string(kTableStart).size();
    return readme.substr(0, body) + "\n" + table + readme.substr(end);
}

// Stops at the first failure. Maps already written stay on disk, and maps.json is written only
// once every entry has succeeded.
bool LevelSet::Write(const std::vector<SetEntry>& entries, const std::string& folder, std::ostream& log, std::string& error) {
    namespace fs = std::filesystem;
    for (const SetEntry& entry : entries) {
        std::optional<GeneratedLevel> made = Make(entry, error);
        if (!made) return false;
        const fs::path path = fs::path(folder) / entry.Path;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            error = path.parent_path().string() + ": " + ec.message();
            return false;
        }
        const std::string tmx = LevelWriter::ToTmx(made->Map);
        // What the game will read must be exactly the board that was solved.
        engine::TmxReadResult read = engine::TmxReader::ReadString(tmx, entry.Path);
        // A parse error is put into the reader's result type, so one test covers a parse error, a
        // rejected map and a differing board.
        LevelReadResult back = read.Ok() ? LevelReader::FromMap(read.Map()) : LevelReadResult{std::nullopt, read.Error()};
        if (!back.Value || !(*back.Value == made->Map)) {
            error = entry.Path + ": the written map does not read back as the generated board " + back.Error;
            return false;
        }
        SolutionRecord record;
        record.Taps = made->Proof.Taps;
        record.Seconds = made->Proof.Seconds;
        record.MaxBar = made->Proof.MaxBar;
        record.Seed = entry.Recipe.Seed;
        record.CasualLoss = made->CasualLoss;
        record.Times = made->Times;
        record.Sharks = made->Sharks;
        // The file reports the measure the table is made of, from what was written.
        std::optional<LevelDifficulty> measured = LevelDifficulty::Measure(made->Map, record, error);
        if (!measured) {
            error = entry.Path + ": " + error;
            return false;
        }
        // Filled in only now because Measure takes the record as input. This is the measured
        // score, not the recipe's Difficulty.
        record.Difficulty = measured->Score;
        if (!WriteFile(path, tmx, error)) return false;
        if (!WriteFile(SolutionFile::PathFor(path.string()), SolutionFile::ToJson(record), error)) return false;
        char score[48];
        std::snprintf(score, sizeof score, " | difficulty %.3f", static_cast<double>(record.Difficulty));
        log << entry.Path << "  " << Describe(*made) << score << "\n" << std::flush;
    }
    return WriteFile(fs::path(folder) / "maps.json", IndexJson(entries), error);
}

}  // namespace ostrivo::levelgen
