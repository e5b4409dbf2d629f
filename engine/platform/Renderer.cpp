/*
 * Draws and presents a frame in the window, then serves screenshots and waits out the rest of the
 * frame time when vsync is off.
 */
#include "engine/platform/Renderer.h"

#include <SDL.h>

#include "engine/platform/SdlPainter.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::RequestScreenshot(std::string path, HeadlessRenderer::Done done) {
    m_capture.RequestScreenshot(std::move(path), std::move(done));
}

void Renderer::OnRender() {
    Window* window = Engine::Current().FindModule<Window>();
    if (window && window->isOpen() && window->gameArea().w > 0 && window->gameArea().h > 0) {
        window->BeginFrame();
        HeadlessRenderer::DrawFrame(*window->painter());
        window->Present();
        ++m_framesPresented;
        m_capture.OnRender();
        if (!window->vsync()) Pace();
    } else {
        m_capture.OnRender();
    }
}

void Renderer::Pace() {
    const int fps = Screen::targetFrameRate();
    if (fps <= 0) {
        m_nextFrame = 0;
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(fps);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Behind by more than a frame (a stall, a new rate): start counting again from now.
    if (m_nextFrame == 0 || now > m_nextFrame + period) m_nextFrame = now;
    // The deadline moves by whole periods, not from the moment of waking, so small errors do not
    // add up.
    m_nextFrame += period;
    if (m_nextFrame > now) {
        // Rounded down to whole milliseconds: 16,666,666 ticks at 1,000,000,000 a second make 16.
        // Sleeping short is made up in the next wait, because the deadline keeps its place.
        const std::uint64_t ms = (m_nextFrame - now) * 1000 / frequency;
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
}

}  // namespace engine
