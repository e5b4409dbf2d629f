#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Painter.h"

namespace engine {

class Camera;

enum class ShapeKind { Box, Circle, Polygon, Line };

// What a ShapeRenderer draws. Sizes are world units in the object's local x-z plane (x to the
// right, z forward), so shapes follow the object's position, heading and scale and zoom with
// the camera.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec2 size{1, 1};            // box: width along x, length along z, centred
    float radius = 0.5f;             // circle
    std::vector<glm::vec2> points;   // polygon (convex), or the line's points in order
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;          // also the thickness of a line
    int sortingOrder = 0;            // higher draws later (on top); ties in creation order
    std::string label;               // drawn upright at the object's position
    float labelSize = 0.4f;
    Color labelColor{1, 1, 1, 1};
};

// A coloured shape on the board, drawn in the world pass through the main camera. Passive: it
// takes no frame calls; the pass reads it where it is.
class ShapeRenderer : public Component {
public:
    ShapeRenderer();
    explicit ShapeRenderer(Shape shape);
    ~ShapeRenderer() override;

    bool IsBehaviour() const override { return false; }

    const Shape& shape() const { return m_shape; }
    Shape& shape() { return m_shape; }
    void SetShape(Shape shape) { m_shape = std::move(shape); }
    void SetFill(const Color& c) { m_shape.fill = c; }
    void SetLabel(std::string label) { m_shape.label = std::move(label); }
    void SetSortingOrder(int order) { m_shape.sortingOrder = order; }

    // A hull of the given width and length pointing along local +z: the bow is its point, so a
    // boat's heading shows.
    static std::vector<glm::vec2> Hull(float width, float length);

    // Sprite renderers draw a picture instead, in the same pass and order.
    virtual void Draw(Painter& painter, const Camera& camera) const;
    // The world pass: every active shape of the running engine, by sorting order.
    static void DrawAll(Painter& painter);

private:
    Shape m_shape;
    unsigned long m_serial = 0;
};

}  // namespace engine
