/*
 * Moves an object along its up axis by a sine of time, around the local position stored in Start.
 * Pressing T replaces this idle bob with a larger wave for one second and fades the shadow out;
 * the first bobbing frame after the wave starts the shadow's return.
 */
#include "level/dressing/WaterBob.h"

#include <cmath>

#include "core/profile/ProfileManager.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"

namespace ostrivo {

void WaterBob::Start() {
    m_initialPosition = transform()->localPosition();
    m_offset = 1.0f - 2.0f * engine::Random::value();
    m_isGamplayDino = ProfileManager::Instance()->IsUseSpine2D();
    if (engine::ShapeRenderer* shadow = m_boatShadow.get()) m_shadowAlpha = shadow->shape().fill.a;
}

void WaterBob::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        m_deltaTimeTsunami = 1;
        FadeShadow(0);
        m_faded = true;
    }
    if (m_isGamplayDino) return;

    engine::Transform* t = transform();
    if (m_deltaTimeTsunami > 0) {
        m_deltaTimeTsunami -= engine::Time::deltaTime();
        // The timer falls from 1, so the wave starts at the rest position. With period 1 and
        // height 0.1, half a second left gives sin(0.5) * 1.1, about 0.53 above rest.
        t->SetLocalPosition(m_initialPosition -
                            t->up() * std::sin((m_deltaTimeTsunami - 1) * m_period) * (m_height + 1));
        return;
    }
    if (m_faded) {
        FadeShadow(m_shadowAlpha);
        m_faded = false;
    }
    t->SetLocalPosition(m_initialPosition - t->up() * std::sin((engine::Time::time() + m_offset) * m_period) * m_height);
}

void WaterBob::FadeShadow(float alpha) {
    engine::ShapeRenderer* shadow = m_boatShadow.get();
    if (!shadow) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Ends a fade still running, so two tweens never write the same alpha.
    tweens.Kill(shadow);
    auto anchor = shadow->anchor();
    tweens
        .To<float>([shadow] { return shadow->shape().fill.a; },
                   [shadow](const float& a) { shadow->shape().fill.a = a; }, alpha, ShadowFadeTime)
        .SetTarget(shadow, [anchor] { return anchor->object != nullptr; });
}

}  // namespace ostrivo
