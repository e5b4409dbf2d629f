#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

class Screenshot {
public:
    // Writes the surface as a PNG at `path` (its folder is made when missing). The file appears
    // whole or not at all: it is written beside and renamed over. False, with the reason logged,
    // when it cannot be written.
    static bool WritePng(SDL_Surface* surface, const std::string& path);
};

}  // namespace engine
