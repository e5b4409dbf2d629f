/*
 * Builds boats, obstacles and props out of plain objects, colliders and pictures, and registers a
 * factory for them under their template names. Register prepares one BoatSpec per boat and stores
 * a copy in the factory, so BuildBoat reads the same data each time a boat is placed. BuildBoat
 * gathers pointers to the children it makes in a BoatParts and hands that to the BoatController
 * near the end. Fences, ice and props go through BuildObstacle instead. Hull colours come from a
 * palette that is read from resources on first use and then kept.
 */
#include "level/boat/templates/BoardTemplates.h"

#include <cstdio>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/config/OstrivoConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"
#include "level/boat/BoatCollisionRig.h"
#include "level/boat/BoatController.h"
#include "level/boat/templates/BoatWake.h"
#include "level/map/ObjectType.h"
#include "level/map/ShipColorType.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Drawing order on the board: water and backdrop are below 0.
constexpr int kOrderPiece = 5;
constexpr int kOrderPost = 6;
constexpr int kOrderProp = 6;
// Ripples and foam use this value less one, 8, which puts them over the props at 6 and under the
// shadow at 9.
constexpr int kOrderShadow = 9;
constexpr int kOrderBoat = 10;
constexpr int kOrderBoatDetail = 11;
constexpr int kOrderIce = 12;
constexpr int kOrderHint = 13;

// Figure units across on the board: each size stands taller than the one before.
float DinoFigureScale(BoatType size) {
    // Bomb boats take the default along with medium boats, so they get 3.1.
    switch (size) {
        case BoatType::Small: return 2.5f;
        case BoatType::Big: return 3.7f;
        default: return 3.1f;
    }
}

// Takes 0xRRGGBB and maps each byte to 0..1: 0x3a3a42 gives 58/255, 58/255 and 66/255, about 0.23,
// 0.23 and 0.26. Alpha is passed apart from the hex value.
constexpr Color Rgb(unsigned hex, float a = 1) {
    return Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a);
}

// The boat palette: colour name -> hull colour, the same file the pictures are drawn from.
const std::map<std::string, Color, std::less<>>& Palette() {
    // The lambda runs once, on the first call. A failed load is kept too, so the palette then
    // stays empty until the program ends.
    static const std::map<std::string, Color, std::less<>> palette = [] {
        std::map<std::string, Color, std::less<>> out;
        const auto text = engine::Resources::LoadText("Sprites/palette.json");
        // With exceptions turned off, broken JSON parses to a discarded value, and a missing file
        // gives a null one. Neither is an object, so the check below catches both.
        const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) {
            engine::Log::Error("Sprites/palette.json is missing or not a JSON object; boats are grey");
            return out;
        }
        for (const auto& [name, value] : doc.items()) {
            // A value that is not a string turns into an empty one, which the length test below
            // rejects; calling get on it directly would throw.
            const std::string hex = value.is_string() ? value.get<std::string>() : std::string();
            unsigned rgb = 0;
            // The tests run left to right, so hex[0] and the text after it are read only once the
            // length is known to be 7. "#ff8000" scans as 0xff8000, while "ff8000" and "#f80" are
            // refused.
            if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%6x", &rgb) != 1) {
                engine::Log::Error("Sprites/palette.json: '" + name + "' is not a colour \"#rrggbb\"");
                // One bad entry is skipped and the rest still load; boats of that colour name turn
                // grey through HullColor.
                continue;
            }
            out[name] = Rgb(rgb);
        }
        return out;
    }();
    return palette;
}

// These words are pieces of picture and skeleton names such as "boat_small_1_..." and
// "dino_small", so they must match the resource names. Sizes other than small and big read as
// "medium".
const char* SizeName(BoatType size) {
    switch (size) {
        case BoatType::Small: return "small";
        case BoatType::Big: return "big";
        default: return "medium";
    }
}

// A picture of resources/Sprites lying on the board, `size` world units across and along.
engine::SpriteRenderer* AddPicture(GameObject* go, const std::string& sprite, glm::vec2 size, int order) {
    return go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Find(sprite), size, order);
}

// The position is relative to the parent. An inactive child is switched off here, before the
// caller adds its components.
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
    // Distance from the centre to the bow along z; the stern lies at minus this value, so 1.7
    // makes a hull 3.4 long.
    float halfLength = 1;
    bool secondFamily = false;
    // Set for the pirate ship and for the jeep. BuildBoat then makes no dinosaur figures and
    // leaves the skin names out.
    bool pirate = false;
    bool jeep = false;
    // This list and the two below share one index, so they must be filled in step; skinNames stays
    // empty for boats without figures.
    std::vector<Color> colors;           // six, by colour index
    std::vector<std::string> pictures;   // the hull pictures, by colour index
    std::vector<std::string> skinNames;  // the dinosaur skins, by colour index
};

// Leaves the colour, picture and skin lists empty; the caller fills them before the spec goes into
// a factory.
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

// The children come first, then the controller that receives them, then the collision rig.
// Optional parts, such as the bomb or the figures, are not set in BoatParts when the spec does not
// call for them.
GameObject* BuildBoat(Transform* parent, const BoatSpec& spec) {
    GameObject* root = GameObject::Create(spec.name, parent);
    root->SetTag(OstrivoConfig::TagBoat);
    // Across is x and along is z: a medium boat is 2 by 3.4, and the pictures below are sized from
    // the same two numbers.
    const float width = 2 * BoardTemplates::BoatHalfWidth;
    const float length = 2 * spec.halfLength;

    BoatParts parts;
    parts.BoatType = spec.type;
    parts.IsPirateBoat = spec.pirate;
    parts.IsSecondBoat = spec.secondFamily;
    parts.BoatCollider = root->AddComponent<engine::BoxCollider>();
    parts.BoatCollider->SetSize({width, 1, length});
    parts.BodyBoatRigid = root->AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces or gravity, so the boat's position is left to code.
    parts.BodyBoatRigid->SetIsKinematic(true);

    // Shadow first so the hull covers it.
    GameObject* shadow = Child("Shadow", root, {-0.2f, 0, 0.2f});
    // The shadow is half a unit larger than the hull and shifted by 0.2, so across it runs from
    // -1.45 to 1.05 against the hull's -1 to 1. It shows mostly on the left and at the bow.
    parts.BoatFakeShadow = AddPicture(shadow, "fx_shadow", {width + 0.5f, length + 0.5f}, kOrderShadow);

    // Calm rings round the hull at rest, and foam behind the stern while it drives.
    GameObject* wave = Child("Wave", root);
    AddPicture(wave, "fx_ripple", {width + 0.7f, length + 0.7f}, kOrderShadow - 1);
    parts.BoatWave = wave;
    // For a medium boat the centre is at z -2.3. The foam is 1.6 long and so spans -3.1 to -1.5,
    // reaching 0.2 under the stern at -1.7 and leaving no gap.
    GameObject* trail = Child("Trail", root, {0, 0, -spec.halfLength - 0.6f});
    engine::SpriteRenderer* foam = AddPicture(trail, "fx_wake", {width * 1.2f, 1.6f}, kOrderShadow - 1);
    // Starts fully transparent, so a boat just placed has no foam; BoatWake raises this alpha
    // while the boat moves.
    foam->SetFill(Rgb(0xffffff, 0.0f));
    trail->AddComponent<BoatWake>()->SetPicture(foam);
    parts.FxTrail = trail;
    // The dinosaur look's dust: puffs left behind the hind feet while it runs.
    GameObject* trailDino = Child("TrailDino", root, glm::vec3(0), false);
    parts.FxTrailDino = trailDino;
    // The same two effects are kept in two lists: the objects go to the controller, the particle
    // systems to the BoatWake that drives them.
    std::vector<GameObject*> dust;
    std::vector<engine::ParticleSystem*> puffs;
    for (float side : {-0.4f, 0.4f}) {
        GameObject* fx = Child("Dust", trailDino, {side, -0.1f, -spec.halfLength * 0.5f});
        auto* particles = fx->AddComponent<engine::ParticleSystem>();
        // Simulating in world space leaves the puffs where they were made; in local space they
        // would travel along with the boat.
        particles->main() = {.startLifetime = {0.45f, 0.8f},
                             .startSpeed = {0.3f, 0.9f},
                             .startSize = {1.2f, 2.0f},
                             .startColor = {1, 1, 1, 0.85f},
                             .simulationSpace = engine::ParticleSystemSimulationSpace::World,
                             .maxParticles = 40,
                             .sprite = "fx_dust"};
        // Nothing is emitted until BoatWake sets a rate. At its 14 puffs per second and a life of
        // at most 0.8 seconds about 11 are alive at once, well under the cap of 40.
        particles->emission().rateOverTime = 0;
        particles->shape().radius = 0.25f;
        dust.push_back(fx);
        puffs.push_back(particles);
    }
    trailDino->AddComponent<BoatWake>()->SetDust(std::move(puffs));

    GameObject* display = Child("Display", root);
    parts.BoatDisplay = display->transform();
    // Indexing an empty list would be undefined behaviour, so a spec without pictures falls back
    // to a medium hull.
    const std::string firstPicture = spec.pictures.empty() ? std::string("boat_medium_1_Blue") : spec.pictures[0];
    parts.BoatRenderer = AddPicture(display, firstPicture, {width, length}, kOrderBoat);
    // Colours and pictures go in as a pair, and one colour index picks from both.
    parts.ArrayBoatsTextures.push_back(BoatCollorTexture{spec.colors, spec.pictures});

    GameObject* ice = Child("Ice", root);
    parts.IceObject = AddPicture(ice, "ice_block", {width + 0.5f, length + 0.5f}, kOrderIce);
    // The ice object is active from the start but fully transparent, unlike IceDino below, which
    // starts switched off.
    parts.IceObject->SetFill(Rgb(0xffffff, 0.0f));
    GameObject* iceDino = Child("IceDino", root, glm::vec3(0), false);
    AddPicture(iceDino, "ice_dino", glm::vec2(BoardTemplates::BoatHalfWidth * 2.6f), kOrderIce);
    parts.IceDino = iceDino;

    // Other boat types get none of these three objects, so their pointers in BoatParts keep their
    // defaults.
    if (spec.type == BoatType::BoomBoat) {
        GameObject* bomb = Child("Bomb", root, {0, 0, -spec.halfLength * 0.15f});
        // Order 12 puts the bomb above the hull at 10; the one for the dinosaur look goes up to
        // 13.
        AddPicture(bomb, "bomb", {1.3f, 1.3f}, kOrderBoatDetail + 1);
        parts.BoomObject = bomb;
        GameObject* bombDino = Child("BombDino", root, {0, 0, -spec.halfLength * 0.5f}, false);
        AddPicture(bombDino, "bomb", {1.2f, 1.2f}, kOrderHint);
        parts.BoomObjectDino = bombDino;
        GameObject* smoke = Child("Smoke", root, glm::vec3(0), false);
        AddPicture(smoke, "fx_smoke", {2.6f, 2.6f}, kOrderHint);
        parts.FxExplosionSmoke = smoke;
    }

    // Two flat figures: the loader shows one or the other by heading in the dinosaur look; the
    // second is seen from behind.
    if (!spec.pirate) {
        // A bomb boat has no skeletons of its own and borrows the medium ones.
        const std::string size = SizeName(spec.type == BoatType::BoomBoat ? BoatType::Medium : spec.type);
        for (const char* name : {"Dino0", "Dino1"}) {
            GameObject* figureObject = Child(name, root, glm::vec3(0), false);
            figureObject->transform()->SetLocalScale(glm::vec3(DinoFigureScale(spec.type)));
            auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>();
            figure->SetStartingAnimation("idle2", true);
            // Animation and skin names are given before the skeleton data, so they are already
            // known when it is set.
            if (!spec.skinNames.empty()) figure->SetInitialSkinName(spec.skinNames[0]);
            // The name is wrapped in a std::string because comparing two char pointers would
            // compare addresses, not text. A big boat gets "dino_big" for Dino0 and
            // "dino_big_back" for Dino1.
            figure->SetSkeletonData(std::string(name) == "Dino0" ? "dino_" + size : "dino_" + size + "_back");
            parts.AnimDino2d.push_back(figure);
        }
        parts.SkinNames = spec.skinNames;
    }

    // Tutorial hints: an arrow ahead and one behind the boat.
    GameObject* hints = Child("TutorialDirection", root);
    parts.ParentTutorialDirection = hints->transform();
    GameObject* hand = Child("Hand", hints);
    parts.CenterTutorialHand = hand->transform();
    // The arrows stand 0.9 beyond bow and stern: at z 2.6 and -2.6 for a medium boat.
    const float reach = spec.halfLength + 0.9f;
    GameObject* forward = Child("HintForward", hints, {0, 0, reach}, false);
    AddPicture(forward, "hint_arrow", {1.2f, 1.2f}, kOrderHint);
    GameObject* back = Child("HintBack", hints, {0, 0, -reach}, false);
    // Both arrows use the same picture, so this one is turned half round to point astern.
    back->transform()->SetLocalEulerAngles({0, 180, 0});
    AddPicture(back, "hint_arrow", {1.2f, 1.2f}, kOrderHint);
    // The order counts: index 0 is forward, index 1 is back.
    parts.ArrayDirrectionTutorial = {forward, back};

    // The bomb boat's blast when its count runs out: a burst of smoke and fire.
    GameObject* blast = nullptr;
    // Stays null for other boat types and is passed on to the controller like that.
    if (spec.type == BoatType::BoomBoat) {
        blast = Child("BoomExplosion", root, {0, 0.5f, 0}, false);
        auto* particles = blast->AddComponent<engine::ParticleSystem>();
        engine::ParticleMainModule& main = particles->main();
        main.duration = 0.6f;
        main.loop = false;
        // The blast waits to be played by other code, and with looping off it runs once per play.
        main.playOnAwake = false;
        main.startLifetime = {0.6f, 1.1f};
        main.startSpeed = {1.5f, 4};
        main.startSize = {1.2f, 2.4f};
        main.sprite = "fx_smoke";
        main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // With no steady rate, the burst added below is the sole source of particles. They live up
        // to 1.1, so smoke can linger past the 0.6 duration.
        particles->emission().rateOverTime = 0;
        particles->emission().bursts.push_back({0, 14, 1, 0.01f});
        particles->shape().radius = 0.8f;
    }

    // Added after the children exist, so the controller can be given the full set at once. parts
    // and dust are moved from in the next two calls and must not be read after them.
    auto* boat = root->AddComponent<BoatController>();
    boat->SetParts(std::move(parts));
    boat->SetEffectParts(blast, std::move(dust), nullptr);
    // Comes after SetParts and SetEffectParts, so the rig is attached to a boat that already has
    // its parts.
    BoatCollisionRig::AttachBoat(*boat);
    return root;
}

// Fills the three lists in step, one entry for each colour number. For medium, first family and
// "Blue" that is the picture "boat_medium_1_Blue" and the skin "1_Blue".
BoatSpec FamilySpec(const char* name, BoatType size, bool second) {
    BoatSpec spec = MakeSpec(name, size, BoardTemplates::HalfLength(size), second);
    const std::string family = second ? "2" : "1";
    for (int c = 0; c < kColorsPerFamily; ++c) {
        const BoatLayer* layer = FindBoatLayer(size, second, c);
        // A colour number without a layer still adds an entry to each list, so the indices after
        // it do not shift.
        const std::string colorName(layer ? layer->ColorName() : std::string_view{});
        spec.colors.push_back(BoardTemplates::HullColor(colorName));
        // Every colour number has a picture and a skin of its own, the two families apart.
        spec.pictures.push_back(std::string("boat_") + SizeName(size) + "_" + family + "_" + colorName);
        spec.skinNames.push_back(family + "_" + colorName);
    }
    return spec;
}

// An obstacle: a box collider tagged "Barriers" and its picture.
GameObject* BuildObstacle(Transform* parent, const std::string& name, glm::vec2 colliderSize, const std::string& picture,
                          glm::vec2 pictureSize, int order, int layer) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag(OstrivoConfig::TagBarriers);
    root->SetLayer(layer);
    // The second number of the 2D size runs along the board, so it becomes z; the height is fixed
    // at 1.
    root->AddComponent<engine::BoxCollider>()->SetSize({colliderSize.x, 1, colliderSize.y});
    AddPicture(root, picture, pictureSize, order);
    BoatCollisionRig::AttachObstacle(*root);
    return root;
}

// Footprints: "1x1" one tile, "1x0_5" one tile across by half a tile, "0_3x0_3" one half-tile
// cell; the collider is the footprint less a margin, so boats in the next lane pass.
constexpr ObjectType kPropTypes[] = {
    ObjectType::StaticProp1x0_5,         ObjectType::StaticProp1x1,          ObjectType::StaticProp1x1Island,
    ObjectType::StaticPropTree,          ObjectType::StaticProp1x1Ice,       ObjectType::StaticProp1x1Pillar,
    ObjectType::StaticProp1x1Conch,      ObjectType::StaticProp1x1Shell,     ObjectType::StaticProp1x1StatueHead,
    ObjectType::StaticProp1x0_5WoodLog,  ObjectType::StaticProp1x1Rocket,    ObjectType::StaticProp1x1Square,
    ObjectType::StaticProp1x1Ship,       ObjectType::StaticProp1x1Post,      ObjectType::StaticProp1x0_5Wood,
    ObjectType::StaticProp0_3x0_3,       ObjectType::StaticProp1x1MushRoom,  ObjectType::StaticProp1x0_5Crystal,
    ObjectType::StaticProp1x0_5HeadBone, ObjectType::StaticProp1x0_5HeadBone_v2, ObjectType::StaticProp1x1BeeHive,
    ObjectType::StaticProp1x1LandField,  ObjectType::StaticProp1x1Bush,      ObjectType::StaticProp1x1Creeper,
    ObjectType::StaticProp1x1Lava,       ObjectType::StaticProp1x0_5Log,
};

// Reads the size from the start of the type's name, so variants follow by themselves:
// StaticProp1x0_5WoodLog gives 2.4 by 1.2. Names without a known size, such as StaticPropTree,
// count as a whole tile.
glm::vec2 PropFootprint(ObjectType type) {
    const std::string_view name = ObjectTypeName(type);
    // World units per tile; a boat 2 units wide therefore leaves 0.2 free on each side.
    constexpr float tile = 2.4f;
    if (name.starts_with("StaticProp1x0_5")) return {tile, tile / 2};
    if (name.starts_with("StaticProp0_3x0_3")) return {tile / 2, tile / 2};
    return {tile, tile};
}

// A prop's picture is named like its layer: "prop_StaticProp1x1Bush".
GameObject* BuildProp(Transform* parent, ObjectType type) {
    const glm::vec2 footprint = PropFootprint(type);
    // Takes 0.2 off each side: a full tile collides as 2.0 by 2.0, a half-tile cell as 0.8 by 0.8.
    // The picture is made 0.2 larger than the footprint instead, so it is wider than what boats
    // hit.
    const glm::vec2 collider = footprint - glm::vec2(0.4f);
    const std::string name(ObjectTypeName(type));
    // An ice block freezes a boat like the ice chains do.
    const int layer = type == ObjectType::StaticProp1x1Ice ? OstrivoConfig::LayerVines : 0;
    return BuildObstacle(parent, name, collider, "prop_" + name, footprint + glm::vec2(0.2f), kOrderProp, layer);
}

}  // namespace

float BoardTemplates::HalfLength(BoatType size) {
    switch (size) {
        case BoatType::Small: return SmallHalfLength;
        case BoatType::Big: return BigHalfLength;
        default: return MediumHalfLength;  // medium boats, pirates and bomb boats
    }
}

// The map's transparent comparison lets a string_view be looked up without building a string. An
// empty palette makes every name unknown, hence grey.
engine::Color BoardTemplates::HullColor(std::string_view colorName) {
    const auto& palette = Palette();
    const auto it = palette.find(colorName);
    return it != palette.end() ? it->second : Rgb(0x909090);
}

BoatPrefabs BoardTemplates::FirstFamily() { return {BoatSmall1, BoatMedium1, BoatBig1}; }
BoatPrefabs BoardTemplates::SecondFamily() { return {BoatSmall2, BoatMedium2, BoatBig2}; }

// Walks the same table as the prop loop in Register, so a type added to kPropTypes is both listed
// here and given a template.
std::vector<DataPrefabsProp> BoardTemplates::PropList() {
    std::vector<DataPrefabsProp> list;
    for (const ObjectType type : kPropTypes) {
        const std::string name(ObjectTypeName(type));
        list.push_back(DataPrefabsProp{true, type, name, name});
    }
    return list;
}

// The factories outlive this call, so they capture specs, sizes and names by value; a reference to
// a local would dangle by the time something is placed.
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
    // A pirate looks the same in any colour, but the lists are still filled for each colour number
    // so that an index is valid.
    pirate.colors.assign(kColorsPerFamily, Rgb(0x3a3a42));
    pirate.pictures.assign(kColorsPerFamily, "boat_pirate");
    templates.Register(PirateShip, [pirate](Transform* parent) { return BuildBoat(parent, pirate); });

    // Also passes the pirate flag, so a jeep counts as a pirate boat and gets no dinosaur figures.
    BoatSpec jeep = MakeSpec(JeepCar, BoatType::Medium, MediumHalfLength, false, true, true);
    jeep.colors.assign(kColorsPerFamily, Rgb(0x4a6a3a));
    jeep.pictures.assign(kColorsPerFamily, "car_jeep");
    templates.Register(JeepCar, [jeep](Transform* parent) { return BuildBoat(parent, jeep); });

    // Without the pirate flag this boat does get the figures, which is why it needs skin names
    // below. BoomBoat is what makes BuildBoat add the bomb and the blast.
    BoatSpec bomb = MakeSpec(BoomShip, BoatType::BoomBoat, MediumHalfLength);
    bomb.colors.assign(kColorsPerFamily, Rgb(0x8a9098));
    bomb.pictures.assign(kColorsPerFamily, "boat_bomb");
    bomb.skinNames.assign(kColorsPerFamily, "default");
    templates.Register(BoomShip, [bomb](Transform* parent) { return BuildBoat(parent, bomb); });

    // The collider is 0.7 square and the picture 0.91, so neighbouring pieces overlap to the eye a
    // little more than their colliders do.
    const glm::vec2 piece(ChainPieceSize, ChainPieceSize);
    const glm::vec2 look(ChainPieceSize * 1.3f, ChainPieceSize * 1.3f);
    templates.Register(FencePost, [piece, look](Transform* parent) {
        return BuildObstacle(parent, FencePost, piece, "post_wood", look, kOrderPost, 0);
    });
    templates.Register(Buoy, [piece, look](Transform* parent) {
        return BuildObstacle(parent, Buoy, piece, "buoy", look, kOrderPiece, 0);
    });
    // Entry 0 is the post and is drawn one order above entries 1 to 3, the pieces registered in
    // the loop below.
    templates.Register(HornFences[0], [piece, look](Transform* parent) {
        return BuildObstacle(parent, HornFences[0], piece, "horn_post", look, kOrderPost, 0);
    });
    for (int k = 1; k <= 3; ++k) {
        // The name is a pointer to a constant string and the picture is a copied string, so the
        // factory does not depend on k after the loop.
        const char* name = HornFences[k];
        const std::string picture = "horn_" + std::to_string(k);
        templates.Register(name, [piece, look, name, picture](Transform* parent) {
            return BuildObstacle(parent, name, piece, picture, look, kOrderPiece, 0);
        });
    }
    // Ice posts and ropes share the size of wooden fences but lie on the vines layer, the same as
    // the ice block prop.
    templates.Register(IcePost, [piece, look](Transform* parent) {
        return BuildObstacle(parent, IcePost, piece, "ice_post", look, kOrderPost, OstrivoConfig::LayerVines);
    });
    // A rope piece lies along its link: along x unturned, turned a quarter for vertical links.
    templates.Register(IceRope, [piece](Transform* parent) {
        // The picture is 1.05 by 0.525 but the collider stays square, so a quarter turn changes
        // the look and not the space it blocks.
        return BuildObstacle(parent, IceRope, piece, "ice_rope", {ChainPieceSize * 1.5f, ChainPieceSize * 0.75f}, kOrderPiece,
                             OstrivoConfig::LayerVines);
    });

    for (const ObjectType type : kPropTypes) {
        // The template name is exactly the type's name, the same text PropList gives out;
        // BuildProp works out size, picture and layer when the prop is placed.
        templates.Register(std::string(ObjectTypeName(type)), [type](Transform* parent) { return BuildProp(parent, type); });
    }
    BoatCollisionRig::RegisterEffectTemplates(templates);
}

}  // namespace ostrivo
