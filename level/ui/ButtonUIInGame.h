#pragma once
#include <any>
#include <vector>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace ostrivo {

class ButtonBehaviour;

// The level screen's buttons as one group: "ondisablebuttoningame" fades them all out (stopping
// what they were doing), "onenablebuttoningame" fades them back in.
class ButtonUIInGame : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDisableButton(const std::any& sender = {});
    void OnEnableButton(const std::any& sender = {});

    int m_buttonCount = 0;

private:
    BusListeners m_listeners{this};
    std::vector<engine::Ref<ButtonBehaviour>> m_arrayButtonUI;
};

}  // namespace ostrivo
