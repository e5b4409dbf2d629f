#pragma once
#include <string>

#include "core/events/SingletonMono.h"

namespace engine {
class AnalyticsService;
}

namespace ostrivo {

struct RemoteConfigDataModel;

// Starts the analytics and remote-configuration service once per run, says when analytics may
// be sent (IsInitSuccess, then FirebaseInitSuccess on the bus) and copies every fetched value into
// the live remote-configuration record by field name (IsLoadRemoteCompleted, then
// FirebaseLoadRemoteCompleted). Every answer of the service is handled on the main thread.
class FirebaseManager : public SingletonMono<FirebaseManager> {
public:
    static constexpr const char* AB_SEGMENT = "absegment";
    static constexpr const char* USER_DATABASE = "user_database";
    static constexpr const char* USER_ID = "user_id";
    static constexpr const char* LEADERBOARD_SONG = "leaderboard_song";
    static constexpr const char* LEADERBOARD_SONG_INDEX = "Score";
    static constexpr const char* FEEDBACK = "feedback";
    static constexpr const char* FACEBOOK = "facebook";

    // The service is ready; set once per process, never cleared.
    static inline bool IsInitSuccess = false;
    // Fetched values were applied, or the run started without network.
    bool IsLoadRemoteCompleted = false;

    void Start() override { Initialize(); }

    // Once per run; later calls do nothing.
    void Initialize();
    void SetCurrentScreen(const std::string& screenName);
    // Sets the "absegment" user property once the service is ready, checking every second of game
    // time up to ten times.
    void SetUserProperti(const std::string& segmentValue);
    static bool IsNetworkAvaiable();

    bool isInit() const { return m_isInit; }

    // Copies the service's value of every field of `record` into it, by the field's name.
    static void ApplyRemoteValues(const engine::AnalyticsService& service, RemoteConfigDataModel& record);

private:
    void InitializeRemoteConfig();
    void HandleRemoteConfigData();

    bool m_isInit = false;
    // The remote configuration is the hub's analytics service itself; no handle of it is kept,
    // so a service swapped by a test is never reached through a stale one.
};

}  // namespace ostrivo
