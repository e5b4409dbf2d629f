/*
 * Opens the exit barrier when the first boat collider enters its trigger and closes it when an
 * exit leaves the list empty. Each entry pairs a collider with its registration number, and stale
 * entries are pruned before the list is counted or tested. Opening and closing only set an
 * animator bool.
 */
#include "level/board/BarrierFinish.h"

#include <algorithm>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

void BarrierFinish::SetAnimator(engine::Animator* animator) { m_animBarrier = animator; }

void BarrierFinish::OnEnable() {
    m_listeners.Add(EventInGameConfig::OnNewGameStart, this, &BarrierFinish::OnNewGameStart);
}

void BarrierFinish::OnDisable() {
    m_listeners.Clear();
}

void BarrierFinish::Prune() {
    std::erase_if(m_inside, [](const Inside& in) {
        // A collider that left and came back has a new registration: one stored with 7 and now at
        // 8 is dropped, although the pointer still matches.
        const engine::Collider* c = in.collider.get();
        return !c || !c->isActiveAndEnabled() || c->registration() != in.registration;
    });
}

int BarrierFinish::CountTrigger() {
    Prune();
    return static_cast<int>(m_inside.size());
}

void BarrierFinish::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(OstrivoConfig::TagBoat)) return;
    // Must precede the duplicate test, or a stale entry would make a returning boat look already
    // inside.
    Prune();
    if (std::any_of(m_inside.begin(), m_inside.end(), [&](const Inside& in) { return in.collider.get() == &other; })) {
        return;
    }
    if (m_inside.empty()) SetOpen(true);
    m_inside.push_back({engine::Ref<engine::Collider>(&other), other.registration()});
}

void BarrierFinish::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(OstrivoConfig::TagBoat)) return;
    std::erase_if(m_inside, [&](const Inside& in) { return in.collider.get() == &other; });
    Prune();
    if (m_inside.empty()) SetOpen(false);
}

void BarrierFinish::OnNewGameStart() {
    // The boats still inside are kept: only the look closes.
    Prune();
    SetOpen(false);
}

void BarrierFinish::SetOpen(bool open) {
    if (engine::Animator* animator = m_animBarrier.get()) animator->SetBool(OstrivoConfig::TriggerFinishOpen, open);
}

}  // namespace ostrivo
