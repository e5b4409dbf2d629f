#include "level/boat/templates/BoardTemplates.h"

#include <utility>

#include "core/config/OstrivoConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"
#include "level/boat/BoatCollisionRig.h"
#include "level/boat/BoatController.h"
#include "level/map/ObjectType.h"
#include "level/map/ShipColorType.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::Transform;

// Drawing order on the board: water and backdrop are below 0.
constexpr int kOrderPiece = 5;
constexpr int kOrderPost = 6;
constexpr int kOrderProp = 6;
constexpr int kOrderShadow = 9;
constexpr int kOrderBoat = 10;
constexpr int kOrderBoatDetail = 11;
constexpr int kOrderIce = 12;
constexpr int kOrderHint = 13;

constexpr const char* kDinoFigure = "dino";
constexpr float kDinoFigureScale = 2.0f;  // a figure unit across a boat's width

constexpr Color Rgb(unsigned hex, float a = 1) {
    return Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a);
}

struct NamedColor {
    std::string_view name;
    unsigned rgb;
    std::string_view dinoSkin;  // the nearest skin the dinosaur figure has
};

constexpr NamedColor kColors[] = {
    {"LightOrange", 0xf7b26a, "LightOrange"}, {"LightGreen", 0x9ee08a, "LightGreen"},
    {"Yellow", 0xf2dc4e, "Yellow"},           {"Blue", 0x4f8fe0, "Blue"},
    {"DarkPink", 0xc8407a, "DarkPink"},       {"LightPurple", 0xb89ae8, "LightPurple"},
    {"Orange", 0xf0862e, "Orange"},           {"Red", 0xe04040, "Red"},
    {"Pink", 0xf08ab8, "Pink"},               {"DarkPurple", 0x6a3aa0, "DarkPurple"},
    {"LightPink", 0xf8c0d8, "LightPink"},     {"Green", 0x3fa048, "Green"},
    {"DarkOrange", 0xc8641e, "Orange"},       {"DarkRed", 0x9a2020, "Red"},
    {"LightYellow", 0xfff3a0, "Yellow"},      {"DarkBlue", 0x1f3f9a, "Blue"},
    {"LightBlue", 0x8ccff0, "Blue"},          {"DarkGreen", 0x1f6a2c, "Green"},
    {"Brown", 0x8a5a2e, "Orange"},            {"LightRed", 0xf07a6a, "Red"},
    {"Purple", 0x9040c8, "DarkPurple"},
};

const NamedColor* FindColor(std::string_view name) {
    for (const NamedColor& c : kColors) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

ShapeRenderer* AddShape(GameObject* go, Shape shape) { return go->AddComponent<ShapeRenderer>(std::move(shape)); }

Shape BoxShape(float w, float l, Color fill, int order, Color outline = {0, 0, 0, 0}, float outlineWidth = 0) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.size = {w, l};
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    s.sortingOrder = order;
    return s;
}

Shape CircleShape(float r, Color fill, int order, Color outline = {0, 0, 0, 0}, float outlineWidth = 0) {
    Shape s;
    s.kind = ShapeKind::Circle;
    s.radius = r;
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    s.sortingOrder = order;
    return s;
}

Shape PolygonShape(std::vector<glm::vec2> points, Color fill, int order, Color outline = {0, 0, 0, 0},
                   float outlineWidth = 0) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    s.sortingOrder = order;
    return s;
}

GameObject* Child(const char* name, GameObject* parent, glm::vec3 local = glm::vec3(0), bool active = true) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// What differs between the boat templates.
struct BoatSpec {
    const char* name = "";
    BoatType type = BoatType::Small;
    float halfLength = 1;
    bool secondFamily = false;
    bool pirate = false;
    bool jeep = false;
    std::vector<Color> colors;           // six, by colour index
    std::vector<std::string> skinNames;  // the dinosaur skins, by colour index
};

BoatSpec MakeSpec(const char* name, BoatType type, float halfLength, bool secondFamily = false, bool pirate = false,
                  bool jeep = false) {
    BoatSpec spec;
    spec.name = name;
    spec.type = type;
    spec.halfLength = halfLength;
    spec.secondFamily = secondFamily;
    spec.pirate = pirate;
    spec.jeep = jeep;
    return spec;
}

GameObject* BuildBoat(Transform* parent, const BoatSpec& spec) {
    GameObject* root = GameObject::Create(spec.name, parent);
    root->SetTag(OstrivoConfig::TagBoat);
    const float width = 2 * BoardTemplates::BoatHalfWidth;
    const float length = 2 * spec.halfLength;

    BoatParts parts;
    parts.BoatType = spec.type;
    parts.IsPirateBoat = spec.pirate;
    parts.IsSecondBoat = spec.secondFamily;
    parts.BoatCollider = root->AddComponent<engine::BoxCollider>();
    parts.BoatCollider->SetSize({width, 1, length});
    parts.BodyBoatRigid = root->AddComponent<engine::Rigidbody>();
    parts.BodyBoatRigid->SetIsKinematic(true);

    // Shadow first so the hull covers it.
    GameObject* shadow = Child("Shadow", root, {-0.2f, 0, 0.2f});
    parts.BoatFakeShadow = AddShape(shadow, PolygonShape(ShapeRenderer::Hull(width, length), Rgb(0x000000, 0.25f), kOrderShadow));

    GameObject* wave = Child("Wave", root, {0, 0, -spec.halfLength - 0.15f});
    AddShape(wave, BoxShape(width * 0.7f, 0.3f, Rgb(0xffffff, 0.45f), kOrderShadow));
    parts.BoatWave = wave;

    GameObject* display = Child("Display", root);
    parts.BoatDisplay = display->transform();
    const Color first = spec.colors.empty() ? Rgb(0x909090) : spec.colors[0];
    if (spec.jeep) {
        // A car: body, wheels and a windscreen at the front.
        parts.BoatRenderer = AddShape(display, BoxShape(width * 0.9f, length * 0.92f, first, kOrderBoat, Rgb(0x202020), 0.08f));
        for (float sx : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                GameObject* wheel = Child("Wheel", display, {sx * width * 0.47f, 0, sz * length * 0.3f});
                AddShape(wheel, BoxShape(0.3f, 0.7f, Rgb(0x202020), kOrderBoat - 1));
            }
        }
        GameObject* glass = Child("Windscreen", display, {0, 0, length * 0.22f});
        AddShape(glass, BoxShape(width * 0.7f, 0.5f, Rgb(0xbfe8ff), kOrderBoatDetail));
    } else {
        const Color outline = spec.secondFamily ? Rgb(0xffffff) : Rgb(0x303030);
        parts.BoatRenderer = AddShape(display, PolygonShape(ShapeRenderer::Hull(width, length), first, kOrderBoat, outline,
                                                            spec.secondFamily ? 0.14f : 0.06f));
        // A deck house behind the bow, so the heading reads at a glance.
        GameObject* cabin = Child("Cabin", display, {0, 0, -spec.halfLength * 0.25f});
        AddShape(cabin, BoxShape(width * 0.5f, spec.halfLength * 0.6f, Rgb(0xffffff, 0.85f), kOrderBoatDetail));
        if (spec.pirate) {
            GameObject* flag = Child("Skull", display, {0, 0, -spec.halfLength * 0.25f});
            AddShape(flag, CircleShape(0.32f, Rgb(0x202020), kOrderBoatDetail + 1, Rgb(0xe04040), 0.08f));
        }
    }
    parts.ArrayBoatsTextures.push_back(BoatCollorTexture{spec.colors});

    GameObject* ice = Child("Ice", root);
    parts.IceObject = AddShape(ice, BoxShape(width + 0.2f, length + 0.2f, Rgb(0xe4f6ff, 0.0f), kOrderIce));
    GameObject* iceDino = Child("IceDino", root, glm::vec3(0), false);
    AddShape(iceDino, CircleShape(BoardTemplates::BoatHalfWidth * 1.1f, Rgb(0xcfefff, 0.8f), kOrderIce));
    parts.IceDino = iceDino;

    if (spec.type == BoatType::BoomBoat) {
        GameObject* bomb = Child("Bomb", root, {0, 0, -spec.halfLength * 0.25f});
        AddShape(bomb, CircleShape(0.5f, Rgb(0x202020), kOrderBoatDetail + 1, Rgb(0xf0c030), 0.08f));
        parts.BoomObject = bomb;
        GameObject* bombDino = Child("BombDino", root, {0, 0, -spec.halfLength * 0.5f}, false);
        AddShape(bombDino, CircleShape(0.45f, Rgb(0x202020), kOrderHint));
        parts.BoomObjectDino = bombDino;
        GameObject* smoke = Child("Smoke", root, glm::vec3(0), false);
        AddShape(smoke, CircleShape(0.9f, Rgb(0x606060, 0.6f), kOrderHint));
        parts.FxExplosionSmoke = smoke;
    }

    // Two flat figures: the loader shows one or the other by heading in the dinosaur look.
    if (!spec.pirate) {
        for (const char* name : {"Dino0", "Dino1"}) {
            GameObject* figureObject = Child(name, root, glm::vec3(0), false);
            figureObject->transform()->SetLocalScale(glm::vec3(kDinoFigureScale));
            auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>();
            figure->SetStartingAnimation("idle2", true);
            if (!spec.skinNames.empty()) figure->SetInitialSkinName(spec.skinNames[0]);
            figure->SetSkeletonData(kDinoFigure);
            parts.AnimDino2d.push_back(figure);
        }
        parts.SkinNames = spec.skinNames;
    }

    // Tutorial hints: an arrow ahead and one behind the boat.
    GameObject* hints = Child("TutorialDirection", root);
    parts.ParentTutorialDirection = hints->transform();
    GameObject* hand = Child("Hand", hints);
    parts.CenterTutorialHand = hand->transform();
    const float reach = spec.halfLength + 0.9f;
    GameObject* forward = Child("HintForward", hints, {0, 0, reach}, false);
    AddShape(forward, PolygonShape({{-0.5f, -0.3f}, {0.5f, -0.3f}, {0, 0.5f}}, Rgb(0xffffff, 0.9f), kOrderHint));
    GameObject* back = Child("HintBack", hints, {0, 0, -reach}, false);
    AddShape(back, PolygonShape({{-0.5f, 0.3f}, {0, -0.5f}, {0.5f, 0.3f}}, Rgb(0xffffff, 0.9f), kOrderHint));
    parts.ArrayDirrectionTutorial = {forward, back};

    auto* boat = root->AddComponent<BoatController>();
    boat->SetParts(std::move(parts));
    BoatCollisionRig::AttachBoat(*boat);
    return root;
}

BoatSpec FamilySpec(const char* name, BoatType size, bool second) {
    BoatSpec spec = MakeSpec(name, size, BoardTemplates::HalfLength(size), second);
    for (int c = 0; c < kColorsPerFamily; ++c) {
        const BoatLayer* layer = FindBoatLayer(size, second, c);
        const std::string_view colorName = layer ? layer->ColorName() : std::string_view{};
        spec.colors.push_back(BoardTemplates::HullColor(colorName));
        const NamedColor* named = FindColor(colorName);
        spec.skinNames.emplace_back(named ? named->dinoSkin : std::string_view("default"));
    }
    return spec;
}

// An obstacle: a box collider tagged "Barriers" and its look.
GameObject* BuildObstacle(Transform* parent, const std::string& name, glm::vec2 colliderSize, Shape look, int layer) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag(OstrivoConfig::TagBarriers);
    root->SetLayer(layer);
    root->AddComponent<engine::BoxCollider>()->SetSize({colliderSize.x, 1, colliderSize.y});
    AddShape(root, std::move(look));
    BoatCollisionRig::AttachObstacle(*root);
    return root;
}

// Prop looks. Footprints: "1x1" one tile, "1x0_5" one tile across by half a tile, "0_3x0_3" one
// half-tile cell; the collider is the footprint less a margin, so boats in the next lane pass.
enum class PropForm { Box, Round, Hull };
struct PropLook {
    ObjectType type;
    PropForm form;
    unsigned fill;
    unsigned detail;
};

constexpr PropLook kPropLooks[] = {
    {ObjectType::StaticProp1x0_5, PropForm::Box, 0x9a9a8a, 0x7a7a6a},
    {ObjectType::StaticProp1x1, PropForm::Round, 0x8a8f96, 0x6a6f76},
    {ObjectType::StaticProp1x1Island, PropForm::Round, 0xe8d49a, 0x3f8f3a},
    {ObjectType::StaticPropTree, PropForm::Round, 0x3f8f3a, 0x2a6a28},
    {ObjectType::StaticProp1x1Ice, PropForm::Box, 0xcfefff, 0x9fd8f8},
    {ObjectType::StaticProp1x1Pillar, PropForm::Round, 0xb8b0a0, 0xd8d0c0},
    {ObjectType::StaticProp1x1Conch, PropForm::Round, 0xf0a0b0, 0xfff0f0},
    {ObjectType::StaticProp1x1Shell, PropForm::Round, 0xf7c8a0, 0xfff0e0},
    {ObjectType::StaticProp1x1StatueHead, PropForm::Box, 0x9aa0a8, 0x505860},
    {ObjectType::StaticProp1x0_5WoodLog, PropForm::Box, 0x8a5a2e, 0xb07a48},
    {ObjectType::StaticProp1x1Rocket, PropForm::Round, 0xd84040, 0xffffff},
    {ObjectType::StaticProp1x1Square, PropForm::Box, 0xa0a8b0, 0x80888f},
    {ObjectType::StaticProp1x1Ship, PropForm::Hull, 0x7a5030, 0x5a3820},
    {ObjectType::StaticProp1x1Post, PropForm::Round, 0x7a5030, 0xa07048},
    {ObjectType::StaticProp1x0_5Wood, PropForm::Box, 0xa0703c, 0xc89050},
    {ObjectType::StaticProp0_3x0_3, PropForm::Round, 0x7a7f86, 0x5a5f66},
    {ObjectType::StaticProp1x1MushRoom, PropForm::Round, 0xd83030, 0xffffff},
    {ObjectType::StaticProp1x0_5Crystal, PropForm::Box, 0xa070e0, 0xd0b0ff},
    {ObjectType::StaticProp1x0_5HeadBone, PropForm::Box, 0xefe6d0, 0xc8bca0},
    {ObjectType::StaticProp1x0_5HeadBone_v2, PropForm::Box, 0xe0d6bc, 0xb8ac90},
    {ObjectType::StaticProp1x1BeeHive, PropForm::Round, 0xf0c030, 0x8a5a2e},
    {ObjectType::StaticProp1x1LandField, PropForm::Box, 0x6fb04a, 0x4f9030},
    {ObjectType::StaticProp1x1Bush, PropForm::Round, 0x2f7a30, 0x4f9a40},
    {ObjectType::StaticProp1x1Creeper, PropForm::Box, 0x4a9a3a, 0x2a7a20},
    {ObjectType::StaticProp1x1Lava, PropForm::Box, 0xe05020, 0xf8c030},
    {ObjectType::StaticProp1x0_5Log, PropForm::Box, 0x7a4a22, 0xa06a3a},
};

glm::vec2 PropFootprint(ObjectType type) {
    const std::string_view name = ObjectTypeName(type);
    constexpr float tile = 2.4f;
    if (name.starts_with("StaticProp1x0_5")) return {tile, tile / 2};
    if (name.starts_with("StaticProp0_3x0_3")) return {tile / 2, tile / 2};
    return {tile, tile};
}

GameObject* BuildProp(Transform* parent, const PropLook& look) {
    const glm::vec2 footprint = PropFootprint(look.type);
    const glm::vec2 collider = footprint - glm::vec2(0.4f);
    const glm::vec2 body = footprint - glm::vec2(0.2f);
    Shape shape;
    switch (look.form) {
        case PropForm::Box: shape = BoxShape(body.x, body.y, Rgb(look.fill), kOrderProp, Rgb(look.detail), 0.08f); break;
        case PropForm::Round:
            shape = CircleShape(std::min(body.x, body.y) / 2, Rgb(look.fill), kOrderProp, Rgb(look.detail), 0.1f);
            break;
        case PropForm::Hull:
            shape = PolygonShape(ShapeRenderer::Hull(body.x * 0.8f, body.y), Rgb(look.fill), kOrderProp, Rgb(look.detail), 0.1f);
            break;
    }
    // An ice block freezes a boat like the ice chains do.
    const int layer = look.type == ObjectType::StaticProp1x1Ice ? OstrivoConfig::LayerVines : 0;
    GameObject* root = BuildObstacle(parent, std::string(ObjectTypeName(look.type)), collider, shape, layer);
    GameObject* detail = Child("Detail", root);
    AddShape(detail, CircleShape(std::min(body.x, body.y) * 0.18f, Rgb(look.detail), kOrderProp + 1));
    return root;
}

}  // namespace

float BoardTemplates::HalfLength(BoatType size) {
    switch (size) {
        case BoatType::Small: return SmallHalfLength;
        case BoatType::Big: return BigHalfLength;
        default: return MediumHalfLength;  // medium boats, pirates and bomb boats
    }
}

engine::Color BoardTemplates::HullColor(std::string_view colorName) {
    const NamedColor* c = FindColor(colorName);
    return c ? Rgb(c->rgb) : Rgb(0x909090);
}

BoatPrefabs BoardTemplates::FirstFamily() { return {BoatSmall1, BoatMedium1, BoatBig1}; }
BoatPrefabs BoardTemplates::SecondFamily() { return {BoatSmall2, BoatMedium2, BoatBig2}; }

std::vector<DataPrefabsProp> BoardTemplates::PropList() {
    std::vector<DataPrefabsProp> list;
    for (const PropLook& look : kPropLooks) {
        const std::string name(ObjectTypeName(look.type));
        list.push_back(DataPrefabsProp{true, look.type, name, name});
    }
    return list;
}

void BoardTemplates::Register(engine::Templates& templates) {
    struct Family {
        const char* name;
        BoatType size;
        bool second;
    };
    constexpr Family kFamilies[] = {
        {BoatSmall1, BoatType::Small, false},   {BoatMedium1, BoatType::Medium, false}, {BoatBig1, BoatType::Big, false},
        {BoatSmall2, BoatType::Small, true},    {BoatMedium2, BoatType::Medium, true},  {BoatBig2, BoatType::Big, true},
    };
    for (const Family& f : kFamilies) {
        BoatSpec spec = FamilySpec(f.name, f.size, f.second);
        templates.Register(f.name, [spec](Transform* parent) { return BuildBoat(parent, spec); });
    }

    BoatSpec pirate = MakeSpec(PirateShip, BoatType::Medium, MediumHalfLength, false, true);
    pirate.colors.assign(kColorsPerFamily, Rgb(0x3a3a42));
    templates.Register(PirateShip, [pirate](Transform* parent) { return BuildBoat(parent, pirate); });

    BoatSpec jeep = MakeSpec(JeepCar, BoatType::Medium, MediumHalfLength, false, true, true);
    jeep.colors.assign(kColorsPerFamily, Rgb(0x4a6a3a));
    templates.Register(JeepCar, [jeep](Transform* parent) { return BuildBoat(parent, jeep); });

    BoatSpec bomb = MakeSpec(BoomShip, BoatType::BoomBoat, MediumHalfLength);
    bomb.colors.assign(kColorsPerFamily, Rgb(0x8a9098));
    bomb.skinNames.assign(kColorsPerFamily, "default");
    templates.Register(BoomShip, [bomb](Transform* parent) { return BuildBoat(parent, bomb); });

    const glm::vec2 piece(ChainPieceSize, ChainPieceSize);
    templates.Register(FencePost, [piece](Transform* parent) {
        return BuildObstacle(parent, FencePost, piece,
                             CircleShape(ChainPieceSize / 2, Rgb(0x8a5a2e), kOrderPost, Rgb(0x4a2a10), 0.08f), 0);
    });
    templates.Register(Buoy, [piece](Transform* parent) {
        return BuildObstacle(parent, Buoy, piece,
                             CircleShape(ChainPieceSize * 0.42f, Rgb(0xe04040), kOrderPiece, Rgb(0xffffff), 0.1f), 0);
    });
    templates.Register(HornFences[0], [piece](Transform* parent) {
        return BuildObstacle(parent, HornFences[0], piece,
                             CircleShape(ChainPieceSize / 2, Rgb(0x8a6a48), kOrderPost, Rgb(0xefe6d0), 0.1f), 0);
    });
    for (int k = 1; k <= 3; ++k) {
        const char* name = HornFences[k];
        const float tilt = 0.12f * static_cast<float>(k - 2);
        templates.Register(name, [piece, name, tilt](Transform* parent) {
            return BuildObstacle(parent, name, piece,
                                 PolygonShape({{-0.3f, -0.3f}, {0.3f, -0.3f}, {tilt, 0.38f}}, Rgb(0xefe6d0), kOrderPiece,
                                              Rgb(0xa08a68), 0.06f),
                                 0);
        });
    }
    templates.Register(IcePost, [piece](Transform* parent) {
        return BuildObstacle(parent, IcePost, piece,
                             BoxShape(ChainPieceSize, ChainPieceSize, Rgb(0xe4f6ff), kOrderPost, Rgb(0x3a8ac8), 0.1f),
                             OstrivoConfig::LayerVines);
    });
    // A rope piece lies along its link: along x unturned, turned a quarter for vertical links.
    templates.Register(IceRope, [piece](Transform* parent) {
        return BuildObstacle(parent, IceRope, piece,
                             BoxShape(ChainPieceSize, 0.3f, Rgb(0xe4f6ff), kOrderPiece, Rgb(0x3a8ac8), 0.06f),
                             OstrivoConfig::LayerVines);
    });

    for (const PropLook& look : kPropLooks) {
        templates.Register(std::string(ObjectTypeName(look.type)), [look](Transform* parent) { return BuildProp(parent, look); });
    }
    BoatCollisionRig::RegisterEffectTemplates(templates);
}

}  // namespace ostrivo
