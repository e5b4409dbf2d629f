/*
 * Runs an endless coroutine that waits a random time, plays the animation once and waits again.
 */
#include "core/visuals/IconButtonBehaviour.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"

namespace ostrivo {

void IconButtonBehaviour::Start() {
    if (!m_skeleton) m_skeleton = gameObject()->GetComponent<engine::SkeletonComponent>();
    StartCoroutine([](IconButtonBehaviour* self) -> engine::Coroutine {
        for (;;) {
            // The integer range leaves out its upper bound, so the longest wait is 6 seconds; each
            // round draws anew.
            co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 7)));
            if (engine::SkeletonComponent* skeleton = self->m_skeleton.get()) {
                skeleton->animationState().SetAnimation(0, kAnimation, false);
            }
        }
    }(this));
}

}  // namespace ostrivo
