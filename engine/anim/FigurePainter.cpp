/*
 * Reduces the playing animations to one pose, then paints a skeleton's parts as circles, sprites
 * or rectangles under that pose. PoseOf merges the tracks into an offset, a scale and a rotation;
 * Draw takes that pose as plain data, so callers may also supply their own. Parts are painted in
 * list order, with later ones on top.
 */
#include "engine/anim/FigurePainter.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine {

bool FigurePainter::AnyPlaying(const AnimationState& state) {
    for (int i = 0; i < state.trackCount(); ++i) {
        if (auto e = state.GetCurrent(i); e && e->valid()) return true;
    }
    return false;
}

FigurePose FigurePainter::PoseOf(const AnimationState& state) {
    FigurePose pose;
    for (int i = 0; i < state.trackCount(); ++i) {
        const auto entry = state.GetCurrent(i);
        if (!entry || !entry->valid()) continue;
        const FigureMotion& m = entry->animation()->motion;
        const float p = entry->phase();
        // One full sine wave per phase: 0 at phase 0, 1 at 0.25, back to 0 at 0.5. At 0.25, a
        // scale going from 1 to 2 with pulse 0.1 gives 1.25 * 1.1 = 1.375, and spin 1 adds 90
        // degrees.
        const float wave = std::sin(2 * glm::pi<float>() * p);
        pose.offset.y += m.bob * wave;
        pose.scale *= (m.scaleFrom + (m.scaleTo - m.scaleFrom) * p) * (1 + m.pulse * wave);
        pose.rotation += m.swing * wave + m.spin * 360 * p;
    }
    return pose;
}

void FigurePainter::Draw(Painter& painter, const SkeletonData& data, const FigurePose& pose, const glm::vec4& skinColor,
                         glm::vec2 origin, float pixelsPerUnit, bool mirror, const std::string& skinName) {
    // Written as negations so that NaN is refused as well as zero and negatives.
    if (!(pixelsPerUnit > 0) || !(pose.scale > 0)) return;
    const float radians = pose.rotation * glm::pi<float>() / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float flip = mirror ? -1.0f : 1.0f;
    // Figure units (y up) to painter pixels (y down).
    auto toPixels = [&](glm::vec2 local) {
        // The order matters: scale, turn, then offset, so the offset is neither scaled nor turned.
        // Mirroring comes last and so reverses the turn and the sideways offset too.
        local *= pose.scale;
        const glm::vec2 turned{local.x * c - local.y * s, local.x * s + local.y * c};
        const glm::vec2 placed = turned + pose.offset;
        return origin + glm::vec2{flip * placed.x, -placed.y} * pixelsPerUnit;
    };
    for (const FigurePart& part : data.parts()) {
        const glm::vec4 colour = part.tint ? part.color * skinColor : part.color;
        if (colour.a <= 0) continue;
        if (part.shape == FigurePart::Shape::Circle) {
            painter.FillCircle(toPixels(part.centre), part.radius * pose.scale * pixelsPerUnit, colour);
            continue;
        }
        const glm::vec2 h = part.size * 0.5f;
        const float a = part.angle * glm::pi<float>() / 180;
        const float ca = std::cos(a), sa = std::sin(a);
        auto corner = [&](float x, float y) { return toPixels(part.centre + glm::vec2{x * ca - y * sa, x * sa + y * ca}); };
        if (part.shape == FigurePart::Shape::Sprite) {
            std::string name = part.sprite;
            if (const auto at = name.find("{skin}"); at != std::string::npos) name.replace(at, 6, skinName);
            const auto sprite = Sprite::Find(name);
            // Top left, top right, bottom right, bottom left, matching the order of the texture
            // corners passed to DrawBitmap.
            const std::vector<glm::vec2> pts{corner(-h.x, h.y), corner(h.x, h.y), corner(h.x, -h.y), corner(-h.x, -h.y)};
            // Measured between transformed corners, so the raster is requested at its final size
            // in painter pixels.
            const float wpx = glm::length(pts[1] - pts[0]), hpx = glm::length(pts[3] - pts[0]);
            auto bitmap = sprite->isRaster() ? sprite->Raster(static_cast<int>(std::ceil(wpx)), static_cast<int>(std::ceil(hpx))) : nullptr;
            if (bitmap) {
                // Mirroring already swapped the corners left to right.
                painter.DrawBitmap(*bitmap, pts, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, colour);
            } else {
                painter.FillPolygon(pts, colour);
            }
            continue;
        }
        painter.FillPolygon({corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)}, colour);
    }
}

}  // namespace engine
