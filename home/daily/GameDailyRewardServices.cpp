/*
 * Connects the daily reward dialog to the profile, shop tables, preferences, sound, ads, analytics
 * and scene loading. Cosmetics are addressed by type and id, or by type and table position, and
 * the type picks the matching profile call or table. Coin is no shop item, so those methods give
 * it a neutral answer: not owned, position -1, id 0, nothing to own or equip. The object holds no
 * state of its own, but its constructor loads the shop lists that IdAt later reads.
 */
#include "home/daily/GameDailyRewardServices.h"

#include "core/achievements/BoatAchievementManager.h"
#include "core/data/ListItemDataModel.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"
#include "level/MainGameController.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

// Each pair becomes two neighbouring strings, name first, and the pairs keep their order: (a, 1),
// (b, 2) come out as a, 1, b, 2.
std::vector<std::string> Flatten(const DailyRewardServices::Params& params) {
    std::vector<std::string> out;
    for (const auto& [name, value] : params) {
        out.push_back(name);
        out.push_back(value);
    }
    return out;
}

const ListItemDataModel& Table(DailyItemType type) {
    GameManager& game = *GameManager::Instance();
    switch (type) {
        case DailyItemType::Shark: return game.ListSharksData();
        case DailyItemType::Map: return game.ListMapsData();
        // Coin would land on the trails here, which is why IdAt turns it away before calling.
        default: return game.ListTrailsData();
    }
}

class GameDailyRewardServices final : public DailyRewardServices {
public:
    // Loaded on construction so that the tables are ready before IdAt indexes them; in an empty
    // table no position has an id.
    GameDailyRewardServices() { GameManager::Instance()->LoadListsItemShopData(); }

    int Coin() override { return P().Coin(); }
    int Level() override { return P().Level(); }
    int IndexDailyReward() override { return P().IndexDailyReward(); }
    void SetIndexDailyReward(int index) override { P().SetIndexDailyReward(index); }
    void CurrencyCoinEarn(int value, const std::string& source, int level) override {
        P().CurrencyCoinEarn(value, source, level);
    }
    bool IsOwned(DailyItemType type, int id) override {
        switch (type) {
            case DailyItemType::Shark: return P().IsSharkUnlocked(id);
            case DailyItemType::Map: return P().IsMapUnlocked(id);
            case DailyItemType::Trail: return P().IsTrailUnlocked(id);
            case DailyItemType::Coin: return false;
        }
        return false;
    }
    void Own(DailyItemType type, int id) override {
        switch (type) {
            case DailyItemType::Shark: P().AddItemShark(id); break;
            case DailyItemType::Map: P().AddItemMap(id); break;
            case DailyItemType::Trail: P().AddItemTrail(id); break;
            case DailyItemType::Coin: break;
        }
    }
    void Equip(DailyItemType type, int id) override {
        switch (type) {
            case DailyItemType::Shark: P().SetSharkID(id); break;
            case DailyItemType::Map: P().SetMapID(id); break;
            case DailyItemType::Trail: P().SetTrailID(id); break;
            case DailyItemType::Coin: break;
        }
    }
    int OrderOf(DailyItemType type, int id) override {
        switch (type) {
            case DailyItemType::Shark: return P().GetSharkOderById(id);
            case DailyItemType::Map: return P().GetMapOderById(id);
            case DailyItemType::Trail: return P().GetTrailOderById(id);
            case DailyItemType::Coin: return -1;
        }
        return -1;
    }
    int IdAt(DailyItemType type, int position) override {
        if (type == DailyItemType::Coin) return 0;
        const auto& items = Table(type).ListBoats;
        // OrderOf can give -1, which yields 0 here, as does a position past the end: with 12
        // items, 11 is the last to yield an id and 12 gives 0. The sign is tested before the cast
        // to std::size_t, which would turn -1 into a huge index.
        if (position < 0 || position >= static_cast<int>(items.size())) return 0;
        return items[static_cast<std::size_t>(position)].BoatID;
    }
    int FirstMapNotOwned(bool isSecond) override { return P().GetRandomMapID(true, isSecond); }
    int RandomSharkPosition() override { return P().GetRandomSharkID(true); }
    bool FlushProfile() override { return P().FlushPendingSave(); }

    std::string GetPrefString(std::string_view key) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // With no preference store the read gives an empty string, which DailyRewardDay::Check
        // takes as no stored day, leaving the profile's index to decide.
        return prefs ? prefs->GetString(key) : std::string();
    }
    void SetPrefString(std::string_view key, const std::string& value) override {
        engine::Preferences* prefs = SaveSetting::Prefs();
        // The caller gets no result, so a lost write shows just in the log. DailyRewardDay::Check
        // can make up for it from the profile: with yesterday's value at index 1 and the profile
        // at 2, it works out day 2, sees 2 >= 2 and reports that day as taken.
        if (!prefs || !prefs->SetString(key, value)) {
            engine::Log::Error("[DailyReward] \"" + std::string(key) + "\" could not be stored");
        }
    }
    engine::DateTime Now() override { return engine::WallClock::Now(); }

    void LogAchievement(std::string_view property, int value, bool saveData) override {
        BoatAchievementManager::Instance()->LogAchievement(property, value, saveData);
    }
    void PlaySound(const std::string& path) override { SoundManager::Instance()->PlaySound(path); }
    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool showAdsNotAvailable) override {
        // The callbacks arrive by value and are moved on, so they must not be used after this
        // call.
        AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
    }
    void LogEvent(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEvent(name, Flatten(params));
    }
    void LogEventAccumulated(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEventAccumulated(name, Flatten(params));
    }
    void ResumeLevel() override { MainGameController::SetMainGameState(GameState::Playing); }
    void ReloadLevelScene() override { KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true); }

private:
    // Looked up anew on each use; the profile manager must exist by then, since the pointer is
    // dereferenced unchecked.
    static ProfileManager& P() { return *ProfileManager::Instance(); }
};

}  // namespace

std::shared_ptr<DailyRewardServices> MakeGameDailyRewardServices() { return std::make_shared<GameDailyRewardServices>(); }

}  // namespace ostrivo
