/*
 * Plays a short text popup by running three motions at once on one node: alpha, scale and local
 * height. With the default fields the scale ends after 0.1 s, the rise after 1.2 s and the fade
 * after 0.8 + 1 = 1.8 s.
 */
#include "home/ItemShowUp.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void ItemShowUp::DoShowPopup(const std::string& text) {
    if (text.empty()) return;
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (label) label->SetText(text);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform& t = *transform();
    tweens.Kill(&t);
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    // The tween callbacks can run after the component is gone, so they hold a Ref and test it
    // before each write.
    engine::Ref<engine::CanvasGroup> g(group);
    const float fadeIn = fadeDuration;
    tweens.Value<float>(0.0f, 1.0f, fadeIn, [g](const float& a) {
              if (g) g->SetAlpha(a);
          })
        .SetTarget(&t, [g] { return g.get() != nullptr; })
        .OnComplete([g] {
            engine::TweenModule::Get()
                .Value<float>(1.0f, 0.0f, 1.0f, [g](const float& a) {
                    if (g) g->SetAlpha(a);
                })
                .SetTarget(g.get(), [g] { return g.get() != nullptr; });
        });
    t.SetLocalScale(glm::vec3(0));
    engine::DOScale(tweens, t, endScale, scaleDuration);
    // The rise counts from the current y: with the default height, 100 ends at 400.
    engine::DOLocalMoveY(tweens, t, t.localPosition().y + height, moveUpDuration);
}

}  // namespace ostrivo
