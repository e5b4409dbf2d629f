/*
 * Keeps the game's one hook set, built on first call.
 */
#include "level/map/LevelHooks.h"

namespace ostrivo {

LevelHooks& LevelHooks::Current() {
    static LevelHooks hooks;
    return hooks;
}

}  // namespace ostrivo
