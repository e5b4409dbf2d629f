/*
 * Saves an SDL surface as a PNG through a temporary file, so a failed save leaves an existing
 * picture untouched.
 */
#include "engine/platform/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/runtime/Log.h"

namespace engine {

bool Screenshot::WritePng(SDL_Surface* surface, const std::string& path) {
    namespace fs = std::filesystem;
    if (!surface || path.empty()) {
        Log::Error("screenshot: nothing to write");
        return false;
    }
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The suffix is added to the full name, so shot.png is written as shot.png.part in the same
    // folder, where the rename can replace the target in one step.
    const fs::path temp = target.string() + ".part";
    if (IMG_SavePNG(surface, temp.c_str()) != 0) {
        Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Error("screenshot: cannot write " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    Log::Info("screenshot: wrote " + path);
    return true;
}

}  // namespace engine
