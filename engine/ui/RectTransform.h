#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Transform.h"

namespace engine {

// A rectangle in its parent's rectangle: anchors (fractions of the parent rect), a pivot
// (fraction of its own rect), the pivot's position relative to the anchors' reference point, and
// the size beyond the anchors' span. The transform's local position is derived from these, and a
// local position set through the Transform (a tween, a re-parent) moves the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A rect in local coordinates: the pivot is the origin.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        glm::vec2 min() const { return {x, y}; }
        glm::vec2 max() const { return {x + width, y + height}; }
        glm::vec2 size() const { return {width, height}; }
        glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    };

    const glm::vec2& anchorMin() const { return m_anchorMin; }
    const glm::vec2& anchorMax() const { return m_anchorMax; }
    const glm::vec2& pivot() const { return m_pivot; }
    glm::vec2 anchoredPosition() const;
    const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Moves the rect: the anchored position stays, the pivot moves inside the rect.
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The rect in local coordinates (pivot at the origin).
    Rect rect() const { return RectIn(parentRect()); }
    // The rect it would have in a parent rect (walks down the tree use it to skip the climb).
    Rect RectIn(const Rect& parentRect) const;
    glm::vec2 size() const { return rect().size(); }
    // Corners in world space: bottom left, top left, top right, bottom right. Screen-space
    // canvases put world space in screen pixels (origin bottom left).
    std::array<glm::vec3, 4> GetWorldCorners();
    std::array<glm::vec3, 4> GetLocalCorners() const;

    // Sets the size along an axis keeping the anchors (the pivot stays put).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Re-derives the local position from the anchors and the parent rect (and takes in a local
    // position set through the Transform). The UI does this before input and drawing; code that
    // reads positions right after changing a parent's size may call it on its own.
    void UpdateLayout();
    // UpdateLayout for this rect and everything below it.
    void UpdateLayoutTree();
    // The parent's rect, or an empty rect at the origin when the parent is not a rect.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

private:
    glm::vec2 ReferencePoint() const { return ReferencePointIn(parentRect()); }
    glm::vec2 ReferencePointIn(const Rect& parentRect) const;
    void UpdateLayoutIn(const Rect& parentRect);
    void UpdateLayoutTreeIn(const Rect& parentRect, bool force);
    // Absorbs a local position set from outside (a tween, a re-parent) into the anchored position.
    void TakeExternalMove() const;
    // Around a change of this rect's geometry: the subtree takes in outside moves against the old
    // geometry, then follows the new one.
    void BeginChange() const;
    void EndChange();

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100, 100};
    // Mutable: reading the anchored position takes in an outside move first.
    mutable glm::vec2 m_anchoredPosition{0};
    mutable glm::vec2 m_writtenLocal{0};  // the local x, y this rect last derived
    Rect m_laidOutIn{-1, -1, -1, -1};      // the parent rect it last derived it in
};

}  // namespace engine
