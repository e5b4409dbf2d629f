/*
 * Implements MissionServices by forwarding each call to the tracker, the preferences, the profile,
 * the clock or the ads manager. The adapter holds no state and looks its targets up on every call,
 * so callers depend only on the interface.
 */
#include "home/missions/GameMissionServices.h"

#include "core/achievements/BoatAchievementManager.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"
#include "services/AdsManager.h"

namespace ostrivo {
namespace {

class GameMissionServices final : public MissionServices {
public:
    RecordList Achievements() override { return Tracker().GetAchievementData(); }
    // Tells a property that does not exist apart from one whose value happens to be 0, which
    // PropertyValue alone may not show.
    bool HasProperty(std::string_view id) override { return Tracker().GetProperty(id) != nullptr; }
    int PropertyValue(std::string_view id) override { return Tracker().GetPropertyValue(id); }
    void LogAchievement(std::string_view id, int value, bool saveData) override {
        Tracker().LogAchievement(id, value, saveData);
    }
    void SetPropertyValue(std::string_view id, int value) override { Tracker().SetPropertyValue(id, value); }
    void ClaimAchievement(BoatAchievementDataModel& record, bool resetID) override {
        Tracker().ClaimAchievement(record, resetID);
    }
    bool IsAchievementCompletedHasClaimed() override { return Tracker().IsAchievementCompletedHasClaimed(); }
    void SaveAchievementData() override { Tracker().SaveAchievementData(); }

    // Without preferences the result is an empty string rather than an error.
    std::string GetPrefString(std::string_view key) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        return prefs ? prefs->GetString(key) : std::string();
    }
    // A failed write is logged but not reported to the caller, which carries on as if nothing
    // happened.
    void SetPrefString(std::string_view key, const std::string& value) override {
        engine::Preferences* prefs = SaveSetting::Prefs();
        if (!prefs || !prefs->SetString(key, value)) {
            engine::Log::Error("[Mission] \"" + std::string(key) + "\" could not be stored");
        }
    }
    engine::DateTime Now() override { return engine::WallClock::Now(); }
    bool IsDinoTheme() override { return ProfileManager::Instance()->IsUseSpine2D(); }

    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool showAdsNotAvailable) override {
        AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
    }

private:
    // Dereferences the instance on each use, so the manager has to exist before the first tracker
    // call.
    static BoatAchievementManager& Tracker() { return *BoatAchievementManager::Instance(); }
};

}  // namespace

// Every call builds a new adapter; as they hold no state, they are interchangeable.
std::shared_ptr<MissionServices> MakeGameMissionServices() { return std::make_shared<GameMissionServices>(); }

}  // namespace ostrivo
