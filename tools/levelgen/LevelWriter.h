#pragma once
#include <string>

#include "tools/levelgen/Level.h"

namespace ostrivo::levelgen {

// Writes a level as a Tiled TMX map that the Tiled editor opens: 48-pixel tiles, one point object
// per boat, post and prop at its footprint centre, layers in the game's numbering order.
class LevelWriter {
public:
    static constexpr int kTilePixels = 48;
    static std::string ToTmx(const Level& level);
};

}  // namespace ostrivo::levelgen
