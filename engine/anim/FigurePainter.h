#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class AnimationState;
class Painter;
class SkeletonData;

// The figure's pose: what the playing animations do to it, in figure units and degrees.
struct FigurePose {
    glm::vec2 offset{0};
    float scale = 1;
    float rotation = 0;  // counter-clockwise
};

// Draws a figure as its shapes, posed by its animations. Tracks add up: offsets and turns add,
// scales multiply.
class FigurePainter {
public:
    // The pose the playing tracks give; the setup pose when nothing plays.
    static FigurePose PoseOf(const AnimationState& state);
    static bool AnyPlaying(const AnimationState& state);

    // `origin` is the figure's origin on the painter, `pixelsPerUnit` the size of a figure unit;
    // `mirror` flips it left to right (a figure facing the other way). Sprite parts name their
    // picture by `skinName`.
    static void Draw(Painter& painter, const SkeletonData& data, const FigurePose& pose, const glm::vec4& skinColor,
                     glm::vec2 origin, float pixelsPerUnit, bool mirror, const std::string& skinName = {});
};

}  // namespace engine
