/*
 * Passes each frame's scaled and unscaled delta to the module's manager, which Get finds through
 * the current engine.
 */
#include "engine/tween/TweenModule.h"

#include "engine/runtime/Engine.h"

namespace engine {

void TweenModule::OnAfterLateUpdate() {
    const TimeState& t = Engine::Current().time();
    m_manager.Advance(t.deltaTime, t.unscaledDeltaTime);
}

TweenManager& TweenModule::Get() { return Engine::Current().Module<TweenModule>().manager(); }

}  // namespace engine
