/*
 * Turns the screen saver off and on through SDL, calling it only the first time and when
 * Screen::neverSleep has changed.
 */
#include "engine/platform/KeepAwake.h"

#include <SDL.h>

#include "engine/runtime/Screen.h"

namespace engine {

void KeepAwake::Apply() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    const bool wanted = Screen::neverSleep();
    if (m_applied && wanted == m_active) return;
    if (wanted) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    m_active = wanted;
    m_applied = true;
}

}  // namespace engine
