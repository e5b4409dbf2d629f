#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/runtime/Painter.h"
#include "engine/runtime/Transform.h"

namespace engine {

void SkeletonGraphic::Draw(Painter& painter, const PixelRect& rect) const {
    if (!skeletonData() || !isActiveAndEnabled()) return;
    const float ppu = std::min(rect.w, rect.h) / skeletonData()->size();
    const bool mirror = transform()->lossyScale().x < 0;
    FigurePainter::Draw(painter, *skeletonData(), pose(), skinColor(), {rect.x + rect.w / 2, rect.y + rect.h / 2}, ppu, mirror);
}

}  // namespace engine
