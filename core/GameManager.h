#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BackAction.h"
#include "core/ChallengeLevelDataModel.h"
#include "core/ListDecorateItemDataModel.h"
#include "core/ListItemDataModel.h"
#include "core/LocalizeSupport.h"
#include "core/RemoteConfigDataModel.h"
#include "core/SingletonMono.h"

namespace ostrivo {

// The application manager. Holds the one live remote-configuration record, read at start-up from
// the local cache or the default data file.
class GameManager : public SingletonMono<GameManager> {
public:
    static constexpr const char* RemoteConfigCacheFile = "RemoteConfigData";
    static constexpr const char* RemoteConfigDefaultResource = "Database/RemoteConfigData";

    ~GameManager() override;

    // The live record, loaded first when there is none. The same object for the whole run:
    // holders of the reference see every later change.
    RemoteConfigDataModel& RemoteConfigData();
    // Builds and applies the record (without saving) unless one is live.
    void LoadLocalRemoteConfig();
    // Makes `newRemoteData` the live values (copied into the live object when it is another one)
    // and applies them; with `isSaveFile`, writes the cache.
    void UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile);

    // ---- Start-up, data tables, vibration, back key and country ----

    // What start-up asks of the analytics and ad managers, which live above the core; the game's
    // start-up wires them, tests put fakes in. A call left empty is skipped with a warning.
    struct StartupServices {
        std::function<void()> FirebaseInitialize;     // FirebaseManager.Initialize
        std::function<void(bool)> AdsInitConsent;     // AdsManager.InitConsent
        // TrackingManager.LogEvent(eventName, value): one text parameter named "id".
        std::function<void(std::string_view eventName, std::string_view id)> TrackingLogEvent;
    };
    static StartupServices& Services();

    // System language (the engine's number, Afrikaans 0 ... Unknown 42) to country code.
    static const std::array<std::string_view, 43> COUTRY_CODES;

    void Update() override;
    void OnDestroy() override;

    // Analytics, consent, the cached remote configuration, the location report, the vibration
    // setting, then the scene-load hook that empties the back-action stack.
    void Initialize();
    // Reads the seven data tables once; a table that is missing or broken is logged and left
    // empty, and the others still load.
    void LoadListsItemShopData();
    bool IsLoadShopData() const { return m_isLoadShopData; }
    const ListItemDataModel& ListBoatsData() const { return m_listBoatsData; }
    const ListItemDataModel& ListMapsData() const { return m_listMapsData; }
    const ListItemDataModel& ListSharksData() const { return m_listSharksData; }
    const ListItemDataModel& ListTrailsData() const { return m_listTrailsData; }
    const ListDecorateItemDataModel& ListDecorateData() const { return m_listDecorateData; }
    const ChallengeLevelDataModel& ListLevelChallengeHard() const { return m_listLevelChallengeHard; }
    const ChallengeLevelDataModel& ListLevelChallengeHardest() const { return m_listLevelChallengeHardest; }

    bool HasRemoteConfig() const { return m_remoteConfigData != nullptr; }
    // Takes the country lists from the remote configuration's LocalizeSupport text: empty text
    // empties them, text that does not parse keeps the lists as they were.
    void ApplyLocalizeSupport(std::string_view localizeSupportText);
    const LocalizeSupport& LocalizeSupportData() const { return m_localizeSupport; }

    // Vibration: "vibration_status" 1 (the default) is on.
    void GetCurrentVibrationSetting();
    bool ChangeViabrtionSetting();
    bool IsVibration() const { return m_isVibration; }

    // Back key: the newest action runs first.
    void AddButtonBackAction(BackAction action);
    // Removes that action if present; with an empty action, the newest one.
    void RemoveButtonBackAction(const BackAction& action = {});
    void ExcuteButtonBackAction();
    void ClearButtonBackAction();
    std::size_t ButtonBackActionCount() const { return m_executionQueue.size(); }

    // The country code for location analytics: the network's, else the system language's.
    std::string GetCurrentSystemLanguage() const;
    // The same from given device values; "UNKNOW" for a language outside the table.
    static std::string CountryCodeFor(std::string_view networkCountry, int systemLanguage);
    // Logs "user_location_detected" with the country, its region or "global", and returns the id
    // logged; nothing (and empty) when the remote configuration names a fixed catalogue.
    std::string ReportUserLocation();

private:
    std::unique_ptr<RemoteConfigDataModel> m_remoteConfigData;

    ListItemDataModel m_listBoatsData;
    ListItemDataModel m_listMapsData;
    ListItemDataModel m_listSharksData;
    ListItemDataModel m_listTrailsData;
    ListDecorateItemDataModel m_listDecorateData;
    ChallengeLevelDataModel m_listLevelChallengeHard;
    ChallengeLevelDataModel m_listLevelChallengeHardest;
    bool m_isLoadShopData = false;
    LocalizeSupport m_localizeSupport;
    bool m_isVibration = true;
    bool m_startedHaptic = false;
    int m_realTimeVibration = 0;  // physics steps before a running haptic is stopped
    std::vector<BackAction> m_executionQueue;  // newest first
    int m_sceneLoadedHook = 0;
};

}  // namespace ostrivo
