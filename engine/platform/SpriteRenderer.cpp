/*
 * Draws a picture as a four-cornered patch, with the base shape's size and fill as its extent and
 * tint. Each draw turns the corners into pixels, measures the patch, then asks the sprite for a
 * raster of that size or falls back on a flat colour.
 */
#include "engine/platform/SpriteRenderer.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Camera.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Sprite> sprite, glm::vec2 size, int sortingOrder)
    : m_sprite(std::move(sprite)) {
    shape().size = size;
    shape().sortingOrder = sortingOrder;
    shape().fill = Color{1, 1, 1, 1};
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) const {
    const Transform* t = transform();
    const Color tint = shape().fill;
    if (!t || !m_sprite || tint.a <= 0 || camera.orthographicSize() <= 0) return;
    const glm::mat4 toWorld = t->localToWorldMatrix();
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    auto toPixels = [&](glm::vec2 local) {
        const glm::vec4 world = toWorld * glm::vec4(local.x, 0, local.y, 1);
        const glm::vec3 v = camera.WorldToViewportPoint(glm::vec3(world));
        return glm::vec2(v.x * w, (1 - v.y) * h);
    };
    const glm::vec2 half = shape().size * 0.5f;
    // Top left, top right, bottom right, bottom left of the picture.
    const std::vector<glm::vec2> points{toPixels(m_offset + glm::vec2(-half.x, half.y)), toPixels(m_offset + half),
                                        toPixels(m_offset + glm::vec2(half.x, -half.y)), toPixels(m_offset - half)};
    // Measured along the picture's own sides, so turning it does not inflate the raster size as a
    // bounding box would.
    const float wpx = glm::length(points[1] - points[0]), hpx = glm::length(points[3] - points[0]);
    // A scale of zero on either axis also ends here, before a raster is asked for.
    if (wpx < 0.5f || hpx < 0.5f) return;
    // Flipping swaps the texture's sides and leaves the corners alone, so the offset is not
    // mirrored.
    const float u0 = m_flipX ? 1.0f : 0.0f, u1 = 1 - u0;
    const std::vector<glm::vec2> uvs{{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    if (m_sprite->isRaster()) {
        // Rounded up: 40.2 pixels ask for 41. With no bitmap nothing is drawn, not even the flat
        // colour.
        if (auto bitmap = m_sprite->Raster(static_cast<int>(std::ceil(wpx)), static_cast<int>(std::ceil(hpx)))) {
            painter.DrawBitmap(*bitmap, points, uvs, tint);
        }
        return;
    }
    // A picture made of shapes in code: its first shape's colour stands for it.
    const Color c = m_sprite->shapes().empty() ? tint : m_sprite->shapes().front().color * tint;
    painter.FillPolygon(points, c);
}

}  // namespace engine
