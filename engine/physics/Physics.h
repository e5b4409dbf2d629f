/*
 * Static access to the world's queries for code that holds no PhysicsWorld, with the same defaults
 * as the world's own methods: unlimited distance, all layers, triggers included.
 */
#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Queries on the running engine's physics world.
class Physics {
public:
    // Hits come nearest first, ties in joining order. The direction needs no unit length, but one
    // without x or z, such as (0, 1, 0), finds nothing, as does a maxDistance of zero or less.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = PhysicsWorld::kInfinity,
                                              int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = PhysicsWorld::kInfinity,
                                             int layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // The y of halfExtents is unused and signs are dropped: (-2, 5, 1) asks for the same box as
    // (2, 0, 1).
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             float heading = 0, int layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapCircle(const glm::vec3& center, float radius,
                                                int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static void SyncTransforms();
};

}  // namespace engine
