/*
 * Pairs each figure with a helper widget on the same object: Awake adds the widget, the UI walk
 * calls its OnPaint, and that hands the painter and the pixel box on to Draw.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Puts the figure among the widgets: the UI walk paints it in its place in the hierarchy.
class SkeletonGraphicView : public Graphic {
public:
    void OnPaint(const UiPaint& paint) override {
        if (auto* figure = GetComponent<SkeletonGraphic>()) figure->Draw(paint.painter, paint.Box(paint.rect));
    }
    bool HitTest(glm::vec2) const override { return false; }
};

}  // namespace

void SkeletonGraphic::Awake() {
    SkeletonComponent::Awake();
    if (!GetComponent<SkeletonGraphicView>()) gameObject()->AddComponent<SkeletonGraphicView>()->SetRaycastTarget(false);
}

void SkeletonGraphic::Draw(Painter& painter, const PixelRect& rect) const {
    if (!skeletonData() || !isActiveAndEnabled()) return;
    // A box of 300 by 200 and a data size of 4 give 200 / 4 = 50 pixels per unit.
    const float ppu = std::min(rect.w, rect.h) / skeletonData()->size();
    // Only the sign of the scale is used here; its magnitude does not change the drawn size.
    const bool mirror = transform()->lossyScale().x < 0;
    FigurePainter::Draw(painter, *skeletonData(), pose(), skinColor(), {rect.x + rect.w / 2, rect.y + rect.h / 2}, ppu, mirror, skinName());
}

}  // namespace engine
