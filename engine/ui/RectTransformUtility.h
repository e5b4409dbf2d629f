#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom left) and rects. `camera` is the one
// that shows the rect: null for screen-space canvases, whose world space is the screen.
class RectTransformUtility {
public:
    // The point of the rect's plane under a screen point, in the rect's local space (pivot at
    // the origin). False when the plane is edge-on to the view.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                                   glm::vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                                   glm::vec3& worldPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, glm::vec2 screenPoint, const Camera* camera = nullptr);
    // A world position as a screen point: through the camera, or as is for screen space.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);
};

}  // namespace engine
