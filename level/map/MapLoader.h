#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/map/BoatPrefabs.h"
#include "level/map/DataPrefabsProp.h"
#include "level/LevelContext.h"
#include "level/LevelMapLoader.h"
#include "core/config/GamePlayType.h"

namespace engine {
class Camera;
class GameObject;
class ShapeRenderer;
class Transform;
struct TmxMap;
struct TmxObject;
struct TmxObjectGroup;
}  // namespace engine

namespace ostrivo {

class ABTestBackGround;
class BackgroundManager;
class BoatController;

// Turns a level's map into the board: picks the map for the player's level, reads it, and places
// the boats, pirates, bomb boats, fence and ice chains and props under its own object (the map
// object, unrotated at the world origin; board-local coordinates, x right, z up, exit below). It
// hands the level's limit to the limits and the boat count to the controller, frames and scales the board, and keeps
// the list of every boat it placed.
class MapLoader : public engine::Component, public LevelMapLoader, public LevelPart {
public:
    // The maps: names relative to `m_mapsPath`, indexed by level index.
    std::vector<std::string> m_allMaps;
    // The nine alternative first ten maps, chosen by the remote `TenLevelFirstType` 1 to 9.
    std::vector<std::string> m_tenMapType1, m_tenMapType2, m_tenMapType3, m_tenMapType4, m_tenMapType5,
        m_tenMapType6, m_tenMapType7, m_tenMapType8, m_tenMapType9;
    std::string m_mapsPath = "BoatMaps";
    float m_unitSize = 2.4f;
    float m_minSize = 1.0f;  // largest gap between two chain pieces
    float m_minDistacenBetweenBuoy = 1.0f;
    float m_selectionInterval = 5.0f;
    std::string m_categoryName = "PrefabsProp";
    std::string m_categoryBoatName = "PrefabsBoat";

    // Templates, by name.
    std::array<BoatPrefabs, 2> m_arayShips;  // [0] first colour family, [1] second
    std::string m_pirateShipPrefabs;
    std::string m_JeepCarPrefabs;
    std::string m_boomShipPrefabs;
    std::string m_fencePrefabs;
    std::string m_buoyPrefabs;
    std::array<std::string, 4> m_prefabsHornFences;  // [0] the post, [1..3] pieces
    std::string m_vinesPrefabs;
    std::string m_ropeVinesPrefabs;
    std::vector<DataPrefabsProp> m_dataPrefabsProps;

    // Scene objects (siblings of the map object, so unloading keeps them).
    engine::Ref<engine::Transform> m_bgMapBG;  // the board's frame, scaled with the board
    engine::Ref<engine::ShapeRenderer> m_bgMapBoatStaying;  // the board's water
    engine::Ref<engine::Transform> m_leftMapLimit, m_rightMapLimit, m_topMapLimit, m_botMapLimit;
    engine::Ref<engine::Transform> m_limitLeftTopPos, m_limitLeftBotPos;
    engine::Ref<engine::Transform> m_parentTriggerLimit;  // holds the leave-board trigger
    engine::Ref<ABTestBackGround> m_abTestBackGround;
    engine::Ref<engine::Camera> m_camera;  // framed on the board when set

    // Where a map's text comes from; by default the resource "<m_mapsPath>/<name>".
    using MapSource = std::function<std::optional<std::string>(const std::string& mapsPath, const std::string& name)>;
    void SetMapSource(MapSource source) { m_mapSource = std::move(source); }
    // Fills the map lists from "<m_mapsPath>/maps.json"; false (logged) when it is missing or bad.
    bool LoadMapLists();

    void Update() override;

    // Chooses, unloads and reads the map of the player's level, then places it. When the map cannot
    // be read nothing is placed: the error (naming the file) is logged, kept in LastError() and
    // handed to the level controller's MapLoadFailed hook.
    void LoadMap(const std::vector<int>& arrayBoatRemoved) override;
    void UnloadCurrentMap() override;

    bool IsAllBoatOutParking() const override;
    bool IsFinishLevelLimitStep() const override;
    bool IsAnyBoatMovingOnBoard() const override;
    // The boat placed with this order number by the current load is a pirate.
    bool IsPirateBoat(int boatOder) const override;
    int TileMapWidth() const { return m_widthRatio; }
    int TileMapHeight() const { return m_mapHeight; }
    float MapRatioScale() const { return m_mapRatioScale; }
    void DisableProp();
    void DisableFences();
    // The template of a prop type in the current theme; empty when none.
    std::string GetObjectPrefabs(ObjectType type) const;
    std::string GetPrefabsFence(bool isPoint) const;

    // What the last load did; the error is empty when the board was placed.
    bool LoadSucceeded() const { return m_lastError.empty(); }
    const std::string& LastError() const { return m_lastError; }
    int CurrentMapIndex() const { return m_currentMapIndex; }
    const std::string& CurrentMapName() const { return m_currentMapName; }
    bool IsTutorialMap() const { return m_isTutorial; }
    bool IsContinueLevel() const { return m_isContinueLevel; }
    bool IsMapDino() const { return m_isMapDino; }
    int PirateBoatCount() const { return m_pirateBoatCount; }
    int LastOrderNumber() const { return m_oderBoat; }
    int LimitMoves() const { return m_limitMoves; }
    int LimitTime() const { return m_limitTime; }
    GamePlayType CurrentGamePlayType() const { return m_gamePlayType; }
    int LevelBoatCount() const { return m_levelBoatCount; }
    const std::vector<engine::Ref<BoatController>>& ListBoatStayOnMap() const { return m_listBoatStayOnMap; }
    const std::vector<engine::Ref<engine::GameObject>>& ListProp() const { return m_listProp; }
    std::vector<engine::Ref<engine::GameObject>>& ListFences() { return m_listFences; }
    const std::vector<std::string>& ArrayItemPoolCreated() const { return m_arrayItemPoolCreated; }
    BackgroundManager* Backdrop() const;
    // Half the board's reference width, from the backdrop (the scale is 1000 / twice this).
    float ReferenceHalfWidth() const { return m_referenceHalfWidth; }
    const glm::vec3& BoardCenter() const { return m_boardCenter; }

private:
    // Map choice and reading.
    const std::vector<std::string>* TenMapSet(int type) const;
    std::string ChooseMap();
    void OnMapLoaded(const engine::TmxMap& map);
    void Fail(const std::string& error);

    // Placing.
    glm::vec3 PlacePosition(const engine::TmxObject& object) const;
    engine::Transform* MakeGroup(const std::string& name);
    BoatController* SpawnBoat(const std::string& templateName, engine::Transform* group, const engine::TmxObject& object);
    void NumberBoat(BoatController* boat);
    void CreateBoatLayers();
    void CreatePirates();
    void CreateStepLimitBoats();
    void CreateBarrier(const engine::TmxObjectGroup& layer, bool isIce);
    void CreateProps();
    void RegisterPools();
    void RegisterPool(const std::string& templateName);
    void GeneratePotoonRope();
    void CaculateMapScale();

    MapSource m_mapSource;
    const engine::TmxMap* m_map = nullptr;  // only while OnMapLoaded runs

    int m_currentMapIndex = 0;
    std::string m_currentMapName;
    int m_oderBoat = 0;
    int m_pirateBoatCount = 0;
    std::vector<int> m_arrayBoatRemoved;
    bool m_isContinueLevel = false;
    std::vector<engine::Ref<BoatController>> m_listBoatStayOnMap;
    std::vector<engine::Ref<BoatController>> m_boatByOrder;  // [order number - 1], kept when the list is re-sorted
    std::vector<engine::Ref<engine::GameObject>> m_listProp;
    std::vector<engine::Ref<engine::GameObject>> m_listFences;
    bool m_isMapDino = false;
    bool m_isBackgroundDino = false;
    bool m_isTutorial = false;
    float m_mapRatioScale = 1.0f;
    int m_widthRatio = 0;
    int m_mapHeight = 0;
    std::vector<std::string> m_arrayItemPoolCreated;
    int m_limitMoves = 0;
    int m_limitTime = 0;
    GamePlayType m_gamePlayType = GamePlayType::Normal;
    int m_levelBoatCount = 0;
    std::string m_lastError;

    bool m_boardCenterKept = false;
    glm::vec3 m_boardCenter{0};
    engine::Ref<BackgroundManager> m_backgroundManager;
    float m_referenceHalfWidth = 0;
    float m_timeIdle = 0;
};

}  // namespace ostrivo
