#pragma once
#include <any>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace ostrivo {

// A shark patrolling back and forth along its waypoints (local positions). It wrecks a boat that
// drives into it and then stays where it is; a boat that is not driving only turns it back.
class SharkBehaviours : public engine::Component {
public:
    static constexpr float HoldAtWaypoint = 1.0f;
    static constexpr float TurnTime = 0.5f;
    static constexpr float StopForGood = 1000000.0f;

    float m_speedMove = 0.01f;  // units per frame, whatever the frame lasts
    engine::Ref<engine::Animator> m_sharkAnimator;
    std::vector<glm::vec3> m_arrayTarget;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void AddTarget(glm::vec3 pos);
    // "onnewgamestart": a wreck's stop ends and its explosion goes back to the pool.
    void OnNewGameStart(const std::any& sender);

    int IndexMovement() const { return m_indexMovement; }
    bool IsWalkingForwards() const { return m_isAddWay; }
    float TimeHoldPos() const { return m_timeHoldPos; }
    bool IsStanding() const { return m_standing; }
    engine::GameObject* Explosion() const { return m_prefabsExplosion.get(); }
    // The heading the shark turns to for a walk along `direction` (normalized).
    static float HeadingFor(const glm::vec3& direction);

private:
    void ChooseNextWaypoint();
    void Wreck(engine::GameObject& boatObject);
    void ReleaseExplosion();
    bool CanWalk() const { return m_totalPoint >= 2; }

    int m_indexMovement = 0;
    int m_totalPoint = 0;
    bool m_isAddWay = true;
    float m_timeHoldPos = 0;
    bool m_standing = false;
    engine::Ref<engine::GameObject> m_prefabsExplosion;
};

}  // namespace ostrivo
