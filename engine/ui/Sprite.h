#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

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

    static SpriteShape Box(Kind kind, glm::vec2 min, glm::vec2 max, Color color, float radius = 0) {
        return SpriteShape{kind, min, max, radius, {}, color};
    }
    static SpriteShape ConvexPolygon(std::vector<glm::vec2> points, Color color) {
        return SpriteShape{Kind::Polygon, {0, 0}, {1, 1}, 0, std::move(points), color};
    }
};

// A picture, found by name. Most are files of resources/Sprites/ (SVG, or PNG where a bitmap
// suits; resources/Sprites/README.md tells how to add one): they are rasterised when first drawn
// at a size and kept per size. Code may also register a few pictures of its own (layered shapes
// or a small bitmap). A name with no usable file gives a placeholder that shows, and one error
// naming the file.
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
    // A picture file (.svg or .png). Nothing, and the reason in `error`, when it cannot be read.
    static std::shared_ptr<const Sprite> FromFile(std::string name, const std::filesystem::path& path, std::string& error);
    // A loud checkerboard standing in for a picture that could not be had.
    static std::shared_ptr<const Sprite> Placeholder(std::string name);

    static void Register(std::shared_ptr<const Sprite> sprite);
    // Registered first, then the file Sprites/<name>.svg or .png (in any folder below Sprites/);
    // a missing or broken file logs once and gives the placeholder. An empty name finds nothing.
    static std::shared_ptr<const Sprite> Find(const std::string& name);
    // Whether a picture of that name is registered or has a file (no error, no placeholder).
    static bool Exists(const std::string& name);
    static void Unregister(const std::string& name);
    // Forgets every picture read from files and looks at the folder again (after the resource
    // root changed, or a designer changed files while the game runs).
    static void ReloadFiles();

    const std::string& name() const { return m_name; }
    // Native size in canvas units.
    glm::vec2 size() const { return m_size; }
    const std::vector<SpriteShape>& shapes() const { return m_shapes; }
    bool isBitmap() const { return m_bitmap; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    const std::vector<PixelRun>& runs() const { return m_runs; }

    // File pictures and the placeholder draw through Raster.
    bool isRaster() const { return m_source != Source::Code; }
    bool isPlaceholder() const { return m_source == Source::Placeholder; }
    // Edges in canvas units (left, bottom, right, top) that keep their size when the picture is
    // stretched (nine-slice); all 0 when it stretches as a whole.
    const glm::vec4& border() const { return m_border; }

    // The picture as pixels covering at least width x height with its own proportions. Sizes are
    // rounded up a little so an animated size reuses a few rasters; each is made once and kept.
    std::shared_ptr<const Bitmap> Raster(int width, int height) const;
    // How many rasters were made for this picture so far.
    int rastersMade() const;

private:
    enum class Source { Code, Svg, Png, Placeholder };
    struct RasterCache {
        std::mutex mutex;
        std::map<std::pair<int, int>, std::pair<std::shared_ptr<const Bitmap>, std::uint64_t>> bySize;
        std::uint64_t clock = 0;
        int made = 0;
    };

    std::string m_name;
    glm::vec2 m_size{0};
    std::vector<SpriteShape> m_shapes;
    bool m_bitmap = false;
    int m_pixelWidth = 0, m_pixelHeight = 0;
    std::vector<PixelRun> m_runs;

    Source m_source = Source::Code;
    std::string m_fileData;                // SVG text, rasterised per size
    std::shared_ptr<const Bitmap> m_fixed; // PNG and placeholder pixels
    glm::vec4 m_border{0};
    std::shared_ptr<RasterCache> m_cache = std::make_shared<RasterCache>();
};

}  // namespace engine
