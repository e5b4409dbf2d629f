#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;  // r, g, b, a in 0..1

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, pixels
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    float size = 32;  // pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};

// Pixels a painter can draw: straight (not premultiplied) RGBA rows from the top. Each bitmap
// gets its own id, so a painter may keep one texture per id and upload the pixels only once.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = NextId();

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
};

// What draws: the window's renderer or a software surface for screenshots. Coordinates are
// pixels with the origin at the top left (the painter's own convention; the camera and the UI
// convert into it).
class Painter {
public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(const Color& color) = 0;
    virtual void FillRect(const PixelRect& rect, const Color& color) = 0;
    virtual void StrokeRect(const PixelRect& rect, const Color& color, float thickness) = 0;
    // A convex polygon (boats turned to any heading).
    virtual void FillPolygon(const std::vector<glm::vec2>& points, const Color& color) = 0;
    virtual void FillCircle(glm::vec2 centre, float radius, const Color& color) = 0;
    virtual void Line(glm::vec2 a, glm::vec2 b, const Color& color, float thickness) = 0;
    virtual void Text(const std::string& text, const PixelRect& rect, const TextStyle& style) = 0;
    // Width and height the text would take on one line.
    virtual glm::vec2 MeasureText(const std::string& text, const TextStyle& style) = 0;
    // A convex polygon showing part of a bitmap: `uvs` (0..1, v down) give each point's place in
    // it; the pixels are multiplied by `tint`. A painter without textures fills the polygon
    // with the tint, so something still shows.
    virtual void DrawBitmap(const Bitmap& bitmap, const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                            const Color& tint) {
        (void)bitmap;
        (void)uvs;
        FillPolygon(points, tint);
    }
    // Drawing outside the clip is dropped; clips nest by intersection.
    virtual void PushClip(const PixelRect& rect) = 0;
    virtual void PopClip() = 0;
};

// The passes a frame draws, in order (world first, then the UI). Modules add their pass; the
// platform's renderer runs them with its painter.
class DrawPasses {
public:
    using Pass = std::function<void(Painter&)>;
    static int Add(int order, Pass pass);
    static void Remove(int id);
    static void DrawAll(Painter& painter);

    static constexpr int kWorld = 0;
    static constexpr int kWorldOverlay = 50;
    static constexpr int kUi = 100;
    static constexpr int kTopmost = 200;
};

}  // namespace engine
