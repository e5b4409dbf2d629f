/*
 * Turns a key press into a screenshot request to whichever renderer is running, and logs when the
 * file is reported written.
 */
#include "core/visuals/CaptureScreenshot.h"

#ifdef OSTRIVO_DEBUG_TOOLS
#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"

namespace ostrivo {

void CaptureScreenshot::Start() {
    // Alpha is zero too, so the background colour is fully transparent.
    if (engine::Camera* camera = captureCamera.get()) camera->SetBackgroundColor({0, 0, 0, 0});
}

void CaptureScreenshot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) Capture();
}

void CaptureScreenshot::Capture() {
    // Captures nothing, so it does not depend on this component still existing when called; a
    // failed write logs nothing.
    auto done = [](bool written) {
        if (written) engine::Log::Info(kSavedLog);
    };
    engine::Engine& running = engine::Engine::Current();
    // The window's renderer when there is one; the software renderer headless.
    if (engine::Renderer* window = running.FindModule<engine::Renderer>()) {
        window->RequestScreenshot(kFileName, done);
    } else {
        running.Module<engine::HeadlessRenderer>().RequestScreenshot(kFileName, done);
    }
}

}  // namespace ostrivo
#endif
