/*
 * Turns a widget's local points into painter pixels through its world matrix and a flip of the
 * vertical axis, and multiplies together the factors of a graphic's final colour.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"

namespace engine {

glm::vec2 UiPaint::ToPainter(glm::vec2 local) const {
    const glm::vec4 s = world * glm::vec4(local.x, local.y, 0, 1);
    // Screen y grows upwards and painter y downwards: with screenHeight 100, an s.y of 100 becomes
    // 0, the top.
    return {s.x * toPainter.x, (screenHeight - s.y) * toPainter.y};
}

PixelRect UiPaint::Box(const RectTransform::Rect& r) const {
    const glm::vec2 a = ToPainter(r.min()), b = ToPainter(r.max());
    if (axisAligned) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Once rotated, the extremes may lie at either diagonal's ends, so all four corners count.
    const glm::vec2 c = ToPainter({r.x, r.y + r.height}), d = ToPainter({r.x + r.width, r.y});
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

float UiPaint::PixelsPerUnit() const {
    // With w at 0 the matrix's translation drops out and only scale and rotation remain.
    const glm::vec4 up = world * glm::vec4(0, 1, 0, 0);
    return glm::length(glm::vec2(up.x, up.y)) * toPainter.y;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Color Graphic::EffectiveColor(float groupAlpha) const {
    Color c = m_color * m_tint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine
