/*
 * Holds an on/off state, mirrors it in the enabled flag of a graphic and keeps a toggle group
 * informed. Clicks and both public setters go through Set, which asks the group's rule first, then
 * changes the state, tells the group, updates the graphic and raises the event last. The toggle is
 * registered with its group only while active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (ToggleGroup* g = m_group.get()) g->Unregister(this);
}

Graphic* Toggle::graphic() const { return m_graphic.get(); }
ToggleGroup* Toggle::group() const { return m_group.get(); }

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get()) old->Unregister(this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = m_group.get();
    if (group && !on && m_isOn && !group->allowSwitchOff() && isActiveAndEnabled()) return;  // the last one stays on
    if (on == m_isOn) return;
    // Stored before the group is told, so listeners of the toggles it switches off already see
    // this one on.
    m_isOn = on;
    if (on && group && isActiveAndEnabled()) group->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) m_onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.get()) {
        g->Register(this);
        // A toggle that is enabled while on wins over whichever was on in the group.
        if (m_isOn) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = m_group.get()) g->Unregister(this);
}

}  // namespace engine
