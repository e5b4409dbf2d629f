#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace engine {

// An orthographic camera looking straight down on the board: world x to the right of the screen,
// world z up the screen. The object's position is the view centre (its y is ignored). Screen
// points are pixels with the origin at the bottom left; viewport points run 0..1.
class Camera : public Component {
public:
    ~Camera() override;

    // The camera marked main (the first one made unless set).
    static Camera* main();
    void SetMain();

    float orthographicSize() const { return m_orthographicSize; }  // half the view height in world units
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float aspect() const;  // width / height of the screen
    glm::vec4 backgroundColor() const { return m_background; }
    void SetBackgroundColor(glm::vec4 c) { m_background = c; }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The point on the board plane (y = 0) under a screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void Awake() override;

private:
    float m_orthographicSize = 5;
    glm::vec4 m_background{0.1f, 0.45f, 0.65f, 1};
};

}  // namespace engine
