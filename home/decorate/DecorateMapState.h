#pragma once

namespace ostrivo {

// How the area list shows an area.
enum class DecorateMapState {
    Block = 0,     // locked
    Unlocked = 1,  // finished: can be watched again
    Playing = 2,   // the area being built
};

}  // namespace ostrivo
