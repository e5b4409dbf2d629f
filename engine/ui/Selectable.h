#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/PointerEventTarget.h"

namespace engine {

class Graphic;

// Base of the widgets the player presses: the interactable switch (also turned off by a canvas
// group above), pointer state, selection, and the colour tint of its target graphic.
class Selectable : public Component, public PointerEventTarget {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;

    // The graphic that shows the state (the object's own graphic unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition t) { m_transition = t; }
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& c) { m_colors = c; }

    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    bool hasSelection() const { return m_selected; }

    unsigned HandledPointerEvents() const override { return kDown | kUp | kEnter | kExit; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Selection by the event system (a press on it, or elsewhere).
    virtual void OnSelect();
    virtual void OnDeselect();

protected:
    void ApplyTint();

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
};

}  // namespace engine
