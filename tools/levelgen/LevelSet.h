#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/levelgen/Generator.h"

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
};

}  // namespace ostrivo::levelgen
