/*
 * Runs a level from loading to its end: it has the map loader place the board, tracks which boats
 * are gone, and opens the win, loss or time-up dialog. Board, bar and booster code reach it
 * through direct calls and through the events registered in OnEnable. Two tallies fall separately:
 * m_levelBoatCount decides the win, while m_totalBoatInMap follows the boats still on the board.
 * Lists of boat orders keep a boat from being counted twice, and m_arrayRemovedBoat outlives a
 * continue so that the reloaded map leaves out the boats already gone.
 */
#include "level/MainGameController.h"

#include <algorithm>
#include <string>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "level/MainGameControllerSeams.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/matchbar/UISlotManager.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

using Config = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

constexpr const char* kSoundIconBoatAppear = "event:/SFXs/IconBoatAppear";
constexpr const char* kSoundGameWin = "event:/SFXs/SoundGameWin";
constexpr const char* kSoundMoveDino = "event:/SFXs/FXDino/sound_MoveDino";
constexpr const char* kSoundBoatStartUp = "event:/SFXs/BoatStartUp";
constexpr int kUseBoosterFromLevel = 23;

// Without a preferences store the key's own absent value is the answer, so callers need no check
// of their own.
int PrefInt(IntPrefKey key) {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    return prefs ? Prefs::GetInt(*prefs, key) : key.absent;
}

// Without a store the write is dropped, and a later PrefInt still gives the absent value.
void SetPrefInt(IntPrefKey key, int value) {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(key, value);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Both managers must exist before the controller wakes, since Awake already loads a level through
// them.
ProfileManager& Profile() { return *ProfileManager::Instance(); }
RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

// The profile's level is an index from 0, so callers add 1 first: index 4 is named with 5.
std::string LevelName(int oneBasedLevel) { return TrackingEventParameterValue::LEVEL + std::to_string(oneBasedLevel); }

}  // namespace

// The slot object and camera setups have to be set before this runs. The empty payload reads as 0,
// which LoadCurrentLevel takes as a fresh start.
void MainGameController::Awake() {
    engine::Time::SetTimeScale(1);
    if (m_objectSlot) m_objectSlot->SetActive(true);
    for (auto& go : m_cameraOriginSetup) {
        if (go) go->SetActive(false);
    }
    for (auto& go : m_cameraNewSetup) {
        if (go) go->SetActive(true);
    }
    LoadCurrentLevel({});
}

void MainGameController::OnEnable() {
    RegisterListener(this, Config::OnPopupEndGameOpen, &MainGameController::OnCretePopupLose);
    RegisterListener(this, Config::OnBoatMove, &MainGameController::SetBoatMoving);
    RegisterListener(this, Config::OnLoadCurrentLevel, &MainGameController::LoadCurrentLevel);
    RegisterListener(this, Config::CheckEndGame, &MainGameController::CheckMatch3Complete);
    RegisterListener(this, Config::FindAndRemoveCoupleBoat, &MainGameController::RemoveRandomCoupleBoat);
    RegisterListener(this, Config::OnBoatLeaveMap, &MainGameController::CheckCompleteAllBoatInMap);
}

// Mirrors OnEnable pair by pair: a listener added there needs its removal here, or a disabled
// controller would still react to the event.
void MainGameController::OnDisable() {
    RemoveListener(this, Config::OnPopupEndGameOpen, &MainGameController::OnCretePopupLose);
    RemoveListener(this, Config::OnBoatMove, &MainGameController::SetBoatMoving);
    RemoveListener(this, Config::OnLoadCurrentLevel, &MainGameController::LoadCurrentLevel);
    RemoveListener(this, Config::CheckEndGame, &MainGameController::CheckMatch3Complete);
    RemoveListener(this, Config::FindAndRemoveCoupleBoat, &MainGameController::RemoveRandomCoupleBoat);
    RemoveListener(this, Config::OnBoatLeaveMap, &MainGameController::CheckCompleteAllBoatInMap);
}

void MainGameController::SetSlotManager(UISlotManager* slotManager) { m_uiSlotManager = slotManager; }
void MainGameController::SetLimitManager(UILimitedTimeManager* limitManager) { m_uiLimitManager = limitManager; }
void MainGameController::SetObjectSlot(engine::GameObject* objectSlot) { m_objectSlot = objectSlot; }

void MainGameController::SetCameraSetups(std::vector<engine::GameObject*> origin,
                                         std::vector<engine::GameObject*> newSetup) {
    m_cameraOriginSetup.assign(origin.begin(), origin.end());
    m_cameraNewSetup.assign(newSetup.begin(), newSetup.end());
}

// The payload picks the kind of load: 0 is a fresh start, a positive n is a continue that puts the
// boats of the last n icons back on the board, and a negative one is a continue that puts none
// back. The played-level counter rises in each case, the ads counter from level index 2 on.
void MainGameController::LoadCurrentLevel(const std::any& sender) {
    const int n = PayloadOr<int>(sender, 0);
    LevelServices& services = LevelSeams::Services();
    const int level = Profile().Level();
    if (level > 1) services.CountGamePlayAds();
    services.CountGamePlayed();
    if (n == 0) {
        LevelSeams::Popups().CloseNewestPopUp();
        PostEvent(this, Config::OnCloundOpen);
        // Kept in a member because the LEVEL_END events report it later; a continue leaves the
        // value of the fresh start in place.
        m_levelPlayType = PrefInt(Prefs::IS_REPLAY_LEVEL) != 0 ? "replay" : "home";
        services.LogLevelStart(level + 1);
    }
    LevelGameState::StartAttempt();
    m_countPirateBoat = 0;
    if (PrefInt(Prefs::FIRST_TIME_PLAY_GAME) == 0) {
        SetPrefInt(Prefs::FIRST_TIME_PLAY_GAME, 1);
        services.LogEvent(TrackingEventName::FIRST_GAME_START);
        services.LogAccumulatedEvent(TrackingEventName::FIRST_USER_START, {{TrackingEventParameterName::LEVEL, LevelName(level + 1)}});
    }
    RefreshLevel(n);
}

// Rebuilds the board for a new attempt or a continue. The per-load lists are emptied first, then
// m_arrayRemovedBoat is settled, and only then does the map load, because that list tells the
// loader which boats to leave out.
void MainGameController::RefreshLevel(int contUndo) {
    // A WinRoutine still waiting from an earlier load compares this number and gives up.
    ++m_loadCount;
    m_boatsCountedOffBoard.clear();
    m_boatsSentToBar.clear();
    m_boosterTaken.clear();
    ProfileManager& profile = Profile();
    const int level = profile.Level();
    // The remote value counts levels from 1: with 5, the dialog comes from index 4 on. The profile
    // is marked as rated on opening, whatever the player then does, so the dialog does not return
    // with the next load.
    if (!profile.IsRated() && level + 1 >= Remote().AppReviewLevelShow) {
        LevelSeams::Popups().OpenRateUs();
        profile.SetIsRated(true);
        profile.SaveLocalUserData(true);
    }
    m_levelBoatCount = 0;
    m_arayTargetColor.clear();
    if (contUndo != 0) {
        // The boats of the last icons go back on the board: one occurrence each.
        if (contUndo > 0 && m_uiSlotManager) {
            // The newest icons are at the end. With 5 icons and contUndo 2, indexes 4 and 3 are
            // taken; the min keeps a contUndo above 5 from running past the front. The icons must
            // still be in the bar at this point.
            const std::vector<BoatFlyToTarget> icons = m_uiSlotManager->GetListQueueSlot();
            const int count = static_cast<int>(icons.size());
            for (int i = 0; i < std::min(count, contUndo); ++i) {
                const int order = icons[count - 1 - i].BoatData.BoatID;
                if (auto it = std::find(m_arrayRemovedBoat.begin(), m_arrayRemovedBoat.end(), order);
                    it != m_arrayRemovedBoat.end()) {
                    m_arrayRemovedBoat.erase(it);
                }
            }
        }
    } else {
        m_arrayRemovedBoat.clear();
        // The booster offer comes at replay counts 1 and 3. The stored count stops a second offer
        // at the same count: after the offer at 1, another load at 1 opens nothing, 2 is passed
        // over, and 3 opens it again. A replay count of 0 resets the store.
        if (level >= kUseBoosterFromLevel) {
            const int count = profile.CurrentReplayCount();
            if (count == 0) {
                SetPrefInt(Prefs::POPUP_BOOSTER_SHOW_COUNT, 0);
            } else if ((count == 1 || count == 3) && PrefInt(Prefs::POPUP_BOOSTER_SHOW_COUNT) != count) {
                SetPrefInt(Prefs::POPUP_BOOSTER_SHOW_COUNT, count);
                LevelSeams::Popups().OpenUseBooster(count);
            }
        }
    }
    if (m_mapLoader) {
        m_mapLoader->LoadMap(m_arrayRemovedBoat);
    } else {
        engine::Log::Error("level: no map loader to place the board");
    }
    PostEvent(this, Config::OnNewGameStart);
}

// m_levelBoatCount must hold the whole board's count by now, as it is copied here as the starting
// value of the second tally.
void MainGameController::InitLevel() {
    m_totalBoatInMap = m_levelBoatCount;
    LevelSeams::Services().DisplayBoatTarget();
}

// Tile rows run down the map, which is negative z in the world: (10, 8) gives x = 10 and z = -8
// times UnitSize.
glm::vec3 MainGameController::GetCornerMapPos(glm::vec2 TileSize) {
    return {TileSize.x * UnitSize, 0, -TileSize.y * UnitSize};
}

// Turns a boat that left the board into an icon for the bar. Here boatID is the colour, negative
// for a pirate, while boatOder identifies the single boat.
void MainGameController::OnBoatOutParking(BoatType boatType, int boatID, glm::vec3 /*position*/, int boatOder) {
    // One boat, one icon: a second report of the same boat in this attempt changes nothing.
    if (boatOder > 0) {
        if (Contains(m_boatsSentToBar, boatOder)) return;
        m_boatsSentToBar.push_back(boatOder);
    }
    LevelSeams::Services().PlaySound(kSoundIconBoatAppear);
    AddRemovedOnce(boatOder);
    // Pirates are outside the win count, so they never lower it.
    if (boatID >= 0) m_levelBoatCount -= 1;
    BoatFlyToTarget record;
    // This is an index into the target list, not a place in the world.
    record.Position = CheckBoatIstartGetBoat(boatType, boatID);
    int colour = boatID;
    // The first pirate of a load gets -1, the second -2, the third -3.
    if (colour < 0) {
        // Every pirate in the bar carries its own number, so two pirates never pair.
        colour = -1 - m_countPirateBoat;
        m_countPirateBoat += 1;
    }
    record.BoatData.BoatType = boatType;
    record.BoatData.BoatColor = colour;
    record.BoatData.BoatID = boatOder;
    if (m_uiSlotManager) m_uiSlotManager->AddSlotToList(record);
}

// First half of a booster's removal: the boat is only noted here. The tallies change when the
// FindAndRemoveCoupleBoat event arrives, so this call has to come before that event.
void MainGameController::AddRemoveBoat(int boatOder) {
    AddRemovedOnce(boatOder);
    m_boosterTaken.push_back(boatOder);
}

// A boat already in the removed list was dealt with elsewhere and is skipped. Since a sunk boat
// brings no icon to the bar, both tallies and the win check are handled here at once.
void MainGameController::OnBoatSunk(int boatOder, bool isPirate) {
    if (Contains(m_arrayRemovedBoat, boatOder)) return;
    m_arrayRemovedBoat.push_back(boatOder);
    if (!isPirate) m_levelBoatCount -= 1;
    CountBoatOffBoard(boatOder, isPirate);
    CheckMatch3Complete({});
}

// Takes one boat off the first target of this size and colour and returns that target's index. No
// match also returns 0, so the result alone does not tell it from a hit on the first target.
int MainGameController::CheckBoatIstartGetBoat(BoatType boatType, int boatID) {
    for (std::size_t i = 0; i < m_arayTargetColor.size(); ++i) {
        BoatTargetDataModel& target = m_arayTargetColor[i];
        if (target.BoatType == boatType && target.BoatColor == boatID) {
            target.BoatCount -= 1;
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Starts the win once no boat is left in m_levelBoatCount. The payload may give the delay in
// seconds as an int or a float; anything else means DefaultWinDelay.
void MainGameController::CheckMatch3Complete(const std::any& sender) {
    if (LevelGameState::Get() == GameState::Ended) return;
    float delay = DefaultWinDelay;
    if (const int* seconds = std::any_cast<int>(&sender)) delay = static_cast<float>(*seconds);
    if (const float* seconds = std::any_cast<float>(&sender)) delay = *seconds;
    // Pirates may still be on the board and icons still in the bar.
    if (m_levelBoatCount > 0) return;
    if (Profile().Level() == 0) LevelSeams::Services().LogEvent(TrackingEventName::FIRST_GAME_FINISH);
    // Has to run while the profile still holds the level being won, because the end dialog raises
    // it later and this save depends on the level.
    SaveDataFreeBoat();
    // Set before the wait, so that another check during the delay cannot start a second win.
    LevelGameState::Set(GameState::Ended);
    StartCoroutine(WinRoutine(delay, m_loadCount));
}

engine::Coroutine MainGameController::WinRoutine(float delay, int load) {
    co_await engine::WaitForSeconds(delay);
    if (load != m_loadCount) co_return;  // a new attempt started meanwhile
    LevelServices& services = LevelSeams::Services();
    ProfileManager& profile = Profile();
    // Logged before the dialog raises the level, hence the added 1.
    if (PrefInt(Prefs::FIRST_TIME_ACTON_AFTER_PLAY_GAME) == 0) {
        SetPrefInt(Prefs::FIRST_TIME_ACTON_AFTER_PLAY_GAME, 1);
        services.LogAccumulatedEvent(TrackingEventName::FIRST_USER_RESULT, {{TrackingEventParameterName::LEVEL, LevelName(profile.Level() + 1)}});
    }
    LevelPopups& popups = LevelSeams::Popups();
    popups.CloseNewestPopUp();
    LevelEndGameDialog* dialog = popups.OpenEndGame(true);
    if (dialog) dialog->Setup();
    services.PlaySound(kSoundGameWin);
    if (m_mapLoader) m_mapLoader->UnloadCurrentMap();
    if (dialog) dialog->DisPlayEndGame(m_uiSlotManager.get(), true, m_uiLimitManager.get());
    // Read after DisPlayEndGame has raised the index: a win at index 4 leaves 5 here, so nothing
    // is added. The loss path, where the index stays, adds 1 itself.
    const int level = profile.Level();  // the 1-based number of the level just won
    services.LogLevelCompleted(level);
    services.LogAccumulatedEvent(TrackingEventName::LEVEL_END, {{TrackingEventParameterName::LEVEL, std::to_string(level)},
                                               {TrackingEventParameterName::LOCATION, std::to_string(profile.TenLevelFirstType())},
                                               {TrackingEventParameterName::LEVEL_PLAY_TYPE, m_levelPlayType}});
}

// Second half of a booster's removal: matches the event's number with the orders noted by
// AddRemoveBoat. With b = 3 and two orders noted, those two are counted by order and the third as
// an unnamed ordinary boat. With b = 0 m_levelBoatCount is left alone, since OnBoatOutParking
// lowers it for a boat sent to the bar.
void MainGameController::RemoveRandomCoupleBoat(const std::any& sender) {
    const int* boats = std::any_cast<int>(&sender);
    if (!boats) return;
    const int b = *boats;
    // b boats sank straight off the board, or (b = 0) one boat was sent to the bar.
    const std::size_t taken = b > 0 ? static_cast<std::size_t>(b) : 1;
    const std::size_t named = std::min(taken, m_boosterTaken.size());
    std::vector<int> orders(m_boosterTaken.end() - static_cast<std::ptrdiff_t>(named), m_boosterTaken.end());
    // Older entries go too, so the next booster cannot pick up orders from this one.
    m_boosterTaken.clear();
    for (int order : orders) {
        const bool pirate = IsPirate(order);
        if (b > 0 && !pirate) m_levelBoatCount -= 1;
        CountBoatOffBoard(order, pirate);
    }
    for (std::size_t i = named; i < taken; ++i) {
        if (b > 0) m_levelBoatCount -= 1;
        CountBoatOffBoard(0, false);
    }
    CheckMatch3Complete(RemoveBoosterWinDelay);
}

// Accepts a full record, a bare order whose pirate flag is looked up, or anything else, which
// counts as one unnamed ordinary boat.
void MainGameController::CheckCompleteAllBoatInMap(const std::any& sender) {
    if (const auto* boat = std::any_cast<BoatLeaveMapData>(&sender)) {
        CountBoatOffBoard(boat->BoatOder, boat->IsPirate);
    } else if (const int* order = std::any_cast<int>(&sender)) {
        CountBoatOffBoard(*order, IsPirate(*order));
    } else {
        CountBoatOffBoard(0, false);
    }
}

// A positive order counts once per load; order 0 has no identity and counts on each call.
void MainGameController::CountBoatOffBoard(int boatOder, bool isPirate) {
    if (isPirate) return;
    if (boatOder > 0) {
        if (Contains(m_boatsCountedOffBoard, boatOder)) return;
        m_boatsCountedOffBoard.push_back(boatOder);
    }
    const int before = m_totalBoatInMap;
    m_totalBoatInMap -= 1;
    // Testing for the step from 1 to 0 posts the event once per count-down; calls that push the
    // tally below 0 do not repeat it.
    if (before == 1) PostEvent(this, Config::OnDisableButtonInGame);
}

void MainGameController::AddRemovedOnce(int boatOder) {
    if (!Contains(m_arrayRemovedBoat, boatOder)) m_arrayRemovedBoat.push_back(boatOder);
}

// Without a map loader, each boat counts as ordinary.
bool MainGameController::IsPirate(int boatOder) const { return m_mapLoader && m_mapLoader->IsPirateBoat(boatOder); }

// Handles a loss; reason -1 means that time ran out, and other values go straight to the end
// dialog.
void MainGameController::OnCretePopupLose(const std::any& sender) {
    const int reason = PayloadOr<int>(sender, 0);
    if (LevelGameState::Get() == GameState::Ended) return;
    // Time ran out after the last boat left the board: the level is being won, not lost.
    if (reason == -1 && m_mapLoader && m_mapLoader->IsAllBoatOutParking()) return;
    // Must come before the branch below, which reads the m_continueState chosen here. A time-out
    // therefore opens the time-up dialog when a continue is on offer and the end dialog when it is
    // not.
    SetStateContinue(reason);
    SaveDataFreeBoat();
    if (reason != -1 || m_continueState == StateContinue::Replay) {
        if (LevelEndGameDialog* dialog = LevelSeams::Popups().OpenEndGame(false)) {
            dialog->SetStateContinue(m_continueState, m_currentPlayCount);
            dialog->DisPlayEndGame(m_uiSlotManager.get(), false, nullptr);
            dialog->DisplayContentRevival(reason);
        }
        LevelGameState::Set(GameState::Ended);
    } else {
        OnCreatePopupTimeUp();
    }
    ProfileManager& profile = Profile();
    LevelSeams::Services().LogAccumulatedEvent(TrackingEventName::LEVEL_END, {{TrackingEventParameterName::LEVEL, std::to_string(profile.Level() + 1)},
                                                             {TrackingEventParameterName::LOCATION, std::to_string(profile.TenLevelFirstType())},
                                                             {TrackingEventParameterName::LEVEL_PLAY_TYPE, m_levelPlayType}});
}

// Decides whether this loss offers a continue, alternating on the same level. The first loss
// stores the level, sets the replay count to 1 and offers; the second finds m_currentPlayCount at
// 1, gives Replay and resets; the third raises the replay count to 2 and offers again.
// LEVEL_PLAY_COUNT holds the level index of the last loss, not a number of plays.
void MainGameController::SetStateContinue(int typeContinue) {
    ProfileManager& profile = Profile();
    const int level = profile.Level();
    bool offer = false;
    if (PrefInt(Prefs::LEVEL_PLAY_COUNT) == level) {
        if (!m_isFirstTimePlay) {
            profile.SetCurrentReplayCount(profile.CurrentReplayCount() + 1);
            m_isFirstTimePlay = true;
        }
        offer = m_currentPlayCount == 0;
        m_currentPlayCount += 1;
    } else {
        SetPrefInt(Prefs::LEVEL_PLAY_COUNT, level);
        profile.SetCurrentReplayCount(1);
        m_currentPlayCount = 1;
        m_isFirstTimePlay = true;
        offer = true;
    }
    if (offer) {
        m_continueState = typeContinue == -1 ? StateContinue::MoreTime : StateContinue::ContinueRevival;
    } else {
        // The next loss offers a continue again.
        m_continueState = StateContinue::Replay;
        m_isFirstTimePlay = false;
        m_currentPlayCount = 0;
    }
}

void MainGameController::OnCreatePopupTimeUp() {
    if (LevelGameState::Get() == GameState::Paused) return;
    if (m_mapLoader && m_mapLoader->IsAllBoatOutParking()) return;
    // The dialog opens only if the game state accepts the pause.
    if (!LevelGameState::Set(GameState::Paused)) return;
    LevelSeams::Popups().OpenTimeUp();
}

// Adds the whole removed list to the stored total. The remote level counts from 1: with 10, saving
// begins at index 9.
void MainGameController::SaveDataFreeBoat() {
    if (Profile().Level() < Remote().LevelShowMissionHome - 1) return;
    SetPrefInt(Prefs::FREE_BOAT_COUNT, PrefInt(Prefs::FREE_BOAT_COUNT) + static_cast<int>(m_arrayRemovedBoat.size()));
}

void MainGameController::SetBoatMoving(const std::any&) {
    LevelSeams::Services().PlaySound(Profile().IsUseSpine2D() ? kSoundMoveDino : kSoundBoatStartUp);
}

}  // namespace ostrivo
