/*
 * Turns draw calls into plain records appended to one list, so a record's index is also its place
 * in the paint order. A rectangle's outline and its fill leave the same record, line widths are
 * dropped, and clips change nothing. Records pile up over several draws until the list is cleared.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Painter.h"

namespace testing_support {

// Keeps what was drawn, so tests can check where and in which colour.
class RecordingPainter : public engine::Painter {
public:
    struct Shape {
        enum class Kind { Rect, Polygon, Circle, Line, Text } kind;
        glm::vec2 centre{0};  // circles; the average corner otherwise
        float radius = 0;
        engine::Color color{0};
    };

    RecordingPainter(int width = 1080, int height = 1920) : m_width(width), m_height(height) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void Clear(const engine::Color&) override { shapes.clear(); }
    void FillRect(const engine::PixelRect& r, const engine::Color& c) override {
        // The middle is stored, not the corner: x 100 with w 300 gives 250.
        shapes.push_back({Shape::Kind::Rect, {r.x + r.w / 2, r.y + r.h / 2}, 0, c});
    }
    void StrokeRect(const engine::PixelRect& r, const engine::Color& c, float) override { FillRect(r, c); }
    void FillPolygon(const std::vector<glm::vec2>& points, const engine::Color& c) override {
        glm::vec2 sum{0};
        for (auto p : points) sum += p;
        // With no points there is nothing to divide by, so an empty polygon is recorded at the
        // origin.
        shapes.push_back({Shape::Kind::Polygon, points.empty() ? sum : sum / static_cast<float>(points.size()), 0, c});
    }
    void FillCircle(glm::vec2 centre, float radius, const engine::Color& c) override {
        shapes.push_back({Shape::Kind::Circle, centre, radius, c});
    }
    void Line(glm::vec2 a, glm::vec2 b, const engine::Color& c, float) override {
        shapes.push_back({Shape::Kind::Line, (a + b) * 0.5f, 0, c});
    }
    void Text(const std::string&, const engine::PixelRect& r, const engine::TextStyle& s) override {
        // Unlike FillRect this keeps the rectangle's own x and y, not its middle, and the string
        // is not stored.
        shapes.push_back({Shape::Kind::Text, {r.x, r.y}, 0, s.color});
    }
    // Each byte counts as half the text size: "abcd" at size 20 measures 40 by 20.
    glm::vec2 MeasureText(const std::string& text, const engine::TextStyle& s) override {
        return {static_cast<float>(text.size()) * s.size * 0.5f, s.size};
    }
    void PushClip(const engine::PixelRect&) override {}
    void PopClip() override {}

    std::vector<Shape> shapes;

private:
    int m_width;
    int m_height;
};

}  // namespace testing_support
