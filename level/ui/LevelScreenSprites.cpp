#include "level/ui/LevelScreenSprites.h"

#include <cmath>
#include <vector>

#include "engine/ui/Sprite.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/map/ShipColorType.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::SpriteShape;
using Kind = engine::SpriteShape::Kind;

constexpr glm::vec2 kIconSize{130, 130};
constexpr int kColorNumbers = 2 * kColorsPerFamily;

const Color kInk{0.1f, 0.14f, 0.22f, 1};
const Color kWhite{1, 1, 1, 1};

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
    SpriteShape s = Shape(Kind::Polygon, {0, 0}, {1, 1}, color);
    s.points = std::move(points);
    return s;
}

void Add(const std::string& name, glm::vec2 size, std::vector<SpriteShape> shapes) {
    if (engine::Sprite::Find(name)) return;
    engine::Sprite::Register(engine::Sprite::FromShapes(name, size, std::move(shapes)));
}

const char* SizeName(BoatType size) {
    switch (size) {
        case BoatType::Small: return "small";
        case BoatType::Medium: return "medium";
        case BoatType::Big: return "big";
        default: return "none";
    }
}

// Share of the icon's width a hull of this size takes, and the number of size pips under it: a
// pair must be told apart at a glance, and pairing needs the same size.
float HullLength(BoatType size) {
    switch (size) {
        case BoatType::Small: return 0.46f;
        case BoatType::Medium: return 0.68f;
        default: return 0.9f;
    }
}
int Pips(BoatType size) { return size == BoatType::Small ? 1 : size == BoatType::Medium ? 2 : 3; }

Color HullColorOf(BoatType size, int colorNumber) {
    const BoatLayer* layer = FindBoatLayer(size, colorNumber >= kColorsPerFamily, colorNumber % kColorsPerFamily);
    return layer ? BoardTemplates::HullColor(layer->ColorName()) : Color(0.6f, 0.6f, 0.6f, 1);
}

void AddPips(std::vector<SpriteShape>& shapes, int pips) {
    const float w = 0.1f, gap = 0.05f;
    const float total = pips * w + (pips - 1) * gap;
    for (int i = 0; i < pips; ++i) {
        const float x = 0.5f - total / 2 + i * (w + gap);
        shapes.push_back(Shape(Kind::Ellipse, {x - 0.015f, 0.035f}, {x + w + 0.015f, 0.165f}, kInk));
        shapes.push_back(Shape(Kind::Ellipse, {x, 0.05f}, {x + w, 0.15f}, kWhite));
    }
}

// A boat seen from above, bow to the right, on a round disc of the second family's white rim or
// the first family's dark one (as the boats on the board are outlined).
std::vector<SpriteShape> BoatShapes(BoatType size, Color hull, bool secondFamily) {
    const float len = HullLength(size);
    const float beam = 0.2f + 0.05f * Pips(size);
    const float x0 = 0.5f - len / 2, x1 = 0.5f + len / 2;
    const float y0 = 0.55f - beam / 2, y1 = 0.55f + beam / 2;
    const float bow = beam * 0.7f;
    const Color rim = secondFamily ? kWhite : kInk;
    const float o = 0.035f;
    std::vector<SpriteShape> s;
    s.push_back(Shape(Kind::RoundedRect, {x0 - o, y0 - o}, {x1 - bow + o, y1 + o}, rim, 14));
    s.push_back(Polygon({{x1 - bow - 0.01f, y0 - o}, {x1 + o * 1.4f, 0.55f}, {x1 - bow - 0.01f, y1 + o}}, rim));
    s.push_back(Shape(Kind::RoundedRect, {x0, y0}, {x1 - bow, y1}, hull, 10));
    s.push_back(Polygon({{x1 - bow - 0.01f, y0}, {x1, 0.55f}, {x1 - bow - 0.01f, y1}}, hull));
    const float cabin = len * 0.32f;
    s.push_back(Shape(Kind::RoundedRect, {0.5f - cabin, y0 + beam * 0.22f}, {0.5f, y1 - beam * 0.22f}, kWhite, 6));
    AddPips(s, Pips(size));
    return s;
}

// A dinosaur from the side, facing right: body, head, tail and legs grow with the size.
std::vector<SpriteShape> DinoShapes(BoatType size, Color skin) {
    const float k = 0.55f + 0.15f * Pips(size);  // 0.7, 0.85, 1.0
    auto at = [k](float x, float y) { return glm::vec2(0.5f + (x - 0.5f) * k, 0.55f + (y - 0.55f) * k); };
    std::vector<SpriteShape> s;
    s.push_back(Polygon({at(0.05f, 0.5f), at(0.35f, 0.62f), at(0.35f, 0.42f)}, skin));  // tail
    s.push_back(Shape(Kind::Rect, at(0.36f, 0.22f), at(0.44f, 0.45f), skin));           // legs
    s.push_back(Shape(Kind::Rect, at(0.58f, 0.22f), at(0.66f, 0.45f), skin));
    s.push_back(Shape(Kind::Ellipse, at(0.28f, 0.36f), at(0.74f, 0.72f), skin));        // body
    s.push_back(Shape(Kind::Ellipse, at(0.62f, 0.6f), at(0.92f, 0.88f), skin));         // head
    s.push_back(Shape(Kind::Ellipse, at(0.78f, 0.74f), at(0.85f, 0.81f), kWhite));
    s.push_back(Shape(Kind::Ellipse, at(0.8f, 0.755f), at(0.84f, 0.795f), kInk));
    AddPips(s, Pips(size));
    return s;
}

void RegisterBarSprites() {
    Add(LevelScreenSprites::SlotBar, {200, 120}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, kWhite, 40)});
    Add(LevelScreenSprites::SlotFrame, {140, 140},
        {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, {0.78f, 0.88f, 0.97f, 1}, 26),
         Shape(Kind::RoundedRect, {0.06f, 0.06f}, {0.94f, 0.94f}, {0.93f, 0.97f, 1, 1}, 22)});
    const Color green{0.3f, 0.78f, 0.42f, 1};
    Add(LevelScreenSprites::SlotAdd, {120, 120},
        {Shape(Kind::Ellipse, {0.05f, 0.05f}, {0.95f, 0.95f}, green), Shape(Kind::Rect, {0.44f, 0.22f}, {0.56f, 0.78f}, kWhite),
         Shape(Kind::Rect, {0.22f, 0.44f}, {0.78f, 0.56f}, kWhite)});

    // The burst where a pair meets: a ring of sparks round a soft glow.
    std::vector<SpriteShape> burst{Shape(Kind::Ellipse, {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 0.95f, 0.6f, 0.8f})};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4;
        const glm::vec2 c{0.5f + 0.38f * std::cos(a), 0.5f + 0.38f * std::sin(a)};
        burst.push_back(Shape(Kind::Ellipse, c - glm::vec2(0.07f), c + glm::vec2(0.07f), {1, 0.85f, 0.2f, 1}));
    }
    Add(LevelScreenSprites::SlotMerge, {160, 160}, std::move(burst));

    for (BoatType size : {BoatType::Small, BoatType::Medium, BoatType::Big}) {
        for (int n = 0; n < kColorNumbers; ++n) {
            const Color color = HullColorOf(size, n);
            Add(LevelScreenSprites::BoatIcon(size, n), kIconSize, BoatShapes(size, color, n >= kColorsPerFamily));
            Add(LevelScreenSprites::DinoIcon(size, n), kIconSize, DinoShapes(size, color));
        }
    }

    // The pirate: a black hull with a skull sail; the jeep: a khaki car from the side.
    const Color black{0.12f, 0.12f, 0.14f, 1};
    std::vector<SpriteShape> pirate = BoatShapes(BoatType::Medium, black, false);
    pirate.push_back(Shape(Kind::Ellipse, {0.42f, 0.47f}, {0.58f, 0.63f}, kWhite));
    pirate.push_back(Shape(Kind::Ellipse, {0.46f, 0.53f}, {0.49f, 0.57f}, black));
    pirate.push_back(Shape(Kind::Ellipse, {0.51f, 0.53f}, {0.54f, 0.57f}, black));
    Add(LevelScreenSprites::SlotPirate, kIconSize, std::move(pirate));
    const Color khaki{0.6f, 0.55f, 0.3f, 1};
    Add(LevelScreenSprites::SlotJeep, kIconSize,
        {Shape(Kind::RoundedRect, {0.12f, 0.4f}, {0.88f, 0.62f}, khaki, 10), Shape(Kind::Rect, {0.3f, 0.62f}, {0.62f, 0.8f}, khaki),
         Shape(Kind::Rect, {0.35f, 0.65f}, {0.57f, 0.76f}, {0.75f, 0.9f, 1, 1}), Shape(Kind::Ellipse, {0.16f, 0.26f}, {0.36f, 0.46f}, black),
         Shape(Kind::Ellipse, {0.64f, 0.26f}, {0.84f, 0.46f}, black)});

    // The bomb boats: a red hull carrying a black bomb with a lit fuse; the dinosaur's carries the
    // same bomb on a green back.
    const Color red{0.85f, 0.2f, 0.2f, 1};
    const Color flame{1, 0.75f, 0.1f, 1};
    auto bomb = [&](std::vector<SpriteShape> s) {
        s.push_back(Shape(Kind::Ellipse, {0.36f, 0.42f}, {0.6f, 0.66f}, black));
        s.push_back(Shape(Kind::Rect, {0.52f, 0.63f}, {0.56f, 0.74f}, {0.5f, 0.4f, 0.3f, 1}));
        s.push_back(Shape(Kind::Ellipse, {0.51f, 0.72f}, {0.59f, 0.8f}, flame));
        return s;
    };
    Add(LevelScreenSprites::SlotBoomBoat, kIconSize, bomb(BoatShapes(BoatType::Medium, red, false)));
    Add(LevelScreenSprites::SlotBoomDino, kIconSize, bomb(DinoShapes(BoatType::Medium, {0.35f, 0.65f, 0.3f, 1})));
}

void RegisterPanelSprites() {
    Add(UILimitedTimeManager::SlideBarTime, {200, 56}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, {0.45f, 0.85f, 0.35f, 1}, 26)});
    Add(UILimitedTimeManager::SlideBarMoves, {200, 56}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, {0.98f, 0.55f, 0.2f, 1}, 26)});
    Add(LevelScreenSprites::IconClock, {100, 100},
        {Shape(Kind::Ellipse, {0.05f, 0.05f}, {0.95f, 0.95f}, {0.3f, 0.8f, 0.5f, 1}),
         Shape(Kind::Ellipse, {0.16f, 0.16f}, {0.84f, 0.84f}, kWhite), Shape(Kind::Rect, {0.47f, 0.47f}, {0.53f, 0.78f}, kInk),
         Shape(Kind::Rect, {0.47f, 0.47f}, {0.7f, 0.53f}, kInk)});
    const Color black{0.12f, 0.12f, 0.14f, 1};
    Add(LevelScreenSprites::IconBomb, {100, 100},
        {Shape(Kind::Ellipse, {0.1f, 0.05f}, {0.8f, 0.75f}, black), Shape(Kind::Ellipse, {0.22f, 0.45f}, {0.36f, 0.59f}, {1, 1, 1, 0.6f}),
         Shape(Kind::Rect, {0.6f, 0.68f}, {0.68f, 0.85f}, {0.5f, 0.4f, 0.3f, 1}),
         Shape(Kind::Ellipse, {0.6f, 0.8f}, {0.8f, 1}, {1, 0.7f, 0.1f, 1})});
    // Out of space: a bar of five slots, the last one overflowing.
    const Color frame{0.78f, 0.88f, 0.97f, 1};
    std::vector<SpriteShape> lose{Shape(Kind::RoundedRect, {0.02f, 0.3f}, {0.98f, 0.62f}, {0.2f, 0.35f, 0.55f, 1}, 18)};
    for (int i = 0; i < 5; ++i) {
        const float x = 0.06f + i * 0.18f;
        lose.push_back(Shape(Kind::RoundedRect, {x, 0.35f}, {x + 0.16f, 0.57f}, frame, 8));
        lose.push_back(Shape(Kind::Ellipse, {x + 0.03f, 0.39f}, {x + 0.13f, 0.53f},
                             i % 2 ? Color(0.95f, 0.55f, 0.2f, 1) : Color(0.3f, 0.6f, 0.95f, 1)));
    }
    lose.push_back(Polygon({{0.62f, 0.66f}, {0.94f, 0.66f}, {0.78f, 0.95f}}, {0.95f, 0.25f, 0.25f, 1}));
    lose.push_back(Shape(Kind::Rect, {0.765f, 0.74f}, {0.795f, 0.87f}, kWhite));
    lose.push_back(Shape(Kind::Rect, {0.765f, 0.68f}, {0.795f, 0.71f}, kWhite));
    Add(LevelScreenSprites::LoseOutOfSpace, {320, 320}, std::move(lose));
}

}  // namespace

std::string LevelScreenSprites::BoatIcon(BoatType size, int colorNumber) {
    return std::string("slot_boat_") + SizeName(size) + "_" + std::to_string(colorNumber);
}

std::string LevelScreenSprites::DinoIcon(BoatType size, int colorNumber) {
    return std::string("slot_dino_") + SizeName(size) + "_" + std::to_string(colorNumber);
}

void RegisterLevelScreenSprites() {
    RegisterBarSprites();
    RegisterPanelSprites();
}

}  // namespace ostrivo
