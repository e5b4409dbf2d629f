/*
 * Places and sizes rectangles by converting corners and sizes into the pivot position and edge
 * offsets that the transform works with. The corner setters read the current size and pivot, so
 * set those first when changing several things at once.
 */
#include "core/visuals/ExcuteRecTranform.h"

#include "engine/ui/RectTransform.h"

namespace ostrivo {
namespace {

void SetLocalXY(engine::RectTransform& t, float x, float y) { t.SetLocalPosition({x, y, t.localPosition().z}); }

}  // namespace

void ExcuteRecTranform::SetDefaultScale(engine::RectTransform& t) { t.SetLocalScale({1, 1, 1}); }

void ExcuteRecTranform::SetPivotAndAnchors(engine::RectTransform& t, glm::vec2 v) {
    t.SetPivot(v);
    // Equal minimum and maximum anchors form a single point, so the rect no longer stretches with
    // its parent.
    t.SetAnchors(v, v);
}

glm::vec2 ExcuteRecTranform::GetSize(const engine::RectTransform& t) { return t.rect().size(); }
float ExcuteRecTranform::GetWidth(const engine::RectTransform& t) { return t.rect().width; }
float ExcuteRecTranform::GetHeight(const engine::RectTransform& t) { return t.rect().height; }

void ExcuteRecTranform::SetPositionOfPivot(engine::RectTransform& t, glm::vec2 p) { SetLocalXY(t, p.x, p.y); }

void ExcuteRecTranform::SetLeftBottomPosition(engine::RectTransform& t, glm::vec2 p) {
    const glm::vec2 size = GetSize(t);
    // With a centred pivot and a size of 100 by 40, a corner at (10, 20) puts the pivot at (60,
    // 40).
    SetLocalXY(t, p.x + t.pivot().x * size.x, p.y + t.pivot().y * size.y);
}

void ExcuteRecTranform::SetLeftTopPosition(engine::RectTransform& t, glm::vec2 p) {
    const glm::vec2 size = GetSize(t);
    SetLocalXY(t, p.x + t.pivot().x * size.x, p.y - (1.0f - t.pivot().y) * size.y);
}

void ExcuteRecTranform::SetRightBottomPosition(engine::RectTransform& t, glm::vec2 p) {
    const glm::vec2 size = GetSize(t);
    SetLocalXY(t, p.x - (1.0f - t.pivot().x) * size.x, p.y + t.pivot().y * size.y);
}

void ExcuteRecTranform::SetRightTopPosition(engine::RectTransform& t, glm::vec2 p) {
    const glm::vec2 size = GetSize(t);
    SetLocalXY(t, p.x - (1.0f - t.pivot().x) * size.x, p.y - (1.0f - t.pivot().y) * size.y);
}

void ExcuteRecTranform::SetSize(engine::RectTransform& t, glm::vec2 s) {
    const glm::vec2 delta = s - GetSize(t);
    const glm::vec2 pivot = t.pivot();
    // Only the difference is applied, which works for stretched anchors too: widening 100 to 140
    // with pivot x 0.25 moves the left edge out 10 and the right edge 30.
    t.SetOffsetMin(t.offsetMin() - delta * pivot);
    t.SetOffsetMax(t.offsetMax() + delta * (glm::vec2(1.0f) - pivot));
}

void ExcuteRecTranform::SetWidth(engine::RectTransform& t, float w) { SetSize(t, {w, GetHeight(t)}); }

void ExcuteRecTranform::SetHeight(engine::RectTransform& t, float h) { SetSize(t, {GetWidth(t), h}); }

void ExcuteRecTranform::SetLeft(engine::RectTransform& t, float l) { t.SetOffsetMin({l, t.offsetMin().y}); }

// The right offset is negative inside the anchor, so an inset of 15 is stored as -15.
void ExcuteRecTranform::SetRight(engine::RectTransform& t, float r) { t.SetOffsetMax({-r, t.offsetMax().y}); }

}  // namespace ostrivo
