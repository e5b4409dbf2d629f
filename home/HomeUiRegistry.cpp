#include "home/HomeUiRegistry.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace ostrivo {
namespace {

using engine::SpriteShape;
using Kind = engine::SpriteShape::Kind;

SpriteShape Shape(Kind kind, glm::vec2 min, glm::vec2 max, engine::Color color, float radius = 0) {
    SpriteShape s;
    s.kind = kind;
    s.min = min;
    s.max = max;
    s.color = color;
    s.radius = radius;
    return s;
}

SpriteShape Poly(std::vector<glm::vec2> points, engine::Color color) {
    SpriteShape s = Shape(Kind::Polygon, {0, 0}, {1, 1}, color);
    s.points = std::move(points);
    return s;
}

void AddSprite(const std::string& name, glm::vec2 size, std::vector<SpriteShape> shapes) {
    if (engine::Sprite::Exists(name)) return;
    engine::Sprite::Register(engine::Sprite::FromShapes(name, size, std::move(shapes)));
}

}  // namespace

void RegisterHomeSprites() {
    const engine::Color white{1, 1, 1, 1};
    const engine::Color ink{0.15f, 0.2f, 0.3f, 1};
    const engine::Color gold{1, 0.8f, 0.2f, 1};
    AddSprite("ui_rounded", {200, 120}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, white, 36)});
    AddSprite("ui_panel", {800, 800}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, white, 56)});
    AddSprite("ui_circle", {120, 120}, {Shape(Kind::Ellipse, {0, 0}, {1, 1}, white)});

    // The play button: green for a normal level, red for a hard one.
    AddSprite("home_play_normal", {600, 200},
              {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, {0.2f, 0.6f, 0.2f, 1}, 60),
               Shape(Kind::RoundedRect, {0.02f, 0.1f}, {0.98f, 0.98f}, {0.35f, 0.8f, 0.3f, 1}, 56)});
    AddSprite("home_play_hard", {600, 200},
              {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, {0.65f, 0.12f, 0.12f, 1}, 60),
               Shape(Kind::RoundedRect, {0.02f, 0.1f}, {0.98f, 0.98f}, {0.9f, 0.25f, 0.2f, 1}, 56)});

    AddSprite("home_coin", {90, 90},
              {Shape(Kind::Ellipse, {0, 0}, {1, 1}, gold), Shape(Kind::Ellipse, {0.22f, 0.22f}, {0.78f, 0.78f}, {1, 0.9f, 0.5f, 1})});
    // A five-pointed star: the inner pentagon and one triangle per point (each shape convex).
    {
        std::vector<SpriteShape> star;
        std::vector<glm::vec2> outer, inner;
        for (int i = 0; i < 5; ++i) {
            const float a = 1.5707963f + static_cast<float>(i) * 1.2566371f;
            const float b = a + 0.6283185f;
            outer.push_back({0.5f + 0.48f * std::cos(a), 0.52f + 0.48f * std::sin(a)});
            inner.push_back({0.5f + 0.2f * std::cos(b), 0.52f + 0.2f * std::sin(b)});
        }
        star.push_back(Poly(inner, gold));
        for (int i = 0; i < 5; ++i) star.push_back(Poly({outer[static_cast<std::size_t>(i)], inner[static_cast<std::size_t>(i)],
                                                         inner[static_cast<std::size_t>((i + 4) % 5)]}, gold));
        AddSprite("home_star", {100, 100}, std::move(star));
    }
    AddSprite("home_boat", {120, 80},
              {Poly({{0.05f, 0.45f}, {0.95f, 0.45f}, {0.78f, 0.05f}, {0.22f, 0.05f}}, {0.9f, 0.3f, 0.25f, 1}),
               Shape(Kind::Rect, {0.3f, 0.45f}, {0.65f, 0.8f}, white)});
    AddSprite("home_dino", {120, 100},
              {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.75f, 0.7f}, {0.4f, 0.75f, 0.3f, 1}),
               Shape(Kind::Ellipse, {0.6f, 0.5f}, {0.95f, 0.95f}, {0.4f, 0.75f, 0.3f, 1}),
               Shape(Kind::Ellipse, {0.78f, 0.7f}, {0.86f, 0.8f}, ink)});
    AddSprite("home_hand", {120, 150},
              {Shape(Kind::RoundedRect, {0.38f, 0.4f}, {0.62f, 1}, white, 12),
               Shape(Kind::RoundedRect, {0.15f, 0}, {0.9f, 0.55f}, white, 24)});
    AddSprite("home_chest", {300, 240},
              {Shape(Kind::RoundedRect, {0, 0}, {1, 0.65f}, {0.6f, 0.35f, 0.15f, 1}, 16),
               Shape(Kind::RoundedRect, {0, 0.55f}, {1, 1}, {0.72f, 0.43f, 0.2f, 1}, 40),
               Shape(Kind::Rect, {0.44f, 0.35f}, {0.56f, 0.7f}, gold)});
    AddSprite("home_bag", {260, 280},
              {Shape(Kind::Ellipse, {0, 0}, {1, 0.8f}, {0.85f, 0.7f, 0.45f, 1}),
               Shape(Kind::RoundedRect, {0.3f, 0.7f}, {0.7f, 1}, {0.75f, 0.6f, 0.35f, 1}, 20)});
    AddSprite("home_tab_home", {100, 100},
              {Poly({{0.5f, 0.95f}, {0.95f, 0.55f}, {0.05f, 0.55f}}, white), Shape(Kind::Rect, {0.18f, 0.05f}, {0.82f, 0.56f}, white)});
    AddSprite("home_tab_shop", {100, 100},
              {Shape(Kind::RoundedRect, {0.1f, 0.05f}, {0.9f, 0.7f}, white, 10), Shape(Kind::Ellipse, {0.3f, 0.55f}, {0.7f, 0.95f}, white)});
    AddSprite("home_tab_rank", {100, 100},
              {Shape(Kind::Rect, {0.05f, 0.05f}, {0.32f, 0.55f}, white), Shape(Kind::Rect, {0.37f, 0.05f}, {0.63f, 0.9f}, white),
               Shape(Kind::Rect, {0.68f, 0.05f}, {0.95f, 0.4f}, white)});

    // The reveal dialog's rewards, by reward type.
    const engine::Color slot{0.3f, 0.65f, 0.95f, 1};
    AddSprite("reward_addslot", {120, 120},
              {Shape(Kind::RoundedRect, {0.1f, 0.3f}, {0.9f, 0.7f}, slot, 12), Shape(Kind::Rect, {0.45f, 0.36f}, {0.55f, 0.64f}, white),
               Shape(Kind::Rect, {0.36f, 0.45f}, {0.64f, 0.55f}, white)});
    AddSprite("reward_shuffle", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.95f, 0.6f, 0.2f, 1}),
               Shape(Kind::Ellipse, {0.3f, 0.3f}, {0.7f, 0.7f}, white)});
    AddSprite("reward_remove", {120, 120},
              {Shape(Kind::Ellipse, {0.2f, 0.35f}, {0.8f, 0.95f}, {0.75f, 0.35f, 0.85f, 1}),
               Shape(Kind::Rect, {0.2f, 0.1f}, {0.3f, 0.5f}, {0.75f, 0.35f, 0.85f, 1}),
               Shape(Kind::Rect, {0.7f, 0.1f}, {0.8f, 0.5f}, {0.75f, 0.35f, 0.85f, 1})});
    AddSprite("reward_remove_dino", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.4f}, {0.5f, 0.9f}, {0.95f, 0.35f, 0.45f, 1}),
               Shape(Kind::Ellipse, {0.5f, 0.4f}, {0.9f, 0.9f}, {0.95f, 0.35f, 0.45f, 1})});
    AddSprite("reward_revival", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.45f}, {0.52f, 0.9f}, {0.9f, 0.25f, 0.3f, 1}),
               Shape(Kind::Ellipse, {0.48f, 0.45f}, {0.9f, 0.9f}, {0.9f, 0.25f, 0.3f, 1}),
               Poly({{0.12f, 0.62f}, {0.88f, 0.62f}, {0.5f, 0.08f}}, {0.9f, 0.25f, 0.3f, 1})});
    AddSprite("reward_addtime", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.3f, 0.8f, 0.5f, 1}),
               Shape(Kind::Ellipse, {0.2f, 0.2f}, {0.8f, 0.8f}, white), Shape(Kind::Rect, {0.47f, 0.47f}, {0.53f, 0.75f}, ink)});
    AddSprite("reward_coin", {120, 120},
              {Shape(Kind::Ellipse, {0, 0}, {1, 1}, gold), Shape(Kind::Ellipse, {0.22f, 0.22f}, {0.78f, 0.78f}, {1, 0.9f, 0.5f, 1})});
}

}  // namespace ostrivo
