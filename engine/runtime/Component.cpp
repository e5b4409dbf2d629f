/*
 * Gives a component access to its object's data, switches it on and off with the matching hooks,
 * and passes its coroutines to the engine's scheduler with itself as owner.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::tag() const {
    // A reference is returned, so the empty tag needs storage that outlives the call.
    static const std::string kNone;
    return m_gameObject ? m_gameObject->tag() : kNone;
}

bool Component::CompareTag(const std::string& tag) const { return m_gameObject && m_gameObject->tag() == tag; }

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Engine::NoteSceneChange();
    // Until the component is awake on an active object, only the flag changes and no hook runs.
    if (!IsBehaviour() || !m_awoken || m_destroying || !m_gameObject || !m_gameObject->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (enabled && !m_enableCalled) {
        // Set before the hook, so that an OnEnable that disables its own component still gets the
        // matching OnDisable.
        m_enableCalled = true;
        Engine::Guard(m_gameObject->name(), [this] { OnEnable(); });
        // Start is queued only while it has not yet run, so enabling again later does not repeat
        // it.
        if (!m_started) engine.QueueStart(this);
    } else if (!enabled && m_enableCalled) {
        m_enableCalled = false;
        Engine::Guard(m_gameObject->name(), [this] { OnDisable(); });
    }
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    // An inactive object cannot run coroutines.
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || m_destroying) return {};
    return CoroutineHandle{Engine::Current().scheduler().StartCoroutine(this, std::move(coroutine))};
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (handle) Engine::Current().scheduler().Stop(handle.id);
}

void Component::StopAllCoroutines() { Engine::Current().scheduler().StopAllOwnedBy(this); }

}  // namespace engine
