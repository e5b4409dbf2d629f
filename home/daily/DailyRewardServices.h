#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/WallClock.h"
#include "home/daily/ItemRewardDataModel.h"

namespace ostrivo {

// What the daily reward dialog asks of the managers outside it. The game's implementation
// (GameDailyRewardServices.cpp) calls the real ones; tests hand in a fake.
class DailyRewardServices {
public:
    using Action = std::function<void()>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~DailyRewardServices() = default;

    // Profile: coins, the last day index taken, and the cosmetics as the shop keeps them.
    virtual int Coin() = 0;
    virtual int Level() = 0;
    virtual int IndexDailyReward() = 0;
    virtual void SetIndexDailyReward(int index) = 0;
    virtual void CurrencyCoinEarn(int value, const std::string& source, int level) = 0;
    virtual bool IsOwned(DailyItemType type, int id) = 0;
    virtual void Own(DailyItemType type, int id) = 0;
    virtual void Equip(DailyItemType type, int id) = 0;
    // The item's position in its shop table, or -1; the id at a position, or 0.
    virtual int OrderOf(DailyItemType type, int id) = 0;
    virtual int IdAt(DailyItemType type, int position) = 0;
    // GetRandomMapID(true, isSecond): the position of the first (second) map not owned, 0 for none.
    virtual int FirstMapNotOwned(bool isSecond) = 0;
    // GetRandomSharkID(true).
    virtual int RandomSharkPosition() = 0;
    // Writes the profile now; false when the write failed.
    virtual bool FlushProfile() = 0;

    // The preference store and the wall clock.
    virtual std::string GetPrefString(std::string_view key) = 0;
    virtual void SetPrefString(std::string_view key, const std::string& value) = 0;
    virtual engine::DateTime Now() = 0;

    // Achievements, sound, ads, analytics, the level, scenes.
    virtual void LogAchievement(std::string_view property, int value, bool saveData) = 0;
    virtual void PlaySound(const std::string& path) = 0;
    virtual void PlayButtonFeedback() = 0;
    // `success` once the reward is earned, `failure` when there is no ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
    virtual void LogEventAccumulated(const std::string& name, const Params& params) = 0;
    virtual void ResumeLevel() = 0;
    virtual void ReloadLevelScene() = 0;
};

}  // namespace ostrivo
