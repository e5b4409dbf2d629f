#pragma once
#include <string>

namespace engine {

class Painter;

// What the desktop shows while a stand-in's full-screen ad is up: the whole window covered, the
// kind of ad and a countdown to its close. Drawn above everything else; main thread only.
class AdPlaceholder {
public:
    // Shows `label` until the engine's real time reaches `closesAt`, replacing what was shown.
    static void Show(std::string label, double closesAt);
    static void Hide();
    static bool IsShown();
    // Whole seconds left, rounded up; 0 when nothing is shown.
    static int SecondsLeft();

    static void Draw(Painter& painter);
};

}  // namespace engine
