#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/LevelContext.h"

namespace ostrivo {

class BoatController;
class PhysicExcuting;

// The collision entry point of a boat or an obstacle, on the object of its main collider: shakes
// what was hit, debounces barrier contacts and hands bumps to the boat's collision rules.
class TriggerBase : public engine::Component, public LevelPart {
public:
    static constexpr float kDelayCheckBarrier = 0.1f;  // seconds between barrier checks
    static constexpr float kDeltaTimeOffStay = 0.3f;   // how long one staying-contact check is allowed
    static constexpr float kEffectHeight = 1.5f;
    static constexpr float kEffectScale = 0.5f;
    static constexpr float kEffectLifetime = 1.0f;

    bool CanCheckStay = false;
    bool IsColliding = false;
    // Run instead of everything else when the component only forwards contacts.
    std::function<void(const engine::Collision&)> m_eventOnCollisionBoatEnter;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // Template wiring. `boat` is null on obstacles.
    void SetParts(BoatController* boat, PhysicExcuting* physic);
    // Whatever touches this object goes back to the pool.
    void SetDestroyOnContact(bool on) { m_isDestroy = on; }
    // Only m_eventOnCollisionBoatEnter runs.
    void SetForwardOnly(bool on) { m_isTriggerBase = on; }

    // Allows one staying-contact check (a boat's stop just ended).
    void CanCheckTriggerStay();
    bool BarrierCheckBlocked() const { return m_cantCheckBarrier; }
    const std::string& collisionEffectName() const { return m_fxCollisionName; }

private:
    void OnBoatContact(const engine::Collision& collision, BoatController& other);
    void OnBarrierContact(const engine::Collision& collision);
    // A short-lived effect at the contact points, from the pool.
    void ShowCollisionEffect(const engine::Collision& collision) const;

    bool m_isDestroy = false;
    bool m_isTriggerBase = false;
    engine::Ref<BoatController> m_boatController;
    engine::Ref<PhysicExcuting> m_physicExcuting;
    bool m_currentIsBoat = false;
    float m_delayCheckBarrier = 0;
    bool m_cantCheckBarrier = false;
    float m_deltaTimeOffStay = 0;
    bool m_isFirstFrameInited = false;
    std::string m_fxCollisionName;
};

}  // namespace ostrivo
