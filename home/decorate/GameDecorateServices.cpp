// Decoration's way to the game's managers.
#include <algorithm>

#include "core/achievements/BoatAchievementManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/data/ChallengeLevelDataModel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "core/startup/GameManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "home/decorate/DecorateServices.h"

namespace ostrivo {
namespace {

// Caps the zone level that BuiltCount returns: 7 built items give 7, 12 give 10.
constexpr int kMaxZoneLevel = 10;

int BuiltCount(const UserDataModel& data) {
    return std::min(kMaxZoneLevel, static_cast<int>(data.ListCurrentDecorItemUnlocked.size()));
}

// Keeps no state of its own: the calls look their manager up again through Instance(), so a value
// changed elsewhere is seen on the next call.
class GameDecorateServices final : public DecorateServices {
public:
    // Returned by value, so a caller's changes to the list do not reach the saved data; building
    // goes through BuildItem.
    std::vector<int> BuiltItems() override { return Profile().UserData().ListCurrentDecorItemUnlocked; }
    int Piority() override { return Profile().Piority(); }
    void SetPiority(int value) override { Profile().SetPiority(value); }

    // Spends the stars and records the item as one step. With 5 stars and a price of 3, 2 stars
    // remain; a negative price takes nothing.
    bool BuildItem(int index, int price) override {
        ProfileManager& profile = Profile();
        UserDataModel& data = profile.UserData();
        std::vector<int>& built = data.ListCurrentDecorItemUnlocked;
        // Both refusals come before the first change, so a false result leaves stars, list and
        // zone level as they were. The search keeps an index from being built and paid for twice.
        if (data.Star < price || std::find(built.begin(), built.end(), index) != built.end()) return false;
        data.Star -= std::max(0, price);
        built.push_back(index);
        // Counted after the push, so the new item is included.
        data.ZoneLevel = BuiltCount(data);
        // A failed save is logged and the build stands in memory, so true means built, not stored.
        if (!profile.SaveNow()) engine::Log::Error("[Decorate] the build of item " + std::to_string(index) + " could not be saved yet");
        return true;
    }

    // Brings the stored zone level back in line with the built list, and writes only when the two
    // differ.
    void SyncZoneLevel() override {
        ProfileManager& profile = Profile();
        const int count = BuiltCount(profile.UserData());
        if (profile.ZoneLevel() != count) profile.SetZoneLevel(count);
    }

    bool UnlockNextArea() override {
        ProfileManager& profile = Profile();
        UserDataModel& data = profile.UserData();
        const auto areas = static_cast<int>(GameManager::Instance()->ListDecorateData().ListDecorate.size());
        // The level is a zero-based index into the area list: with 3 areas, level 1 moves on to 2,
        // and level 2 is refused.
        if (data.CurrentDecorateMapLevel + 1 >= areas) return false;
        data.CurrentDecorateMapLevel += 1;
        data.ZoneLevel = 0;
        // The list covers the current area alone. BuildItem refuses an index still in it, so
        // leftovers would block the same index in the new area.
        data.ListCurrentDecorItemUnlocked.clear();
        if (!profile.SaveNow()) engine::Log::Error("[Decorate] the new area could not be saved yet");
        return true;
    }

    std::string GetPrefString(std::string_view key) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // Missing preferences read the same as a missing key: an empty string.
        return prefs ? prefs->GetString(key, "") : std::string();
    }

    void LightHaptic() override { GameManager::Instance()->OnTriggerVibration(); }
    void LogDailyBuildItem() override { BoatAchievementManager::Instance()->LogAchievementDailySequence("build_item", 1, true); }
    int LevelShowPopupTheme() override { return GameManager::Instance()->RemoteConfigData().LevelShowPopupTheme; }

    bool IsTodayShowFreeCoinAuto() override { return Profile().IsTodayShowFreeCoinAuto(); }
    bool IsAchievementCompletedHasClaimed() override { return BoatAchievementManager::Instance()->IsAchievementCompletedHasClaimed(); }
    int ChallengeLevelCount() override {
        const GameManager& game = *GameManager::Instance();
        return static_cast<int>(game.ListLevelChallengeHard().ListLevel.size() + game.ListLevelChallengeHardest().ListLevel.size());
    }
    int ChallengeLevelsPassed() override {
        const UserDataModel& data = Profile().UserData();
        return static_cast<int>(data.ListLevelHardPassed.size() + data.ListLevelHardestPassed.size());
    }
    engine::DateTime Today() override { return engine::WallClock::Now(); }

private:
    // Dereferenced straight away, so the profile manager must exist before the first call that
    // uses it.
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }
};

}  // namespace

std::shared_ptr<DecorateServices> MakeGameDecorateServices() { return std::make_shared<GameDecorateServices>(); }

}  // namespace ostrivo
