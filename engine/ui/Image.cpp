#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

using Polygon = std::vector<glm::vec2>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Sutherland-Hodgman: a polygon cut by a convex counter-clockwise one.
Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
    Polygon out = subject;
    for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const glm::vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        const glm::vec2 edge = b - a;
        Polygon in;
        in.swap(out);
        for (std::size_t j = 0; j < in.size(); ++j) {
            const glm::vec2 p = in[j], q = in[(j + 1) % in.size()];
            const float dp = Cross(edge, p - a), dq = Cross(edge, q - a);
            if (dp >= 0) out.push_back(p);
            if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    return out.size() >= 3 ? out : Polygon{};
}

Polygon Box(glm::vec2 min, glm::vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// The point of the unit square's edge in a direction from its centre.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return glm::vec2(0.5f) + d * t;
}

// The filled part of the unit square as convex counter-clockwise pieces.
std::vector<Polygon> FillRegion(Image::FillMethod method, int origin, bool clockwise, float amount) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return {origin == 1 ? Box({1 - amount, 0}, {1, 1}) : Box({0, 0}, {amount, 1})};
        case Image::FillMethod::Vertical:
            return {origin == 1 ? Box({0, 1 - amount}, {1, 1}) : Box({0, 0}, {1, amount})};
        case Image::FillMethod::Radial360:
            break;
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    const float starts[] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float span = amount * 2 * kPi;
    float lo = clockwise ? start - span : start;
    const float hi = clockwise ? start : start + span;
    std::vector<Polygon> pieces;
    // Quarter turns at most: a wedge of the square up to half a turn is convex.
    while (lo < hi - 1e-6f) {
        const float next = std::min(hi, lo + kPi / 2);
        Polygon p{glm::vec2(0.5f), EdgePoint(lo)};
        for (int k = -8; k <= 8; ++k) {
            const float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
            if (corner > lo + 1e-6f && corner < next - 1e-6f) p.push_back(EdgePoint(corner));
        }
        p.push_back(EdgePoint(next));
        pieces.push_back(std::move(p));
        lo = next;
    }
    return pieces;
}

Polygon Ellipse(glm::vec2 min, glm::vec2 max) {
    constexpr int kSegments = 32;
    const glm::vec2 c = (min + max) * 0.5f, r = (max - min) * 0.5f;
    Polygon p;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        p.push_back(c + glm::vec2(std::cos(a) * r.x, std::sin(a) * r.y));
    }
    return p;
}

// `radius` in unit-square units per axis.
Polygon RoundedBox(glm::vec2 min, glm::vec2 max, glm::vec2 radius) {
    radius = glm::min(radius, (max - min) * 0.5f);
    if (radius.x <= 0 || radius.y <= 0) return Box(min, max);
    constexpr int kSteps = 6;
    const glm::vec2 centres[] = {{max.x - radius.x, min.y + radius.y}, {max.x - radius.x, max.y - radius.y},
                                 {min.x + radius.x, max.y - radius.y}, {min.x + radius.x, min.y + radius.y}};
    Polygon p;
    for (int corner = 0; corner < 4; ++corner) {
        const float a0 = -std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 2;
        for (int s = 0; s <= kSteps; ++s) {
            const float a = a0 + (std::numbers::pi_v<float> / 2) * static_cast<float>(s) / kSteps;
            p.push_back(centres[corner] + glm::vec2(std::cos(a) * radius.x, std::sin(a) * radius.y));
        }
    }
    return p;
}

Color Grey(Color c, float amount) {
    if (amount <= 0) return c;
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {c.r + (l - c.r) * amount, c.g + (l - c.g) * amount, c.b + (l - c.b) * amount, c.a};
}

bool IsAxisBox(const std::vector<glm::vec2>& p) {
    if (p.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 d = p[(i + 1) % 4] - p[i];
        if (std::fabs(d.x) > 1e-3f && std::fabs(d.y) > 1e-3f) return false;
    }
    return true;
}

class PieceDrawer {
public:
    PieceDrawer(const UiPaint& paint, RectTransform::Rect area, const std::vector<Polygon>* fill, float grey)
        : m_paint(paint), m_area(area), m_fill(fill), m_grey(grey) {}

    void Draw(const Polygon& unitPolygon, Color color) {
        if (color.a <= 0) return;
        color = Grey(color, m_grey);
        if (!m_fill) {
            Emit(unitPolygon, color);
            return;
        }
        for (const Polygon& piece : *m_fill) {
            Polygon clipped = ClipConvex(unitPolygon, piece);
            if (!clipped.empty()) Emit(clipped, color);
        }
    }

private:
    void Emit(const Polygon& unit, Color color) {
        std::vector<glm::vec2> pts;
        pts.reserve(unit.size());
        for (glm::vec2 u : unit) pts.push_back(m_paint.ToPainter(m_area.min() + u * m_area.size()));
        if (IsAxisBox(pts)) {
            const float x0 = std::min({pts[0].x, pts[1].x, pts[2].x, pts[3].x});
            const float x1 = std::max({pts[0].x, pts[1].x, pts[2].x, pts[3].x});
            const float y0 = std::min({pts[0].y, pts[1].y, pts[2].y, pts[3].y});
            const float y1 = std::max({pts[0].y, pts[1].y, pts[2].y, pts[3].y});
            m_paint.painter.FillRect({x0, y0, x1 - x0, y1 - y0}, color);
        } else {
            m_paint.painter.FillPolygon(pts, color);
        }
    }

    const UiPaint& m_paint;
    RectTransform::Rect m_area;
    const std::vector<Polygon>* m_fill;
    float m_grey;
};

}  // namespace

void Image::SetFillAmount(float f) { m_fillAmount = std::clamp(f, 0.0f, 1.0f); }
void Image::SetGreyscale(float amount) { m_greyscale = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !m_sprite) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(m_sprite->size());
}

void Image::OnPaint(const UiPaint& paint) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = EffectiveColor(paint.alpha);
    if (tint.a <= 0) return;
    const bool filled = m_type == Type::Filled && m_fillAmount < 1;
    if (m_type == Type::Filled && m_fillAmount <= 0) return;
    RectTransform::Rect area = rt->rect();
    if (area.width <= 0 || area.height <= 0) return;

    if (m_sprite && m_preserveAspect && m_sprite->size().x > 0 && m_sprite->size().y > 0) {
        const float want = m_sprite->size().x / m_sprite->size().y;
        if (area.width / area.height > want) {
            const float w = area.height * want;
            area.x += (area.width - w) * 0.5f;
            area.width = w;
        } else {
            const float h = area.width / want;
            area.y += (area.height - h) * 0.5f;
            area.height = h;
        }
    }
    const std::vector<Polygon> fill = filled ? FillRegion(m_fillMethod, m_fillOrigin, m_fillClockwise, m_fillAmount)
                                             : std::vector<Polygon>{};
    PieceDrawer drawer(paint, area, filled ? &fill : nullptr, m_greyscale);

    if (!m_sprite) {
        drawer.Draw(Box({0, 0}, {1, 1}), tint);
        return;
    }
    if (m_sprite->isBitmap()) {
        const float w = static_cast<float>(m_sprite->pixelWidth()), h = static_cast<float>(m_sprite->pixelHeight());
        for (const Sprite::PixelRun& run : m_sprite->runs()) {
            const float top = 1 - static_cast<float>(run.row) / h;
            drawer.Draw(Box({run.x0 / w, top - 1 / h}, {run.x1 / w, top}), run.color * tint);
        }
        return;
    }
    for (const SpriteShape& s : m_sprite->shapes()) {
        const Color c = s.color * tint;
        switch (s.kind) {
            case SpriteShape::Kind::Rect:
                drawer.Draw(Box(s.min, s.max), c);
                break;
            case SpriteShape::Kind::RoundedRect:
                drawer.Draw(RoundedBox(s.min, s.max, {s.radius / area.width, s.radius / area.height}), c);
                break;
            case SpriteShape::Kind::Ellipse:
                // A circle on a straight, unfilled image draws as a real circle.
                if (!filled && paint.axisAligned && std::fabs((s.max.x - s.min.x) * area.width - (s.max.y - s.min.y) * area.height) < 0.5f) {
                    const glm::vec2 c0 = paint.ToPainter(area.min() + (s.min + s.max) * 0.5f * area.size());
                    const glm::vec2 edge = paint.ToPainter(area.min() + glm::vec2(s.max.x, (s.min.y + s.max.y) * 0.5f) * area.size());
                    const Color g = Grey(c, m_greyscale);
                    if (g.a > 0) paint.painter.FillCircle(c0, std::fabs(edge.x - c0.x), g);
                } else {
                    drawer.Draw(Ellipse(s.min, s.max), c);
                }
                break;
            case SpriteShape::Kind::Polygon:
                if (s.points.size() >= 3) drawer.Draw(s.points, c);
                break;
        }
    }
}

}  // namespace engine
