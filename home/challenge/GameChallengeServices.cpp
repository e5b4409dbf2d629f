/*
 * Answers the challenge dialogs' requests by passing each to the singleton manager that owns the
 * data or action. The adapter holds no state, so its instances are interchangeable and an answer
 * reflects the managers at the time of the call. The managers must exist by then, as the
 * Instance() results are used without a null check. Analytics parameters are reshaped from pairs
 * to a flat list on the way.
 */
#include "home/challenge/GameChallengeServices.h"

#include "core/data/ChallengeLevelDataModel.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/UserDataModel.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ObjectPool.h"
#include "level/MainGameController.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

// Names and values alternate in the result, so {{"type", "no"}} becomes {"type", "no"} and n pairs
// give 2n strings. An empty list stays empty.
std::vector<std::string> Flatten(const ChallengeServices::Params& params) {
    std::vector<std::string> out;
    for (const auto& [name, value] : params) {
        out.push_back(name);
        out.push_back(value);
    }
    return out;
}

class GameChallengeServices final : public ChallengeServices {
public:
    int Level() override { return P().Level(); }
    int Star() override { return P().Star(); }
    bool IsLevelHardPassed(int id) override { return P().IsLevelHardPassed(id); }
    bool IsLevelHardestPassed(int id) override { return P().IsLevelHardestPassed(id); }
    const ChallengeLevelDataModel& HardTable() override { return GameManager::Instance()->ListLevelChallengeHard(); }
    const ChallengeLevelDataModel& HardestTable() override { return GameManager::Instance()->ListLevelChallengeHardest(); }
    int CurrentMiniGameLevel() override { return P().UserData().CurrentMiniGameLevel; }
    void SetFighterSaveds(const std::vector<FighterSaved>& fighters) override {
        // The new list replaces the stored one whole, so an empty vector clears it. The save
        // follows at once because the loss dialog loads the mini-game right after this call.
        P().UserData().FighterSaveds = fighters;
        P().SaveLocalUserData(true);
    }

    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ButtonHaptic() override { GameManager::Instance()->OntriggerButton(); }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool showAdsNotAvailable) override {
        AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
    }
    void LogEvent(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEvent(name, Flatten(params));
    }
    void LogEventAccumulated(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEventAccumulated(name, Flatten(params));
    }
    void ResumeLevel() override { MainGameController::SetMainGameState(GameState::Playing); }
    void LoadMiniGame() override { GameUtils::LoadMiniGame(); }
    engine::GameObject* Spawn(const std::string& templateName, engine::Transform* parent) override {
        // Objects spawned here are meant to come back through Despawn, which goes to the same
        // pool; destroying one directly would bypass it.
        return engine::Engine::Current().pool().Spawn(templateName, {}, parent);
    }
    void Despawn(engine::GameObject* object) override { engine::Engine::Current().pool().Despawn(object); }

private:
    static ProfileManager& P() { return *ProfileManager::Instance(); }
};

}  // namespace

std::shared_ptr<ChallengeServices> MakeGameChallengeServices() { return std::make_shared<GameChallengeServices>(); }

}  // namespace ostrivo
