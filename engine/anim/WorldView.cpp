/*
 * Takes the main camera's size and the painter's pixel size and maps world points to pixels with
 * them.
 */
#include "engine/anim/WorldView.h"

#include "engine/runtime/Camera.h"
#include "engine/runtime/Painter.h"

namespace engine {

std::optional<WorldView> WorldView::Of(const Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera || camera->orthographicSize() <= 0 || painter.height() <= 0) return std::nullopt;
    WorldView view;
    view.m_camera = camera;
    view.m_width = static_cast<float>(painter.width());
    view.m_height = static_cast<float>(painter.height());
    // orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels per unit.
    view.m_pixelsPerUnit = view.m_height / (2 * camera->orthographicSize());
    return view;
}

glm::vec2 WorldView::ToPixels(const glm::vec3& world) const {
    const glm::vec3 v = m_camera->WorldToViewportPoint(world);
    // Viewport y grows upward and pixel y downward: 0.75 on a height of 1080 becomes 270.
    return {v.x * m_width, (1 - v.y) * m_height};
}

}  // namespace engine
