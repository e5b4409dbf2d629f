#pragma once
#include "engine/anim/SkeletonComponent.h"

namespace engine {

struct PixelRect;

// A figure in the UI. The UI draws it inside the widget's screen rect, in its own order among
// the widgets, by calling Draw; the figure's size fits the shorter side of the rect.
class SkeletonGraphic : public SkeletonComponent {
public:
    void Draw(Painter& painter, const PixelRect& rect) const;

protected:
    const char* KindName() const override { return "SkeletonGraphic"; }
};

}  // namespace engine
