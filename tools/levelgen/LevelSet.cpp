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
constexpr int kFirstProp = 9;
constexpr int kFirstIce = 12;
constexpr int kFirstPirate = 15;
constexpr int kFirstTime = 18;
constexpr int kFirstStep = 21;

std::string Numbered(const std::string& folder, int number, int digits) {
    char name[32];
    std::snprintf(name, sizeof name, "Level%0*d.tmx", digits, number);
    return folder + "/" + name;
}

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
    std::snprintf(text, sizeof text, " | casual loss %.2f", static_cast<double>(g.CasualLoss));
    return line + text;
}

}  // namespace

LevelSpec LevelSet::MainSpec(int index, int count, std::uint64_t seed) {
    LevelSpec spec;
    spec.Seed = Random::Mix(seed, static_cast<std::uint64_t>(index));
    float d = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    spec.Difficulty = d;  // set again below for breathers
    using enum BoatType;
    switch (index) {
        case 0:  // two pairs, one colour at a time
            spec.Width = 3, spec.Height = 4, spec.Pairs = 2, spec.Groups = 2, spec.BarPressure = 1, spec.TargetBar = 1;
            return spec;
        case 1:  // a third colour
            spec.Width = 3, spec.Height = 4, spec.Pairs = 3, spec.Groups = 3, spec.BarPressure = 2, spec.TargetBar = 1;
            return spec;
        case 2:  // a second size
            spec.Width = 3, spec.Height = 5, spec.Pairs = 4, spec.Groups = 4, spec.BarPressure = 2, spec.TargetBar = 1;
            spec.Sizes = {Small, Medium};
            return spec;
        case 3:
            spec.Width = 4, spec.Height = 5, spec.Pairs = 5, spec.Groups = 4, spec.BarPressure = 2, spec.TargetBar = 2;
            spec.Sizes = {Small, Medium};
            return spec;
        case 4:  // all three sizes
            spec.Width = 4, spec.Height = 5, spec.Pairs = 5, spec.Groups = 5, spec.BarPressure = 2, spec.TargetBar = 2;
            spec.Sizes = {Small, Medium, Big};
            spec.TargetLoss = 0.05f;
            return spec;
        default:
            break;
    }
    // Every tenth level from the tenth on is a breather: a smaller board, an easier plan.
    const bool breather = index >= 10 && index % 10 == 9;
    if (breather) d *= 0.6f;
    spec.Difficulty = d;
    spec.Sizes = {Small, Medium, Big};
    if (index < 6) spec.Width = 4, spec.Height = 5;
    else if (index < 12 || breather) spec.Width = 4, spec.Height = 6;
    else if (index < 20) spec.Width = 5, spec.Height = 6 + index % 2;
    else spec.Width = 5, spec.Height = index % 3 == 0 ? 7 : 8;

    spec.Fences = index >= kFirstFence ? 1 + (index >= 25 ? 1 : 0) + (index >= 45 && index % 2 == 0 ? 1 : 0) : 0;
    spec.Props = index >= kFirstProp ? 1 + (index >= 30 && index % 2 == 1 ? 1 : 0) : 0;
    spec.IceChains = index >= kFirstIce ? (index % 3 != 1 ? 1 : 0) + (index >= 40 && index % 3 == 0 ? 1 : 0) : 0;
    if (index >= kFirstPirate) {
        spec.StayingPirates = (index % 2 == 1 || index == kFirstPirate) ? 1 : 0;
        spec.LeavingPirates = index >= 22 && index % 3 == 0 ? 1 : 0;
    }
    const bool stepLevel = index >= kFirstStep && index % 5 == 1;
    spec.BombPairs = stepLevel ? (index >= 41 ? 2 : 1) : 0;
    spec.TimeLimit = !stepLevel && index >= kFirstTime && index % 5 == 3;
    if (breather) spec.Fences = std::min(spec.Fences, 1), spec.IceChains = std::min(spec.IceChains, 1), spec.LeavingPirates = 0;

    const float obstacles = 1.0f * static_cast<float>(spec.Fences + spec.IceChains) + 0.8f * static_cast<float>(spec.Props) +
                            1.5f * static_cast<float>(spec.StayingPirates);
    const float freeTiles = static_cast<float>(spec.Width * spec.Height) - obstacles;
    const int boats = static_cast<int>(std::lround(freeTiles * (0.7f + 0.12f * d) / 1.5f));
    spec.Pairs = std::max(5, boats / 2 - spec.BombPairs - (spec.LeavingPirates + 1) / 2);
    spec.Groups = std::min(spec.Pairs, 3 + static_cast<int>(std::lround(static_cast<float>(spec.Pairs) * (0.3f + 0.6f * d))));
    spec.BarPressure = index < 8 ? 2 : (index < 25 || breather ? 3 : 4);
    spec.TargetBar = std::min(spec.BarPressure, index < 10 ? 2 : (index < 25 ? 2 + index % 2 : 3 + (index % 3 == 0 ? 1 : 0)));
    spec.TargetLoss = std::min(0.7f, 0.05f + 0.65f * d);
    spec.TimeSlack = 1.8f - 0.5f * d;
    spec.StepMargin = std::max(2, static_cast<int>(std::lround(6.0f - 3.0f * d)));

    const bool introduces = index == kFirstFence || index == kFirstProp || index == kFirstIce || index == kFirstPirate ||
                            index == kFirstTime || index == kFirstStep;
    if (introduces) {
        spec.Pairs = std::max(4, spec.Pairs - 1);
        spec.TargetBar = std::max(1, spec.TargetBar - 1);
        spec.TargetLoss *= 0.5f;
    }
    return spec;
}

std::vector<SetEntry> LevelSet::Plan(std::uint64_t seed, int mainCount) {
    std::vector<SetEntry> entries;
    for (int i = 0; i < mainCount; ++i) entries.push_back({Numbered("Main", i + 1, 3), MainSpec(i, mainCount, seed)});
    // Each alternative set paces the same curve differently: set 1 slowest, set 9 fastest.
    for (int s = 1; s <= kAlternativeSets; ++s) {
        const float pace = 0.6f + 0.2f * static_cast<float>(s - 1);
        for (int j = 0; j < kAlternativeLength; ++j) {
            const int like = std::min(mainCount - 1, static_cast<int>(std::lround(static_cast<float>(j) * pace)));
            LevelSpec spec = MainSpec(like, mainCount, seed);
            spec.Seed = Random::Mix(seed, static_cast<std::uint64_t>(1000 * s + j));
            entries.push_back({Numbered("TenMapType" + std::to_string(s), j + 1, 2), spec});
        }
    }
    return entries;
}

std::optional<GeneratedLevel> LevelSet::Make(const SetEntry& entry, std::string& error) {
    std::string why;
    std::optional<GeneratedLevel> made = Generator::Generate(entry.Spec, &why);
    // Still from the same seed, so the set stays reproducible.
    for (LevelSpec smaller = entry.Spec; !made && smaller.Pairs > 2;) {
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
        const std::string key = folder == "Main" ? "allMaps" : "tenMapType" + folder.substr(std::string("TenMapType").size());
        json[key].push_back(e.Path);
    }
    return json.dump(1) + "\n";
}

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
        LevelReadResult back = read.Ok() ? LevelReader::FromMap(read.Map()) : LevelReadResult{std::nullopt, read.Error()};
        if (!back.Value || !(*back.Value == made->Map)) {
            error = entry.Path + ": the written map does not read back as the generated board " + back.Error;
            return false;
        }
        SolutionRecord record;
        record.Taps = made->Proof.Taps;
        record.Seconds = made->Proof.Seconds;
        record.MaxBar = made->Proof.MaxBar;
        record.Seed = entry.Spec.Seed;
        record.Difficulty = entry.Spec.Difficulty;
        record.CasualLoss = made->CasualLoss;
        if (!WriteFile(path, tmx, error)) return false;
        if (!WriteFile(SolutionFile::PathFor(path.string()), SolutionFile::ToJson(record), error)) return false;
        log << entry.Path << "  " << Describe(*made) << "\n" << std::flush;
    }
    return WriteFile(fs::path(folder) / "maps.json", IndexJson(entries), error);
}

}  // namespace ostrivo::levelgen
