/*
 * Keeps a process-wide list of living shapes and paints them through the main camera. Constructing
 * a shape adds it to the list and makes sure the world pass is hooked up; destroying it takes it
 * out. The pass filters and sorts the list, then each shape turns its local points into pixels and
 * hands them to the painter. The list and the serial counter have no lock, so shapes have to be
 * made, drawn and destroyed on one thread.
 */
#include "engine/platform/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

std::vector<ShapeRenderer*>& Registry() {
    static std::vector<ShapeRenderer*> shapes;
    return shapes;
}
unsigned long g_nextSerial = 1;

void RegisterWorldPass() {
    // The static runs its initialiser once, however many shapes are built; adding the pass per
    // shape would draw the whole list several times over.
    static const int id = DrawPasses::Add(DrawPasses::kWorld, [](Painter& p) { ShapeRenderer::DrawAll(p); });
    (void)id;
}

void Outline(Painter& painter, const std::vector<glm::vec2>& points, bool closed, const Color& color, float thickness) {
    if (points.size() < 2 || thickness <= 0 || color.a <= 0) return;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) painter.Line(points[i], points[i + 1], color, thickness);
    // Two points share a single segment, so closing them would only draw the same edge again.
    if (closed && n > 2) painter.Line(points[n - 1], points[0], color, thickness);
    // Round joints, so thick edges meet without notches.
    if (thickness > 2) {
        for (const glm::vec2& p : points) painter.FillCircle(p, thickness / 2, color);
    }
}

}  // namespace

ShapeRenderer::ShapeRenderer() : ShapeRenderer(Shape{}) {}

// The counter only grows, so a serial still tells creation order after other shapes have gone.
ShapeRenderer::ShapeRenderer(Shape shape) : m_shape(std::move(shape)), m_serial(g_nextSerial++) {
    RegisterWorldPass();
    Registry().push_back(this);
}

// The list holds bare pointers; one left behind would be followed by the next pass.
ShapeRenderer::~ShapeRenderer() { std::erase(Registry(), this); }

std::vector<glm::vec2> ShapeRenderer::Hull(float width, float length) {
    const float hw = width / 2, hl = length / 2;
    // Where the sides start to close in on the bow. A 1 x 4 hull tapers over min(0.6, 2) = 0.6,
    // which puts the shoulder at 1.4; a 2 x 1 hull is held to half its length, which puts it at 0.
    const float shoulder = std::max(-hl, hl - std::min(width * 0.6f, length * 0.5f));
    return {{-hw, -hl}, {hw, -hl}, {hw, shoulder}, {0, hl}, {-hw, shoulder}};
}

void ShapeRenderer::Draw(Painter& painter, const Camera& camera) const {
    const Transform* t = transform();
    if (!t || camera.orthographicSize() <= 0) return;
    const glm::mat4 toWorld = t->localToWorldMatrix();
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    auto toPixels = [&](glm::vec2 local) {
        const glm::vec4 world = toWorld * glm::vec4(local.x, 0, local.y, 1);
        const glm::vec3 v = camera.WorldToViewportPoint(glm::vec3(world));
        // Viewport y grows upwards and pixel rows downwards: at height 600, a y of 0.25 lands on
        // row 450.
        return glm::vec2(v.x * w, (1 - v.y) * h);
    };
    const glm::vec3 scale = t->lossyScale();
    const float unit = h / (2 * camera.orthographicSize());  // pixels per world unit
    // A stroke has one thickness, so uneven scales are averaged: 1 and 3 give 2.
    const float planar = (std::abs(scale.x) + std::abs(scale.z)) / 2;
    const float stroke = m_shape.outlineWidth * planar * unit;

    switch (m_shape.kind) {
        case ShapeKind::Box:
        case ShapeKind::Polygon: {
            std::vector<glm::vec2> local;
            if (m_shape.kind == ShapeKind::Box) {
                const float hx = m_shape.size.x / 2, hz = m_shape.size.y / 2;
                local = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
            } else {
                local = m_shape.points;
            }
            std::vector<glm::vec2> pixels;
            pixels.reserve(local.size());
            for (const glm::vec2& p : local) pixels.push_back(toPixels(p));
            painter.FillPolygon(pixels, m_shape.fill);
            Outline(painter, pixels, true, m_shape.outline, stroke);
            break;
        }
        case ShapeKind::Circle: {
            const glm::vec2 centre = toPixels({0, 0});
            // Takes the larger scale, so the circle stays round when x and z differ.
            const float r = m_shape.radius * std::max(std::abs(scale.x), std::abs(scale.z)) * unit;
            if (stroke > 0 && m_shape.outline.a > 0) {
                // The ring is what the smaller disc leaves uncovered: radius 30 with stroke 4
                // paints discs of 32 and 28, centring the outline on the edge.
                painter.FillCircle(centre, r + stroke / 2, m_shape.outline);
                painter.FillCircle(centre, std::max(0.0f, r - stroke / 2), m_shape.fill);
            } else {
                painter.FillCircle(centre, r, m_shape.fill);
            }
            break;
        }
        case ShapeKind::Line: {
            std::vector<glm::vec2> pixels;
            pixels.reserve(m_shape.points.size());
            for (const glm::vec2& p : m_shape.points) pixels.push_back(toPixels(p));
            // A line is coloured by the fill, and the one pixel minimum keeps it visible at the
            // default width of 0.
            Outline(painter, pixels, false, m_shape.fill, std::max(1.0f, stroke));
            break;
        }
    }

    if (!m_shape.label.empty()) {
        const glm::vec2 at = toPixels({0, 0});
        TextStyle style;
        style.size = m_shape.labelSize * unit;
        style.color = m_shape.labelColor;
        style.align = TextAlign::MiddleCenter;
        style.wrap = false;
        painter.Text(m_shape.label, {at.x, at.y, 0, 0}, style);
    }
}

void ShapeRenderer::DrawAll(Painter& painter) {
    if (!Engine::TryCurrent()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    std::vector<const ShapeRenderer*> shapes;
    shapes.reserve(Registry().size());
    for (const ShapeRenderer* s : Registry()) {
        if (s->isActiveAndEnabled()) shapes.push_back(s);
    }
    std::sort(shapes.begin(), shapes.end(), [](const ShapeRenderer* a, const ShapeRenderer* b) {
        if (a->m_shape.sortingOrder != b->m_shape.sortingOrder) return a->m_shape.sortingOrder < b->m_shape.sortingOrder;
        // std::sort is not stable; without this tie-break, overlapping shapes of equal order could
        // swap places between frames.
        return a->m_serial < b->m_serial;
    });
    for (const ShapeRenderer* s : shapes) {
        Engine::Guarded(s->gameObject(), [&] { s->Draw(painter, *camera); });
    }
}

}  // namespace engine
