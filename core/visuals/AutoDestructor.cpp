#include "core/visuals/AutoDestructor.h"

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Time.h"

namespace ostrivo {

void AutoDestructor::OnEnable() {
    // Owned by this component: hiding the object before the time is up cancels it. The time is
    // read as it goes, so a value set right after the object was made still counts.
    const double shownAt = engine::Time::timeAsDouble();
    StartCoroutine([](AutoDestructor* self, double shownAt) -> engine::Coroutine {
        co_await engine::WaitUntil(
            [self, shownAt] { return engine::Time::timeAsDouble() - shownAt >= self->m_timeDestruction; });
        if (self->m_isNormalObj) {
            engine::Destroy(self->gameObject());
        } else {
            engine::Engine::Current().pool().Despawn(self->gameObject());
        }
    }(this, shownAt));
}

}  // namespace ostrivo
