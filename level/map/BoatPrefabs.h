#pragma once
#include <string>

namespace ostrivo {

// The three boat templates of one colour family, by template name.
struct BoatPrefabs {
    std::string BoatSmallPrefabs;
    std::string BoatMediumPrefabs;
    std::string BoatBigPrefabs;
};

}  // namespace ostrivo
