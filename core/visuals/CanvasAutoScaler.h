#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// Picks the canvas scaler's width-or-height match for tablets (squarer screens) and phones.
class CanvasAutoScaler : public engine::Component {
public:
    static constexpr float kPhoneRatio = 1.6f;  // height / width from here up is a phone

    bool m_isManualScale = false;
    float m_scaleTablet = 1.0f;
    float m_scaleMobile = 0.0f;

    void Awake() override;
    // Again when the canvas scaler was added after this component.
    void Start() override;

    // Tablet match below a ratio of 1.6, phone match from it; false (nothing set) without a
    // canvas scaler or on a zero-width screen.
    bool DoScale();

private:
    bool m_scaled = false;
};

}  // namespace ostrivo
