#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/HeadlessRenderer.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// Draws every frame into the engine's Window (the main camera's background, then the draw
// passes), presents it, and paces the frame: vsync when the window has it, otherwise sleeps to
// Screen::targetFrameRate. Screenshots are drawn again into a software surface, the same way
// as headless. Without an open window it draws only screenshots.
class Renderer : public EngineModule {
public:
    Renderer();
    ~Renderer() override;

    void RequestScreenshot(std::string path, HeadlessRenderer::Done done = {});
    bool screenshotPending() const { return m_capture.screenshotPending(); }
    int framesPresented() const { return m_framesPresented; }

    void OnRender() override;

private:
    void Pace();

    HeadlessRenderer m_capture;
    std::uint64_t m_nextFrame = 0;  // performance-counter ticks
    int m_framesPresented = 0;
};

}  // namespace engine
