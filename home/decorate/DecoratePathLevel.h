#pragma once
#include <vector>

namespace ostrivo {

// Editor data kept with the home widget: a path of points per level. Nothing in the game reads it.
struct DecoratePathLevel {
    int id = 0;
    std::vector<int> listPaths;
};

}  // namespace ostrivo
