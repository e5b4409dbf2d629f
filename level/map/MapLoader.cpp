/*
 * Turns the player's level number into a playable board. LoadMap chooses a map name, takes down
 * the old board, reads and checks the map, and then OnMapLoaded places boats, barriers and props,
 * sets the limits and scales the result to the backdrop and camera. Boats are numbered in the
 * order they are spawned, and those numbers link a continued level to its removed boats, so the
 * order of the placing steps is part of the saved data's meaning. Problems found before placing
 * end in Fail, which leaves an empty board and a text in m_lastError.
 */
#include "level/map/MapLoader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/MapItemsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tmx/TmxReader.h"
#include "level/boat/BoatController.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "level/map/BoardCamera.h"
#include "level/map/Dir.h"
#include "level/LevelServices.h"
#include "level/MainGameController.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/ui/UIInGame.h"
#include "level/map/ObjectType.h"
#include "level/map/ShipColorType.h"

namespace ostrivo {
namespace {

// Past the last map, levels are dealt from this map index on.
constexpr int kFirstLevelOverIndex = 20;
// Indices 0 to 9 can take their map from a tenMapType set, and tutorial maps are looked for in
// this range alone.
constexpr int kFirstTenMaps = 10;
constexpr int kPoolPreload = 3;
constexpr int kPoolMaxIdle = 1000;
constexpr const char* kAchievementPiratesFound = "prirate";
constexpr const char* kMapListFile = "maps.json";

// Without a preferences store the key's own absent value is returned, so callers need no check of
// their own.
int PrefInt(IntPrefKey key) {
    engine::Preferences* prefs = SaveSetting::Prefs();
    return prefs ? KSPlayerPrefsDefine::GetInt(*prefs, key) : key.absent;
}

// Without a preferences store the write is dropped, and the next PrefInt gives the absent value
// again.
void SetPrefInt(IntPrefKey key, int value) {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(key.key, value);
}

RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Map rotations are quarter turns stored as 0..359; anything else is read the same way.
float NormalizeRotation(float r) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270;
    // 450 becomes 90 and 360 becomes 0.
    float n = std::fmod(r, 360.0f);
    if (n < 0) n += 360.0f;
    return n;
}

// Matches a boat layer's name followed by "_T". CheckMap accepts such layers, but PlacesObjects
// does not list them, so their objects are neither checked nor placed here.
bool IsTargetLayer(std::string_view name) {
    constexpr std::string_view suffix = "_T";
    return name.size() > suffix.size() && name.ends_with(suffix) &&
           FindBoatLayer(name.substr(0, name.size() - suffix.size())) != nullptr;
}

// Layers whose objects become something on the board.
bool PlacesObjects(std::string_view name) {
    return FindBoatLayer(name) || name == MapItemsDefine::StaticPirateShip || name == MapItemsDefine::StepLimit ||
           name == MapItemsDefine::Fence || name == MapItemsDefine::Vines || ParseObjectType(name).has_value();
}

// A new kind of layer has to be added here or in PlacesObjects, otherwise CheckMap turns down the
// whole map that uses it.
bool IsKnownLayer(std::string_view name) {
    return PlacesObjects(name) || IsTargetLayer(name) || name == MapItemsDefine::TimesLimit ||
           name == MapItemsDefine::TotalSteps;
}

// What the reader cannot know: the layers the game reads, once each, and objects on the board
// turned by quarter turns. Empty when the map is sound.
std::string CheckMap(const engine::TmxMap& map) {
    const std::string& file = map.SourceName;
    for (std::size_t i = 0; i < map.ObjectGroups.size(); ++i) {
        const engine::TmxObjectGroup& group = map.ObjectGroups[i];
        if (!IsKnownLayer(group.Name)) return file + ": unknown object layer '" + group.Name + "'";
        for (std::size_t j = 0; j < i; ++j) {
            // FindObjectGroup gives one group for a name, so objects of a second layer with that
            // name would be missing from the board without a word.
            if (map.ObjectGroups[j].Name == group.Name) return file + ": object layer '" + group.Name + "' appears twice";
        }
        if (!PlacesObjects(group.Name)) continue;
        // Barrier posts are exempt from the rotation rule because CreateBarrier ignores their
        // stored rotation and works out the turn from neighbouring posts.
        const bool turned = group.Name != MapItemsDefine::Fence && group.Name != MapItemsDefine::Vines;
        for (const engine::TmxObject& object : group.Objects) {
            const std::string what = "object " + std::to_string(object.Id) + " of layer '" + group.Name + "'";
            const engine::TmxBounds& b = object.Bounds;
            // Positions are counted in tiles and both borders belong to the map: on a map 6 wide,
            // x 6 passes and 6.1 does not.
            if (b.X < 0 || b.Y < 0 || b.X > static_cast<float>(map.Width) || b.Y > static_cast<float>(map.Height)) {
                return file + ": " + what + " lies outside the map";
            }
            // The remainder is tested at both ends because rounding can fall on either side:
            // 90.0001 leaves 0.0001 and 179.9999 leaves 89.9999, and both pass, while 45 is turned
            // down.
            const float quarter = std::fmod(std::abs(object.Rotation), 90.0f);
            if (turned && quarter > 1e-3f && quarter < 90.0f - 1e-3f) {
                return file + ": " + what + " has rotation " + std::to_string(object.Rotation) +
                       "; only 0, 90, 180 and 270 are allowed";
            }
        }
    }
    return {};
}

// The board lies flat, so up and down run along z and y is left for height.
glm::vec3 DirVector(Dir dir) {
    switch (dir) {
        case Dir::UP: return {0, 0, 1};
        case Dir::DOWN: return {0, 0, -1};
        case Dir::LEFT: return {-1, 0, 0};
        case Dir::RIGHT: return {1, 0, 0};
    }
    return {0, 0, 0};
}

}  // namespace

// ---- Map lists -------------------------------------------------------------------------------

bool MapLoader::LoadMapLists() {
    // Reads on after a bad list so that one call logs the problems of all of them; the result is
    // true when none had one. "allMaps" is required, the nine sets are optional.
    const std::string file = m_mapsPath + "/" + kMapListFile;
    // A map source, when set, replaces the resources entirely: if it returns nothing, the resource
    // file is not tried.
    std::optional<std::string> text = m_mapSource ? m_mapSource(m_mapsPath, kMapListFile) : engine::Resources::LoadText(file);
    if (!text) {
        engine::Log::Error(file + ": the map list cannot be read");
        return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches together with valid JSON that is not an object.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(file + ": the map list is not a JSON object");
        return false;
    }
    // A missing key empties the list, while a list of the wrong shape leaves the earlier content
    // in place. A missing optional key still counts as success.
    auto readList = [&](const char* key, std::vector<std::string>& out, bool required) {
        const auto it = json.find(key);
        if (it == json.end()) {
            if (required) engine::Log::Error(file + ": '" + key + "' is missing");
            out.clear();
            return !required;
        }
        if (!it->is_array()) {
            engine::Log::Error(file + ": '" + key + "' is not a list");
            return false;
        }
        // Collected aside first, so a bad entry halfway through cannot leave the target list half
        // replaced.
        std::vector<std::string> names;
        for (const auto& entry : *it) {
            if (!entry.is_string()) {
                engine::Log::Error(file + ": '" + key + "' holds an entry that is not text");
                return false;
            }
            names.push_back(entry.get<std::string>());
        }
        out = std::move(names);
        return true;
    };
    bool ok = readList("allMaps", m_allMaps, true);
    std::vector<std::string>* sets[] = {&m_tenMapType1, &m_tenMapType2, &m_tenMapType3, &m_tenMapType4, &m_tenMapType5,
                                        &m_tenMapType6, &m_tenMapType7, &m_tenMapType8, &m_tenMapType9};
    for (int i = 0; i < 9; ++i) {
        const std::string key = "tenMapType" + std::to_string(i + 1);
        // The call stands before && ok; the other way round, one failure would keep the remaining
        // sets from being read.
        ok = readList(key.c_str(), *sets[i], false) && ok;
    }
    return ok;
}

// Any type outside 1 to 9 gives null, which ChooseMap takes as a sign to stay with the main list.
const std::vector<std::string>* MapLoader::TenMapSet(int type) const {
    switch (type) {
        case 1: return &m_tenMapType1;
        case 2: return &m_tenMapType2;
        case 3: return &m_tenMapType3;
        case 4: return &m_tenMapType4;
        case 5: return &m_tenMapType5;
        case 6: return &m_tenMapType6;
        case 7: return &m_tenMapType7;
        case 8: return &m_tenMapType8;
        case 9: return &m_tenMapType9;
        default: return nullptr;
    }
}

// ---- Choosing and reading --------------------------------------------------------------------

std::string MapLoader::ChooseMap() {
    ProfileManager& profile = *ProfileManager::Instance();
    int index = profile.Level();
    m_isMapDino = profile.IsUseSpine2D();
    const int count = static_cast<int>(m_allMaps.size());
    // With no maps there is nothing to index; the empty name is harmless because LoadMap fails on
    // the empty list before using it.
    if (count == 0) {
        m_currentMapIndex = index;
        return {};
    }
    if (index >= count) {
        // A new map is drawn once per cleared level; replays and continues keep it.
        const int kept = profile.IndexLevelOver();
        // The kept index is also checked against the current list, since a stored one may point
        // past the end once the list is shorter. With 50 maps, level 57 draws when the flag is 0
        // and keeps its map while the flag is 1.
        if (PrefInt(KSPlayerPrefsDefine::IS_PASSED_LEVEL_OVER) == 0 || kept < 0 || kept >= count) {
            profile.SetIndexLevelOver(profile.GetNextLevelOverLimit(kFirstLevelOverIndex, count));
            SetPrefInt(KSPlayerPrefsDefine::IS_PASSED_LEVEL_OVER, 1);
        }
        // Used as an index into m_allMaps just below, so the value drawn above has to lie under
        // count.
        index = profile.IndexLevelOver();
    }
    m_currentMapIndex = index;
    std::string name = m_allMaps[index];
    // Only the name is swapped; m_currentMapIndex stays the same. Index 4 with type 3 takes the
    // fifth name of m_tenMapType3, or the main list's name when that set is shorter.
    if (index < kFirstTenMaps) {
        const int type = Remote().TenLevelFirstType;
        if (const std::vector<std::string>* set = TenMapSet(type)) {
            if (index < static_cast<int>(set->size())) {
                name = (*set)[index];
            } else {
                engine::Log::Warning("map set " + std::to_string(type) + " has no map " + std::to_string(index) +
                                     "; the main list's map is used");
            }
        }
    }
    return name;
}

void MapLoader::Fail(const std::string& error) {
    m_lastError = error.empty() ? "the map could not be loaded" : error;
    m_listBoatStayOnMap.clear();
    m_boatByOrder.clear();
    m_listProp.clear();
    m_levelBoatCount = 0;
    engine::Log::Error("the level map was not loaded: " + error);
}

void MapLoader::LoadMap(const std::vector<int>& arrayBoatRemoved) {
    if (!m_boardCenterKept) {
        // Taken on the first load and kept, so later loads measure from the same centre even if
        // the map object has been moved since.
        m_boardCenter = transform()->localPosition();
        m_boardCenterKept = true;
    }
    m_backgroundManager = m_abTestBackGround ? m_abTestBackGround->GetBGManager() : nullptr;
    m_arrayBoatRemoved = arrayBoatRemoved;
    // A list such as {3, 7} marks a continued level. An empty list is treated as a fresh start, so
    // a level continued with no boat removed gets its full time limit again.
    m_isContinueLevel = !arrayBoatRemoved.empty();
    m_lastError.clear();

    const std::string name = ChooseMap();
    m_currentMapName = name;
    // The old board goes before the new map is read, so a failed load shows no board and not the
    // previous one.
    UnloadCurrentMap();
    if (m_allMaps.empty()) return Fail(m_mapsPath + ": no maps are listed");

    const std::string path = m_mapsPath + "/" + name;
    // The name comes from the map list, so it is checked before it is used to open anything.
    if (!engine::Resources::IsSafeRelativePath(name)) return Fail(path + ": not a plain relative path");
    std::optional<std::string> text = m_mapSource ? m_mapSource(m_mapsPath, name) : engine::Resources::LoadText(path);
    if (!text) return Fail(path + ": the map file cannot be read");
    engine::TmxReadResult read = engine::TmxReader::ReadString(*text, path);
    if (!read) return Fail(read.Error());
    // Checked as a whole before placing begins, so a bad object in the last layer does not leave
    // half a board behind.
    if (std::string problem = CheckMap(read.Map()); !problem.empty()) return Fail(problem);
    OnMapLoaded(read.Map());
}

void MapLoader::UnloadCurrentMap() {
    // Numbering restarts with each board: the first boat spawned is 1.
    m_oderBoat = 0;
    m_pirateBoatCount = 0;
    engine::ObjectPool& pool = engine::Engine::Current().pool();
    // Pooled objects sit under the groups destroyed below, so they go back to the pool first;
    // otherwise they would be lost with their groups.
    pool.DespawnAll(m_categoryName);
    pool.DespawnAll(m_categoryBoatName);
    // Taken off the map object at once, so the next board is built on a clean one.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
    // Positions and the reference width are worked out at scale 1; CaculateMapScale sets the
    // board's own scale at the end.
    transform()->SetLocalScale(glm::vec3(1));
    if (m_bgMapBG) m_bgMapBG->SetLocalScale(glm::vec3(1));
}

// ---- Placing ---------------------------------------------------------------------------------

void MapLoader::OnMapLoaded(const engine::TmxMap& map) {
    // Borrowed from LoadMap's local read result for the length of this call. The placing methods
    // depend on it, and it is cleared on the last line.
    m_map = &map;
    m_widthRatio = map.Width;
    m_mapHeight = map.Height;
    const int index = m_currentMapIndex;
    RemoteConfigDataModel& remote = Remote();
    // With the remote flag on, indices 0 to 2 are tutorial maps; with it off, just index 0.
    m_isTutorial = index < kFirstTenMaps && (remote.IsUseTollgroveFolow ? index < 3 : index == 0);
    m_isBackgroundDino = m_abTestBackGround && m_abTestBackGround->IsUseDino();

    UIInGame* screen = Level().Screen.get();
    UILimitedTimeManager* limits = Level().Limits.get();
    if (screen) screen->ResetTarget();
    RegisterPools();

    m_listBoatStayOnMap.clear();
    m_boatByOrder.clear();
    m_listProp.clear();
    m_listFences.clear();
    // The order of these three calls fixes the boat numbers. Moving pirates before the boat layers
    // would make a continued level switch off different boats than the player removed.
    CreateBoatLayers();
    CreatePirates();
    CreateStepLimitBoats();
    if (const engine::TmxObjectGroup* fences = map.FindObjectGroup(MapItemsDefine::Fence)) CreateBarrier(*fences, false);
    if (const engine::TmxObjectGroup* ice = map.FindObjectGroup(MapItemsDefine::Vines)) CreateBarrier(*ice, true);
    CreateProps();

    const engine::TmxObjectGroup* times = map.FindObjectGroup(MapItemsDefine::TimesLimit);
    m_limitTime = times ? times->Properties.GetInt(MapItemsDefine::ID1) : 0;
    // A move limit wins over a time limit when a map has both. m_limitMoves comes from
    // CreateStepLimitBoats, so this line has to follow it.
    m_gamePlayType = m_limitMoves >= 1 ? GamePlayType::Step : m_limitTime > 0 ? GamePlayType::Time : GamePlayType::Normal;
    if (screen) screen->CurrentGamePlayType = m_gamePlayType;
    if (limits) {
        // On a continued level the clock is paused and not set anew, while a move limit is set
        // from the map in both cases.
        if (m_isContinueLevel) {
            if (m_limitMoves < 1) {
                limits->PauseLimitTime();
            } else {
                limits->SetLimitStep(m_limitMoves);
            }
        } else if (m_limitMoves < 1) {
            limits->SetLimitTime(static_cast<float>(m_limitTime));
        } else {
            limits->SetLimitStep(m_limitMoves);
        }
    }
    if (screen) screen->SetupTarget(false);

    // Pirates and boats switched off in NumberBoat are left out: 12 boats with 2 pirates and 3
    // other boats already removed give 7.
    m_levelBoatCount = 0;
    for (const auto& boat : m_listBoatStayOnMap) {
        if (boat && !boat->IsPirateBoat && boat->gameObject()->activeSelf()) ++m_levelBoatCount;
    }
    MainGameController* controller = Level().Controller.get();
    if (controller) controller->SetLevelBoatCount(m_levelBoatCount);

    SetPrefInt(KSPlayerPrefsDefine::IS_REPLAY_LEVEL, 0);
    // Must run before CaculateMapScale, which divides by the m_referenceHalfWidth measured here.
    // InitLevel follows both, when the board has its final size.
    GeneratePotoonRope();
    CaculateMapScale();
    if (controller) controller->InitLevel();

    if (m_isTutorial) {
        PostEvent(this, EventInGameConfig::SetDelayLoadTutorial, std::any(2.0f));
    } else if (index >= remote.MinLevelToShowTutorial && index + 1 != remote.LevelShowTutWay) {
        PostEvent(this, EventInGameConfig::OnDisableTutorial);
    } else {
        PostEvent(this, EventInGameConfig::SetDelayLoadTutorial, std::any(5.0f));
    }
    m_map = nullptr;
}

glm::vec3 MapLoader::PlacePosition(const engine::TmxObject& object) const {
    // Map y runs downwards and z upwards, with the board's middle at the origin. Taking m_unitSize
    // as 2 on a 6 by 8 map, the point (1, 2) lands at x = 1 * 2 - 6 * 1 = -4 and z = 8 * 1 - 2 * 2
    // = 4.
    const float half = m_unitSize / 2;
    return {object.Bounds.X * m_unitSize - static_cast<float>(m_widthRatio) * half, 0,
            static_cast<float>(m_mapHeight) * half - object.Bounds.Y * m_unitSize};
}

engine::Transform* MapLoader::MakeGroup(const std::string& name) {
    // Made as a child of the map object, so it takes the board's scale and is removed by
    // UnloadCurrentMap.
    return engine::GameObject::Create(name, transform())->transform();
}

BoatController* MapLoader::SpawnBoat(const std::string& templateName, engine::Transform* group,
                                     const engine::TmxObject& object) {
    // Raised before spawning, so a boat that cannot be made still uses up its number and the boats
    // after it keep theirs.
    ++m_oderBoat;
    engine::GameObject* go = engine::Engine::Current().pool().Spawn(templateName, m_categoryBoatName, group);
    BoatController* boat = go ? go->GetComponent<BoatController>() : nullptr;
    if (!boat) {
        engine::Log::Error("map loader: template '" + templateName + "' gives no boat; boat " +
                           std::to_string(m_oderBoat) + " is left out");
        if (go) engine::Engine::Current().pool().Despawn(go);
        // Adds an empty slot for the number, which keeps slot n - 1 matched to boat n;
        // IsPirateBoat reads such a slot as false.
        m_boatByOrder.resize(static_cast<std::size_t>(m_oderBoat));
        return nullptr;
    }
    // The context is handed over before Init, so that Init can already rely on it. The caller
    // still has to run Setup and NumberBoat.
    LevelPart::HandContext(*go, Context());
    boat->Init();
    go->transform()->SetLocalPosition(PlacePosition(object));
    return boat;
}

// Expects SpawnBoat to have just raised m_oderBoat. A removed boat is switched off but stays in
// both lists, which is why the queries test for active boats; with {2} as the removed list, the
// second boat is hidden and the third is still number 3.
void MapLoader::NumberBoat(BoatController* boat) {
    m_listBoatStayOnMap.emplace_back(boat);
    m_boatByOrder.resize(static_cast<std::size_t>(m_oderBoat));
    m_boatByOrder.back() = boat;
    if (Contains(m_arrayBoatRemoved, m_oderBoat)) {
        boat->gameObject()->SetActive(false);
    } else {
        boat->BoatOder = m_oderBoat;
    }
}

void MapLoader::CreateBoatLayers() {
    const engine::TmxMap& map = *m_map;
    const float ratio = static_cast<float>(map.Height) / static_cast<float>(map.Width);
    const float offset = m_backgroundManager ? m_backgroundManager->OffsetPosOutMap : 0.0f;
    // Layers are taken in this fixed order and not in the file's, so reordering layers in a map
    // file does not change the boat numbers.
    for (const BoatLayer& layer : BoatLayersInOrder()) {
        const engine::TmxObjectGroup* objects = map.FindObjectGroup(layer.Name);
        if (!objects) continue;
        const BoatPrefabs& family = m_arayShips[layer.SecondFamily ? 1 : 0];
        // Any size other than Small and Medium takes the big template.
        const std::string& templateName = layer.Size == BoatType::Small    ? family.BoatSmallPrefabs
                                          : layer.Size == BoatType::Medium ? family.BoatMediumPrefabs
                                                                           : family.BoatBigPrefabs;
        engine::Transform* group = MakeGroup(std::string(layer.Name));
        for (const engine::TmxObject& object : objects->Objects) {
            BoatController* boat = SpawnBoat(templateName, group, object);
            if (!boat) continue;
            boat->Setup(layer.ColorIndex, NormalizeRotation(object.Rotation), ratio, offset, m_isBackgroundDino);
            NumberBoat(boat);
        }
    }
    // Only ordinary boats are in the list at this point; pirates and step-limit boats are added
    // afterwards. m_boatByOrder is not sorted, so lookups by number still hold.
    if (!m_isMapDino) return;
    // Flat figures overlap: the ones further right and lower on the board are drawn first.
    std::stable_sort(m_listBoatStayOnMap.begin(), m_listBoatStayOnMap.end(), [](const auto& a, const auto& b) {
        const glm::vec3 pa = a->transform()->localPosition();
        const glm::vec3 pb = b->transform()->localPosition();
        if (pa.x != pb.x) return pa.x > pb.x;
        return pa.z < pb.z;
    });
    for (std::size_t i = 0; i < m_listBoatStayOnMap.size(); ++i) {
        engine::Transform* t = m_listBoatStayOnMap[i]->transform();
        // Each boat lies 0.01 lower than the one before it, so the boat at index 25 ends up 0.25
        // down and no two share a height through this step.
        t->SetLocalPosition(t->localPosition() - glm::vec3(0, 0.01f * static_cast<float>(i), 0));
    }
}

void MapLoader::CreatePirates() {
    const engine::TmxMap& map = *m_map;
    const engine::TmxObjectGroup* objects = map.FindObjectGroup(MapItemsDefine::StaticPirateShip);
    if (!objects) return;
    // The stored flag makes this announcement a one-time matter: later pirate maps skip both
    // events.
    if (PrefInt(KSPlayerPrefsDefine::IS_SHOW_PITATE_BOAT_TIME) == 0) {
        SetPrefInt(KSPlayerPrefsDefine::IS_SHOW_PITATE_BOAT_TIME, 1);
        PostEvent(this, EventInGameConfig::ChangeTutorialPos);
        PostEvent(this, EventInGameConfig::ChangeContentTutorial,
                  std::string(m_isMapDino ? OstrivoConfig::TextJeepCarAppear : OstrivoConfig::TextPirateBoatAppear));
    }
    const float ratio = static_cast<float>(map.Height) / static_cast<float>(map.Width);
    const float offset = m_backgroundManager ? m_backgroundManager->OffsetPosOutMap : 0.0f;
    const std::string& templateName = m_isMapDino ? m_JeepCarPrefabs : m_pirateShipPrefabs;
    engine::Transform* group = MakeGroup(MapItemsDefine::StaticPirateShip);
    for (const engine::TmxObject& object : objects->Objects) {
        BoatController* boat = SpawnBoat(templateName, group, object);
        if (!boat) continue;
        // Pirates always wear the boat look; Setup turns them to -rotation from the template's heading.
        boat->Setup(0, NormalizeRotation(object.Rotation), ratio, offset, false);
        NumberBoat(boat);
        // Counts pirates switched off on a continued level too, since NumberBoat does not drop
        // them.
        ++m_pirateBoatCount;
    }
    ProfileManager& profile = *ProfileManager::Instance();
    // PirateFound keeps the index of the last map logged, so replaying that map or playing one
    // with a lower index does not log the achievement again.
    if (!objects->Objects.empty() && profile.PirateFound() < m_currentMapIndex) {
        profile.SetPirateFound(m_currentMapIndex);
        Services().LogAchievement(kAchievementPiratesFound, 1, true);
    }
}

void MapLoader::CreateStepLimitBoats() {
    const engine::TmxMap& map = *m_map;
    const engine::TmxObjectGroup* objects = map.FindObjectGroup(MapItemsDefine::StepLimit);
    // Cleared before the early return, so a map without this layer does not inherit the previous
    // map's move limit.
    m_limitMoves = 0;
    if (!objects) return;
    const float ratio = static_cast<float>(map.Height) / static_cast<float>(map.Width);
    const float offset = m_backgroundManager ? m_backgroundManager->OffsetPosOutMap : 0.0f;
    engine::Transform* group = MakeGroup(MapItemsDefine::StepLimit);
    for (const engine::TmxObject& object : objects->Objects) {
        BoatController* boat = SpawnBoat(m_boomShipPrefabs, group, object);
        if (!boat) continue;
        boat->Setup(0, NormalizeRotation(object.Rotation), ratio, offset, m_isBackgroundDino);
        NumberBoat(boat);
    }
    // The limit belongs to the layer and not to its boats, so it holds even when a boat could not
    // be spawned.
    m_limitMoves = objects->Properties.GetInt(MapItemsDefine::ID1);
}

// Builds chains of posts with link pieces between them. Each object is a post; neighbours in the
// list with the same ID1 are joined, and a change of ID1 starts a new chain. The order of objects
// in the layer is thus the order along the chain, and one id split up by another gives two
// separate chains.
void MapLoader::CreateBarrier(const engine::TmxObjectGroup& layer, bool isIce) {
    engine::ObjectPool& pool = engine::Engine::Current().pool();
    engine::Transform* group = MakeGroup(layer.Name);
    auto place = [&](const std::string& templateName, const glm::vec3& position, float turn) -> engine::GameObject* {
        engine::GameObject* go = pool.Spawn(templateName, m_categoryName, group);
        if (!go) return nullptr;
        go->transform()->SetLocalPosition(position);
        // A pooled piece may still have the scale and turn of its last use, so both are set again.
        go->transform()->SetLocalScale(glm::vec3(1));
        go->transform()->SetLocalEulerAngles({0, turn, 0});
        // Ice pieces are left out of the list, so DisableFences does not touch them.
        if (!isIce) m_listFences.emplace_back(go);
        return go;
    };
    const std::string pieceTemplateIce = m_ropeVinesPrefabs;

    // previousId starts at 0, which a real id may equal; this flag keeps the first post from being
    // linked to the origin.
    bool first = true;
    int previousId = 0;
    glm::vec3 a{0};
    Dir dir = Dir::UP;
    for (const engine::TmxObject& object : layer.Objects) {
        const int id = object.Properties.GetInt(MapItemsDefine::ID1);
        const glm::vec3 b = PlacePosition(object);
        place(isIce ? m_vinesPrefabs : GetPrefabsFence(true), b, 0);
        if (!first && id == previousId) {
            const float dx = std::abs(b.x - a.x);
            const float dz = std::abs(b.z - a.z);
            float d = 0;
            float turn = 0;
            // The longer side decides the direction, and vertical links are turned by 90. When
            // both sides are equal, d stays 0 and no link is placed.
            if (dx < dz) {
                d = dz;
                dir = b.z > a.z ? Dir::UP : Dir::DOWN;
                turn = 90;
            } else if (dx > dz) {
                d = dx;
                dir = b.x > a.x ? Dir::RIGHT : Dir::LEFT;
            }
            const glm::vec3 along = DirVector(dir);
            // Asked anew for each piece, because GetPrefabsFence draws a random horn per call in
            // the dinosaur theme.
            auto piece = [&]() { return isIce ? pieceTemplateIce : GetPrefabsFence(false); };
            // Posts sit on the tile lattice, so the quotients are whole up to rounding.
            constexpr float kEpsilon = 1e-4f;
            if (d > m_minSize) {
                // Taking m_minSize as 2, a gap of 6 gives q = 3, so 3 pieces at 2, 4 and 6 from
                // post a. A gap of 5 gives q = 2.5, so 2 pieces with a step of 5 / 3, at about
                // 1.67 and 3.33. The epsilon lets 2.99999 still count as 3 in floor and 3.00001 as
                // 3 in ceil.
                const float q = d / m_minSize;
                const int n = static_cast<int>(std::floor(q + kEpsilon));
                const float step = d / std::ceil(q - kEpsilon);
                for (int k = 1; k <= n; ++k) {
                    if (engine::GameObject* go = place(piece(), a, turn)) {
                        go->transform()->SetLocalPosition(a + along * (step * static_cast<float>(k)));
                    }
                }
            } else if (d > m_minDistacenBetweenBuoy && d < m_minSize) {
                // A shorter gap gets a single piece at its middle; gaps up to
                // m_minDistacenBetweenBuoy stay open.
                if (engine::GameObject* go = place(piece(), a, turn)) go->transform()->SetLocalPosition((a + b) * 0.5f);
            }
        }
        // Moves on even when the id changed, so the new chain measures from its own first post.
        a = b;
        previousId = id;
        first = false;
    }
}

// Walks the prop list and not the map's layers, so a prop layer whose type has no entry there
// places nothing.
void MapLoader::CreateProps() {
    const engine::TmxMap& map = *m_map;
    engine::ObjectPool& pool = engine::Engine::Current().pool();
    for (const DataPrefabsProp& entry : m_dataPrefabsProps) {
        if (!entry.IsProp) continue;
        const std::string layerName(ObjectTypeName(entry.ObjectType));
        const engine::TmxObjectGroup* objects = map.FindObjectGroup(layerName);
        if (!objects) continue;
        engine::Transform* group = MakeGroup(layerName);
        const std::string templateName = GetObjectPrefabs(entry.ObjectType);
        // An empty name means the current theme has no such prop; its objects are passed over.
        if (templateName.empty()) continue;
        for (const engine::TmxObject& object : objects->Objects) {
            engine::GameObject* go = pool.Spawn(templateName, m_categoryName, group);
            if (!go) continue;
            go->transform()->SetLocalPosition(PlacePosition(object));
            go->transform()->SetLocalScale(glm::vec3(1));
            // The map's rotation runs against the turn about y, so a stored 90 is set as -90.
            go->transform()->SetLocalEulerAngles({0, -NormalizeRotation(object.Rotation), 0});
            m_listProp.emplace_back(go);
        }
    }
}

// Prepares each template's pool once in the loader's life. A template that is not registered yet
// is not noted down, so the next load tries it again.
void MapLoader::RegisterPool(const std::string& templateName) {
    if (templateName.empty()) return;
    if (std::find(m_arrayItemPoolCreated.begin(), m_arrayItemPoolCreated.end(), templateName) != m_arrayItemPoolCreated.end()) {
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.templates().Has(templateName)) return;
    engine.pool().Preload(templateName, m_categoryName, kPoolPreload);
    engine.pool().SetMaxIdle(templateName, kPoolMaxIdle);
    m_arrayItemPoolCreated.push_back(templateName);
}

void MapLoader::RegisterPools() {
    const engine::TmxMap& map = *m_map;
    for (const DataPrefabsProp& entry : m_dataPrefabsProps) {
        const std::string& templateName = m_isMapDino ? entry.DinoPrefabs : entry.BoatPrefabs;
        if (!templateName.empty() && map.FindObjectGroup(templateName)) RegisterPool(templateName);
    }
    // The pieces of both themes are prepared together, whichever theme the map uses.
    if (map.FindObjectGroup(MapItemsDefine::Fence)) {
        for (const std::string& horn : m_prefabsHornFences) RegisterPool(horn);
        RegisterPool(m_fencePrefabs);
        RegisterPool(m_buoyPrefabs);
    }
    if (map.FindObjectGroup(MapItemsDefine::Vines)) {
        RegisterPool(m_vinesPrefabs);
        RegisterPool(m_ropeVinesPrefabs);
    }
}

// ---- Frame and scale -------------------------------------------------------------------------

void MapLoader::GeneratePotoonRope() {
    // Works at scale 1: sizes the water, places the edges and corners around it and measures the
    // reference width. With 10 tiles and a unit of 2, w is 20 and the side edges sit at -11 and
    // 11, half a tile outside the board.
    const float w = m_unitSize * static_cast<float>(m_widthRatio);
    const float h = m_unitSize * static_cast<float>(m_mapHeight);
    const float half = m_unitSize / 2;
    const glm::vec3 c = m_boardCenter;
    if (engine::ShapeRenderer* water = m_bgMapBoatStaying.get()) {
        // The water sprite is drawn at twice its size, so half the board's size covers it.
        water->shape().size = {w / 2, h / 2};
        water->transform()->SetLocalPosition({0, 0.61f, 0});
    }
    if (m_leftMapLimit) m_leftMapLimit->SetLocalPosition({-w / 2 - half, 1, c.z});
    if (m_rightMapLimit) m_rightMapLimit->SetLocalPosition({w / 2 + half, 1, c.z});
    if (m_topMapLimit) m_topMapLimit->SetLocalPosition({c.x, 1, h / 2 + half});
    if (m_botMapLimit) m_botMapLimit->SetLocalPosition({c.x, 1, -h / 2 - half});
    if (m_limitLeftTopPos) m_limitLeftTopPos->SetLocalPosition({w / 2, 1, h / 2});
    const float frameTop = h / 2 + 1.3f * m_unitSize;
    // The returned x is in anchor units. In LevelBoard's layout 15 world units are 15 / 0.045 =
    // 333.3 of them. Without a backdrop it is 0, which CaculateMapScale reads as no reference
    // width.
    m_referenceHalfWidth = m_backgroundManager ? m_backgroundManager->SetPositiopnBackground({w / 2 + m_unitSize, 1, frameTop}) : 0;
    if (m_limitLeftBotPos) m_limitLeftBotPos->SetLocalPosition({w / 2 + m_unitSize, 1, -frameTop});
}

void MapLoader::CaculateMapScale() {
    const float W = static_cast<float>(m_widthRatio);
    const float H = static_cast<float>(m_mapHeight);
    BackgroundManager* backdrop = m_backgroundManager.get();
    if (backdrop) {
        // The two cases exclude each other. A 10 by 20 map has H / W = 2, so 0.3 is passed on.
        // This has to come before the fitting below, which locks the scale.
        if (H / W > 1.7f) backdrop->MinusBgSize(H / W - 1.7f);
        if (W / H > 1.6f) backdrop->AddBGSize(W / H - 1.6f);
    }
    // Without a backdrop there is no reference width: the board keeps its own size.
    const float s = m_referenceHalfWidth > 0 ? 1000.0f / (2 * m_referenceHalfWidth) : 1.0f;
    m_mapRatioScale = s;
    transform()->SetLocalScale(glm::vec3(s));
    if (m_bgMapBG) m_bgMapBG->SetLocalScale(glm::vec3(s));
    if (m_parentTriggerLimit) m_parentTriggerLimit->SetLocalScale(glm::vec3(s));
    // BoardCamera::Frame reads this value, so it has to be set before the call at the end.
    OstrivoConfig::MapScaleValue = s;

    // Adds the tile of margin that the bottom corner already has. It does not pile up over loads
    // because GeneratePotoonRope sets the corner afresh each time.
    if (m_limitLeftTopPos) m_limitLeftTopPos->SetLocalPosition(m_limitLeftTopPos->localPosition() + glm::vec3(m_unitSize, 0, m_unitSize));
    // Done again now that the corners have their scaled world positions. The island call comes
    // second because it runs the fitting, which needs the top anchors in place.
    if (backdrop && m_limitLeftTopPos) backdrop->SetPositiopnBackground(m_limitLeftTopPos->position());
    if (backdrop && m_limitLeftBotPos) backdrop->SetPositiopnIsland(m_limitLeftBotPos->position());

    if (engine::Camera* camera = m_camera.get()) {
        // Without corner objects the scaled board edge stands in for the top, and the bottom
        // mirrors it.
        const float top = m_limitLeftTopPos ? m_limitLeftTopPos->position().z : s * (H * m_unitSize / 2);
        const float bottom = m_limitLeftBotPos ? m_limitLeftBotPos->position().z : -top;
        BoardCamera::Frame(*camera, m_widthRatio, top, bottom);
    }
}

// ---- Queries ---------------------------------------------------------------------------------

BackgroundManager* MapLoader::Backdrop() const { return m_backgroundManager.get(); }

// Inactive boats do not count and pirates do. An empty list gives true, which is also the answer
// after a failed load.
bool MapLoader::IsAllBoatOutParking() const {
    for (const auto& boat : m_listBoatStayOnMap) {
        if (boat && boat->gameObject()->activeInHierarchy() && !boat->IsOutOfPacking) return false;
    }
    return true;
}

// Looks at the step-limit boats alone, so a map without them gives true.
bool MapLoader::IsFinishLevelLimitStep() const {
    for (const auto& boat : m_listBoatStayOnMap) {
        if (boat && boat->BoatType == BoatType::BoomBoat && boat->gameObject()->activeInHierarchy() &&
            !boat->IsOutOfPacking) {
            return false;
        }
    }
    return true;
}

bool MapLoader::IsAnyBoatMovingOnBoard() const {
    for (const auto& boat : m_listBoatStayOnMap) {
        // CantControll is read as being on the move, for boats that have not left yet.
        if (boat && boat->gameObject()->activeInHierarchy() && !boat->IsOutOfPacking && boat->CantControll) return true;
    }
    return false;
}

bool MapLoader::IsPirateBoat(int boatOder) const {
    // Numbers start at 1, so 0 and anything past the last boat give false.
    if (boatOder < 1 || boatOder > static_cast<int>(m_boatByOrder.size())) return false;
    const BoatController* boat = m_boatByOrder[static_cast<std::size_t>(boatOder - 1)].get();
    return boat && boat->IsPirateBoat;
}

void MapLoader::DisableProp() {
    for (const auto& prop : m_listProp) {
        // Props are switched off, not returned to the pool; that happens in the next
        // UnloadCurrentMap.
        if (prop) prop->SetActive(false);
    }
}

void MapLoader::DisableFences() {
    for (const auto& fence : m_listFences) {
        if (fence) fence->SetActive(false);
    }
}

std::string MapLoader::GetObjectPrefabs(ObjectType type) const {
    for (const DataPrefabsProp& entry : m_dataPrefabsProps) {
        // The first entry of a type wins, whether or not it is marked IsProp.
        if (entry.ObjectType == type) return m_isMapDino ? entry.DinoPrefabs : entry.BoatPrefabs;
    }
    return {};
}

std::string MapLoader::GetPrefabsFence(bool isPoint) const {
    if (!m_isMapDino) return isPoint ? m_fencePrefabs : m_buoyPrefabs;
    // Horn 0 serves as the post. Range leaves out its upper end, as the pick in Update needs too,
    // so links use horns 1 to 3.
    return isPoint ? m_prefabsHornFences[0] : m_prefabsHornFences[engine::Random::Range(1, 4)];
}

// ---- Idle animation --------------------------------------------------------------------------

void MapLoader::Update() {
    m_timeIdle += engine::Time::deltaTime();
    if (m_timeIdle < m_selectionInterval) return;
    // Restarts from zero and drops any time past the interval, so a long frame triggers one pick
    // and not several.
    m_timeIdle = 0;
    if (m_listBoatStayOnMap.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(m_listBoatStayOnMap.size()));
    BoatController* boat = m_listBoatStayOnMap[pick].get();
    // The pick may fall on a boat that is gone or switched off; then nothing plays until the next
    // interval.
    if (m_isMapDino && boat && boat->gameObject()->activeInHierarchy()) boat->AddDinoIdle();
}

}  // namespace ostrivo
