#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace ostrivo {

// One of the two balloons that carry removed boats off the board in the dinosaur theme: it flies
// to the boat, picks it up and carries it to its end point, then waits where it started.
class AirBalloonController : public engine::Component {
public:
    engine::Ref<engine::Transform> m_endPoint;
    engine::Ref<engine::Transform> m_ballonMain;  // the part that shakes
    engine::Ref<engine::ShapeRenderer> m_ballonShadow;
    float m_durationToMid = 6;
    float m_durationToEnd = 6;

    static constexpr float ShakeStrength = 2.5f;
    static constexpr int ShakeVibrato = 3;
    static constexpr float ShakeRandomness = 90;
    static constexpr float ShadowHeight = 1;
    static constexpr float ShadowAlpha = 0.35f;  // the shadow at its darkest

    void Start() override;

    void MoveBalloon(engine::Transform& targetObject);

    bool IsMoving() const { return m_isMoving; }
    engine::Transform* Carried() const { return m_objectToSetParent.get(); }
    const glm::vec3& InitialPosition() const { return m_initialPosition; }

private:
    void OnReachTarget();
    void OnReachEnd();
    void HoldShadow();
    void SetShadowAlpha(float alpha);
    float ShadowAlphaNow() const;

    bool m_isMoving = false;
    engine::Ref<engine::Transform> m_objectToSetParent;
    engine::Ref<engine::Transform> m_target;
    glm::vec3 m_initialPosition{0};
    glm::vec3 m_initialScale{1};
    glm::vec3 m_initialScaleShadow{1};
    bool m_started = false;
};

}  // namespace ostrivo
