#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (tabs); with allowSwitchOff off, the one that is on stays on
// when pressed again.
class ToggleGroup : public Component {
public:
    bool IsBehaviour() const override { return false; }

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Internal, for Toggle.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle);

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace engine
