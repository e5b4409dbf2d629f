/*
 * Paints an image's sprite, or a plain rectangle when it has none, into the widget's rect. Shapes
 * are built as polygons in a unit square laid over the drawn area, with y up, and become painter
 * pixels only when they are emitted. A partial fill is a list of convex pieces in that same
 * square, and a shape is cut by each piece in turn before it is drawn. Vector shapes and pixel
 * runs go through PieceDrawer, while rasters take their own path because cut corners also need
 * matching texture coordinates.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

using Polygon = std::vector<glm::vec2>;

// Positive when b points to the left of a, which is how ClipConvex tells the inside of a
// counter-clockwise edge.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Sutherland-Hodgman: a polygon cut by a convex counter-clockwise one.
Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
    Polygon out = subject;
    // Each edge of the clip polygon trims what the previous edges left, and the loop ends early
    // once nothing remains.
    for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const glm::vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        const glm::vec2 edge = b - a;
        Polygon in;
        in.swap(out);
        for (std::size_t j = 0; j < in.size(); ++j) {
            const glm::vec2 p = in[j], q = in[(j + 1) % in.size()];
            const float dp = Cross(edge, p - a), dq = Cross(edge, q - a);
            if (dp >= 0) out.push_back(p);
            // The signed distances give the crossing point: dp = 1 and dq = -3 put it a quarter of
            // the way from p to q. Their signs differ here, so the divisor cannot be zero.
            if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    // Fewer than three points enclose no area, so callers get an empty polygon and skip it.
    return out.size() >= 3 ? out : Polygon{};
}

// Corners run counter-clockwise from min, the winding ClipConvex needs of its clip polygon.
Polygon Box(glm::vec2 min, glm::vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// The point of the unit square's edge in a direction from its centre.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Stretches the direction until its larger component is 0.5. At 45 degrees both components are
    // about 0.707, t is about 0.707 too, and the result is the corner (1, 1).
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return glm::vec2(0.5f) + d * t;
}

// The filled part of the unit square as convex counter-clockwise pieces.
std::vector<Polygon> FillRegion(Image::FillMethod method, int origin, bool clockwise, float amount) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            // An amount of 0.3 gives x from 0 to 0.3, or from 0.7 to 1 with origin 1. Other origin
            // values behave like 0.
            return {origin == 1 ? Box({1 - amount, 0}, {1, 1}) : Box({0, 0}, {amount, 1})};
        case Image::FillMethod::Vertical:
            return {origin == 1 ? Box({0, 1 - amount}, {1, 1}) : Box({0, 0}, {1, amount})};
        case Image::FillMethod::Radial360:
            break;
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    // Angles of the bottom, right, top and left edge midpoints, indexed by the origin.
    const float starts[] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float span = amount * 2 * kPi;
    // The sweep is always walked with rising angles, so a clockwise fill starts at its far end. A
    // quarter clockwise from the bottom runs from -pi to -pi/2, the lower left of the square.
    float lo = clockwise ? start - span : start;
    const float hi = clockwise ? start : start + span;
    std::vector<Polygon> pieces;
    // Quarter turns at most: a wedge of the square up to half a turn is convex.
    while (lo < hi - 1e-6f) {
        const float next = std::min(hi, lo + kPi / 2);
        Polygon p{glm::vec2(0.5f), EdgePoint(lo)};
        // The square's corners lie at odd multiples of pi/4, and this range of k covers every
        // angle the sweep can reach. A corner inside the wedge must be a vertex or the piece would
        // cut across it; one at either end is left out, as EdgePoint adds that point anyway.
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

// Points around the unit circle, counter-clockwise from angle 0: shapes are drawn every frame.
template <int N>
const std::array<glm::vec2, N>& Circle() {
    // Built once for each N, on first use, and shared by later calls.
    static const std::array<glm::vec2, N> points = [] {
        std::array<glm::vec2, N> a{};
        for (int i = 0; i < N; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / N;
            a[static_cast<std::size_t>(i)] = {std::cos(t), std::sin(t)};
        }
        return a;
    }();
    return points;
}

// A 32-sided polygon with its own radius on each axis, so it can be clipped like the other shapes.
Polygon Ellipse(glm::vec2 min, glm::vec2 max) {
    const glm::vec2 c = (min + max) * 0.5f, r = (max - min) * 0.5f;
    Polygon p;
    p.reserve(32);
    for (glm::vec2 d : Circle<32>()) p.push_back(c + d * r);
    return p;
}

// `radius` in unit-square units per axis.
Polygon RoundedBox(glm::vec2 min, glm::vec2 max, glm::vec2 radius) {
    // Limits each axis to half the box so that opposite arcs meet but never cross: a box 0.4 wide
    // turns a radius of 0.3 into 0.2.
    radius = glm::min(radius, (max - min) * 0.5f);
    if (radius.x <= 0 || radius.y <= 0) return Box(min, max);
    constexpr int kSteps = 6;  // per quarter turn
    // Arc centres in counter-clockwise order: lower right, upper right, upper left, lower left.
    const glm::vec2 centres[] = {{max.x - radius.x, min.y + radius.y}, {max.x - radius.x, max.y - radius.y},
                                 {min.x + radius.x, max.y - radius.y}, {min.x + radius.x, min.y + radius.y}};
    const auto& circle = Circle<4 * kSteps>();
    Polygon p;
    p.reserve(4 * (kSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is the lower right: from straight down to straight right.
        for (int s = 0; s <= kSteps; ++s) {
            // Each corner takes a quarter of the 24 circle points. Corner 0 uses 18 to 23 and then
            // wraps to 0, from straight down to straight right; both ends are included, so the
            // straight sides join the arcs.
            const int k = (3 * kSteps + corner * kSteps + s) % (4 * kSteps);
            p.push_back(centres[corner] + circle[static_cast<std::size_t>(k)] * radius);
        }
    }
    return p;
}

Color Grey(Color c, float amount) {
    if (amount <= 0) return c;
    // Weighted brightness of the colour. Pure red has 0.299, so an amount of 1 gives 0.299 in all
    // three channels and 0.5 gives about (0.65, 0.15, 0.15); alpha is kept.
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {c.r + (l - c.r) * amount, c.g + (l - c.g) * amount, c.b + (l - c.b) * amount, c.a};
}

// True for four points whose sides each run along an axis, within a thousandth of a pixel, so a
// rectangle that was rotated or cut at a slant fails.
bool IsAxisBox(const std::vector<glm::vec2>& p) {
    if (p.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 d = p[(i + 1) % 4] - p[i];
        if (std::fabs(d.x) > 1e-3f && std::fabs(d.y) > 1e-3f) return false;
    }
    return true;
}

// Draws unit-square polygons into one area with a shared fill and greyness. It keeps a reference
// to the paint and a pointer to the fill without owning them, so both must outlive it; a null fill
// means nothing is cut.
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
            // Convex pieces are cut one at a time because a radial fill beyond half a turn is not
            // convex as a whole.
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
            // The vertical flip in ToPainter, or a mirrored matrix, changes which corner comes
            // first, so the bounds are searched for rather than read from fixed corners.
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

// A grey copy of a bitmap, kept while it is drawn (locked buttons stay grey for many frames).
std::shared_ptr<const Bitmap> GreyOf(const std::shared_ptr<const Bitmap>& bitmap) {
    // Keyed by bitmap id, so the same id gets the same grey copy back without its pixels being
    // read again.
    static std::unordered_map<std::uint64_t, std::shared_ptr<const Bitmap>> cache;
    if (auto it = cache.find(bitmap->id); it != cache.end()) return it->second;
    // Bounds the memory by dropping the whole cache at 64 entries. Copies still held by a caller
    // live on through their shared pointers.
    if (cache.size() >= 64) cache.clear();
    auto grey = std::make_shared<Bitmap>();
    grey->width = bitmap->width;
    grey->height = bitmap->height;
    grey->rgba = bitmap->rgba;
    // Steps over whole RGBA pixels and leaves the alpha byte as it was copied.
    for (std::size_t i = 0; i + 3 < grey->rgba.size(); i += 4) {
        const auto l = static_cast<std::uint8_t>(std::lround(0.299f * grey->rgba[i] + 0.587f * grey->rgba[i + 1] + 0.114f * grey->rgba[i + 2]));
        grey->rgba[i] = grey->rgba[i + 1] = grey->rgba[i + 2] = l;
    }
    return cache.emplace(bitmap->id, std::move(grey)).first->second;
}

// A picture drawn from its raster: whole, or in nine pieces when it has a border that must not
// stretch; each piece cut by the fill.
void PaintRaster(const UiPaint& paint, RectTransform::Rect area, const Sprite& sprite, const std::vector<Polygon>* fill,
                 Color tint, float grey) {
    // Side lengths are measured between transformed corners, so they hold for a rotated image too.
    const glm::vec2 origin = paint.ToPainter(area.min());
    const float wpx = glm::length(paint.ToPainter(area.min() + glm::vec2(area.width, 0)) - origin);
    const float hpx = glm::length(paint.ToPainter(area.min() + glm::vec2(0, area.height)) - origin);
    if (wpx < 0.5f || hpx < 0.5f) return;

    struct Piece {
        glm::vec2 min, max;      // in the area's unit square
        glm::vec2 uvMin, uvMax;  // in the bitmap (v down)
    };
    std::vector<Piece> pieces;
    std::shared_ptr<const Bitmap> bitmap;
    const glm::vec4 border = sprite.border();
    const glm::vec2 native = sprite.size();
    if (border != glm::vec4(0) && native.x > 0 && native.y > 0) {
        // Borders shrink together when the area is smaller than they are.
        const float k = std::min({1.0f, area.width / std::max(1e-3f, border.x + border.z), area.height / std::max(1e-3f, border.y + border.w)});
        const float ppu = wpx / area.width;
        // The raster is sized from the sprite's native size, not the area's, so the borders get
        // the pixels they cover on screen and only the middle is stretched.
        bitmap = sprite.Raster(static_cast<int>(std::ceil(native.x * ppu * k)), static_cast<int>(std::ceil(native.y * ppu * k)));
        // Cut lines in the area and in the bitmap. With a native width of 30, side borders of 10
        // and an area 100 wide, xs is 0, 0.1, 0.9, 1 and us is 0, 1/3, 2/3, 1: the ends keep their
        // width and the middle grows from 10 to 80.
        const float xs[] = {0, border.x * k / area.width, 1 - border.z * k / area.width, 1};
        const float ys[] = {0, border.y * k / area.height, 1 - border.w * k / area.height, 1};
        const float us[] = {0, border.x / native.x, 1 - border.z / native.x, 1};
        // Runs from 1 to 0 because v grows downwards while the area's y grows upwards.
        const float vs[] = {1, 1 - border.y / native.y, border.w / native.y, 0};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Besides saving work, dropping empty rows and columns keeps emit from dividing by
                // a zero piece size.
                if (xs[i + 1] - xs[i] <= 1e-6f || ys[j + 1] - ys[j] <= 1e-6f) continue;
                pieces.push_back({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
            }
        }
    } else {
        bitmap = sprite.Raster(static_cast<int>(std::ceil(wpx)), static_cast<int>(std::ceil(hpx)));
        pieces.push_back({{0, 0}, {1, 1}, {0, 1}, {1, 0}});
    }
    if (!bitmap) return;
    const std::shared_ptr<const Bitmap> greyBitmap = grey > 0 ? GreyOf(bitmap) : nullptr;

    auto emit = [&](const Polygon& unit, const Piece& piece) {
        std::vector<glm::vec2> pts, uvs;
        pts.reserve(unit.size());
        uvs.reserve(unit.size());
        for (glm::vec2 u : unit) {
            pts.push_back(paint.ToPainter(area.min() + u * area.size()));
            // Where the point sits inside its piece, from 0 to 1, so a corner made by the fill
            // gets the matching spot in the bitmap: a cut at 0.5 in a piece from 0.1 to 0.9 gives
            // 0.5.
            const glm::vec2 t = (u - piece.min) / (piece.max - piece.min);
            uvs.push_back(piece.uvMin + t * (piece.uvMax - piece.uvMin));
        }
        // Partial grey is two layers, the coloured bitmap and then the grey copy at that share of
        // the tint's alpha. Fully grey needs the copy alone.
        if (grey < 1) paint.painter.DrawBitmap(*bitmap, pts, uvs, tint);
        if (greyBitmap) paint.painter.DrawBitmap(*greyBitmap, pts, uvs, {tint.r, tint.g, tint.b, tint.a * grey});
    };
    for (const Piece& piece : pieces) {
        const Polygon box = Box(piece.min, piece.max);
        if (!fill) {
            emit(box, piece);
            continue;
        }
        for (const Polygon& f : *fill) {
            Polygon clipped = ClipConvex(box, f);
            if (!clipped.empty()) emit(clipped, piece);
        }
    }
}

}  // namespace

void Image::SetFillAmount(float f) { m_fillAmount = std::clamp(f, 0.0f, 1.0f); }
void Image::SetGreyscale(float amount) { m_greyscale = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !m_sprite) return;
    // Anchors are brought together first so that the size delta alone sets the size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(m_sprite->size());
}

void Image::OnPaint(const UiPaint& paint) {
    const Color tint = EffectiveColor(paint.alpha);
    if (tint.a <= 0) return;
    // A full amount counts as unfilled, which spares the clipping and lets circles be drawn as
    // circles.
    const bool filled = m_type == Type::Filled && m_fillAmount < 1;
    if (m_type == Type::Filled && m_fillAmount <= 0) return;
    RectTransform::Rect area = paint.rect;
    if (area.width <= 0 || area.height <= 0) return;

    if (m_sprite && m_preserveAspect && m_sprite->size().x > 0 && m_sprite->size().y > 0) {
        const float want = m_sprite->size().x / m_sprite->size().y;
        // The area is wider than the sprite's shape, so the width shrinks and the rest is split
        // evenly: a 2:1 sprite in 300 by 100 becomes 200 wide, moved right by 50. Otherwise the
        // height gives way in the same manner.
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
    // Kept in a local for the whole paint, since the drawer only holds its address.
    const std::vector<Polygon> fill = filled ? FillRegion(m_fillMethod, m_fillOrigin, m_fillClockwise, m_fillAmount)
                                             : std::vector<Polygon>{};
    PieceDrawer drawer(paint, area, filled ? &fill : nullptr, m_greyscale);

    if (!m_sprite) {
        drawer.Draw(Box({0, 0}, {1, 1}), tint);
        return;
    }
    if (m_sprite->isRaster()) {
        PaintRaster(paint, area, *m_sprite, filled ? &fill : nullptr, tint, m_greyscale);
        return;
    }
    if (m_sprite->isBitmap()) {
        const float w = static_cast<float>(m_sprite->pixelWidth()), h = static_cast<float>(m_sprite->pixelHeight());
        for (const Sprite::PixelRun& run : m_sprite->runs()) {
            // Rows count from the top while the unit square's y goes up: in a bitmap 4 pixels
            // high, row 0 spans 0.75 to 1.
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
                // The radius is in local units and is divided per axis, so corners stay round in a
                // stretched area: 10 in 200 by 50 becomes (0.05, 0.2).
                drawer.Draw(RoundedBox(s.min, s.max, {s.radius / area.width, s.radius / area.height}), c);
                break;
            case SpriteShape::Kind::Ellipse:
                // A circle on a straight, unfilled image draws as a real circle.
                if (!filled && paint.axisAligned && std::fabs((s.max.x - s.min.x) * area.width - (s.max.y - s.min.y) * area.height) < 0.5f) {
                    const glm::vec2 c0 = paint.ToPainter(area.min() + (s.min + s.max) * 0.5f * area.size());
                    const glm::vec2 edge = paint.ToPainter(area.min() + glm::vec2(s.max.x, (s.min.y + s.max.y) * 0.5f) * area.size());
                    // This path bypasses the drawer, so the greying and the alpha check are done
                    // here.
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
