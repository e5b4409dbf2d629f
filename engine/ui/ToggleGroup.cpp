/*
 * Tracks the registered toggles and switches the others off when one reports that it went on.
 * Switching off calls back into Toggle, which refuses while m_allowSwitchOff is false, so the flag
 * is raised for the duration and then restored.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : m_toggles) {
        if (t.get() == toggle) return;
    }
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : m_toggles) {
        if (t && t->isOn()) out.push_back(t.get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    m_allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Iterates over a copy, since SetIsOn runs listeners that may register or unregister toggles.
    const auto toggles = m_toggles;
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;  // the others go off even when switching off is not allowed
    for (const auto& t : toggles) {
        if (t && t.get() != toggle && t->isOn()) t->SetIsOn(false);
    }
    m_allowSwitchOff = allow;
}

}  // namespace engine
