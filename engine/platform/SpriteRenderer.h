#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/platform/ShapeRenderer.h"

namespace engine {

class Sprite;

// A picture lying on the board: `size` world units across (local x) and along (local z), centred
// on the object plus `offset`, the picture's top towards local +z, so it turns and scales with
// the object. It is a shape renderer whose fill tints the picture: fades and colour changes made
// on shapes work on it too, and both draw in one pass by sorting order.
class SpriteRenderer : public ShapeRenderer {
public:
    SpriteRenderer(std::shared_ptr<const Sprite> sprite, glm::vec2 size, int sortingOrder);

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // Kept as the shape's size, so code that sizes a shape sizes the picture too.
    glm::vec2 size() const { return shape().size; }
    void SetSize(glm::vec2 size) { shape().size = size; }
    void SetOffset(glm::vec2 offset) { m_offset = offset; }
    // Mirrors the picture left to right.
    void SetFlipX(bool flip) { m_flipX = flip; }

    void Draw(Painter& painter, const Camera& camera) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    glm::vec2 m_offset{0, 0};
    bool m_flipX = false;
};

}  // namespace engine
