#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/runtime/Painter.h"

namespace engine {

// One filled shape of a sprite, placed in the sprite's unit square (0..1, y up).
struct SpriteShape {
    enum class Kind { Rect, RoundedRect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    glm::vec2 min{0, 0};
    glm::vec2 max{1, 1};
    float radius = 0;               // RoundedRect corners, in canvas units (they do not stretch)
    std::vector<glm::vec2> points;  // Polygon: convex, in the unit square
    Color color{1, 1, 1, 1};
};

// A picture of our own: layered shapes, or a small RGBA bitmap we generate. Nothing is loaded
// from image files. Sprites are registered by name so layouts can name them.
class Sprite {
public:
    // A run of equal pixels on one bitmap row (x0 inclusive, x1 exclusive; row 0 at the top).
    struct PixelRun {
        int x0, x1, row;
        Color color;
    };

    static std::shared_ptr<const Sprite> FromShapes(std::string name, glm::vec2 size, std::vector<SpriteShape> shapes);
    // `rgba` holds width * height * 4 bytes, rows from the top.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height, const std::vector<std::uint8_t>& rgba);

    static void Register(std::shared_ptr<const Sprite> sprite);
    static std::shared_ptr<const Sprite> Find(const std::string& name);
    static void Unregister(const std::string& name);

    const std::string& name() const { return m_name; }
    // Native size in canvas units.
    glm::vec2 size() const { return m_size; }
    const std::vector<SpriteShape>& shapes() const { return m_shapes; }
    bool isBitmap() const { return m_bitmap; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    const std::vector<PixelRun>& runs() const { return m_runs; }

private:
    std::string m_name;
    glm::vec2 m_size{0};
    std::vector<SpriteShape> m_shapes;
    bool m_bitmap = false;
    int m_pixelWidth = 0, m_pixelHeight = 0;
    std::vector<PixelRun> m_runs;
};

}  // namespace engine
