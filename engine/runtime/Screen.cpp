/*
 * Holds the screen size, density and platform wishes as process-wide values behind static getters
 * and setters. Each is a separate atomic, so threads can share it without a lock; the starting
 * values below hold until a setter replaces them.
 */
#include "engine/runtime/Screen.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_width{1080};
std::atomic<int> g_height{1920};
std::atomic<float> g_dpi{320.0f};
std::atomic<int> g_targetFps{60};
std::atomic<bool> g_neverSleep{false};
std::atomic<int> g_refresh{60};
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }
void Screen::SetSize(int width, int height) {
    g_width = width;
    g_height = height;
}
void Screen::SetDpi(float dpi) { g_dpi = dpi; }
int Screen::targetFrameRate() { return g_targetFps; }
void Screen::SetTargetFrameRate(int fps) { g_targetFps = fps; }
bool Screen::neverSleep() { return g_neverSleep; }
void Screen::SetNeverSleep(bool on) { g_neverSleep = on; }
int Screen::refreshRate() { return g_refresh; }
void Screen::SetRefreshRate(int hz) { g_refresh = hz; }

}  // namespace engine
