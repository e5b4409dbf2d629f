#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/startup/BackAction.h"
#include "core/events/SingletonMono.h"

namespace ostrivo {

struct RemoteConfigDataModel;
struct ListItemDataModel;
struct ListDecorateItemDataModel;
struct ChallengeLevelDataModel;
struct LocalizeSupport;

// The application manager. Holds the one live remote-configuration record, read at start-up from
// the local cache or the default data file.
class GameManager : public SingletonMono<GameManager> {
public:
    static constexpr const char* RemoteConfigCacheFile = "RemoteConfigData";
    static constexpr const char* RemoteConfigDefaultResource = "Database/RemoteConfigData";

    GameManager();
    ~GameManager() override;

    // The live record, loaded first when there is none. The same object for the whole run:
    // holders of the reference see every later change.
    RemoteConfigDataModel& RemoteConfigData();
    // Builds and applies the record (without saving) unless one is live.
    void LoadLocalRemoteConfig();
    // Makes `newRemoteData` the live values (copied into the live object when it is another one)
    // and applies them; with `isSaveFile`, writes the cache.
    void UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile);
    void UpdateStorageURL();

    // ---- Start-up, data tables, vibration, back key and country ----

    // What start-up asks of the analytics and ad managers, which live above the core; the game's
    // start-up wires them, tests put fakes in. A call left empty is skipped with a warning.
    struct StartupServices {
        std::function<void()> FirebaseInitialize;  // FirebaseManager.Initialize
        std::function<void(bool)> AdsInitConsent;  // AdsManager.InitConsent
        // TrackingManager.LogEvent(eventName, value): one text parameter named "id".
        std::function<void(std::string_view eventName, std::string_view id)> TrackingLogEvent;
        // AdsManager.SetupConfig: the ad front end follows the live remote configuration.
        std::function<void(RemoteConfigDataModel*)> AdsSetupConfig;
    };
    static StartupServices& Services();

    // System language (the engine's number, Afrikaans 0 ... Unknown 42) to country code.
    static const std::array<std::string_view, 43> COUTRY_CODES;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Analytics, consent, the cached remote configuration, the location report, the vibration
    // setting, then the scene-load hook that empties the back-action stack.
    void Initialize();
    // Reads the seven data tables once; a table that is missing or broken is logged and left
    // empty, and the others still load.
    void LoadListsItemShopData();
    bool IsLoadShopData() const;
    const ListItemDataModel& ListBoatsData() const;
    const ListItemDataModel& ListMapsData() const;
    const ListItemDataModel& ListSharksData() const;
    const ListItemDataModel& ListTrailsData() const;
    const ListDecorateItemDataModel& ListDecorateData() const;
    const ChallengeLevelDataModel& ListLevelChallengeHard() const;
    const ChallengeLevelDataModel& ListLevelChallengeHardest() const;

    bool HasRemoteConfig() const { return m_remoteConfigData != nullptr; }
    // Takes the country lists from the remote configuration's LocalizeSupport text: empty text
    // empties them, text that does not parse keeps the lists as they were.
    void ApplyLocalizeSupport(std::string_view localizeSupportText);
    const LocalizeSupport& LocalizeSupportData() const;

    // Vibration: "vibration_status" 1 (the default) is on.
    void GetCurrentVibrationSetting();
    bool ChangeViabrtionSetting();
    bool IsVibration() const;
    // Haptics, each only with vibration on: the light-impact preset; the preset of that number;
    // the button tick (a constant 0.8 buzz, cut off on the second physics step).
    void OnTriggerVibration();
    void OnTriggerVibrationEX(int type);
    void OntriggerButton();

    // Back key: the newest action runs first.
    void AddButtonBackAction(BackAction action);
    // Removes that action if present; with an empty action, the newest one.
    void RemoveButtonBackAction(const BackAction& action = {});
    void ExcuteButtonBackAction();
    void ClearButtonBackAction();
    std::size_t ButtonBackActionCount() const;

    // The country code for location analytics: the network's (none on a desktop), else the
    // system language's.
    std::string GetCurrentSystemLanguage() const;
    // The same from given device values; "UNKNOW" for a language outside the table.
    static std::string CountryCodeFor(std::string_view networkCountry, int systemLanguage);
    // Logs "user_location_detected" with the country, its region or "global", and returns the id
    // logged; nothing (and empty) when the remote configuration names a fixed catalogue.
    std::string ReportUserLocation();

private:
    // The tables, country lists, vibration state and back-key stack (GameManagerApp.cpp); held
    // with its own deleter so this header stays free of the record headers.
    struct AppState;
    using AppStatePtr = std::unique_ptr<AppState, void (*)(AppState*)>;
    static AppStatePtr MakeAppState();

    std::unique_ptr<RemoteConfigDataModel> m_remoteConfigData;
    AppStatePtr m_app = MakeAppState();
};

}  // namespace ostrivo
