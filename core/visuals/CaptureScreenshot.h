#pragma once
// A developer's tool: only in builds with the debug tools.
#ifdef OSTRIVO_DEBUG_TOOLS
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Camera;
}

namespace ostrivo {

// P writes the next frame, as the camera shows it, to "screenshot.png" in the working folder.
class CaptureScreenshot : public engine::Component {
public:
    static constexpr const char* kFileName = "screenshot.png";
    static constexpr const char* kSavedLog = "Ảnh đã được chụp và lưu thành công.";

    engine::Ref<engine::Camera> captureCamera;

    void Start() override;
    void Update() override;

    // What the key does.
    void Capture();
};

}  // namespace ostrivo
#endif
