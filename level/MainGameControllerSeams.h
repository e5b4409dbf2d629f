#pragma once
#include <string>
#include <utility>
#include <vector>

#include "level/GameState.h"

namespace ostrivo {

class UISlotManager;
class UILimitedTimeManager;

// The payload of "onboatleavemap": the boat that crossed the board's edge. A pirate never counts
// towards the boats still to be freed.
struct BoatLeaveMapData {
    int BoatOder = 0;
    bool IsPirate = false;
};

// The map loader as level play calls it; the map loader implements it.
class LevelMapLoader {
public:
    virtual ~LevelMapLoader() = default;

    // Places the board without the boats whose order numbers are listed, sets the controller's
    // LevelBoatCount and calls its InitLevel when done.
    virtual void LoadMap(const std::vector<int>& arrayBoatRemoved) = 0;
    virtual void UnloadCurrentMap() = 0;
    // No boat placed by this load is active and still on the board.
    virtual bool IsAllBoatOutParking() const = 0;
    // No bomb boat is active and still on the board.
    virtual bool IsFinishLevelLimitStep() const = 0;
    // A boat that is still on the board is driving.
    virtual bool IsAnyBoatMovingOnBoard() const = 0;
    virtual bool IsPirateBoat(int boatOder) const = 0;
};

// The end-of-level dialog, as the level controller fills it.
class LevelEndGameDialog {
public:
    virtual ~LevelEndGameDialog() = default;

    // Win only; the dialog takes the in-level screen itself.
    virtual void Setup() = 0;
    virtual void SetStateContinue(StateContinue state, int currentPlayCount) = 0;
    // Writes the pending rewards and raises the level on a win.
    virtual void DisPlayEndGame(UISlotManager* bar, bool isGameWin, UILimitedTimeManager* limits) = 0;
    virtual void DisplayContentRevival(int typeContinue) = 0;
};

// The time-up dialog and the use-booster offer, as the level controller calls them once open.
class LevelTimeUpDialog {
public:
    virtual ~LevelTimeUpDialog() = default;
    virtual void Setup() = 0;
};
class LevelUseBoosterDialog {
public:
    virtual ~LevelUseBoosterDialog() = default;
    virtual void ShowPopupByPlayCount(int count) = 0;
};

// The dialogs level play opens. The stand-in opens them through the scene's popup manager
// (UIPopUpManager) and finds the dialog's component by the interface above that it implements.
class LevelPopups {
public:
    virtual ~LevelPopups() = default;

    virtual void CloseNewestPopUp() = 0;
    // "UI/UI_Popup_EndGame": grows from small to big on a win, no appear animation on a loss;
    // 0.4 s, at the origin, scale kept, dark background, normal parent. Null when it cannot open.
    virtual LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) = 0;
    // "UI/UI_PopUp_Time_Up" and its Setup().
    virtual void OpenTimeUp() = 0;
    // "UI/UI_PopUp_RateUs".
    virtual void OpenRateUs() = 0;
    // "UI/UI_Popup_Use_Booster" and its ShowPopupByPlayCount(playCount).
    virtual void OpenUseBooster(int playCount) = 0;
};

// Sounds, haptics, analytics, ad counters and the in-level screen, as level play uses them. The
// bodies here go to the game's managers where they exist (analytics, the ads counter, haptics);
// sounds go straight to the engine's audio until the sound manager is installed in their place,
// and the game-played counter and the in-level screen do nothing until theirs are.
class LevelServices {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~LevelServices() = default;

    virtual void PlaySound(const std::string& path);
    // GameManager.OnTriggerVibration: the light-impact haptic when vibration is on.
    virtual void OnTriggerVibration();
    // SoundManager.PlayButtonSoundEx: the button's haptic tick, then the button sound.
    virtual void PlayButtonSoundEx();

    virtual void LogEvent(const std::string& name, const Params& params = {});
    // An event whose parameters the analytics sink gathers with the player's totals.
    virtual void LogAccumulatedEvent(const std::string& name, const Params& params = {});
    virtual void LogLevelStart(int level);
    virtual void LogLevelCompleted(int level);

    // AdsManager.CountGamePlayAds += 1 and GameManager.CountGamePlayed += 1.
    virtual void CountGamePlayAds();
    virtual void CountGamePlayed() {}

    // The in-level screen's boat target display, after a board is placed.
    virtual void DisplayBoatTarget() {}
};

// Where level play finds the dialogs and services. Without installed ones, the popups go through
// the scene's popup manager and the services are the stand-ins above.
class LevelSeams {
public:
    static LevelPopups& Popups();
    static LevelServices& Services();
    // Null puts the stand-in back. The caller keeps ownership.
    static void SetPopups(LevelPopups* popups);
    static void SetServices(LevelServices* services);
};

}  // namespace ostrivo
