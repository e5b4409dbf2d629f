// The home scene's way to the game's managers.
#include <set>
#include <string>

#include "core/config/RemoteConfigDataModel.h"
#include "core/data/LevelHomeDatamodel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LayoutLoader.h"
#include "home/HomeScene.h"
#include "home/HomeServices.h"
#include "home/MenuHomeManager.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

// Lays the pairs out as one list, each name followed by its value and in the given order:
// {("a","1"),("b","2")} becomes a, 1, b, 2. The tracker calls below take this form.
std::vector<std::string> Flatten(const HomeServices::Params& params) {
    std::vector<std::string> out;
    for (const auto& [name, value] : params) {
        out.push_back(name);
        out.push_back(value);
    }
    return out;
}

// Forwards nearly every call to a manager looked up at that moment, so values are read fresh; the
// only state of its own is the level table and the list of dialogs already reported missing.
class GameHomeServices final : public HomeServices {
public:
    // GameManager must exist before this object is made, since its shop lists are loaded here
    // through an unchecked instance.
    GameHomeServices() : m_levelHome(LevelHomeDatamodel::Load()) { GameManager::Instance()->LoadListsItemShopData(); }

    int Level() override { return Profile().Level(); }
    int Coin() override { return Profile().Coin(); }
    int Star() override { return Profile().Star(); }
    void SetStar(int value) override { Profile().SetStar(value); }
    void CurrencyCoinEarn(int value, const std::string& source, int level) override {
        Profile().CurrencyCoinEarn(value, source, level);
    }
    void AddBooster(TypeBoosterIngame type, int value) override {
        ProfileManager& p = Profile();
        // Boosters are added to the stored count, so 2 held plus a value of 3 stores 5. A type
        // without a case changes nothing.
        switch (type) {
            case TypeBoosterIngame::AddSlot: p.SetAddSlotCount(p.AddSlotCount() + value); break;
            case TypeBoosterIngame::Shuffle: p.SetShuffleCount(p.ShuffleCount() + value); break;
            case TypeBoosterIngame::Remove: p.SetRemoveBoatCount(p.RemoveBoatCount() + value); break;
            case TypeBoosterIngame::Revival: p.SetReviveCount(p.ReviveCount() + value); break;
            case TypeBoosterIngame::AddTime: p.SetMoreTimeCount(p.MoreTimeCount() + value); break;
            // Coins go through the earning call instead of a plain setter, with DECORATE as the
            // source whoever the caller is. The level passed is one above Level(): 4 is passed as
            // 5.
            case TypeBoosterIngame::Coin: p.CurrencyCoinEarn(value, TrackingEventParameterValue::DECORATE, p.Level() + 1); break;
        }
    }
    int AvatarID() override { return Profile().UserData().AvatarID; }
    int ZoneLevel() override { return Profile().ZoneLevel(); }
    int CurrentDecorateMapLevel() override { return Profile().CurrentDecorateMapLevel(); }
    bool IsMusicOn() override { return Profile().IsMusicOn(); }
    bool IsUseSpine2D() override { return Profile().IsUseSpine2D(); }
    PendingRewardReceipt LevelRewardReceipt() override { return Profile().UserData().LevelRewardReceipt; }
    void SetLevelRewardReceipt(const PendingRewardReceipt& receipt) override {
        // Assigns the receipt without asking for a write; a caller that needs it stored at once
        // follows with FlushProfile and checks its result.
        Profile().UserData().LevelRewardReceipt = receipt;
    }
    bool FlushProfile() override {
        const bool written = Profile().FlushPendingSave();
        if (!written) engine::Log::Error("[Home] the profile could not be written");
        return written;
    }

    int GetPrefInt(std::string_view key, int defaultValue) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // A missing store reads like a missing key: the caller gets its own default back.
        return prefs ? prefs->GetInt(key, defaultValue) : defaultValue;
    }
    void SetPrefInt(std::string_view key, int value) override {
        engine::Preferences* prefs = SaveSetting::Prefs();
        // The null test comes first, so a missing store is never dereferenced. It ends in the same
        // log line as a failed write, and the caller is not told of either.
        if (!prefs || !prefs->SetInt(key, value)) engine::Log::Error("[Home] \"" + std::string(key) + "\" could not be stored");
    }

    RemoteValues Remote() override {
        // Copies four fields into a value, so the caller holds a snapshot; a later change in the
        // remote data shows up only in the next call.
        const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        RemoteValues v;
        v.DailyRewardLevelShow = remote.DailyRewardLevelShow;
        v.HasFeatureLeaderboard = remote.HasFeatureLeaderboard;
        v.IsUseTollgroveFolow = remote.IsUseTollgroveFolow;
        v.LevelShowMissionHome = remote.LevelShowMissionHome;
        return v;
    }
    const LevelHomeDatamodel& LevelHomeData() override { return m_levelHome; }
    const ListDecorateItemDataModel& DecorateData() override { return GameManager::Instance()->ListDecorateData(); }

    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ButtonHaptic() override { GameManager::Instance()->OntriggerButton(); }
    void PlaySound(const std::string& path) override { SoundManager::Instance()->PlaySound(path); }
    void StartHomeMusic() override {
        SoundManager* sound = SoundManager::Instance();
        // The background is stopped before the music setting is looked at, so it ends even when
        // the home music is not going to start.
        sound->StopSoundBackground();
        // Forced: the music plays even with the sound effects off.
        if (Profile().IsMusicOn()) sound->PlaySoundInstance(MenuHomeManager::HomeMusic, true);
    }
    void StopHomeMusic() override {
        // Unlike the other sound calls, this one accepts that there is no sound manager and then
        // does nothing.
        if (SoundManager* sound = SoundManager::TryInstance()) sound->StopSound(MenuHomeManager::HomeMusic);
    }
    void HideBanner() override { AdsManager::Instance()->HideBanner(); }

    void LoadLevelScene() override { KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true); }
    engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) override {
        if (!engine::LayoutLoader::Exists(layoutPath)) {
            // insert() reports true only the first time a path goes in, so tapping the same dead
            // button again returns null without another log line.
            if (m_missingDialogs.insert(layoutPath).second) {
                engine::Log::Info("[Home] \"" + layoutPath + "\" is not in this build; its button opens nothing");
            }
            return nullptr;
        }
        UIPopUpManager* manager = UIPopUpManager::Instance();
        // A null result therefore has two causes, a layout that does not exist or no popup
        // manager, and only the first is logged.
        if (!manager) return nullptr;
        return manager->CreatePopUp(layoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true, hasBlackBG, false);
    }
    bool IsAnyDialogOpen() override {
        const UIPopUpManager* manager = UIPopUpManager::Instance();
        // Having no popup manager counts as having no dialog open.
        return manager && manager->IsAnyPopupActive();
    }

    void LogEvent(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEvent(name, Flatten(params));
    }
    void LogEventAccumulated(const std::string& name, const Params& params) override {
        TrackingManager::Instance()->LogEventAccumulated(name, Flatten(params));
    }
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) override {
        TrackingManager::Instance()->LogBoosterEarn(type, value, source, levelOffset);
    }

private:
    // Dereferences the instance without a test, so the profile manager must exist before any
    // profile call. The reference is fetched on each call and not kept.
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }

    // Filled once in the constructor and not reloaded. LevelHomeData() hands out a reference to
    // it, so that reference is good only as long as this services object lives.
    LevelHomeDatamodel m_levelHome;
    std::set<std::string> m_missingDialogs;
};

}  // namespace

// Each call builds a separate object, which loads the tables again and starts with an empty list
// of reported dialogs.
std::shared_ptr<HomeServices> MakeGameHomeServices() { return std::make_shared<GameHomeServices>(); }

}  // namespace ostrivo
