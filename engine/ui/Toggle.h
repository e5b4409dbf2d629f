#pragma once
#include "engine/runtime/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it; its graphic (a check mark) shows while it is on.
class Toggle : public Selectable {
public:
    ~Toggle() override;

    bool isOn() const { return m_isOn; }
    // Raises onValueChanged when the value changes (a group may keep the last one on).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }

    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    unsigned HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kClick; }
    void OnPointerClick(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    UiEvent<bool> m_onValueChanged;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

}  // namespace engine
