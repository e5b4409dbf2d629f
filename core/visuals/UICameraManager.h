#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// The design screen's ratio and the device's, kept when the scene starts.
class UICameraManager : public engine::Component {
public:
    static inline float m_targetScreenHeight = 1920;
    static inline float m_targetScreenWidth = 1080;
    static inline float TargetRatio = 0;
    static inline float CurrentRatio = 0;  // whole-number height / width; 0 on a zero-width screen

    void Awake() override;
};

}  // namespace ostrivo
