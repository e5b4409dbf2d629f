#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "core/config/HitDirection.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class ShapeRenderer;
class Transform;
class TweenRef;
}  // namespace engine

namespace ostrivo {

class BoatController;

// Size, ray probes, back-off and shake of a boat or an obstacle; sits on the object of its main
// collider. Half sizes are in the board's local units; probes work in world units, scaled by
// OstrivoConfig::MapScaleValue.
class PhysicExcuting : public engine::Component {
public:
    // Template values; a zero shake time marks an obstacle (fixed half sizes, no shake).
    struct Settings {
        float RatioShake = 5;     // degrees
        float TimeShake = 0.1f;   // half-period in seconds
        float TimeReBackPos = 0.2f;
    };

    static constexpr float range = 50;               // probe ray length
    static constexpr float m_collisionSpace = 0.06f;  // gap left after a back-off
    static constexpr float m_distanceTwoBoat = 1;     // extra collider length outside the board
    static constexpr float kObstacleHalfSize = 0.35f;

    float CollisionHeight = 0;  // half length along the object's own forward axis
    float CollisionWidth = 0;   // half width

    void Awake() override;

    // Template wiring: the main collider (else the one on this object), the visible body that
    // shakes, the dinosaur-theme shadow and the foam.
    void SetParts(engine::BoxCollider* collider, engine::Transform* display, engine::ShapeRenderer* shadow,
                  engine::GameObject* waterFoam);
    void SetSettings(const Settings& settings);
    const Settings& settings() const { return m_settings; }
    engine::BoxCollider* boatCollider() const;
    engine::Transform* objectDisplay() const;

    // At creation and at every boat Init: half sizes from the collider the first time, the
    // collider back to that size later; shadow and foam by theme.
    void PhysicInit();
    void EnableBoatCollider();
    void DisableBoatCollider();
    // A boat outside the board keeps the next one m_distanceTwoBoat behind it.
    void ExtendColliderBoatSize();

    // True when no blocking collider lies within `range` in the local direction `dir`, along five
    // parallel rays across the object. Fences always pass; moving boats pass when asked.
    bool CheckColisionBoat(glm::vec3 dir, bool canCheckWithBoat, bool ishorizontal) const;
    // True when the nearest blocking collider in `dir` is at least 1.2 half lengths away.
    bool CheckCanGoFoward(glm::vec3 dir, bool canCheckWithBoat, bool ishorizontal) const;
    static bool IsColliderValid(const engine::Collider& collider, bool canCheckWithBoat);

    // Moves the object back from `barrier` (a point in its parent's frame) against
    // `curentAccele`, to its half length + `propRadius` + the gap, then runs `action`.
    void ReBackPos(glm::vec3 barrier, float propRadius, glm::vec3 curentAccele, std::function<void()> action);
    // The distance ReBackPos leaves between the centres.
    float ReBackDistance(float propRadius) const { return CollisionHeight + propRadius + m_collisionSpace; }
    // Tilts the visible body on the side hit and back; for a boat the side is first turned by the
    // body's heading and an emotion icon is asked for.
    void ShakeCurrentPos(HitDirection direction, BoatController* boat);
    bool IsShaking() const;
    // Stops this object's back-off and shake (a boat going back to the pool).
    void KillTweens();

private:
    void ApplyTheme();
    // Own colliders never block the own probes, even when a ray starts on their edge.
    bool IsOwnCollider(const engine::Collider& collider) const;

    Settings m_settings;
    engine::Ref<engine::BoxCollider> m_boatCollider;
    engine::Ref<engine::Transform> m_objectDisplay;
    engine::Ref<engine::ShapeRenderer> m_objectShadow;
    engine::Ref<engine::GameObject> m_fxWaterFoam;
    bool m_sizeKnown = false;
};

}  // namespace ostrivo
