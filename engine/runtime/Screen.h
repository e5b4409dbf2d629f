#pragma once

namespace engine {

// The window's drawable size in pixels (headless: the phone's 1080 x 1920 unless set).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Keep-awake and frame-rate wishes; the platform layer reads them.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool neverSleep();
    static void SetNeverSleep(bool on);
    static int refreshRate();
    static void SetRefreshRate(int hz);
};

}  // namespace engine
