#pragma once
#include <string>

#include "engine/tmx/TmxProperties.h"

namespace engine {

// Bounds in tiles: the TMX pixels divided by the map's tile width and height, x to the right from
// the left edge, y downwards from the top edge. A rectangle's x and y are its top-left corner; a
// point object has width and height 0.
struct TmxBounds {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

struct TmxObject {
    int Id = 0;
    std::string Name;
    std::string Type;  // "type", or "class" as Tiled 1.9 writes it
    TmxBounds Bounds;
    float Rotation = 0.0f;  // degrees, clockwise, as stored in the map
    TmxProperties Properties;
};

}  // namespace engine
