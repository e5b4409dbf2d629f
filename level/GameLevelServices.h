#pragma once
#include <memory>

#include "level/LevelServices.h"

namespace ostrivo {

struct LevelContext;

// Level play's services as the game runs them: the real managers (sound, ads, analytics,
// achievements, the game server, scenes) and the scene's popup manager, which hands every dialog
// it opens the level's context.
class GameLevelServices : public LevelServices {
public:
    // The context the dialogs get; the scene builder sets it once the context exists.
    void SetContext(std::weak_ptr<LevelContext> context) { m_context = std::move(context); }

    void PlaySound(const std::string& path) override;
    void StopSound(const std::string& path) override;
    void PlaySoundBackground(int playType, bool isForceSound) override;
    void StopSoundBackground() override;
    void PlayButtonSound() override;
    void PlayButtonSoundEx() override;
    void OnTriggerVibration() override;
    void OntriggerButton() override;

    void LogEvent(const std::string& name, const Params& params = {}) override;
    void LogAccumulatedEvent(const std::string& name, const Params& params = {}) override;
    void LogLevelStart(int level) override;
    void LogLevelCompleted(int level) override;
    void LogCheckpoint(int index) override;
    void LogLevelFail(int level) override;
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) override;
    void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) override;

    void LogAchievement(std::string_view id, int value, bool saveData) override;
    void LogAchievementDailySequence(std::string_view id, int value, bool saveData) override;

    void CountGamePlayAds() override;
    void CountGamePlayed() override {}
    bool ShowInterstitialAdsBoat(const std::string& placement = {}) override;
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool showAdsNotAvailable) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ResizeBoard() override;

    engine::Task<ScoreResult> UpdateScore(int score, std::string leaderboardId) override;

    void LoadHomeScene() override;
    void LoadMiniGame() override;

    void CloseNewestPopUp() override;
    LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) override;
    void OpenTimeUp() override;
    void OpenRateUs() override;
    void OpenUseBooster(int playCount) override;
    void OpenBuyBooster(TypeBoosterIngame type) override;
    void OpenShopInGame() override;

private:
    std::weak_ptr<LevelContext> m_context;
};

}  // namespace ostrivo
