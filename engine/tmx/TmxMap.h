#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/tmx/TmxObjectGroup.h"
#include "engine/tmx/TmxProperties.h"

namespace engine {

// An orthogonal Tiled map as the game uses it: its size, its properties and its object layers.
// Tile layers are not kept.
struct TmxMap {
    std::string SourceName;  // file path or the name given with the text, for messages
    int Width = 0;           // in tiles
    int Height = 0;
    int TileWidth = 0;       // in pixels
    int TileHeight = 0;
    TmxProperties Properties;
    std::vector<TmxObjectGroup> ObjectGroups;  // file order, groups flattened

    // The first object layer with exactly this name, or null.
    const TmxObjectGroup* FindObjectGroup(std::string_view name) const;
};

}  // namespace engine
