#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// Removes its object a while after each time it is shown: destroyed when it is a plain object,
// handed back to the object pool otherwise.
class AutoDestructor : public engine::Component {
public:
    bool m_isNormalObj = false;
    float m_timeDestruction = 2.0f;  // seconds of game time

    void OnEnable() override;
};

}  // namespace ostrivo
