/*
 * Stateless conversions from world positions to canvas positions, plus the scale a canvas scaler
 * arrives at.
 */
#include "core/visuals/UIExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ostrivo {

float UIExtensions::GetScaleFactor(const engine::CanvasScaler& scaler) {
    const glm::vec2 reference = scaler.referenceResolution();
    const float a = std::log2(static_cast<float>(engine::Screen::width()) / reference.x);
    const float b = std::log2(static_cast<float>(engine::Screen::height()) / reference.y);
    const float m = std::clamp(scaler.matchWidthOrHeight(), 0.0f, 1.0f);
    // Mixing logs lets opposite changes cancel: twice the reference width and half its height give
    // a = 1 and b = -1, so m = 0.5 yields 2^0 = 1.
    return std::pow(2.0f, a + (b - a) * m);
}

glm::vec2 UIExtensions::UIToWorldPosition(engine::Canvas& canvas, const engine::Camera& camera, const glm::vec3& target) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(target);
    const glm::vec2 clamped{std::clamp(viewport.x, 0.0f, 1.0f), std::clamp(viewport.y, 0.0f, 1.0f)};
    const glm::vec2 size = canvas.rectTransform()->size();
    // Viewport coordinates start at a corner, so half the size is taken off: x = 0.75 on a canvas
    // 800 wide gives 600 - 400 = 200.
    return clamped * size - size * 0.5f;
}

glm::vec3 UIExtensions::WorldToUISpace(engine::Canvas& parentCanvas, const glm::vec3& worldPos) {
    const engine::Camera* mainCamera = engine::Camera::main();
    if (!mainCamera) return worldPos;
    const glm::vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    engine::RectTransform* rect = parentCanvas.rectTransform();
    glm::vec2 local{0};
    // Screen-space canvases have no camera of their own.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
    // The point lies in the canvas's own space at z = 0, so the canvas transform puts it on the
    // plane.
    return rect->TransformPoint(glm::vec3(local, 0.0f));
}

}  // namespace ostrivo
