#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelDifficulty.h"

namespace ostrivo::levelgen {

// One shipped map: where it goes under the maps folder and what it is made from.
struct SetEntry {
    std::string Path;  // relative to resources/BoatMaps, e.g. "Main/Level001.tmx"
    LevelRecipe Recipe;
};

// The game's levels: the main list ("allMaps") and the nine alternative sets of the first ten
// ("tenMapType1" ... "tenMapType9"), all from one seed.
class LevelSet {
public:
    static constexpr std::uint64_t kDefaultSeed = 20240611;
    static constexpr int kDefaultMainCount = 60;
    static constexpr int kAlternativeSets = 9;
    static constexpr int kAlternativeLength = 10;

    // The recipe of main level `index` (0-based) of `count`: difficulty rises with the index, the
    // first levels teach, and features come in one by one.
    static LevelRecipe MainRecipe(int index, int count, std::uint64_t seed);
    static std::vector<SetEntry> Plan(std::uint64_t seed, int mainCount);

    // The entry's level; a crowded recipe that does not fit loses one pair at a time.
    static std::optional<GeneratedLevel> Make(const SetEntry& entry, std::string& error);

    // "maps.json": the lists of map paths by the loader's list names.
    static std::string IndexJson(const std::vector<SetEntry>& entries);

    // Generates every entry and writes "<map>.tmx", "<map>.solution.json" and "maps.json" under
    // `folder`; each map is read back and must give the same board. Progress lines go to `log`.
    static bool Write(const std::vector<SetEntry>& entries, const std::string& folder, std::ostream& log, std::string& error);

    // The measure of every map of the main list under `folder`, in level order; null with `error`
    // set when a map or its stored solution does not read or the order does not win.
    static std::optional<std::vector<LevelDifficulty>> MeasureMainList(const std::string& folder, std::string& error);
    // `readme` with the text between its table markers replaced by `table`; null when a marker
    // is missing.
    static std::optional<std::string> WithTable(const std::string& readme, const std::string& table);
    static constexpr const char* kTableStart = "<!-- levelgen table: written by `levelgen table`, do not edit -->";
    static constexpr const char* kTableEnd = "<!-- end of levelgen table -->";
};

}  // namespace ostrivo::levelgen
