#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/PointerEventTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A viewport over a larger content rect, dragged by the pointer (or the mouse wheel). After a
// drag the content coasts, slowing by the deceleration rate per second, and an elastic content
// pulled past its edges springs back. Normalized positions run 0..1: 0 shows the left or bottom
// edge of the content, 1 the right or top. Runs on unscaled time, so it scrolls while the game
// is paused.
class ScrollRect : public Component, public PointerEventTarget {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return m_content.get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The visible area: the viewport if set, else this object's rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    // Seconds of the spring back.
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float e) { m_elasticity = e; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // Share of the speed kept after one second.
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float s) { m_scrollSensitivity = s; }

    // Content units per second.
    glm::vec2 velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {0, 0}; }
    bool isDragging() const { return m_dragging; }

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    // Raised with the normalized position whenever the content moved or either rect changed.
    UiEvent<glm::vec2>& onValueChanged() { return m_onValueChanged; }

    unsigned HandledPointerEvents() const override { return kDragAll | kScroll; }
    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data, float delta) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPositionAxis(float value, int axis);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 40;
    UiEvent<glm::vec2> m_onValueChanged;

    glm::vec2 m_velocity{0};
    bool m_dragging = false;
    bool m_scrolling = false;
    glm::vec2 m_pointerStartLocal{0};
    glm::vec2 m_contentStartPosition{0};
    Bounds m_viewBounds, m_contentBounds, m_prevViewBounds, m_prevContentBounds;
    glm::vec2 m_prevPosition{0};
    bool m_hasPrev = false;
};

}  // namespace engine
