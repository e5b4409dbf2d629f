/*
 * Turns screen points into points on a rect by casting a ray onto the rect's plane. The local
 * conversion builds on the world one, and the containment test on the local one, so a null rect or
 * an edge-on plane makes all three return false. Output points are written on success alone, which
 * lets callers preset a fallback.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
    if (!rect) return false;
    // A ray from the viewer through the point: straight into the screen for screen space, straight
    // down onto the board for the top-down camera.
    glm::vec3 origin, direction;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        // x and z come from the screen point, the height from the camera. The ray is vertical
        // whatever the camera's rotation.
        origin.y = camera->transform()->position().y;
        direction = {0, -1, 0};
    } else {
        origin = {screenPoint.x, screenPoint.y, -1.0f};
        direction = {0, 0, 1};
    }
    // Must come before the position and direction are read, or the ray would meet a plane from an
    // older layout.
    rect->GetWorldCorners();  // brings the chain's layout up to date
    const glm::vec3 planePoint = rect->position();
    const glm::vec3 normal = rect->TransformDirection({0, 0, 1});
    const float denom = glm::dot(normal, direction);
    if (std::fabs(denom) < 1e-6f) return false;
    // The distance along the ray may be negative, so planes behind the origin are hit too: from z
    // = -1 a rect at z = -5 gives t = -4.
    const float t = glm::dot(planePoint - origin, normal) / denom;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const glm::vec3 local = rect->InverseTransformPoint(world);
    // z can be dropped because the point lies in the rect's own plane, where local z is about 0.
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, glm::vec2 screenPoint, const Camera* camera) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Both sides have the pivot as origin. Points exactly on an edge count as inside.
    return rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const glm::vec3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
