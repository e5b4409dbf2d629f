/*
 * Gives level parts a usable context before a scene supplies one, and hands the real one down an
 * object tree. Because LevelPart starts with Alone(), its Level() and Services() can dereference
 * the context without a null check.
 */
#include "level/LevelContext.h"

#include "engine/runtime/GameObject.h"
#include "level/LevelServices.h"

namespace ostrivo {
namespace {

// Services of a part that no scene has taken in yet: every call does nothing.
class SilentLevelServices final : public LevelServices {
public:
    void PlaySound(const std::string&) override {}
    void StopSound(const std::string&) override {}
    void PlaySoundBackground(int, bool) override {}
    void StopSoundBackground() override {}
    void PlayButtonSound() override {}
    void PlayButtonSoundEx() override {}
    void OnTriggerVibration() override {}
    void OntriggerButton() override {}
    void LogEvent(const std::string&, const Params&) override {}
    void LogAccumulatedEvent(const std::string&, const Params&) override {}
    void LogLevelStart(int) override {}
    void LogLevelCompleted(int) override {}
    void LogCheckpoint(int) override {}
    void LogLevelFail(int) override {}
    void LogBoosterEarn(TypeBoosterIngame, int, const std::string&, int) override {}
    void LogBoosterSpend(TypeBoosterIngame, int, const std::string&, int) override {}
    void LogAchievement(std::string_view, int, bool) override {}
    void LogAchievementDailySequence(std::string_view, int, bool) override {}
    void CountGamePlayAds() override {}
    void CountGamePlayed() override {}
    bool ShowInterstitialAdsBoat(const std::string&) override { return false; }
    // Reports failure at once, so a caller waiting for either outcome is not left hanging; success
    // is never called, so nothing is rewarded.
    void ViewRewardedVideo(Action, Action failure, const std::string&, bool) override {
        if (failure) failure();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ResizeBoard() override {}
    // Completes without suspending to wait for anything, and gives -1 for both numbers.
    engine::Task<ScoreResult> UpdateScore(int, std::string) override { co_return ScoreResult{-1, -1}; }
    void LoadHomeScene() override {}
    void LoadMiniGame() override {}
    void CloseNewestPopUp() override {}
    // Callers must accept null here, just as they must from the real services.
    LevelEndGameDialog* OpenEndGame(bool) override { return nullptr; }
    void OpenTimeUp() override {}
    void OpenRateUs() override {}
    void OpenUseBooster(int) override {}
    void OpenBuyBooster(TypeBoosterIngame) override {}
    void OpenShopInGame() override {}
};

}  // namespace

// Each call builds a separate context with its own services, so parts not yet in a scene share no
// state through it.
std::shared_ptr<LevelContext> LevelContext::Alone() {
    return std::make_shared<LevelContext>(std::make_shared<SilentLevelServices>());
}

// The parts are served one after another, and each runs its OnContextSet at once, so a hook may
// meet parts that still hold their former context. For a null context SetContext gives each part
// its own idle one, not a common one.
void LevelPart::HandContext(engine::GameObject& root, const std::shared_ptr<LevelContext>& context) {
    for (LevelPart* part : root.GetComponentsInChildren<LevelPart>(true)) part->SetContext(context);
}

}  // namespace ostrivo
