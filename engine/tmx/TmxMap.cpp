/*
 * Scans the layers in order; the pointer returned is valid only while ObjectGroups stays
 * unchanged.
 */
#include "engine/tmx/TmxMap.h"

namespace engine {

const TmxObjectGroup* TmxMap::FindObjectGroup(std::string_view name) const {
    for (const TmxObjectGroup& group : ObjectGroups) {
        if (group.Name == name) return &group;
    }
    return nullptr;
}

}  // namespace engine
