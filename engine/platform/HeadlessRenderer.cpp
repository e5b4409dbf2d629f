/*
 * Holds screenshot requests until OnRender, then serves them all from a single drawing and tells
 * each callback how it went.
 */
#include "engine/platform/HeadlessRenderer.h"

#include <exception>

#include "engine/platform/SoftwarePainter.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Screen.h"

namespace engine {

// Both are defined here, where SoftwarePainter is complete, as the unique_ptr member needs that to
// delete it.
HeadlessRenderer::HeadlessRenderer() = default;
HeadlessRenderer::~HeadlessRenderer() = default;

void HeadlessRenderer::RequestScreenshot(std::string path, Done done) {
    m_requests.push_back({std::move(path), std::move(done)});
}

void HeadlessRenderer::DrawFrame(Painter& painter) {
    const Camera* camera = Camera::main();
    painter.Clear(camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
    DrawPasses::DrawAll(painter);
}

void HeadlessRenderer::OnRender() {
    if (m_requests.empty()) return;
    std::vector<Request> requests;
    requests.swap(m_requests);  // a callback may ask for the next one
    bool drawn = false;
    try {
        const int w = Screen::width(), h = Screen::height();
        if (!m_painter || m_painter->width() != w || m_painter->height() != h) {
            // The old surface is freed before the new one is made, so the two need not fit in
            // memory together.
            m_painter.reset();
            m_painter = std::make_unique<SoftwarePainter>(w, h);
        }
        DrawFrame(*m_painter);
        ++m_framesDrawn;
        drawn = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("screenshot: ") + e.what());
    }
    for (Request& r : requests) {
        // If drawing threw, m_painter may be null; drawn stops the write and the callbacks hear
        // false.
        const bool written = drawn && m_painter->WritePng(r.path);
        if (r.done) Engine::Guard("screenshot callback", [&] { r.done(written); });
    }
}

}  // namespace engine
