/*
 * Converts points between world, viewport and screen, and keeps the shared reference to the main
 * camera. Screen conversions pass through viewport form and read the sizes on each call, so a
 * resize takes effect at once.
 */
#include "engine/runtime/Camera.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {
Ref<Camera> g_main;
}  // namespace

Camera::~Camera() = default;

void Camera::Awake() {
    // The first camera to wake becomes main; later ones do not displace it.
    if (!g_main) g_main = this;
}

Camera* Camera::main() {
    if (!g_main) {
        // The marked one is gone: take the first live one.
        g_main = FindObjectOfType<Camera>();
    }
    return g_main.get();
}

void Camera::SetMain() { g_main = this; }

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

float Camera::UnitsPerPixel() const {
    const int h = Screen::height();
    // The view is twice the orthographic size high: size 5 on 960 pixels gives 10 / 960, about
    // 0.0104.
    return h > 0 ? 2.0f * m_orthographicSize / static_cast<float>(h) : 0.0f;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c = transform()->position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * aspect();
    const float vx = halfW > 0 ? (world.x - c.x) / (2 * halfW) + 0.5f : 0.5f;
    const float vy = halfH > 0 ? (world.z - c.z) / (2 * halfH) + 0.5f : 0.5f;
    return {vx, vy, c.y - world.y};
}

// The incoming z is ignored, so a round trip loses a point's height.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec3 c = transform()->position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * aspect();
    return {c.x + (viewport.x - 0.5f) * 2 * halfW, 0.0f, c.z + (viewport.y - 0.5f) * 2 * halfH};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
