/*
 * Folds the interactable, pressed, hovered and selected flags into one tint on the target graphic.
 * The event handlers change their flag and then call ApplyTint, which works the colour out afresh
 * from all the flags. A press only asks the EventSystem for selection; m_selected itself changes
 * in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    if (!on) {
        // A press cut short by switching off must not show as pressed once the widget is switched
        // on again.
        m_pointerDown = false;
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    ApplyTint();
}

// Walks from this object to the root. The nearest groups decide first: one that is off ends the
// walk with false, and one that ignores its parents ends it with true, so a blocked group higher
// up no longer counts.
bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (c->destroying() || !c->enabled()) continue;
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g) continue;
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = m_targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    m_pointerDown = true;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_pointerDown = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_pointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_pointerInside = false;
    ApplyTint();
}

void Selectable::OnSelect() {
    m_selected = true;
    ApplyTint();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ApplyTint();
}

// A canvas group can turn interaction off without telling us: look each frame.
void Selectable::Update() { ApplyTint(); }

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    m_pointerDown = false;
    m_pointerInside = false;
    if (Graphic* g = targetGraphic(); g && m_transition == Transition::ColorTint) g->SetTint({1, 1, 1, 1});
}

void Selectable::ApplyTint() {
    if (m_transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    // The order of the tests is the priority: a pressed widget that is also hovered and selected
    // takes the pressed colour.
    Color c = m_colors.normal;
    if (!IsInteractable()) {
        c = m_colors.disabled;
    } else if (m_pointerDown) {
        c = m_colors.pressed;
    } else if (m_pointerInside) {
        c = m_colors.highlighted;
    } else if (m_selected) {
        c = m_colors.selected;
    }
    g->SetTint(c * m_colors.colorMultiplier);
}

}  // namespace engine
