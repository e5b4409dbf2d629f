#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class Painter;

// Where the main camera puts board points on a painter: the painter's own size may differ from
// the screen's (screenshots), so the mapping goes through the camera's viewport.
class WorldView {
public:
    // Nothing when there is no main camera.
    static std::optional<WorldView> Of(const Painter& painter);

    glm::vec2 ToPixels(const glm::vec3& world) const;
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    const Camera* m_camera = nullptr;
    float m_width = 0;
    float m_height = 0;
    float m_pixelsPerUnit = 0;
};

}  // namespace engine
