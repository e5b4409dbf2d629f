/*
 * Keeps the selected flag and the highlight in step, and attaches click actions to the button.
 */
#include "core/visuals/UIButtonDisplay.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ostrivo {

void UIButtonDisplay::Setup(bool isSelecting) {
    m_isSelected = isSelecting;
    if (engine::Image* highlight = m_bgSeleting.get()) highlight->gameObject()->SetActive(m_isSelected);
}

void UIButtonDisplay::AddActionButton(std::function<void()> action) {
    // Each call adds a listener, so repeating it with one action runs that action twice per click.
    if (engine::Button* button = m_button.get(); button && action) button->onClick().AddListener(std::move(action));
}

}  // namespace ostrivo
