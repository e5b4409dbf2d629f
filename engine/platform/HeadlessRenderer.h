#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace engine {

class Painter;
class SoftwarePainter;

// Draws a frame only when a screenshot was asked for, into a software surface of the screen's
// size, and writes it as PNG; other frames cost nothing, so headless runs stay fast. The window's
// Renderer uses one of these for its screenshots too.
class HeadlessRenderer : public EngineModule {
public:
    using Done = std::function<void(bool written)>;

    HeadlessRenderer();
    ~HeadlessRenderer() override;

    // Written after the next frame's drawing; `done` hears whether it was.
    void RequestScreenshot(std::string path, Done done = {});
    bool screenshotPending() const { return !m_requests.empty(); }
    int framesDrawn() const { return m_framesDrawn; }

    void OnRender() override;

    // One frame's drawing: the main camera's background, then every draw pass.
    static void DrawFrame(Painter& painter);

private:
    struct Request {
        std::string path;
        Done done;
    };
    std::vector<Request> m_requests;
    std::unique_ptr<SoftwarePainter> m_painter;  // kept while the screen keeps its size
    int m_framesDrawn = 0;
};

}  // namespace engine
