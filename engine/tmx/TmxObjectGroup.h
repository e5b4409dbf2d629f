#pragma once
#include <string>
#include <vector>

#include "engine/tmx/TmxObject.h"
#include "engine/tmx/TmxProperties.h"

namespace engine {

// One object layer; its objects keep the order of the file, which is the order map code numbers them in.
struct TmxObjectGroup {
    int Id = 0;
    std::string Name;
    TmxProperties Properties;
    std::vector<TmxObject> Objects;
};

}  // namespace engine
