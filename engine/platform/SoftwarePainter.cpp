/*
 * Draws into a memory surface by giving the base painter an SDL software renderer that this class
 * owns. The surface is made first and freed last, because the renderer draws into it.
 */
#include "engine/platform/SoftwarePainter.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Screenshot.h"

namespace engine {

SoftwarePainter::SoftwarePainter(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("software painter: bad size " + std::to_string(width) + "x" + std::to_string(height));
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) throw std::runtime_error(std::string("software painter: no surface: ") + SDL_GetError());
    m_software = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_software) {
        // Copied first, as later SDL calls may change the error text. The surface is freed by hand
        // because this class's destructor does not run when its constructor throws.
        const std::string error = SDL_GetError();
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
        throw std::runtime_error("software painter: no renderer: " + error);
    }
    Bind(m_software, width, height);
}

SoftwarePainter::~SoftwarePainter() {
    // Textures belong to the renderer: they go before it does.
    ReleaseResources();
    if (m_software) SDL_DestroyRenderer(m_software);
    if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Surface* SoftwarePainter::surface() const {
    SDL_RenderFlush(m_software);  // when SDL batches, drawing reaches the pixels only here
    return m_surface;
}

// Going through surface() flushes pending drawing before the pixels are written.
bool SoftwarePainter::WritePng(const std::string& path) const { return Screenshot::WritePng(surface(), path); }

}  // namespace engine
