#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable {
public:
    UiEvent<>& onClick() { return m_onClick; }

    // A click from code (scripted runs, keyboard shortcuts): the same checks as the pointer's.
    void Press();

    unsigned HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kClick; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace engine
