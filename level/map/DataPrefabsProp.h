#pragma once
#include <string>

#include "level/map/ObjectType.h"

namespace ostrivo {

// One entry of the loader's prop list: the template placed for a prop layer in each theme.
struct DataPrefabsProp {
    bool IsProp = true;
    ostrivo::ObjectType ObjectType = ostrivo::ObjectType::StaticProp1x1;
    std::string BoatPrefabs;  // template name in the boat theme; empty: none
    std::string DinoPrefabs;  // template name in the dinosaur theme; empty: none
};

}  // namespace ostrivo
