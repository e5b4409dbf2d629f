/*
 * Routes pointer clicks through Press, which drops them while the button is inactive, disabled or
 * not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/GameObject.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
