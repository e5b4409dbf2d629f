#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Coroutine.h"

namespace ostrivo {

// The calls the level screen and its dialogs make into managers that live outside level play
// (ads, analytics, the game server, achievements, sound, scene changes). The bodies go to the
// game's managers; tests put their own in. The remove booster's sequence and the buy-booster
// dialog arrive with the boosters and only log until then.
class LevelUiServices {
public:
    using Action = std::function<void()>;
    // (rank, score) as the game server answers a submission; (-1, -1) when it failed.
    using ScoreResult = std::pair<std::int64_t, std::int64_t>;

    virtual ~LevelUiServices() = default;

    // AdsManager.
    virtual bool ShowInterstitialAdsBoat(const std::string& placement = {});
    // `success` runs once the reward is earned, `failure` when there is no ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable);
    virtual void ShowBanner();
    virtual void HideBanner();
    // UIBannerAutoResize.ResizeBoard: the board makes room for a shown banner.
    virtual void ResizeBoard();

    // TrackingManager.
    virtual void LogCheckpoint(int index);
    virtual void LogLevelFail(int level);
    // The level is the profile's level index plus `levelOffset`.
    virtual void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset);
    virtual void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset);

    // NakamaManager.UpdateScore; never throws for a refused or failed call, it answers (-1, -1).
    virtual engine::Task<ScoreResult> UpdateScore(int score, std::string leaderboardId);

    // BoatAchievementManager.
    virtual void LogAchievement(std::string_view id, int value, bool saveData);
    virtual void LogAchievementDailySequence(std::string_view id, int value, bool saveData);

    // SoundManager.
    virtual void StopSound(const std::string& path);
    // The level music of a play type (0 normal, 1 timed, 2 step-limited).
    virtual void PlaySoundBackground(int playType, bool isForceSound);
    virtual void StopSoundBackground();
    // The click alone (a dialog closing with sound).
    virtual void PlayButtonSound();
    // GameManager.OntriggerButton: the short haptic tick of a close button.
    virtual void OntriggerButton();

    // Scene changes: the home scene through the loading scene, and GameUtils.LoadMiniGame.
    virtual void LoadHomeScene();
    virtual void LoadMiniGame();
    // The remove booster's sequence on the board (the booster arrives with its own dialog).
    virtual void StartRemoveSequence();
    // "UI/UI_PopUp_BuyBooster" for the booster, then its Init (the dialog arrives with the boosters).
    virtual void OpenBuyBooster(TypeBoosterIngame type);
};

class LevelUiSeams {
public:
    static LevelUiServices& Services();
    // Null puts the game's managers back. The caller keeps ownership.
    static void SetServices(LevelUiServices* services);
};

}  // namespace ostrivo
