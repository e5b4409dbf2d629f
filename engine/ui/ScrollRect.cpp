/*
 * Moves a content rect behind a viewport by drag, wheel and code, and lets it coast or spring
 * back. Measuring happens in the viewport's local space: UpdateBounds refreshes the view and
 * content bounds, and CalculateOffset uses them to find the gap a move would open, so the bounds
 * must be fresh before it is called. Input handlers place the content at once. LateUpdate then
 * applies spring and inertia while no drag is on, measures velocity while one is, and raises the
 * change event by comparing with the state it last recorded.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/PointerEventData.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// How far content pulled `overStretch` past an edge is shown to move: less and less.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without reaching it and keeps the sign: in a view of 100, a pull of 100
    // shows as (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the classic game-gems smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target. The value then snaps to it and the velocity
    // becomes 0, so the spring does not swing past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

// Falls back to this object's own rect, and is null when that transform is no RectTransform.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* content = m_content.get();
    // Without a view the old bounds stay as they are.
    if (!view) return;
    const RectTransform::Rect vr = view->rect();
    m_viewBounds = {vr.min(), vr.max()};
    if (!content) {
        m_contentBounds = {};
        return;
    }
    // The content's corners in the viewport's space.
    const auto corners = content->GetWorldCorners();
    // Starts inside out so the first corner sets both ends. Taking all four corners gives a proper
    // box for rotated or scaled content too.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : corners) {
        const glm::vec3 l = view->InverseTransformPoint(c);
        lo = glm::min(lo, glm::vec2(l));
        hi = glm::max(hi, glm::vec2(l));
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const glm::vec2 excess = m_viewBounds.size() - size;
    const glm::vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Keeps the pivot's side in place. A view of 100 and content of 60 with pivot 1 leave
            // an excess of 40: the centre drops by 20 and the top edge stays where it was, with
            // the padding below.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = m_viewBounds.size()[axis];
        }
    }
    m_contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction to add after moving the content by `delta` so that no gap shows. With the view at
// 0 to 100 and content at -150 to 100, a delta of -20 lowers the top to 80 and yields +20. Since
// UpdateBounds pads small content to the view's size, at most one end of an axis has a gap. The
// small tolerance keeps rounding from counting as one.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (m_movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 min = m_contentBounds.min + delta, max = m_contentBounds.max + delta;
    if (m_horizontal) {
        const float minOffset = m_viewBounds.min.x - min.x;
        const float maxOffset = m_viewBounds.max.x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (m_vertical) {
        const float minOffset = m_viewBounds.min.y - min.y;
        const float maxOffset = m_viewBounds.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = m_content.get();
    if (!content) return;
    const glm::vec2 current = content->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // Callers go on to use the bounds, which describe the content before the move until
        // refreshed.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { m_velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    // Stays in effect if the conversion below fails.
    m_pointerStartLocal = {0, 0};
    // From where the press began, so the content stays under the finger past the drag threshold.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.pressPosition, nullptr, m_pointerStartLocal);
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!m_dragging || !m_content) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position, nullptr, local)) return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so rounding does not add up
    // and the content meets the finger again after being held at an edge.
    glm::vec2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // The bounds match the current position, so the wanted one is passed as a difference from it.
    const glm::vec2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        // Adding the offset has put the content at its edge; this lets it out again by the damped
        // amount. Pulled 100 past the edge of a 100 unit view, it shows about 35.5 past.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can let the content coast from here.
void ScrollRect::OnEndDrag(const PointerEventData&) { m_dragging = false; }

void ScrollRect::OnScroll(const PointerEventData&, float delta) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    // The wheel turned away from the player shows what is above: the content moves down.
    glm::vec2 d(0, -delta);
    if (!m_vertical && m_horizontal) d = {delta, 0};
    glm::vec2 position = m_content->anchoredPosition() + d * m_scrollSensitivity;
    // Elastic content may be wheeled past its edge; LateUpdate brings it back.
    if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - m_content->anchoredPosition());
    SetContentAnchoredPosition(position);
    // Makes the spring in the next LateUpdate three times slower, so it fights the wheel less.
    m_scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.get();
    if (!content) return;
    UpdateBounds();
    // Unscaled, so lists keep moving when game time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset({0, 0});
    if (!m_dragging && dt > 0 && (offset != glm::vec2(0) || m_velocity != glm::vec2(0))) {
        glm::vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring comes before the inertia test, so content past its edge returns even with
            // inertia off.
            if (m_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_velocity[axis];
                const float smooth = m_scrolling ? m_elasticity * 3 : m_elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                // Ends the slow crawl at the tail of the movement.
                if (std::fabs(speed) < 1) speed = 0;
                m_velocity[axis] = speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.1
                // leaves a tenth of the speed after one second at 30 or 60 frames.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::fabs(m_velocity[axis]) < 1) m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            // Checked against the position after the inertia step, so a fast flick stops at the
            // edge within the same frame.
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0 && m_hasPrev) {
        const glm::vec2 v = (content->anchoredPosition() - m_prevPosition) / dt;
        // Blends towards the measured speed to even out jittery input. At dt = 0.02 the weight is
        // 0.2, so a jump from 0 to 500 gives 100 after one frame, and a finger held still lets the
        // speed fade before release. The cap at 1 avoids overshooting on long frames.
        m_velocity += (v - m_velocity) * std::min(1.0f, dt * 10);
    }
    if (!m_hasPrev || m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
        content->anchoredPosition() != m_prevPosition) {
        // Recorded before the event is raised, so a listener that moves the content is noticed in
        // the next LateUpdate. It must also follow the velocity step above, which needs the old
        // position.
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_prevPosition = content->anchoredPosition();
        const bool first = !m_hasPrev;
        m_hasPrev = true;
        // The first pass has nothing to compare with and just records.
        if (!first) m_onValueChanged.Invoke(normalizedPosition());
    }
    m_scrolling = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    // Keeps the content from coasting on when the component is enabled again.
    m_velocity = {0, 0};
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
        if (hidden <= 0.001f) {
            // With nothing hidden there is no range to divide by, so the answer is one end or the
            // other.
            out[axis] = m_viewBounds.min[axis] > m_contentBounds.min[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
            // 0 is the left or bottom end, 1 the right or top. View 0 to 100 and content -150 to
            // 100 hide 150, giving 150 / 150 = 1: the top is in view.
            out[axis] = (m_viewBounds.min[axis] - m_contentBounds.min[axis]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

// The inverse of normalizedPosition for one axis. It moves an axis even if scrolling along it is
// off, and does not limit `value` to 0 to 1.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* content = m_content.get();
    if (!content) return;
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    // Where the content's lower edge has to be. With 150 hidden and the view starting at 0, a
    // value of 0.5 wants -75; content now at -150 moves up by 75.
    const float wantMin = m_viewBounds.min[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    const float target = position[axis] + (wantMin - m_contentBounds.min[axis]);
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->SetAnchoredPosition(position);
        // Otherwise leftover coasting would carry the content away from the position just set.
        m_velocity[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
