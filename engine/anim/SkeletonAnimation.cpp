/*
 * Registers a draw callback with WorldOverlay while the component is enabled; each call converts
 * the object's position and scale to pixels and hands FigurePainter the pose and skin.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/anim/WorldOverlay.h"
#include "engine/anim/WorldView.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Transform.h"

namespace engine {

SkeletonAnimation::~SkeletonAnimation() {
    // The callback captures this, so it must not outlive the object; an id of 0 means none is
    // registered.
    if (m_overlay) WorldOverlay::Remove(m_overlay);
}

void SkeletonAnimation::OnEnable() {
    if (!m_overlay) m_overlay = WorldOverlay::Add(transform(), [this](Painter& p) { Draw(p); });
}

void SkeletonAnimation::OnDisable() {
    if (m_overlay) WorldOverlay::Remove(m_overlay);
    m_overlay = 0;
}

void SkeletonAnimation::Draw(Painter& painter) const {
    if (!skeletonData()) return;
    const auto view = WorldView::Of(painter);
    if (!view) return;
    const Transform* t = transform();
    const glm::vec3 scale = t->lossyScale();
    // The two flips cancel: right().x = -1 with scale.x = -2 is not mirrored.
    const bool mirror = (t->right().x < 0) != (scale.x < 0);
    FigurePainter::Draw(painter, *skeletonData(), pose(), skinColor(), view->ToPixels(t->position()),
                        view->pixelsPerUnit() * std::abs(scale.x), mirror, skinName());
}

}  // namespace engine
