/*
 * Subscribes to the animation events of the figure on the same object and calls the haptic it was
 * given when the awaited event comes.
 */
#include "home/decorate/DecorateTriggerVibration.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

DecorateTriggerVibration::~DecorateTriggerVibration() {
    // Still 0 when Start never ran or found no figure, so there is nothing to remove.
    if (m_subscription == 0) return;
    if (auto* figure = gameObject() ? gameObject()->GetComponent<engine::SkeletonGraphic>() : nullptr) {
        figure->animationState().Event().Remove(m_subscription);
    }
}

void DecorateTriggerVibration::Start() {
    auto* figure = gameObject()->GetComponent<engine::SkeletonGraphic>();
    if (!figure) return;
    // The figure keeps the callback, so it tests a reference instead of relying on this component
    // still existing.
    engine::Ref<DecorateTriggerVibration> self(this);
    m_subscription = figure->animationState().Event().Add([self](engine::TrackEntry&, const engine::FigureEvent& e) {
        if (self) self->OnEvent(e.name);
    });
}

void DecorateTriggerVibration::OnEvent(const std::string& name) {
    if (name == EventName && m_haptic) m_haptic();
}

}  // namespace ostrivo
