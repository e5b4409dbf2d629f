/*
 * Connects the online dialogs to the running game by forwarding each call to the profile,
 * preferences, game-server client, sound or popup singletons. The adapter keeps no state of its
 * own, so each call looks its target up again and sees the current account and profile. Where the
 * client, account, preferences or popup manager is checked and absent, the call gives a neutral
 * value or does nothing.
 */
#include "online/ui/GameOnlineUiServices.h"

#include <glm/vec3.hpp>

#include <chrono>

#include "core/dialogs/UIPopUpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "online/NakamaManager.h"
#include "online/ui/UIAvatarCellView.h"
#include "online/ui/UIAvatarsRowCellView.h"
#include "online/ui/UIPopupEditProfile.h"
#include "online/ui/UIPopupLeaderboard.h"
#include "online/ui/UIPopupLeaderboardUserInfoItem.h"

namespace ostrivo {
namespace {

class GameOnlineUiServices final : public OnlineUiServices {
public:
    int Level() override { return Profile().Level(); }
    int AvatarID() override { return Profile().UserData().AvatarID; }
    // Changes only the profile in memory; saving is the separate SaveProfile call, so a caller
    // that wants the choice kept makes both, in this order.
    void SetAvatarID(int id) override { Profile().UserData().AvatarID = id; }
    void SaveProfile() override { Profile().SaveLocalUserData(false); }

    std::string GetPrefString(std::string_view key) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // Without preferences the answer is empty text, the same as for a key stored with an empty
        // value.
        return prefs ? prefs->GetString(key) : std::string();
    }
    void SetPrefString(std::string_view key, const std::string& value) override {
        engine::Preferences* prefs = SaveSetting::Prefs();
        // Missing preferences and a refused write end in the same log line; the caller is not
        // told.
        if (!prefs || !prefs->SetString(key, value)) engine::Log::Error("[Leaderboard] \"" + std::string(key) + "\" could not be stored");
    }

    bool IsReady() override { return Client() && Client()->IsReady(); }
    // Empty until an account read has succeeded, so empty text here does not prove that the server
    // holds no location.
    std::string UserLocation() override { return User() ? User()->Location : std::string(); }
    std::string AccountDisplayName() override { return User() ? User()->DisplayName : std::string(); }
    std::string AccountUsername() override { return User() ? User()->Username : std::string(); }
    // The strings and the token are taken by value because the coroutine can still be suspended
    // after the caller's own variables are gone.
    engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string leaderboardId, int limit, std::string cursor,
                                                                    int defaultScore, engine::CancellationToken cancel) override {
        NakamaManager* client = Client();
        if (!client) co_return std::nullopt;
        co_return co_await client->GetLeaderboardData(std::move(leaderboardId), limit, std::move(cursor), defaultScore,
                                                      std::move(cancel));
    }
    void UpdateUserMetadata(TextMap metadata, Callback onSuccess) override {
        // No failure callback is passed on, and without a client onSuccess is never called, so a
        // dialog must not rely on it to leave a waiting state.
        if (NakamaManager* client = Client()) client->UpdateUserMetadata(std::move(metadata), std::move(onSuccess));
    }
    void UpdateUserDisplayName(std::string displayName, Callback onSuccess) override {
        if (NakamaManager* client = Client()) client->UpdateUserDisplayName(std::move(displayName), std::move(onSuccess));
    }
    void UpdateAccount() override {
        if (NakamaManager* client = Client()) client->UpdateAccount();
    }

    engine::EncryptedFileStore* Store() override { return SaveSetting::Store(); }
    std::int64_t NowUnixSeconds() override { return engine::WallClock::UnixSeconds(); }
    // Counts from an arbitrary start and ignores changes to the system clock, so only the
    // difference between two readings means anything; use NowUnixSeconds for dates and expiry.
    double MonotonicSeconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // A count of 0 or less gives 0 without drawing a number, so the caller must still check for an
    // empty list before using the result as an index.
    int RandomIndex(int count) override { return count > 0 ? engine::Random::Range(0, count) : 0; }

    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ButtonHaptic() override { GameManager::Instance()->OntriggerButton(); }
    // Gives null when there is no popup manager. Only the layout and the black background are the
    // caller's choice; the other popup settings are the same for every dialog opened here.
    engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) override {
        UIPopUpManager* manager = UIPopUpManager::Instance();
        if (!manager) return nullptr;
        return manager->CreatePopUp(layoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true, hasBlackBG, false);
    }

private:
    // Returns a reference with no null case, so the profile manager must exist before any profile
    // method is called.
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }
    // The run's one client (start-up has made it by the time a dialog opens).
    static NakamaManager* Client() { return NakamaManager::Instance(); }
    // Null both without a client and before the account is read, so the account getters need just
    // this one check.
    static const NakamaUser* User() { return Client() ? Client()->User() : nullptr; }
};

}  // namespace

std::shared_ptr<OnlineUiServices> MakeGameOnlineUiServices() { return std::make_shared<GameOnlineUiServices>(); }

// The string, not the C++ type, is the key given to the registry, so a renamed class can keep its
// string.
void RegisterOnlineUiLayoutComponents() {
    engine::LayoutRegistry::Register<UIPopupLeaderboard>("UIPopupLeaderboard");
    engine::LayoutRegistry::Register<UIPopupLeaderboardUserInfoItem>("UIPopupLeaderboardUserInfoItem");
    engine::LayoutRegistry::Register<UIPopupEditProfile>("UIPopupEditProfile");
    engine::LayoutRegistry::Register<UIAvatarsRowCellView>("UIAvatarsRowCellView");
    engine::LayoutRegistry::Register<UIAvatarCellView>("UIAvatarCellView");
}

}  // namespace ostrivo
