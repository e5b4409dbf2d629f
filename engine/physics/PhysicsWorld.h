#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PointerPicker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Collider;

// The board plane's physics, one per engine (`engine.Module<PhysicsWorld>()`); enabled colliders
// join it by themselves. World x maps to the plane's x and world z to its y; a heading h (degrees,
// clockwise seen from above) is a plane rotation of -h.
//
// Each physics step it brings moved shapes up to date, finds the touching pairs and then delivers
// enter/stay/exit from a buffer, so callbacks may move, resize, enable, disable or destroy
// colliders. Rules:
// - Two shapes touch when they are at most kContactSkin apart, so resting side by side counts.
// - Collision events need a rigid body (kinematic or not) on at least one side and no trigger;
//   trigger events need a trigger on at least one side. Colliders of one object, or of one body,
//   never pair. Events go to every component of each collider's object, enabled or not.
// - A collider that leaves the world (disabled, its object deactivated or destroyed) drops its
//   pairs silently: no exit is sent for them, and events of those pairs still waiting in the
//   buffer are dropped. Back in the world while still overlapping, it enters again.
class PhysicsWorld : public EngineModule {
public:
    static constexpr float kContactSkin = 0.001f;
    // A ray without a length stops this far out.
    static constexpr float kMaxRayLength = 1e6f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnInputRead() override;
    void OnPhysicsStep() override;

    // Queries see every collider where its transform stands now. Rays run in the board plane
    // (the direction's y is ignored); a collider containing the origin is not hit.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity, int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity, int layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching the box or disc (same skin as contacts), in the order they joined.
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, float heading = 0,
                                      int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapCircle(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // The solid collider under a world point whose transform is highest (then the one that joined
    // last); triggers are skipped.
    Collider* TopmostSolidAt(const glm::vec3& point);

    // The pointer's picking of the board (the scene tells it when the UI takes a press).
    PointerPicker& picker() { return m_picker; }

    // Brings shapes up to date with transforms that changed; steps and queries do it themselves.
    void SyncTransforms();

    // Internal, for colliders and bodies.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void BodiesChanged();

private:
    struct State;

    // Shapes up to date; their tree places follow when a query or the pair search asks.
    void SyncShapes();
    void FindTouchingPairs();
    void Deliver();
    bool Passes(const Collider& collider, int layerMask, QueryTriggers triggers) const;

    std::unique_ptr<State> m_state;
    PointerPicker m_picker;
};

}  // namespace engine
