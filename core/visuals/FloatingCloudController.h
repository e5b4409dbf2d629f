#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// A cloud drifting sideways across the sky, wrapping from one limit to the other.
class FloatingCloudController : public engine::Component {
public:
    static constexpr float kSpeedDivisor = 20.0f;

    bool isLeftToRight = true;
    float m_floatingSpeed = 10.0f;
    engine::Ref<engine::Transform> rightLimit;
    engine::Ref<engine::Transform> leftLimit;

    void Start() override;
    void Update() override;

    // Units per second times 20; negative drifts left.
    float speed() const { return m_speed; }

private:
    float m_speed = 0;
};

}  // namespace ostrivo
