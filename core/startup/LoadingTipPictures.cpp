/*
 * Builds the tip pictures out of simple shapes and registers each as a named sprite. Small
 * builders return the shapes of a boat, a dinosaur, a finger or an arrow, and
 * RegisterLoadingTipPictures joins them and hands the list to Add, which puts a background
 * underneath. Positions are fractions of the picture from 0 to 1, with y growing upwards, while
 * corner radii use a larger scale, such as 40 on a 300 by 300 picture. Order in a list matters, as
 * later shapes cover earlier ones.
 */
#include "core/startup/LoadingTipPictures.h"

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::SpriteShape;
using Kind = engine::SpriteShape::Kind;

const Color kSea{0.56f, 0.79f, 0.9f, 1};
const Color kInk{0.04f, 0.22f, 0.33f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kOrange{0.97f, 0.6f, 0.25f, 1};
const Color kBlue{0.3f, 0.56f, 0.88f, 1};
const Color kGreen{0.45f, 0.78f, 0.35f, 1};
const Color kGold{1, 0.8f, 0.2f, 1};
const Color kBlack{0.12f, 0.12f, 0.14f, 1};

SpriteShape Shape(Kind kind, glm::vec2 min, glm::vec2 max, Color color, float radius = 0) {
    SpriteShape s;
    s.kind = kind;
    s.min = min;
    s.max = max;
    s.color = color;
    s.radius = radius;
    return s;
}

SpriteShape Polygon(std::vector<glm::vec2> points, Color color) {
    // The box spans the whole picture, so the points use the same fractions as the other shapes.
    SpriteShape s = Shape(Kind::Polygon, {0, 0}, {1, 1}, color);
    s.points = std::move(points);
    return s;
}

void Add(const std::string& name, std::vector<SpriteShape> shapes) {
    // Callers have already built the shapes by this point; a name that is taken skips only the
    // sprite's creation and registration.
    if (engine::Sprite::Find(name)) return;
    // The background has to be first, or it would cover the picture.
    std::vector<SpriteShape> all{Shape(Kind::RoundedRect, {0, 0}, {1, 1}, kSea, 40)};
    all.insert(all.end(), shapes.begin(), shapes.end());
    engine::Sprite::Register(engine::Sprite::FromShapes(name, {300, 300}, std::move(all)));
}

// A boat from above, bow up, centred on x.
std::vector<SpriteShape> Boat(float x, float y0, float y1, Color hull) {
    // Boat(0.5, 0.3, 0.8) has a hull from y 0.3 to 0.72 and a bow from 0.71 to 0.8; the 0.01
    // overlap in one colour hides the seam. The white cabin lies around the middle, from 0.49 to
    // 0.59, and comes last to stay visible.
    return {Shape(Kind::RoundedRect, {x - 0.09f, y0}, {x + 0.09f, y1 - 0.08f}, hull, 12),
            Polygon({{x - 0.09f, y1 - 0.09f}, {x + 0.09f, y1 - 0.09f}, {x, y1}}, hull),
            Shape(Kind::RoundedRect, {x - 0.05f, (y0 + y1) / 2 - 0.06f}, {x + 0.05f, (y0 + y1) / 2 + 0.04f}, kWhite, 6)};
}

std::vector<SpriteShape> Dino(float x, float y, Color skin) {
    return {Polygon({{x - 0.3f, y}, {x - 0.08f, y + 0.08f}, {x - 0.08f, y - 0.06f}}, skin),
            Shape(Kind::Ellipse, {x - 0.14f, y - 0.12f}, {x + 0.14f, y + 0.12f}, skin),
            Shape(Kind::Ellipse, {x + 0.06f, y + 0.04f}, {x + 0.26f, y + 0.22f}, skin),
            Shape(Kind::Ellipse, {x + 0.17f, y + 0.13f}, {x + 0.21f, y + 0.17f}, kInk),
            Shape(Kind::Rect, {x - 0.1f, y - 0.24f}, {x - 0.05f, y - 0.1f}, skin),
            Shape(Kind::Rect, {x + 0.05f, y - 0.24f}, {x + 0.1f, y - 0.1f}, skin)};
}

// The shapes of b end up on top of those of a.
std::vector<SpriteShape> Join(std::vector<SpriteShape> a, const std::vector<SpriteShape>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A finger pressing down at (x, y).
std::vector<SpriteShape> Tap(float x, float y) {
    // The point is the fingertip, at the centre of a half-transparent ring, and the finger hangs
    // 0.3 below it: Tap(0.62, 0.42) reaches down to y 0.12.
    return {Shape(Kind::Ellipse, {x - 0.1f, y - 0.1f}, {x + 0.1f, y + 0.1f}, {1, 1, 1, 0.5f}),
            Shape(Kind::RoundedRect, {x - 0.04f, y - 0.3f}, {x + 0.04f, y}, kWhite, 10)};
}

// Points from y0 to y1, in either direction. Arrow(0.7, 0.7, 0.2) points down: the head runs from
// 0.28 to its tip at 0.2 and the shaft from 0.28 up to 0.7. The ends are swapped by direction
// because a rectangle needs its lower y first, which also means the arrow must be longer than the
// 0.08 head.
std::vector<SpriteShape> Arrow(float x, float y0, float y1, Color color) {
    const bool up = y1 > y0;
    const float tip = y1;
    const float base = up ? y1 - 0.08f : y1 + 0.08f;
    return {Shape(Kind::Rect, {x - 0.02f, up ? y0 : base}, {x + 0.02f, up ? base : y0}, color),
            Polygon({{x - 0.06f, base}, {x + 0.06f, base}, {x, tip}}, color)};
}

}  // namespace

void RegisterLoadingTipPictures() {
    Add("tip_tap", Join(Boat(0.5f, 0.3f, 0.8f, kOrange), Tap(0.62f, 0.42f)));
    Add("tip_reverse", Join(Boat(0.4f, 0.35f, 0.85f, kBlue), Arrow(0.7f, 0.7f, 0.2f, kWhite)));
    Add("tip_pair", Join(Boat(0.3f, 0.25f, 0.75f, kOrange), Boat(0.7f, 0.25f, 0.75f, kOrange)));
    std::vector<SpriteShape> bar{Shape(Kind::RoundedRect, {0.05f, 0.35f}, {0.95f, 0.65f}, kInk, 16)};
    for (int i = 0; i < 5; ++i) {
        // Slots are 0.15 wide with gaps of 0.02: the first starts at 0.09 and the fifth at 0.77,
        // ending at 0.92, inside the bar's right edge at 0.95.
        const float x = 0.09f + i * 0.17f;
        bar.push_back(Shape(Kind::RoundedRect, {x, 0.39f}, {x + 0.15f, 0.61f}, {0.78f, 0.88f, 0.97f, 1}, 8));
        // Fills the first three slots, two orange and one blue, and leaves the last two empty.
        if (i < 3) bar.push_back(Shape(Kind::Ellipse, {x + 0.03f, 0.43f}, {x + 0.12f, 0.57f}, i == 2 ? kBlue : kOrange));
    }
    Add("tip_bar", bar);
    Add("tip_pirate", Join(Boat(0.5f, 0.2f, 0.8f, kBlack), {Shape(Kind::Ellipse, {0.43f, 0.45f}, {0.57f, 0.59f}, kWhite)}));
    // The white strip comes second and reaches 0.01 above the base of the fin, so the fin seems to
    // rise out of it.
    Add("tip_shark", {Polygon({{0.3f, 0.35f}, {0.62f, 0.35f}, {0.5f, 0.75f}}, {0.45f, 0.5f, 0.58f, 1}),
                      Shape(Kind::RoundedRect, {0.15f, 0.28f}, {0.85f, 0.36f}, kWhite, 8)});
    // The ice is partly transparent and drawn last, so the boat shows through it.
    Add("tip_ice", Join(Boat(0.5f, 0.25f, 0.75f, kBlue),
                        {Shape(Kind::RoundedRect, {0.3f, 0.2f}, {0.7f, 0.8f}, {0.85f, 0.95f, 1, 0.6f}, 20)}));
    Add("tip_booster", {Shape(Kind::Ellipse, {0.2f, 0.2f}, {0.8f, 0.8f}, kGreen), Shape(Kind::Rect, {0.46f, 0.3f}, {0.54f, 0.7f}, kWhite),
                        Shape(Kind::Rect, {0.3f, 0.46f}, {0.7f, 0.54f}, kWhite)});
    // Four overlapping triangles of one colour merge into a star without visible seams.
    Add("tip_stars", {Polygon({{0.5f, 0.85f}, {0.62f, 0.55f}, {0.38f, 0.55f}}, kGold),
                      Polygon({{0.15f, 0.58f}, {0.85f, 0.58f}, {0.5f, 0.35f}}, kGold),
                      Polygon({{0.5f, 0.42f}, {0.28f, 0.15f}, {0.42f, 0.5f}}, kGold),
                      Polygon({{0.5f, 0.42f}, {0.58f, 0.5f}, {0.72f, 0.15f}}, kGold)});
    Add("tip_dino_tap", Join(Dino(0.45f, 0.5f, kGreen), Tap(0.6f, 0.4f)));
    Add("tip_dino_reverse", Join(Dino(0.5f, 0.55f, kOrange), Arrow(0.5f, 0.3f, 0.1f, kWhite)));
    // Each dinosaur is 0.56 wide, too wide for two side by side, so they stand diagonally; the
    // first one's tail touches the left edge.
    Add("tip_dino_pair", Join(Dino(0.3f, 0.6f, kGreen), Dino(0.62f, 0.3f, kGreen)));
    // The wheels follow the body because they overlap its lower edge, from 0.4 to 0.46.
    Add("tip_dino_jeep", {Shape(Kind::RoundedRect, {0.15f, 0.4f}, {0.85f, 0.6f}, {0.6f, 0.55f, 0.3f, 1}, 10),
                          Shape(Kind::Rect, {0.32f, 0.6f}, {0.62f, 0.75f}, {0.6f, 0.55f, 0.3f, 1}),
                          Shape(Kind::Ellipse, {0.2f, 0.28f}, {0.38f, 0.46f}, kBlack),
                          Shape(Kind::Ellipse, {0.62f, 0.28f}, {0.8f, 0.46f}, kBlack)});
}

}  // namespace ostrivo
