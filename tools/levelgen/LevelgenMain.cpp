// levelgen: writes the game's levels, or one level from a spec, reproducibly from seeds.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/levelgen/LevelSet.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/SolutionFile.h"

using namespace ostrivo::levelgen;

int main(int argc, char** argv) {
    CLI::App app{"Generates Ostrivo's level maps and their stored exit orders"};
    app.require_subcommand(1);

    std::string folder = "resources/BoatMaps";
    std::uint64_t seed = LevelSet::kDefaultSeed;
    int mainCount = LevelSet::kDefaultMainCount;
    CLI::App* set = app.add_subcommand("set", "write the whole set: the main list, the nine sets of ten first maps, maps.json");
    set->add_option("--out", folder, "maps folder")->capture_default_str();
    set->add_option("--seed", seed, "seed of the whole set")->capture_default_str();
    set->add_option("--main-count", mainCount, "maps in the main list")->capture_default_str()->check(CLI::Range(20, 500));

    LevelSpec spec;
    std::string out;
    std::string sizes = "S";
    CLI::App* one = app.add_subcommand("level", "write one map and its solution from a spec");
    one->add_option("--out", out, "map file to write (.tmx)")->required();
    one->add_option("--seed", spec.Seed)->capture_default_str();
    one->add_option("--difficulty", spec.Difficulty, "0 to 1")->capture_default_str()->check(CLI::Range(0.0f, 1.0f));
    one->add_option("--width", spec.Width, "tiles")->capture_default_str()->check(CLI::Range(3, 5));
    one->add_option("--height", spec.Height, "tiles")->capture_default_str()->check(CLI::Range(3, 8));
    one->add_option("--pairs", spec.Pairs)->capture_default_str()->check(CLI::Range(1, 30));
    one->add_option("--groups", spec.Groups, "distinct (size, colour) pairs")->capture_default_str()->check(CLI::Range(1, 36));
    one->add_option("--sizes", sizes, "letters of the boat sizes: S, M, B")->capture_default_str();
    one->add_option("--fences", spec.Fences)->capture_default_str()->check(CLI::Range(0, 6));
    one->add_option("--ice", spec.IceChains)->capture_default_str()->check(CLI::Range(0, 6));
    one->add_option("--props", spec.Props)->capture_default_str()->check(CLI::Range(0, 8));
    one->add_option("--staying-pirates", spec.StayingPirates)->capture_default_str()->check(CLI::Range(0, 4));
    one->add_option("--leaving-pirates", spec.LeavingPirates)->capture_default_str()->check(CLI::Range(0, 3));
    one->add_option("--bomb-pairs", spec.BombPairs, "makes a step level")->capture_default_str()->check(CLI::Range(0, 4));
    one->add_flag("--time-limit", spec.TimeLimit, "give the level a time limit");
    one->add_option("--pressure", spec.BarPressure, "most icons the built exit order holds")->capture_default_str()->check(CLI::Range(1, 4));
    one->add_option("--target-bar", spec.TargetBar, "icons the gentlest exit order should hold")->capture_default_str()->check(CLI::Range(1, 4));
    one->add_option("--target-loss", spec.TargetLoss, "casual loss rate to aim at")->capture_default_str()->check(CLI::Range(0.0f, 1.0f));

    CLI11_PARSE(app, argc, argv);

    if (set->parsed()) {
        std::string error;
        if (!LevelSet::Write(LevelSet::Plan(seed, mainCount), folder, std::cout, error)) {
            std::cerr << "levelgen: " << error << "\n";
            return 1;
        }
        return 0;
    }

    spec.Sizes.clear();
    for (char c : sizes) {
        if (c == 'S' || c == 's') spec.Sizes.push_back(BoatType::Small);
        else if (c == 'M' || c == 'm') spec.Sizes.push_back(BoatType::Medium);
        else if (c == 'B' || c == 'b') spec.Sizes.push_back(BoatType::Big);
        else {
            std::cerr << "levelgen: --sizes takes the letters S, M and B\n";
            return 2;
        }
    }
    std::string error;
    std::optional<GeneratedLevel> made = Generator::Generate(spec, &error);
    if (!made) {
        std::cerr << "levelgen: " << error << "\n";
        return 1;
    }
    made->Map.Name = out;
    SolutionRecord record{made->Proof.Taps, made->Proof.Seconds, made->Proof.MaxBar, spec.Seed, spec.Difficulty, made->CasualLoss};
    std::ofstream map(out, std::ios::binary | std::ios::trunc);
    map << LevelWriter::ToTmx(made->Map);
    std::ofstream solution(SolutionFile::PathFor(out), std::ios::binary | std::ios::trunc);
    solution << SolutionFile::ToJson(record);
    map.close();
    solution.close();
    if (!map || !solution) {
        std::cerr << "levelgen: cannot write " << out << " or its solution\n";
        return 1;
    }
    std::cout << out << ": " << made->Map.Boats.size() << " boats, " << record.Taps.size() << " taps, casual loss "
              << made->CasualLoss << "\n";
    return 0;
}
