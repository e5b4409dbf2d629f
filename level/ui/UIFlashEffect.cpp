/*
 * Drives scale and alpha from one tween that starts on enable and deactivates the object when it
 * completes.
 */
#include "level/ui/UIFlashEffect.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"

namespace ostrivo {

void UIFlashEffect::OnEnable() {
    // Set at once, because the last showing may have left the picture at scale 1.5 and alpha 0.
    Apply(0);
    engine::TweenTargetInfo target = engine::TweenTargetOf(*this);
    engine::TweenModule::Get()
        .Value<float>(0.0f, 1.0f, Seconds, [this](const float& t) { Apply(t); })
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(target.key, target.alive)
        .OnComplete([this] { gameObject()->SetActive(false); });
}

void UIFlashEffect::OnDisable() { engine::TweenModule::Get().Kill(this); }

void UIFlashEffect::Apply(float t) {
    // Halfway, t = 0.5 gives 0.6 + 0.9 * 0.5 = 1.05 for the scale and 0.5 for the alpha.
    const float scale = StartScale + (EndScale - StartScale) * t;
    transform()->SetLocalScale({scale, scale, 1});
    if (auto* graphic = gameObject()->GetComponent<engine::Graphic>()) graphic->SetAlpha(1 - t);
}

}  // namespace ostrivo
