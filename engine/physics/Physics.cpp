#include "engine/physics/Physics.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
PhysicsWorld& World() { return Engine::Current().Module<PhysicsWorld>(); }
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           int layerMask, QueryTriggers triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, float heading,
                                           int layerMask, QueryTriggers triggers) {
    return World().OverlapBox(center, halfExtents, heading, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCircle(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    return World().OverlapCircle(center, radius, layerMask, triggers);
}

void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine
