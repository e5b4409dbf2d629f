#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A named moment of an animation (a footstep, the lid opening); fired each time it is passed.
struct FigureEvent {
    std::string name;
    float time = 0;  // seconds from the start of the animation
};

// How the drawn figure moves over one run of an animation, with phase p from 0 to 1:
// up by bob·sin(2πp), scaled by lerp(scaleFrom, scaleTo, p)·(1 + pulse·sin(2πp)), turned by
// swing·sin(2πp) + spin·360·p degrees.
struct FigureMotion {
    float bob = 0;
    float pulse = 0;
    float swing = 0;
    float spin = 0;
    float scaleFrom = 1;
    float scaleTo = 1;
};

struct FigureAnimation {
    std::string name;
    float duration = 0;  // seconds
    std::vector<FigureEvent> events;  // sorted by time
    FigureMotion motion;
};

struct FigureSkin {
    std::string name;
    glm::vec4 color{1, 1, 1, 1};  // multiplies the tinted parts
};

// One shape of the drawn figure, in figure units with y up, centred on the figure's origin.
struct FigurePart {
    enum class Shape { Circle, Rect, Sprite };
    Shape shape = Shape::Circle;
    glm::vec2 centre{0};
    float radius = 0.5f;    // circles
    glm::vec2 size{1, 1};   // rects and sprites
    std::string sprite;     // sprites: the picture's name; "{skin}" in it stands for the skin's name
    float angle = 0;        // rects and sprites, degrees counter-clockwise
    glm::vec4 color{1, 1, 1, 1};
    bool tint = false;      // multiplied by the skin's colour
};

// What one figure file holds (resources/Figures/<figure>.json, described in the README there):
// the animations with their durations and events, the skins, and the shapes it is drawn with.
class SkeletonData {
public:
    const std::string& name() const { return m_name; }
    float size() const { return m_size; }  // figure units across; the UI fits this into its rect
    const std::vector<FigureAnimation>& animations() const { return m_animations; }
    const std::vector<FigureSkin>& skins() const { return m_skins; }
    const std::string& defaultSkin() const { return m_defaultSkin; }
    const std::vector<FigurePart>& parts() const { return m_parts; }

    const FigureAnimation* FindAnimation(const std::string& name) const;
    const FigureSkin* FindSkin(const std::string& name) const;

    // Parses a figure file's text; on failure returns nothing and says why in `error`.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& json, const std::string& name, std::string& error);
    // The figure "Figures/<figure>", read once and shared; failures are logged and give nothing.
    static std::shared_ptr<const SkeletonData> Load(const std::string& figure);
    // Forgets what Load read (for tools that edit the files while running).
    static void ClearCache();

private:
    std::string m_name;
    float m_size = 1;
    std::vector<FigureAnimation> m_animations;
    std::vector<FigureSkin> m_skins;
    std::string m_defaultSkin;
    std::vector<FigurePart> m_parts;
};

}  // namespace engine
