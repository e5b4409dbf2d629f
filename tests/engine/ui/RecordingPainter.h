/*
 * Stands in for a real painter by appending one Call per drawing request to a public list, in the
 * order the requests came, so tests can check both what was drawn and how clips nest around it. Of
 * filters that list by kind and Texts reduces it to the drawn strings; neither changes the record.
 * Nothing empties the list, not even Clear, which is recorded like the rest.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Painter.h"

namespace testing_support {

// A painter that keeps every call, for checking what the UI drew. Text measures half the font
// size per byte, one font size high.
class RecordingPainter : public engine::Painter {
public:
    struct Call {
        enum class Kind { Clear, FillRect, StrokeRect, Polygon, Circle, Line, Text, PushClip, PopClip };
        Kind kind;
        // Only the fields that suit the kind are filled; the others keep empty or default values.
        engine::PixelRect rect{};
        engine::Color color{0};
        std::vector<glm::vec2> points;
        std::string text;
        engine::TextStyle style{};
    };
    using Kind = Call::Kind;

    RecordingPainter(int w = 1080, int h = 1920) : m_w(w), m_h(h) {}

    int width() const override { return m_w; }
    int height() const override { return m_h; }
    void Clear(const engine::Color& c) override { calls.push_back({Kind::Clear, {}, c, {}, {}, {}}); }
    void FillRect(const engine::PixelRect& r, const engine::Color& c) override {
        calls.push_back({Kind::FillRect, r, c, {}, {}, {}});
    }
    // The stroke width is not kept, here or in Line, so tests cannot check it.
    void StrokeRect(const engine::PixelRect& r, const engine::Color& c, float) override {
        calls.push_back({Kind::StrokeRect, r, c, {}, {}, {}});
    }
    void FillPolygon(const std::vector<glm::vec2>& pts, const engine::Color& c) override {
        calls.push_back({Kind::Polygon, {}, c, pts, {}, {}});
    }
    void FillCircle(glm::vec2 centre, float radius, const engine::Color& c) override {
        // Kept as its bounding square: centre (50, 50) with radius 10 becomes {40, 40, 20, 20}.
        calls.push_back({Kind::Circle, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c, {}, {}, {}});
    }
    void Line(glm::vec2 a, glm::vec2 b, const engine::Color& c, float) override {
        calls.push_back({Kind::Line, {}, c, {a, b}, {}, {}});
    }
    void Text(const std::string& text, const engine::PixelRect& r, const engine::TextStyle& style) override {
        calls.push_back({Kind::Text, r, style.color, {}, text, style});
    }
    glm::vec2 MeasureText(const std::string& text, const engine::TextStyle& style) override {
        // Counts bytes, not characters: "Row 1" at size 20 measures 50 x 20, while a two-byte
        // UTF-8 letter counts twice. Line breaks add no height.
        return {0.5f * style.size * static_cast<float>(text.size()), style.size};
    }
    void PushClip(const engine::PixelRect& r) override { calls.push_back({Kind::PushClip, r, {}, {}, {}, {}}); }
    void PopClip() override { calls.push_back({Kind::PopClip, {}, {}, {}, {}, {}}); }

    // Returns copies, so the result stays valid when more calls are recorded.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind) out.push_back(c);
        }
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Call& c : Of(Kind::Text)) out.push_back(c.text);
        return out;
    }

    std::vector<Call> calls;

private:
    int m_w, m_h;
};

}  // namespace testing_support
