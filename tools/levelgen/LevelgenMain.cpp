// levelgen: writes the game's levels, or one level from a recipe, reproducibly from seeds.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/LevelSet.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/SolutionFile.h"

using namespace ostrivo::levelgen;

// Exactly one subcommand must be given. "set" and "table" return from their own blocks, and what
// follows them is "level". Exit code 1 means the work failed, 2 a bad --sizes letter; command line
// errors get CLI11's own code.
int main(int argc, char** argv) {
    CLI::App app{"Generates Ostrivo's level maps and their stored exit orders"};
    app.require_subcommand(1);

    // The options write straight into these variables, so they must outlive the parse, and their
    // starting values are the defaults that capture_default_str shows. "set" and "table" can share
    // `folder` because only one of them runs.
    std::string folder = "resources/BoatMaps";
    std::uint64_t seed = LevelSet::kDefaultSeed;
    int mainCount = LevelSet::kDefaultMainCount;
    CLI::App* set = app.add_subcommand("set", "write the whole set: the main list, the nine sets of ten first maps, maps.json");
    set->add_option("--out", folder, "maps folder")->capture_default_str();
    set->add_option("--seed", seed, "seed of the whole set")->capture_default_str();
    // The upper limit also keeps main indexes below 1000, where the seed salts of the alternative
    // sets begin in LevelSet::Plan.
    set->add_option("--main-count", mainCount, "maps in the main list")->capture_default_str()->check(CLI::Range(20, 500));

    std::string readme;
    CLI::App* table = app.add_subcommand("table", "measure the main list and write its table per band of ten into the README");
    table->add_option("--maps", folder, "maps folder")->capture_default_str();
    table->add_option("--readme", readme, "file holding the table markers (default: README.md in the maps folder)");

    LevelRecipe recipe;
    std::string out;
    std::string sizes = "S";
    CLI::App* one = app.add_subcommand("level", "write one map and its solution from a recipe");
    one->add_option("--out", out, "map file to write (.tmx)")->required();
    one->add_option("--seed", recipe.Seed)->capture_default_str();
    one->add_option("--difficulty", recipe.Difficulty, "0 to 1")->capture_default_str()->check(CLI::Range(0.0f, 1.0f));
    one->add_option("--width", recipe.Width, "tiles")->capture_default_str()->check(CLI::Range(LevelRules::kMinWidth, LevelRules::kMaxWidth));
    one->add_option("--height", recipe.Height, "tiles")->capture_default_str()->check(CLI::Range(3, 10));
    one->add_option("--pairs", recipe.Pairs)->capture_default_str()->check(CLI::Range(1, 30));
    one->add_option("--sharks", recipe.Sharks, "patrols across the lanes; the taps are timed round them")->capture_default_str()->check(CLI::Range(0, 3));
    one->add_option("--time-share", recipe.TimeShare, "share of the time limit the stored order needs")->capture_default_str()->check(CLI::Range(0.2f, 1.0f));
    one->add_option("--groups", recipe.Groups, "distinct (size, colour) pairs")->capture_default_str()->check(CLI::Range(1, 36));
    one->add_option("--sizes", sizes, "letters of the boat sizes: S, M, B")->capture_default_str();
    one->add_option("--fences", recipe.Fences)->capture_default_str()->check(CLI::Range(0, 6));
    one->add_option("--ice", recipe.IceChains)->capture_default_str()->check(CLI::Range(0, 6));
    one->add_option("--props", recipe.Props)->capture_default_str()->check(CLI::Range(0, 8));
    one->add_option("--staying-pirates", recipe.StayingPirates)->capture_default_str()->check(CLI::Range(0, 4));
    one->add_option("--leaving-pirates", recipe.LeavingPirates)->capture_default_str()->check(CLI::Range(0, 3));
    one->add_option("--bomb-pairs", recipe.BombPairs, "makes a step level")->capture_default_str()->check(CLI::Range(0, 4));
    one->add_flag("--time-limit", recipe.TimeLimit, "give the level a time limit");
    // It ends at 4 because a fifth unpaired icon loses the level, see LevelRules::kBarSlots.
    one->add_option("--pressure", recipe.BarPressure, "most icons the built exit order holds")->capture_default_str()->check(CLI::Range(1, 4));
    one->add_option("--target-bar", recipe.TargetBar, "icons the gentlest exit order should hold")->capture_default_str()->check(CLI::Range(1, 4));
    one->add_option("--target-loss", recipe.TargetLoss, "casual loss rate to aim at")->capture_default_str()->check(CLI::Range(0.0f, 1.0f));

    // The macro returns from main on a bad command line and after --help, so the code below sees
    // only parsed and checked values.
    CLI11_PARSE(app, argc, argv);

    if (set->parsed()) {
        std::string error;
        if (!LevelSet::Write(LevelSet::Plan(seed, mainCount), folder, std::cout, error)) {
            std::cerr << "levelgen: " << error << "\n";
            return 1;
        }
        return 0;
    }

    if (table->parsed()) {
        std::string error;
        std::optional<std::vector<LevelDifficulty>> measured = LevelSet::MeasureMainList(folder, error);
        if (!measured) {
            std::cerr << "levelgen: " << error << "\n";
            return 1;
        }
        // The default depends on --maps, so it can be worked out only after the parse.
        if (readme.empty()) readme = (std::filesystem::path(folder) / "README.md").string();
        std::ifstream in(readme, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string rows = BandDifficulty::Table(BandDifficulty::Bands(*measured));
        std::optional<std::string> updated = LevelSet::WithTable(text.str(), rows);
        // A file that cannot be opened gives empty text without markers, so it ends here too. The
        // test must come before the file is opened for writing: truncating first would lose the
        // README when a marker is missing.
        if (!in || !updated) {
            std::cerr << "levelgen: " << readme << " does not read or lacks the table markers\n";
            return 1;
        }
        // The same file is opened for writing next, so the reading handle is released first.
        in.close();
        std::ofstream write(readme, std::ios::binary | std::ios::trunc);
        write << *updated;
        write.close();
        if (!write) {
            std::cerr << "levelgen: cannot write " << readme << "\n";
            return 1;
        }
        std::cout << rows;
        return 0;
    }

    // Cleared so that the letters replace LevelRecipe's default sizes instead of adding to them.
    // Order and repeats are kept: "SSM" gives Small, Small, Medium.
    recipe.Sizes.clear();
    for (char c : sizes) {
        if (c == 'S' || c == 's') recipe.Sizes.push_back(BoatType::Small);
        else if (c == 'M' || c == 'm') recipe.Sizes.push_back(BoatType::Medium);
        else if (c == 'B' || c == 'b') recipe.Sizes.push_back(BoatType::Big);
        else {
            std::cerr << "levelgen: --sizes takes the letters S, M and B\n";
            return 2;
        }
    }
    std::string error;
    // One try with the recipe exactly as asked. Unlike LevelSet::Make it does not drop pairs, so a
    // recipe that does not fit is reported as an error.
    std::optional<GeneratedLevel> made = Generator::Generate(recipe, &error);
    if (!made) {
        std::cerr << "levelgen: " << error << "\n";
        return 1;
    }
    made->Map.Name = out;
    // The values are matched to SolutionRecord's fields by position, so a change in the order of
    // its fields must be followed here. Difficulty is the value asked for on the command line,
    // while LevelSet::Write stores the measured score.
    SolutionRecord record{made->Proof.Taps, made->Proof.Seconds, made->Proof.MaxBar, recipe.Seed, recipe.Difficulty, made->CasualLoss,
                          made->Times, made->Sharks};
    std::ofstream map(out, std::ios::binary | std::ios::trunc);
    map << LevelWriter::ToTmx(made->Map);
    std::ofstream solution(SolutionFile::PathFor(out), std::ios::binary | std::ios::trunc);
    solution << SolutionFile::ToJson(record);
    // Closing flushes both files, so the test below also sees a write that fails at the very end.
    // One test covers both, and when it fails one of the two files may already be on disk.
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
