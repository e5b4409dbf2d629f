/*
 * Keeps a rect's local position and its anchored position in step, whichever of the two was
 * changed. m_writtenLocal holds the last local x, y seen here, so a differing local position means
 * the Transform was moved directly and the anchored position has to follow. Geometry setters run
 * between BeginChange and EndChange: outside moves in the subtree are absorbed against the old
 * geometry, then the subtree is laid out in the new one. Tree walks hand parent rects downwards,
 * while single queries climb the parents to work them out.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {
glm::vec2 LocalXY(const Transform& t) { return {t.localPosition().x, t.localPosition().y}; }
}  // namespace

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

// Climbs recursively, as rect() asks for the parent's own parent rect. Under a parent that is no
// rect the anchors span nothing and the size is m_sizeDelta alone.
RectTransform::Rect RectTransform::parentRect() const {
    if (const RectTransform* p = parentRectTransform()) return p->rect();
    return {};
}

// In a parent 200 wide, anchors 0 to 1 with a size delta of -20 give a width of 180; a pivot of
// 0.5 then puts x at -90.
RectTransform::Rect RectTransform::RectIn(const Rect& pr) const {
    const glm::vec2 size = pr.size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The point at the pivot's fraction of the anchors' span, in the parent's local space. For a
// parent from -100 to 100, anchors 0.25 to 0.75 and pivot 0, it is -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::ReferencePointIn(const Rect& pr) const {
    return pr.min() + pr.size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

glm::vec2 RectTransform::anchoredPosition() const {
    TakeExternalMove();
    return m_anchoredPosition;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - m_sizeDelta * m_pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + m_sizeDelta * (glm::vec2(1) - m_pivot); }

void RectTransform::TakeExternalMove() const {
    const glm::vec2 local = LocalXY(*this);
    if (local == m_writtenLocal) return;
    m_anchoredPosition = local - ReferencePoint();
    m_writtenLocal = local;
}

// Has to run before any geometry field changes: children work out their reference points from this
// rect, so a child moved from outside would otherwise get an anchored position measured in the new
// rect.
void RectTransform::BeginChange() const {
    TakeExternalMove();
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->BeginChange();
    }
}

void RectTransform::EndChange() {
    UpdateLayoutTree();
    MarkChanged();  // what hit-tests against this rect must look again
}

void RectTransform::UpdateLayout() { UpdateLayoutIn(parentRect()); }

void RectTransform::UpdateLayoutIn(const Rect& pr) {
    const glm::vec2 ref = ReferencePointIn(pr);
    glm::vec2 local = LocalXY(*this);
    // An outside move wins over the stored anchored position. Otherwise the position is derived
    // afresh, and written only if it differs, with z left alone.
    if (local != m_writtenLocal) {
        m_anchoredPosition = local - ref;  // moved through the Transform
    } else if (const glm::vec2 want = ref + m_anchoredPosition; want != local) {
        SetLocalPosition({want.x, want.y, localPosition().z});
        local = want;
    }
    m_writtenLocal = local;
    m_laidOutIn = pr;
}

// Forced at the top because this rect's own anchors, pivot or size may have changed while its
// parent rect did not; the children can still skip.
void RectTransform::UpdateLayoutTree() { UpdateLayoutTreeIn(parentRect(), true); }

void RectTransform::UpdateLayoutTreeIn(const Rect& pr, bool force) {
    // Setters lay out their subtree at once, so a subtree that no transform change reached and
    // whose parent rect is the one it was laid out in has nothing to derive.
    if (!force && !subtreeChanged() && pr.x == m_laidOutIn.x && pr.y == m_laidOutIn.y && pr.width == m_laidOutIn.width &&
        pr.height == m_laidOutIn.height) {
        return;
    }
    UpdateLayoutIn(pr);
    const Rect mine = RectIn(pr);
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->UpdateLayoutTreeIn(mine, false);
    }
    ClearSubtreeChanged();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == m_anchorMin) return;
    BeginChange();
    m_anchorMin = v;
    EndChange();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == m_anchorMax) return;
    BeginChange();
    m_anchorMax = v;
    EndChange();
}

// Both anchors change inside one pair of calls, so the subtree is laid out once.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    BeginChange();
    m_anchorMin = min;
    m_anchorMax = max;
    EndChange();
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == m_pivot) return;
    BeginChange();
    m_pivot = v;
    EndChange();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Without this, UpdateLayout would take a pending outside move for the newer value and
    // overwrite the position set here.
    TakeExternalMove();
    const bool same = v == m_anchoredPosition;
    m_anchoredPosition = v;
    // Laying out this rect alone is enough: its rect does not depend on its position, so the
    // children's parent rect is unchanged.
    UpdateLayout();
    if (!same) MarkChanged();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == m_sizeDelta) return;
    BeginChange();
    m_sizeDelta = v;
    EndChange();
}

// Moves the lower left corner and keeps the upper right one. With pivot 0.5, offsets -50 and 50,
// setting -30 gives a delta of 20, size delta 80 and anchored position 10, so the upper offset is
// still 10 + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    BeginChange();
    const glm::vec2 delta = v - offsetMin();
    m_sizeDelta -= delta;
    m_anchoredPosition += delta * (glm::vec2(1) - m_pivot);
    EndChange();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    BeginChange();
    const glm::vec2 delta = v - offsetMax();
    m_sizeDelta += delta;
    m_anchoredPosition += delta * m_pivot;
    EndChange();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect pr = parentRect();
    glm::vec2 sd = m_sizeDelta;
    // Solves the size formula of RectIn for the size delta: 300 wide in a parent of 400 with
    // anchors 0 to 1 needs -100.
    sd[i] = size - pr.size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    BeginChange();
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float a = end ? 1.0f : 0.0f;
    m_anchorMin[i] = a;
    m_anchorMax[i] = a;
    m_sizeDelta[i] = size;
    // The pivot's distance from the edge, negative when measured from the top or right. Right
    // edge, inset 10, size 80, pivot 0.5 gives -10 - 40 = -50, so the rect spans -90 to -10 from
    // that edge.
    m_anchoredPosition[i] = end ? -inset - size * (1 - m_pivot[i]) : inset + size * m_pivot[i];
    EndChange();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y + r.height, 0),
            glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    // Bring the chain up to date from the top, so stale parents do not skew the answer.
    std::vector<RectTransform*> chain;
    for (RectTransform* t = this; t; t = t->parentRectTransform()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->UpdateLayout();
    // Read after the loop, since the matrix depends on the local positions just derived.
    const glm::mat4 m = localToWorldMatrix();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& c : corners) c = glm::vec3(m * glm::vec4(c, 1));
    return corners;
}

}  // namespace engine
