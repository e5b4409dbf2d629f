#pragma once

namespace ostrivo {

// The components of the boosters' and the tutorial's layouts, made known to the layout loader.
struct LevelBoosterLayouts {
    // Once per process is enough; again does no harm.
    static void Register();
};

}  // namespace ostrivo
