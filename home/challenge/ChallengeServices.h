#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ostrivo {

struct ChallengeLevelDataModel;
struct FighterSaved;

// What the challenge screens and the army mini-game's loss dialog ask of the managers outside
// them. The game's implementation (GameChallengeServices.cpp) calls the real ones; tests hand in
// a fake.
class ChallengeServices {
public:
    using Action = std::function<void()>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~ChallengeServices() = default;

    // Profile and the challenge tables.
    virtual int Level() = 0;
    virtual int Star() = 0;
    virtual bool IsLevelHardPassed(int id) = 0;
    virtual bool IsLevelHardestPassed(int id) = 0;
    virtual const ChallengeLevelDataModel& HardTable() = 0;
    virtual const ChallengeLevelDataModel& HardestTable() = 0;
    virtual int CurrentMiniGameLevel() = 0;
    virtual void SetFighterSaveds(const std::vector<FighterSaved>& fighters) = 0;

    // Sound, ads, analytics, the level and scenes, the object pool.
    virtual void PlayButtonFeedback() = 0;
    virtual void ButtonHaptic() = 0;
    // `success` once the reward is earned, `failure` when there is no ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
    virtual void LogEventAccumulated(const std::string& name, const Params& params) = 0;
    virtual void ResumeLevel() = 0;
    virtual void LoadMiniGame() = 0;
    virtual engine::GameObject* Spawn(const std::string& templateName, engine::Transform* parent) = 0;
    virtual void Despawn(engine::GameObject* object) = 0;
};

}  // namespace ostrivo
