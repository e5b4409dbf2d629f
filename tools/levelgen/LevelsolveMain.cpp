// levelsolve: proves maps winnable and checks them against the level rules and their stored
// exit orders.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelReader.h"
#include "tools/levelgen/SolutionFile.h"

using namespace ostrivo::levelgen;
namespace fs = std::filesystem;

namespace {

// Appends the paths from the index's arrays to maps, and a path listed twice is added and checked
// twice. On false, the entries before the bad one are already in maps, so the caller must not go
// on with the list.
bool ReadIndex(const std::string& index, std::vector<std::string>& maps, std::string& error) {
    std::ifstream file(index, std::ios::binary);
    if (!file) {
        error = index + ": cannot open the file";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // With exceptions switched off, broken text comes back as a discarded value, so one test
    // covers both bad JSON and a top level that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = index + ": not a JSON object";
        return false;
    }
    const fs::path base = fs::path(index).parent_path();
    for (const auto& [key, list] : json.items()) {
        // Keys that hold something other than a list are passed over, so the index may carry other
        // data beside its map lists.
        if (!list.is_array()) continue;
        for (const auto& path : list) {
            // Only plain relative paths inside the maps folder.
            if (!path.is_string() || fs::path(path.get<std::string>()).is_absolute() ||
                path.get<std::string>().find("..") != std::string::npos) {
                error = index + ": list \"" + key + "\" holds an entry that is not a relative map path";
                return false;
            }
            // Entries count from the index's folder, not from the working directory: "a/L1.tmx" in
            // "maps/maps.json" becomes "maps/a/L1.tmx".
            maps.push_back((base / path.get<std::string>()).string());
        }
    }
    return true;
}

}  // namespace

// Once the arguments parse, the exit code is 0 when all maps pass, 1 when at least one fails, and
// 2 when the index is refused or there is nothing to check. A failing map does not stop the run.
int main(int argc, char** argv) {
    CLI::App app{"Checks level maps: the rules every level keeps, a solver's proof, the stored exit order"};
    std::string index;
    std::vector<std::string> maps;
    bool writeSolution = false;
    bool quiet = false;
    app.add_option("--index", index, "maps.json: check every map it lists (each needs its stored solution)");
    app.add_option("maps", maps, "map files (.tmx)");
    app.add_flag("--write-solution", writeSolution, "write the solver's exit order beside each map that has none");
    app.add_flag("-q,--quiet", quiet, "print only failures");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    // Listed maps join those named on the command line, and with --index the demand for a stored
    // solution below holds for both.
    if (!index.empty() && !ReadIndex(index, maps, error)) {
        std::cerr << "levelsolve: " << error << "\n";
        return 2;
    }
    if (maps.empty()) {
        std::cerr << "levelsolve: no maps given\n";
        return 2;
    }
    int failed = 0;
    for (const std::string& path : maps) {
        LevelReadResult read = LevelReader::FromFile(path);
        if (!read.Value) {
            std::cout << "FAIL " << read.Error << "\n";
            ++failed;
            continue;
        }
        const std::string solutionPath = SolutionFile::PathFor(path);
        std::optional<SolutionRecord> stored;
        std::string solutionError;
        if (fs::exists(solutionPath)) {
            // A solution that exists but cannot be read fails the map. Treating it as absent would
            // let --write-solution replace it.
            stored = SolutionFile::Read(solutionPath, solutionError);
            if (!stored) {
                std::cout << "FAIL " << solutionError << "\n";
                ++failed;
                continue;
            }
        } else if (!index.empty()) {
            std::cout << "FAIL " << path << ": no stored solution " << solutionPath << "\n";
            ++failed;
            continue;
        }
        LevelCheckResult check = stored ? LevelCheck::Run(*read.Value, *stored) : LevelCheck::Run(*read.Value, nullptr);
        if (!check.Ok()) {
            for (const std::string& problem : check.Problems) std::cout << "FAIL " << path << ": " << problem << "\n";
            ++failed;
            continue;
        }
        // Only the proof's taps, seconds and fullest bar are filled in. The other fields keep
        // their defaults, so the seed is written as "0".
        if (!stored && writeSolution) {
            SolutionRecord record;
            record.Taps = check.Proof.Best.Taps;
            record.Seconds = check.Proof.Best.Seconds;
            record.MaxBar = check.Proof.Best.MaxBar;
            std::ofstream out(solutionPath, std::ios::binary | std::ios::trunc);
            out << SolutionFile::ToJson(record);
            if (!out) {
                std::cout << "FAIL " << solutionPath << ": cannot write the file\n";
                ++failed;
                continue;
            }
        }
        if (!quiet) {
            std::cout << "ok   " << path << ": " << read.Value->Boats.size() << " boats, solver " << check.Proof.Best.Taps.size()
                      << " taps in " << check.Proof.States << " states";
            if (check.Stored) std::cout << ", stored " << check.Stored->Played.Taps.size() << " taps, " << check.Stored->Played.Seconds << " s";
            std::cout << "\n";
        }
    }
    // Each failing branch counts its map once and moves on, however many problems it printed, so
    // the subtraction cannot go below zero.
    std::cout << maps.size() - static_cast<std::size_t>(failed) << " of " << maps.size() << " maps pass\n";
    return failed == 0 ? 0 : 1;
}
