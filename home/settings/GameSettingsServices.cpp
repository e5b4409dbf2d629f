/*
 * Forwards every request of the settings and theme dialogs to the singleton that owns the data, so
 * GameSettings itself holds no state. Values live in the profile, the sound and game managers, the
 * configs or the preference store, and each call reads them afresh. The dialogs reach it through
 * SettingsServices::Get, which prefers an installed object and otherwise falls back on the one
 * GameSettings. The only logic of its own is the making of the install id, the fallback link
 * address and the handling of an absent preference store.
 */
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "core/config/KSGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "home/settings/SettingsServices.h"
#include "level/GameState.h"
#include "services/AdsManager.h"

namespace ostrivo {
namespace {

constexpr const char* kHomeMusic = "event:/Musics/bg_home";
// Our own key: a support id, not one of the game server's credentials.
constexpr const char* kInstallIdKey = "support_install_id";

// Builds a random UUID of version 4. The masks clear and then set the fixed bits: the third group
// always starts with 4, and the fourth with 8, 9, a or b. All other bits stay random.
std::string NewInstallId() {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    const std::uint64_t high = (random() & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    const std::uint64_t low = (random() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    // 32 hex digits, four hyphens and the closing zero make 37 characters. InstallId relies on the
    // resulting length of 36.
    char text[37];
    // The high word fills the 8-4-4 groups and the low word the 4-12 groups. The casts matter
    // because the variadic arguments must have exactly the types that %x and %llx expect.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

class GameSettings final : public SettingsServices {
public:
    bool IsSoundOn() override { return SoundManager::Instance()->IsSoundOn(); }
    bool ChangeSoundSetting() override { return SoundManager::Instance()->ChangeSoundSetting(); }
    bool IsMusicOn() override { return Profile().IsMusicOn(); }
    // Only stores the choice. Playback changes through StartHomeMusic and StopHomeMusic, which the
    // caller has to pair with this.
    void SetMusicOn(bool on) override { Profile().SetIsMusicOn(on); }
    void StartHomeMusic() override { SoundManager::Instance()->PlaySoundInstance(kHomeMusic, true); }
    void StopHomeMusic() override { SoundManager::Instance()->StopSound(kHomeMusic); }
    bool IsVibration() override { return GameManager::Instance()->IsVibration(); }
    bool ChangeVibrationSetting() override { return GameManager::Instance()->ChangeViabrtionSetting(); }

    // The remote config's more-games address wins when it is not empty; otherwise the built-in one
    // is used. The other four addresses come from OstrivoConfig alone. The order in the braces
    // must follow the fields of Links.
    Links LinkAddresses() override {
        std::string moreGames = GameManager::Instance()->RemoteConfigData().URLMoreGame;
        if (moreGames.empty()) moreGames = OstrivoConfig::URLMoreGame;
        return {OstrivoConfig::URLRate, moreGames, OstrivoConfig::URLTerm, OstrivoConfig::URLPolicy,
                OstrivoConfig::URLContactUs};
    }
    std::string AppVersion() override { return engine::DeviceInfo::appVersion(); }
    std::string OperatingSystem() override { return engine::DeviceInfo::operatingSystem(); }
    std::string DeviceModel() override { return engine::DeviceInfo::deviceModel(); }
    std::string InstallId() override {
        engine::Preferences* prefs = SaveSetting::Prefs();
        // Without a store nothing can be kept, so each call then returns a different id.
        if (!prefs) return NewInstallId();
        std::string id = prefs->GetString(kInstallIdKey, "");
        // A missing entry reads as "" with length 0, so the first call makes an id and stores it.
        // Later calls find 36 characters and return the same one.
        if (id.size() != 36) {
            id = NewInstallId();
            prefs->SetString(kInstallIdKey, id);
        }
        return id;
    }
    bool OpenURL(const std::string& url) override { return engine::UrlOpener::Open(url); }

    void PlayButtonFeedback() override { SoundManager::Instance()->PlayButtonSoundEx(); }
    void ButtonHaptic() override { GameManager::Instance()->OntriggerButton(); }
    // Unpausing sets Playing outright; the state from before the pause is not remembered.
    void SetLevelPaused(bool paused) override { LevelGameState::Set(paused ? GameState::Paused : GameState::Playing); }

    // Without OSTRIVO_DEBUG_TOOLS the answer is fixed at compile time, so no runtime flag can turn
    // it on.
    bool IsDebugMode() override {
#ifdef OSTRIVO_DEBUG_TOOLS
        return KSGameConfig::Instance()->IsDebugMode;
#else
        return false;
#endif
    }
    int Star() override { return Profile().Star(); }
    void SetStar(int value) override { Profile().SetStar(value); }
    // The event goes out after the addition, so a listener that reads the balance sees the new
    // total.
    void AddCoinsDirectly(int value) override {
        Profile().UserData().Coin += value;
        PostEvent(nullptr, KSEventID::CoinChanged);
    }
    void SetLevel(int value) override { Profile().SetLevel(value); }
    void SetCurrentDecorateMapLevel(int value) override { Profile().SetCurrentDecorateMapLevel(value); }
    int DecorateAreaCount() override {
        GameManager* game = GameManager::Instance();
        // The lists are loaded before the count is taken from them.
        game->LoadListsItemShopData();
        return static_cast<int>(game->ListDecorateData().ListDecorate.size());
    }

    bool IsUseSpine2D() override { return Profile().IsUseSpine2D(); }
    void SetUseSpine2D(bool on) override { Profile().SetIsUseSpine2D(on); }
    int CountAdsUnlockTheme() override { return GameManager::Instance()->RemoteConfigData().CountAdsUnlockTheme; }
    std::string FirstTimePlayGame() override { return Profile().FirstTimePlayGame(); }
    int GetPrefInt(std::string_view key, int defaultValue) override {
        const engine::Preferences* prefs = SaveSetting::Prefs();
        // An absent store behaves like one without the key: reads give the default, and SetPrefInt
        // drops the write.
        return prefs ? prefs->GetInt(key, defaultValue) : defaultValue;
    }
    void SetPrefInt(std::string_view key, int value) override {
        if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(key, value);
    }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                           bool showAdsNotAvailable) override {
        AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
    }

private:
    // Dereferences without a test, so the profile manager must exist before any method that uses
    // it is called.
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }
};

// Returns a reference to the pointer itself, so that Get reads and Install writes the same slot.
SettingsServices*& Installed() {
    static SettingsServices* installed = nullptr;
    return installed;
}

}  // namespace

SettingsServices& GameSettingsServices() {
    static GameSettings game;
    return game;
}

// The slot is read on each call. An Install takes effect at the next Get, while references fetched
// earlier still point to the previous object.
SettingsServices& SettingsServices::Get() { return Installed() ? *Installed() : GameSettingsServices(); }

// Only the pointer is kept, so the object must stay alive until another one, or null, is
// installed.
void SettingsServices::Install(SettingsServices* services) { Installed() = services; }

}  // namespace ostrivo
