#pragma once
#include <functional>
#include <string>

namespace engine {

class Painter;

// What the desktop shows of a stand-in's ads, drawn above everything else; main thread only.
// A full-screen ad covers the whole window with its kind, a countdown to its close and a close
// button; a banner is a strip of its real height at the top or the bottom, so a player sees
// where ads would be.
class AdPlaceholder {
public:
    // Shows `label` until the engine's real time reaches `closesAt`, replacing what was shown.
    // `closeNow` runs when the player presses the close button (once; none: the button closes
    // nothing).
    static void Show(std::string label, double closesAt, std::function<void()> closeNow = {});
    static void Hide();
    static bool IsShown();
    // Whole seconds left, rounded up; 0 when nothing is shown.
    static int SecondsLeft();
    // The close button, in window pixels with the origin at the top left.
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    };
    static Rect CloseButton();
    // A press at this window position (origin bottom left, as input reports it) on the close
    // button closes the ad; true when it did.
    static bool Press(float x, float y);

    static void ShowBanner(bool atTop, int heightPixels);
    static void HideBanner();
    static bool IsBannerShown();

    static void Draw(Painter& painter);
};

}  // namespace engine
