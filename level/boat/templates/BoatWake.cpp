#include "level/boat/templates/BoatWake.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace ostrivo {

void BoatWake::LateUpdate() {
    engine::ShapeRenderer* picture = m_picture.get();
    if (!picture) return;
    const glm::vec3 now = transform()->position();
    const float dt = engine::Time::deltaTime();
    const bool moving = m_seen && dt > 0 && glm::length(now - m_last) / dt >= kMinSpeed;
    m_last = now;
    m_seen = true;
    float& alpha = picture->shape().fill.a;
    const float step = dt / kFadeTime;
    alpha = std::clamp(alpha + (moving ? step : -step), 0.0f, 1.0f);
}

}  // namespace ostrivo
