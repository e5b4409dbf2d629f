#pragma once
#include <string>

#include "engine/platform/SdlPainter.h"

struct SDL_Surface;

namespace engine {

// The same drawing as the window's, into a memory surface (32-bit ARGB). Needs no display: it
// runs headless with no video driver at all.
class SoftwarePainter : public SdlPainter {
public:
    // Throws std::runtime_error when the surface or its renderer cannot be made.
    SoftwarePainter(int width, int height);
    ~SoftwarePainter() override;

    // The pixels drawn so far (pending drawing is flushed into it first).
    SDL_Surface* surface() const;
    // Writes what has been drawn so far as a PNG (see Screenshot::WritePng).
    bool WritePng(const std::string& path) const;

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_software = nullptr;
};

}  // namespace engine
