#include "home/HomeEffect.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void PlayHomeEffect(engine::Transform* fx) {
    if (!fx) return;
    fx->gameObject()->SetActive(true);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(fx, true);
    fx->SetLocalScale(glm::vec3(1));
    engine::Ref<engine::GameObject> go(fx->gameObject());
    engine::DOPunchScale(tweens, *fx, glm::vec3(0.4f), 0.3f).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}

}  // namespace ostrivo
