#pragma once
#include <optional>
#include <string>

#include "engine/tmx/TmxMap.h"
#include "tools/levelgen/Level.h"

namespace ostrivo::levelgen {

struct LevelReadResult {
    std::optional<Level> Value;
    std::string Error;  // "<map>: <what is wrong>" when there is no level
};

// Turns a map into the board's grid model, numbered as the game numbers it. Stricter than the
// game: a map must be something the game would place exactly as the model sees it, so unknown or
// repeated layers, boats off the half-tile lattice, off the board, at odd angles or overlapping are
// errors.
class LevelReader {
public:
    static LevelReadResult FromMap(const engine::TmxMap& map);
    static LevelReadResult FromFile(const std::string& path);
};

}  // namespace ostrivo::levelgen
