/*
 * Connects the shop to the game's managers: the profile for currency, ownership and equipped
 * items, GameManager for the item lists, and others for ads, tracking, achievements, sound and
 * scenes. Most methods pass straight through; those that take a tab choose the matching profile
 * call or list by a switch. The shop asks ShopServices::Get, which returns the installed object or
 * else the single GameShop. Apart from a fallback list, GameShop holds no data, so every answer
 * reflects the managers' current state.
 */
#include <string>
#include <utility>

#include "core/achievements/BoatAchievementManager.h"
#include "core/data/ListItemDataModel.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenModule.h"
#include "home/shop/ShopServices.h"
#include "level/GameState.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

// The four item tabs are handled alike in every switch below. A new kind of item needs a case in
// each of them, or it falls into that method's default.
class GameShop final : public ShopServices {
public:
    int Coin() override { return Profile().Coin(); }
    int Star() override { return Profile().Star(); }
    int Level() override { return Profile().Level(); }

    // Each kind of item has its own unlocked test in the profile, so an id only has meaning
    // together with its tab. Other tabs own nothing.
    bool IsOwned(ShopTabType tab, int id) override {
        switch (tab) {
            case ShopTabType::TabBoat: return Profile().IsBoatUnlocked(id);
            case ShopTabType::TabMap: return Profile().IsMapUnlocked(id);
            case ShopTabType::TabShark: return Profile().IsSharkUnlocked(id);
            case ShopTabType::TabTrail: return Profile().IsTrailUnlocked(id);
            default: return false;
        }
    }
    // Adds the item and nothing more: taking the price and equipping it are separate calls. Other
    // tabs are ignored without a message.
    void AddOwned(ShopTabType tab, int id) override {
        switch (tab) {
            case ShopTabType::TabBoat: Profile().AddItemBoat(id); break;
            case ShopTabType::TabMap: Profile().AddItemMap(id); break;
            case ShopTabType::TabShark: Profile().AddItemShark(id); break;
            case ShopTabType::TabTrail: Profile().AddItemTrail(id); break;
            default: break;
        }
    }
    int Equipped(ShopTabType tab) override {
        switch (tab) {
            case ShopTabType::TabBoat: return Profile().BoatID();
            case ShopTabType::TabMap: return Profile().MapID();
            case ShopTabType::TabShark: return Profile().SharkID();
            case ShopTabType::TabTrail: return Profile().TrailID();
            default: return 0;
        }
    }
    // Ownership is not checked here, so a caller that cares has to ask IsOwned first.
    void SetEquipped(ShopTabType tab, int id) override {
        switch (tab) {
            case ShopTabType::TabBoat: Profile().SetBoatID(id); break;
            case ShopTabType::TabMap: Profile().SetMapID(id); break;
            case ShopTabType::TabShark: Profile().SetSharkID(id); break;
            case ShopTabType::TabTrail: Profile().SetTrailID(id); break;
            default: break;
        }
    }
    // Other tabs give -1 here, while Equipped gives 0 for them; callers must not treat the two
    // fallbacks alike.
    int Position(ShopTabType tab, int id) override {
        switch (tab) {
            case ShopTabType::TabBoat: return Profile().GetBoatOderById(id);
            case ShopTabType::TabMap: return Profile().GetMapOderById(id);
            case ShopTabType::TabShark: return Profile().GetSharkOderById(id);
            case ShopTabType::TabTrail: return Profile().GetTrailOderById(id);
            default: return -1;
        }
    }
    void CurrencyCoinSpend(int value, const std::string& itemID, int level) override {
        Profile().CurrencyCoinSpend(value, itemID, level);
    }
    void CurrencyCoinEarn(int value, const std::string& source, int level) override {
        Profile().CurrencyCoinEarn(value, source, level);
    }
    bool IsTodayShowFreeCoinAuto() override { return Profile().IsTodayShowFreeCoinAuto(); }
    // Writes the present moment as ISO 8601 text under the daily free coin key, replacing the
    // previous one. Without a preference store nothing is recorded.
    void StoreFreeCoinTakenNow() override {
        if (engine::Preferences* prefs = SaveSetting::Prefs()) {
            prefs->SetString(KSPlayerPrefsDefine::DAILY_GET_FREE_COIN, engine::WallClock::Now().ToIso8601());
        }
    }

    int GetPrefInt(std::string_view key, int defaultValue) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // An absent store yields the caller's default, as if the key had never been written.
        return prefs ? prefs->GetInt(key, defaultValue) : defaultValue;
    }
    void SetPrefInt(std::string_view key, int value) override {
        if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(key, value);
    }

    // Loads the lists before handing one out, so callers need no loading step of their own. The
    // result is a reference, so a caller that keeps it depends on the list's owner staying alive.
    const ListItemDataModel& Items(ShopTabType tab) override {
        GameManager* game = GameManager::Instance();
        game->LoadListsItemShopData();
        switch (tab) {
            case ShopTabType::TabBoat: return game->ListBoatsData();
            case ShopTabType::TabMap: return game->ListMapsData();
            case ShopTabType::TabShark: return game->ListSharksData();
            case ShopTabType::TabTrail: return game->ListTrailsData();
            // The method returns a reference, so the fallback must be a member that outlives the
            // call; a local list would dangle.
            default: return m_none;
        }
    }

    void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                           bool showAdsNotAvailable) override {
        // The callbacks arrive by value and are moved on, which spares a copy of whatever they
        // captured.
        AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
    }

    void LogEvent(const std::string& name) override { TrackingManager::Instance()->LogEvent(name); }
    void LogEventAccumulated(const std::string& name, const std::vector<std::string>& params) override {
        TrackingManager::Instance()->LogEventAccumulated(name, params);
    }
    void LogAchievement(std::string_view property, int value, bool saveData) override {
        BoatAchievementManager::Instance()->LogAchievement(property, value, saveData);
    }
    void LogAchievementDailySequence(std::string_view property, int value, bool saveData) override {
        BoatAchievementManager::Instance()->LogAchievementDailySequence(property, value, saveData);
    }

    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ButtonHaptic() override { GameManager::Instance()->OntriggerButton(); }

    void SetLevelPlaying() override { LevelGameState::Set(GameState::Playing); }
    // Tweens are killed before the scene is loaded, since one still running could go on changing
    // objects of the scene being replaced. KillAll is not limited to the shop's own tweens.
    void ReloadLevelScene() override {
        engine::TweenModule::Get().KillAll();
        KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
    }

private:
    // Dereferenced without a test: the profile manager must exist before the shop asks for
    // anything stored there.
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }
    // Never filled, so it stays as default-constructed; Items returns it for tabs without a list.
    ListItemDataModel m_none;
};

// The unnamed namespace keeps this slot private to the shop, apart from the function of the same
// name that serves the settings. It starts as null, which means the game's own services.
ShopServices*& Installed() {
    static ShopServices* installed = nullptr;
    return installed;
}

}  // namespace

// The object is built on the first call and then shared by all callers. It can also be reached
// directly, whatever is installed.
ShopServices& GameShopServices() {
    static GameShop game;
    return game;
}

// Decided anew on each call, so callers that fetch the services each time notice a change, while a
// kept reference does not.
ShopServices& ShopServices::Get() { return Installed() ? *Installed() : GameShopServices(); }

// Takes no ownership: the installed object has to outlive its use, and null brings GameShop back.
void ShopServices::Install(ShopServices* services) { Installed() = services; }

}  // namespace ostrivo
