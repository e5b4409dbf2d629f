/*
 * Works out the speed of its own transform from one frame to the next and uses it to switch dust
 * on or off and to fade the foam; either may be absent.
 */
#include "level/boat/templates/BoatWake.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace ostrivo {

void BoatWake::SetDust(std::vector<engine::ParticleSystem*> dust) {
    m_dust.clear();
    for (engine::ParticleSystem* d : dust) m_dust.emplace_back(d);
}

void BoatWake::LateUpdate() {
    const glm::vec3 now = transform()->position();
    const float dt = engine::Time::deltaTime();
    // The first frame has no earlier position to compare with, and a dt of zero cannot be divided
    // by; both count as standing still.
    const bool moving = m_seen && dt > 0 && glm::length(now - m_last) / dt >= kMinSpeed;
    m_last = now;
    m_seen = true;
    for (const engine::Ref<engine::ParticleSystem>& d : m_dust) {
        if (d) d->emission().rateOverTime = moving ? kDustRate : 0;
    }
    engine::ShapeRenderer* picture = m_picture.get();
    if (!picture) return;
    float& alpha = picture->shape().fill.a;
    const float step = dt / kFadeTime;
    // A 0.05 second frame changes alpha by 0.2, so five of them bring foam from nothing to full.
    alpha = std::clamp(alpha + (moving ? step : -step), 0.0f, 1.0f);
}

}  // namespace ostrivo
