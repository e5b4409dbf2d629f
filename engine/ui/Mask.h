#pragma once
#include "engine/runtime/Component.h"

namespace engine {

// Clips the children to this object's rect (its bounding box on screen) in drawing and in
// hit-testing. `showMaskGraphic` off hides the graphic on the mask's own object.
class Mask : public Component {
public:
    bool IsBehaviour() const override { return false; }

    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_showMaskGraphic = on; }

protected:
    bool m_showMaskGraphic = true;
};

// A mask that needs no graphic: it clips by its rect alone.
class RectMask2D : public Mask {};

}  // namespace engine
