#pragma once
#include <any>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/GameState.h"
#include "level/matchbar/BoatFlyToTarget.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

class LevelMapLoader;
class UISlotManager;
class UILimitedTimeManager;

// The level scene's controller: starts a level and restarts it after a continue, counts the boats
// still to be freed, decides that a level is won, and turns a full bar, out of moves or out of
// time into the continue or replay offer of the end-of-level dialog. It keeps the boats that are
// no longer on the board, so that a continued attempt rebuilds the board without them.
//
// The scene sets the references while the object is still inactive: the first level loads at
// creation.
class MainGameController : public engine::Component {
public:
    static constexpr float UnitSize = 1.2f;  // half a map tile
    static constexpr float DefaultWinDelay = 1.0f;
    static constexpr int RemoveBoosterWinDelay = 4;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The process-wide level state (see LevelGameState).
    static GameState MainGameState() { return LevelGameState::Get(); }
    // Ignored once the level is Ended.
    static bool SetMainGameState(GameState state) { return LevelGameState::Set(state); }
    // A continue of the end-of-level dialog: Playing, also from Ended.
    static void ContinueMainGameState() { LevelGameState::StartAttempt(); }

    // Scene references.
    void SetMapLoader(LevelMapLoader* mapLoader) { m_mapLoader = mapLoader; }
    void SetSlotManager(UISlotManager* slotManager);
    void SetLimitManager(UILimitedTimeManager* limitManager);
    void SetObjectSlot(engine::GameObject* objectSlot);
    void SetCameraSetups(std::vector<engine::GameObject*> origin, std::vector<engine::GameObject*> newSetup);

    // "onloadcurrentlevel": empty or 0 = a fresh start; n > 0 = a continue that puts the boats of
    // the last n bar icons back; n < 0 = a continue that puts none back.
    void LoadCurrentLevel(const std::any& sender);
    void RefreshLevel(int contUndo);
    // Called by the map loader once it placed everything.
    void InitLevel();
    static glm::vec3 GetCornerMapPos(glm::vec2 TileSize);

    // The map loader sets the count of non-pirate boats it placed.
    int LevelBoatCount() const { return m_levelBoatCount; }
    void SetLevelBoatCount(int count) { m_levelBoatCount = count; }

    // A boat reached the exit (the leave-board trigger) or was sent to the bar by the remove
    // booster; `boatID` is its colour, -1 for a pirate.
    void OnBoatOutParking(BoatType boatType, int boatID, glm::vec3 position, int boatOder);
    // The remove booster took this boat off the board.
    void AddRemoveBoat(int boatOder);
    // A boat sunk on the board by anything but the remove booster: settled once.
    void OnBoatSunk(int boatOder, bool isPirate);
    int CheckBoatIstartGetBoat(BoatType boatType, int boatID);

    // "checkendgame": the win test; a boxed int of seconds to wait, else 1 s.
    void CheckMatch3Complete(const std::any& sender);
    // "findandremovecoupleboat": boats the remove booster took straight off the board (0 or 2).
    void RemoveRandomCoupleBoat(const std::any& sender);
    // "onboatleavemap": a BoatLeaveMapData (or a boxed order number).
    void CheckCompleteAllBoatInMap(const std::any& sender);
    // "onpopupendgameopen": 0 bar full, 1 out of moves, -1 out of time.
    void OnCretePopupLose(const std::any& sender);
    void SetStateContinue(int typeContinue);
    void OnCreatePopupTimeUp();
    void SaveDataFreeBoat();
    // "onboatmove": the start sound.
    void SetBoatMoving(const std::any& sender);

    // What the level holds.
    const std::vector<int>& RemovedBoats() const { return m_arrayRemovedBoat; }
    int TotalBoatInMap() const { return m_totalBoatInMap; }
    int CountPirateBoat() const { return m_countPirateBoat; }
    StateContinue ContinueState() const { return m_continueState; }
    int CurrentPlayCount() const { return m_currentPlayCount; }
    const std::string& LevelPlayType() const { return m_levelPlayType; }

private:
    engine::Coroutine WinRoutine(float delay, int load);
    // Counts a boat leaving the board once; pirates never count.
    void CountBoatOffBoard(int boatOder, bool isPirate);
    void AddRemovedOnce(int boatOder);
    bool IsPirate(int boatOder) const;

    int m_levelBoatCount = 0;
    std::vector<int> m_arrayRemovedBoat;
    int m_totalBoatInMap = 0;
    int m_countPirateBoat = 0;
    std::string m_levelPlayType = "home";
    StateContinue m_continueState = StateContinue::ContinueRevival;
    int m_currentPlayCount = 0;
    bool m_isFirstTimePlay = false;
    std::vector<BoatTargetDataModel> m_arayTargetColor;

    std::vector<int> m_boatsCountedOffBoard;  // by the countdown, since the last load
    std::vector<int> m_boatsSentToBar;        // handed to the bar, since the last load
    std::vector<int> m_boosterTaken;          // named by the remove booster, not yet reported
    int m_loadCount = 0;                      // a win routine of an earlier load gives up

    LevelMapLoader* m_mapLoader = nullptr;
    engine::Ref<UISlotManager> m_uiSlotManager;
    engine::Ref<UILimitedTimeManager> m_uiLimitManager;
    engine::Ref<engine::GameObject> m_objectSlot;
    std::vector<engine::Ref<engine::GameObject>> m_cameraOriginSetup;
    std::vector<engine::Ref<engine::GameObject>> m_cameraNewSetup;
};

}  // namespace ostrivo
