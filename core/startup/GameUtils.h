#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrivo {

// The calls that start-up, scene changes and dialogs make into managers living above the core
// (analytics, ads, review, downloads, the game server): core cannot depend on them. The game
// wires them when it registers its scenes; tests put fakes in. An empty entry answers as a missing
// service would: consent counts as given, nothing loads or arrives, the game server is never
// initialised, calls do nothing.
struct GameHooks {
    using EventParams = std::vector<std::pair<std::string, std::string>>;

    // AdsManager
    std::function<bool()> IsConsentCompleted;
    std::function<bool()> IsAppOpenAdsLoaded;
    std::function<void()> ShowAppOpenAds;
    // FirebaseManager / TrackingManager
    std::function<bool()> IsLoadRemoteCompleted;
    std::function<void(std::string_view eventName)> LogEventAccumulated;
    std::function<void(std::string_view eventName, const EventParams& params)> LogEvent;
    std::function<void(std::string_view screenName)> SetCurrentScreen;
    // TrackingManager's currency and booster events (each with its attribution mirror).
    std::function<void(std::string_view currency, long long value, std::string_view source, int level)> LogVirtualCurrencyEarn;
    std::function<void(std::string_view currency, long long value, std::string_view itemName, int level)> LogVirtualCurrencySpend;
    // The booster as TypeBoosterIngame's number; the level is the player's plus isAddIndexLevel.
    std::function<void(int boosterType, int value, std::string_view source, int isAddIndexLevel)> LogBoosterEarn;
    // NakamaManager: the first IsGameServerInitialized call makes the client and starts sign-in.
    std::function<bool()> IsGameServerInitialized;
    std::function<bool()> HasGameServerAccount;
    std::function<std::map<std::string, std::string>()> GetUserMetadata;
    // Sent with no callbacks and cancelled after 10 s.
    std::function<void(std::map<std::string, std::string> metadata)> UpdateUserMetadata;
    // The song download's progress (0..1; empty: 0), AppReviewManager, StorageManager
    std::function<float()> SoundDownloadProgress;
    std::function<void()> StartRequestReview;
    std::function<void()> CancelDownloadFile;
};

// Small helpers shared by the scenes.
class GameUtils {
public:
    static GameHooks& Hooks();
    // Makes the components of the game's screen and dialog layouts known to the layout loader.
    static void RegisterLayoutComponents();

    // Stops the song, puts every pooled object back and loads the level scene through the
    // loading scene.
    static void LoadMiniGame();
    // The same, with the normal background music started first.
    static void LoadMainScene();
    // A medium haptic when the vibration setting is on.
    static void VibrateMedium();
    // 1500 -> "1.50K", 2500000 -> "2.50M", 999 -> "999" (compared and divided in 32-bit float).
    static std::string NumberString(int number);

    // The hooks, each falling back to its missing-service answer.
    static bool IsConsentCompleted();
    static bool IsAppOpenAdsLoaded();
    static void ShowAppOpenAds();
    static bool IsLoadRemoteCompleted();
    static void LogEventAccumulated(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const GameHooks::EventParams& params = {});
    static void SetCurrentScreen(std::string_view screenName);
    static void LogVirtualCurrencyEarn(std::string_view currency, long long value, std::string_view source, int level);
    static void LogVirtualCurrencySpend(std::string_view currency, long long value, std::string_view itemName, int level);
    static void LogBoosterEarn(int boosterType, int value, std::string_view source, int isAddIndexLevel);
    static void PlayButtonSound();
    static float SoundDownloadProgress();
    // The localized text of a term, empty when it has none.
    static std::string Localize(std::string_view term);
};

}  // namespace ostrivo
