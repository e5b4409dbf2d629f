#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Coroutine.h"
#include "level/GameState.h"

namespace ostrivo {

class UISlotManager;
class UILimitedTimeManager;

// The end-of-level dialog, as the level controller fills it.
class LevelEndGameDialog {
public:
    virtual ~LevelEndGameDialog() = default;

    // Win only; the dialog takes the in-level screen from the level's context.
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

// Everything level play asks of the managers outside it: sound and haptics, analytics, ads,
// achievements, the game server, scene changes and the scene's dialogs. The game's implementation
// (GameLevelServices, beside the scene builder) calls the real managers; tests hand in a fake.
class LevelServices {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Action = std::function<void()>;
    // (rank, score) as the game server answers a submission; (-1, -1) when it failed.
    using ScoreResult = std::pair<std::int64_t, std::int64_t>;

    virtual ~LevelServices() = default;

    // Sound and haptics.
    virtual void PlaySound(const std::string& path) = 0;
    virtual void StopSound(const std::string& path) = 0;
    // The level music of a play type (0 normal, 1 timed, 2 step-limited).
    virtual void PlaySoundBackground(int playType, bool isForceSound) = 0;
    virtual void StopSoundBackground() = 0;
    // The click alone (a dialog closing with sound).
    virtual void PlayButtonSound() = 0;
    // The button's haptic tick, then the button sound.
    virtual void PlayButtonSoundEx() = 0;
    // The light-impact haptic when vibration is on.
    virtual void OnTriggerVibration() = 0;
    // The short haptic tick of a close button.
    virtual void OntriggerButton() = 0;

    // Analytics.
    virtual void LogEvent(const std::string& name, const Params& params = {}) = 0;
    // An event whose parameters the analytics sink gathers with the player's totals.
    virtual void LogAccumulatedEvent(const std::string& name, const Params& params = {}) = 0;
    virtual void LogLevelStart(int level) = 0;
    virtual void LogLevelCompleted(int level) = 0;
    virtual void LogCheckpoint(int index) = 0;
    virtual void LogLevelFail(int level) = 0;
    // The level is the profile's level index plus `levelOffset`.
    virtual void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) = 0;
    virtual void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) = 0;

    // The achievement tracker.
    virtual void LogAchievement(std::string_view id, int value, bool saveData) = 0;
    virtual void LogAchievementDailySequence(std::string_view id, int value, bool saveData) = 0;

    // Ads: the played-level counters (AdsManager.CountGamePlayAds and GameManager.CountGamePlayed).
    virtual void CountGamePlayAds() = 0;
    virtual void CountGamePlayed() = 0;
    virtual bool ShowInterstitialAdsBoat(const std::string& placement = {}) = 0;
    // `success` runs once the reward is earned, `failure` when there is no ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The board makes room for a shown banner.
    virtual void ResizeBoard() = 0;

    // The game server's score submission; never throws for a refused or failed call, it answers (-1, -1).
    virtual engine::Task<ScoreResult> UpdateScore(int score, std::string leaderboardId) = 0;

    // Scene changes: the home scene through the loading scene, and the mini game.
    virtual void LoadHomeScene() = 0;
    virtual void LoadMiniGame() = 0;

    // The scene's dialogs, each handed the level's context as it opens.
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
    // "UI/UI_PopUp_BuyBooster" for the booster, then its Init.
    virtual void OpenBuyBooster(TypeBoosterIngame type) = 0;
    // The cosmetic shop over the buy dialog, in its in-level form.
    virtual void OpenShopInGame() = 0;
};

}  // namespace ostrivo
