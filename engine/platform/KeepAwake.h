#pragma once

namespace engine {

// Follows Screen::neverSleep: while it is set the screen saver stays off. Needs the video
// subsystem (the window runs it every frame); headless it does nothing.
class KeepAwake {
public:
    void Apply();
    bool active() const { return m_active; }

private:
    bool m_active = false;
    bool m_applied = false;
};

}  // namespace engine
