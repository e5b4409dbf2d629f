/*
 * Forwards the static physics queries to the PhysicsWorld module of the current engine, which is
 * looked up afresh on each call, so no pointer is kept that could outlive its world. With no world
 * a query answers as if nothing were hit: an empty list or nullopt. The world syncs its shapes
 * before it searches, so callers can move a transform and query at once.
 */
#include "engine/physics/Physics.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
// Found, not made: a query may come from inside another module's hook, while the engine walks its
// modules, and without a world there is nothing to find anyway.
PhysicsWorld* World() { return Engine::Current().FindModule<PhysicsWorld>(); }
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    // Takes the front of the world's sorted RaycastAll, so one hit costs as much as all of them.
    return world ? world->Raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, float heading,
                                           int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    return world ? world->OverlapBox(center, halfExtents, heading, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapCircle(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* world = World();
    return world ? world->OverlapCircle(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = World()) world->SyncTransforms();
}

}  // namespace engine
