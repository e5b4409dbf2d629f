#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// On a notification board shown over the level: the level stands still while it shows.
class UIPopUpNotificationEx : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ostrivo
