/*
 * Animates one foam image: Start draws the random timings and launches the tweens, Fade keeps
 * re-launching itself, and Update does the squash when hasFade is off.
 */
#include "core/visuals/WaterFoam.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace ostrivo {

void WaterFoam::Start() {
    m_baseScale = transform()->localScale();
    // Shifts the sine in Update, so foams sharing a period do not pulse in step.
    m_phase = engine::Random::Range(-1.0f, 1.0f);
    m_fadeTime = engine::Random::Range(m_rangeFadeTime.x, m_rangeFadeTime.y);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (engine::Image* foam = m_foamDisplay.get()) foam->SetAlpha(0.0f);
    tweens.DelayedCall(m_delay, [self = engine::Ref<WaterFoam>(this)] {
        if (WaterFoam* foam = self.get()) foam->Fade(1.0f);
    }, true).SetTarget(this, [self = engine::Ref<WaterFoam>(this)] { return self.get() != nullptr; });

    const glm::vec2 offset(m_moveOffset.x, m_moveOffset.y);
    // Compares the squared length: an offset shorter than 1e-5 starts no drift.
    if (glm::dot(offset, offset) >= 1e-10f) {
        // A fade time of 1.5 gives a one-way trip of 2.0 to 2.5 seconds.
        const float oneWay = engine::Random::Range(m_fadeTime, m_fadeTime + 0.5f) + 0.5f;
        const glm::vec3 start = transform()->localPosition();
        engine::DOLocalMove(tweens, *transform(), start + glm::vec3(offset, 0.0f), oneWay)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void WaterFoam::Fade(float targetAlpha) {
    engine::Image* foam = m_foamDisplay.get();
    if (!foam) return;
    if (!hasFade) {
        foam->SetAlpha(1.0f);
        return;
    }
    engine::DOFade(engine::TweenModule::Get(), *foam, targetAlpha, m_fadeTime)
        .OnComplete([self = engine::Ref<WaterFoam>(this), targetAlpha] {
            // The first fade goes to 1, its completion fades to m_a, the next back to 1, and so on
            // while the component lives.
            if (WaterFoam* me = self.get()) me->Fade(targetAlpha == 1.0f ? me->m_a : 1.0f);
        });
}

void WaterFoam::Update() {
    if (hasFade) return;
    glm::vec3 scale = m_baseScale;
    // Starts from m_baseScale, not the current scale, so the swing never accumulates.
    scale.x -= std::sin((engine::Time::time() + m_phase) * m_period) * m_maxScaleX;
    transform()->SetLocalScale(scale);
}

// The delayed call has this component as its target, so this cancels it.
void WaterFoam::OnDestroy() { engine::TweenModule::Get().Kill(this); }

}  // namespace ostrivo
