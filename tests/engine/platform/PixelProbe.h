/*
 * Gives the rendering tests ways to read pixels from SDL surfaces, compare and print colours, and
 * obtain temporary file paths. Colours are plain 0 to 255 integers without alpha, so channel
 * differences can go negative without wrapping.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// The caller must keep x and y inside the surface.
inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    std::uint32_t value = 0;
    // Copies just the bytes one pixel has into a zeroed value, so a 24-bit image is not read past
    // its last pixel.
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// The tolerance applies to each channel separately and is inclusive.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::set<std::uint32_t> DistinctColours(SDL_Surface* s) {
    std::set<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const Rgb c = PixelAt(s, x, y);
            out.insert(static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b));
        }
    }
    return out;
}

// A path of its own per test and process (ctest runs cases side by side).
inline std::string TempFile(const std::string& name) {
    // This is null outside a running test, so the function may be called only from a test body or
    // its fixture's set-up and tear-down.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("ostrivo-" + std::to_string(getpid()) + "-" + info->name());
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

}  // namespace testing_support
