/*
 * Fixes a drift speed at the start, then moves the cloud each frame and wraps it between the two
 * limits.
 */
#include "core/visuals/FloatingCloudController.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

namespace ostrivo {

void FloatingCloudController::Start() {
    // Leftward clouds get a random pace: the default 10 gives -20 to -5, or 1 to 0.25 units per
    // second after the divisor.
    m_speed = isLeftToRight ? m_floatingSpeed : engine::Random::Range(-2.0f, -0.5f) * m_floatingSpeed;
}

void FloatingCloudController::Update() {
    glm::vec3 position = transform()->position();
    position.x += m_speed / kSpeedDivisor * engine::Time::deltaTime();
    // With either limit missing, the cloud drifts on without wrapping.
    const engine::Transform* right = rightLimit.get();
    const engine::Transform* left = leftLimit.get();
    // Either way round: past one limit it comes back in at the other.
    if (m_speed >= 0 && right && left && position.x > right->position().x) {
        position.x = left->position().x;
    } else if (m_speed < 0 && right && left && position.x < left->position().x) {
        position.x = right->position().x;
    }
    transform()->SetPosition(position);
}

}  // namespace ostrivo
