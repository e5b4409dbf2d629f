#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/WallClock.h"
#include "home/missions/MissionChain.h"

namespace ostrivo {

// What the free-boat mission and the achievement screen ask of the achievement tracker and the
// other managers beyond the home screen's own HomeServices. The game's implementation
// (GameMissionServices.cpp) calls the real ones; tests hand in a fake.
class MissionServices {
public:
    using Action = std::function<void()>;
    using RecordList = MissionChain::RecordList;

    virtual ~MissionServices() = default;

    // The tracker: its records in table order (shared, so a claim shows at once), its properties.
    virtual RecordList Achievements() = 0;
    virtual bool HasProperty(std::string_view id) = 0;
    virtual int PropertyValue(std::string_view id) = 0;
    virtual void LogAchievement(std::string_view id, int value, bool saveData) = 0;
    virtual void SetPropertyValue(std::string_view id, int value) = 0;
    // Nothing for a claimed record; otherwise marks it, credits its rewards, posts
    // AchievementDisplayStatus and saves.
    virtual void ClaimAchievement(BoatAchievementDataModel& record, bool resetID) = 0;
    virtual bool IsAchievementCompletedHasClaimed() = 0;
    virtual void SaveAchievementData() = 0;

    // The preference store's texts, the wall clock, the theme.
    virtual std::string GetPrefString(std::string_view key) = 0;
    virtual void SetPrefString(std::string_view key, const std::string& value) = 0;
    virtual engine::DateTime Now() = 0;
    virtual bool IsDinoTheme() = 0;

    // `success` once the reward is earned, `failure` when there is no ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;
};

}  // namespace ostrivo
