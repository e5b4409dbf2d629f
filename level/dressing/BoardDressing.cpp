/*
 * On each new-game event, puts sharks on the current map and makes its boats bob. Two files feed
 * the sharks: the stored solution gives waypoints in map pixels, and the map is read again for the
 * width and height that turn those pixels into board-local points. ReadSharks does the conversion,
 * then PlaceSharks instantiates one template per path and hands the points to the shark's
 * behaviour. The loader must have its map name and boats in place before DressBoard runs, because
 * both are read at that moment. CosmeticDressing later finds the sharks by the group and child
 * names used here.
 */
#include "level/dressing/BoardDressing.h"

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Templates.h"
#include "engine/tmx/TmxReader.h"
#include "level/boat/BoatController.h"
#include "level/dressing/DynamicObjectController.h"
#include "level/board/SharkBehaviours.h"
#include "level/dressing/WaterBob.h"
#include "level/map/MapLoader.h"

namespace ostrivo {
namespace {

constexpr int kOrderShark = 8;  // under the boats' shadows: the shark swims below the surface

// Splits the number into channels from 0 to 1: 0x5d6f7e gives 93, 111 and 126 of 255, so about
// 0.36, 0.44 and 0.49.
engine::Color Rgb(unsigned hex, float a = 1) {
    return engine::Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a);
}

// Both transitions test the same bool in opposite ways, so the state follows the flag: set, it
// goes to Stay; cleared, it returns to Swim.
engine::AnimatorController SharkAnimator() {
    engine::AnimatorController c;
    c.parameters.push_back({OstrivoConfig::TriggerSharkStop, engine::AnimatorParameterType::Bool, 0});
    c.states.push_back({"Swim", 1, true, 1});
    c.states.push_back({"Stay", 1, true, 1});
    c.transitions.push_back({"Swim", "Stay", {{OstrivoConfig::TriggerSharkStop, engine::AnimatorConditionMode::If, 0}}, {}, false});
    c.transitions.push_back({"Stay", "Swim", {{OstrivoConfig::TriggerSharkStop, engine::AnimatorConditionMode::IfNot, 0}}, {}, false});
    return c;
}

engine::GameObject* MakeShark(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(BoardDressing::SharkTemplate, parent);
    root->SetTag(BoardDressing::SharkTag);
    engine::Shape body;
    body.kind = engine::ShapeKind::Polygon;
    body.points = {{0, 0.8f}, {0.32f, 0.2f}, {0.25f, -0.5f}, {0, -0.8f}, {-0.25f, -0.5f}, {-0.32f, 0.2f}};
    body.fill = Rgb(0x5d6f7e);
    body.outline = Rgb(0x2c3a46);
    body.outlineWidth = 0.08f;
    body.sortingOrder = kOrderShark;
    root->AddComponent<engine::ShapeRenderer>(body);
    // CosmeticDressing looks this child up as "Fin" to fade it with the body; under another name
    // it would stay visible over a shop picture.
    engine::GameObject* fin = engine::GameObject::Create("Fin", root->transform());
    engine::Shape finShape;
    finShape.kind = engine::ShapeKind::Polygon;
    finShape.points = {{0, 0.32f}, {0.09f, -0.15f}, {-0.09f, -0.15f}};
    finShape.fill = Rgb(0x3e4d5a);
    finShape.sortingOrder = kOrderShark;
    fin->AddComponent<engine::ShapeRenderer>(finShape);

    // Half its diagonal is under 0.65: walking or turning on a half-tile cell's centre it stays
    // short of the water a boat's hull leaves in its own cells (0.1 at bow and stern).
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    collider->SetSize({0.5f, 1, 1.2f});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(SharkAnimator());
    auto* shark = root->AddComponent<SharkBehaviours>();
    shark->m_sharkAnimator = animator;
    root->AddComponent<DynamicObjectController>();
    return root;
}

engine::GameObject* MakeExplosion(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(OstrivoConfig::VFXExplosion, parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleMainModule& main = particles->main();
    main.duration = 1.0f;
    main.loop = true;
    main.startLifetime = {0.5f, 0.9f};
    main.startSpeed = {1, 2.5f};
    main.startSize = {0.5f, 1.0f};
    main.startColor = {1, 1, 1, 0.9f};
    main.sprite = "fx_smoke";
    // In world space, smoke already emitted stays where it is when the object moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 30 particles a second, each living at most 0.9 s, about 27 are alive at once, so this cap
    // does not thin the smoke.
    main.maxParticles = 60;
    particles->emission().rateOverTime = 30;
    particles->shape().radius = 0.6f;
    return go;
}

}  // namespace

void BoardDressing::OnEnable() {
    RegisterListener(this, EventInGameConfig::OnNewGameStart, &BoardDressing::OnNewGameStart);
}

void BoardDressing::OnDisable() {
    // Must name the same event and method as OnEnable, or the listener would stay registered on a
    // disabled component.
    RemoveListener(this, EventInGameConfig::OnNewGameStart, &BoardDressing::OnNewGameStart);
}

void BoardDressing::OnNewGameStart(const std::any&) { DressBoard(); }

void BoardDressing::DressBoard() {
    // Each call that finds sharks adds a new group, while AddBobbing passes over boats that bob
    // already, so this is meant for a freshly placed board.
    PlaceSharks();
    AddBobbing();
}

std::string BoardDressing::SolutionName(const std::string& mapName) {
    const std::string suffix = ".tmx";
    std::string base = mapName;
    // The suffix match is case-sensitive and a name without it is kept whole, so "Level050" also
    // gives "Level050.solution.json".
    if (base.size() >= suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0) {
        base.resize(base.size() - suffix.size());
    }
    return base + ".solution.json";
}

std::optional<std::string> BoardDressing::ReadMapFile(const std::string& name) const {
    const std::string folder = m_mapLoader ? m_mapLoader->m_mapsPath : std::string("BoatMaps");
    // A set source replaces the resources entirely: when it returns none, the resource folder is
    // not tried.
    if (m_mapSource) return m_mapSource(folder, name);
    return engine::Resources::LoadText(folder + "/" + name);
}

void BoardDressing::PlaceSharks() {
    MapLoader* loader = m_mapLoader.get();
    if (!loader || loader->CurrentMapName().empty()) return;
    const std::string mapName = loader->CurrentMapName();
    // The solution is read before the map, so a map without one costs no second parse of the map
    // file.
    const std::optional<std::string> solution = ReadMapFile(SolutionName(mapName));
    if (!solution) return;  // a map without a stored solution has no sharks either
    const std::optional<std::string> mapText = ReadMapFile(mapName);
    if (!mapText) return;
    const engine::TmxReadResult map = engine::TmxReader::ReadString(*mapText, mapName);
    if (!map.Ok()) return;  // the loader has logged it already
    const std::vector<SharkPath> sharks =
        ReadSharks(*solution, map.Map().Width, map.Map().Height, loader->m_unitSize, SolutionName(mapName));
    if (sharks.empty()) return;

    // The default template must exist before Instantiate asks for it by name. This line is reached
    // only when the map has at least one shark.
    RegisterTemplates(engine::Engine::Current().templates());
    engine::Transform* group = engine::GameObject::Create(SharkGroup, loader->transform())->transform();
    for (const SharkPath& path : sharks) {
        engine::GameObject* go = engine::Engine::Current().templates().Instantiate(m_sharkTemplate, group);
        // m_sharkTemplate can name another template, so the result is checked: it may be missing
        // or lack SharkBehaviours. Such an instance is destroyed and the loop goes on to the next
        // path.
        SharkBehaviours* shark = go ? go->GetComponent<SharkBehaviours>() : nullptr;
        if (!shark) {
            engine::Log::Error("board dressing: template '" + m_sharkTemplate + "' gives no shark");
            if (go) engine::Destroy(go);
            continue;
        }
        // The shark starts on its first waypoint, which is also its first target. front() relies
        // on ReadSharks leaving out entries with an empty list.
        go->transform()->SetLocalPosition(path.Waypoints.front());
        for (const glm::vec3& point : path.Waypoints) shark->AddTarget(point);
    }
}

void BoardDressing::AddBobbing() {
    MapLoader* loader = m_mapLoader.get();
    if (!loader) return;
    for (const auto& ref : loader->ListBoatStayOnMap()) {
        BoatController* boat = ref.get();
        if (!boat) continue;
        engine::Transform* display = boat->Parts().BoatDisplay;
        // The WaterBob already on the display marks a boat as done, so repeated calls do not stack
        // a second one on it.
        if (!display || display->GetComponent<WaterBob>()) continue;
        auto* bob = display->gameObject()->AddComponent<WaterBob>();
        bob->m_boatShadow = boat->Parts().BoatFakeShadow;
    }
}

std::vector<SharkPath> BoardDressing::ReadSharks(const std::string& solutionText, int mapWidth, int mapHeight,
                                                 float unitSize, const std::string& source) {
    std::vector<SharkPath> out;
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next test catches.
    const nlohmann::json doc = nlohmann::json::parse(solutionText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(source + ": not a JSON object; no sharks");
        return out;
    }
    // A missing key is normal and returns without a log line; only a key of the wrong type is an
    // error.
    const auto sharks = doc.find("sharks");
    if (sharks == doc.end()) return out;
    if (!sharks->is_array()) {
        engine::Log::Error(source + ": \"sharks\" is not a list; no sharks");
        return out;
    }
    const float half = unitSize / 2;
    for (std::size_t i = 0; i < sharks->size(); ++i) {
        const nlohmann::json& entry = (*sharks)[i];
        const std::string where = source + ": shark " + std::to_string(i);
        const auto points = entry.is_object() ? entry.find("waypoints") : entry.end();
        // The object test comes first, so `points` is compared and dereferenced only when it came
        // from a real lookup in this entry.
        if (!entry.is_object() || points == entry.end() || !points->is_array() || points->empty()) {
            engine::Log::Error(where + " has no \"waypoints\" list; left out");
            continue;
        }
        SharkPath path;
        bool ok = true;
        for (const nlohmann::json& p : *points) {
            // One bad point drops the whole shark, since skipping just that point would change its
            // route. Sharks before and after it are kept.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                ok = false;
                break;
            }
            const float x = p[0].get<float>() / TilePixels;
            const float y = p[1].get<float>() / TilePixels;
            // Here x and y are in tiles and the far edges count as inside: on a map 10 tiles wide,
            // pixel 480 gives 10 and passes, while 481 is rejected.
            if (x < 0 || y < 0 || x > static_cast<float>(mapWidth) || y > static_cast<float>(mapHeight)) {
                ok = false;
                break;
            }
            // Moves the origin from the top-left corner to the map's centre and flips y, which
            // grows downward in the file while z grows upward on the board. On a 10 by 8 map with
            // unit size 1, [48, 96] is tile (1, 2) and becomes x = 1 - 5 = -4, z = 4 - 2 = 2.
            path.Waypoints.emplace_back(x * unitSize - static_cast<float>(mapWidth) * half, 0,
                                        static_cast<float>(mapHeight) * half - y * unitSize);
        }
        if (!ok) {
            engine::Log::Error(where + ": a waypoint is not [x, y] inside the map; left out");
            continue;
        }
        out.push_back(std::move(path));
    }
    return out;
}

void BoardDressing::RegisterTemplates(engine::Templates& templates) {
    // A template already registered under the name wins, so this can run for every board and does
    // not overwrite a replacement.
    if (!templates.Has(SharkTemplate)) templates.Register(SharkTemplate, MakeShark);
    if (!templates.Has(OstrivoConfig::VFXExplosion)) templates.Register(OstrivoConfig::VFXExplosion, MakeExplosion);
}

}  // namespace ostrivo
