#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/events/SingletonMono.h"
#include "core/notifications/NotificationDataModelEx.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/WallClock.h"

namespace ostrivo {

// Schedules the game's local reminders. Some seconds after its scene starts it asks for the
// permission to post notifications, registers the one channel, cancels everything scheduled
// before and schedules its whole list again, entry i under the id 1000 x (i + 1), each with a
// text picked at random. Kept for the rest of the run once its scene has started it.
class NotificationManager : public SingletonMono<NotificationManager> {
public:
    static constexpr const char* CHANNEL_ID = "ks_channel_id";
    static constexpr const char* CHANNEL_NAME = "ks_channel_name";
    static constexpr const char* CHANNEL_DESCRIPTION = "Kestrane Generic notifications";
    static constexpr double TIME_REPEAT = 24 * 60 * 60;  // seconds
    // The reminder list the start-up scene sets, as a designer edits it.
    static constexpr const char* ListResource = "Database/Notifications";

    // Set in the scene; the order gives the ids.
    std::vector<NotificationDataModelEx> m_listNotification;
    bool m_isManualSetup = false;
    float TimeDelayInit = 5;

    void Start() override;

    // Started and not awaited: the permission request, then once per run the delay and the
    // scheduling (on Android API levels above 26 only).
    void Initialize(float timeDelay);
    // Asks for the permission and waits frame by frame while the request is pending; ends one
    // frame after it has left that state, whatever the answer.
    engine::Coroutine PlatformRequestAuthorizationPermission();
    void CreateNotificationChannel();
    void CancelOldNotification();
    void CreateAllNotification();
    // Nothing is sent for an AddTime entry that would pass hour 23, nor for one without texts.
    void CreateSimpleNotification(const NotificationDataModelEx& notiData, int id);
    // Logs "notification_click" with the id of the notification whose tap opened the game.
    void CheckClickNotification();

    // When an entry fires if scheduled at `now` (local); none for an AddTime entry whose hours
    // pass 23. An AtTime entry already past today fires tomorrow.
    static std::optional<engine::DateTime> FireTimeFor(const NotificationDataModelEx& entry, const engine::DateTime& now);
    // The list from the resource; empty (and logged) when it is missing or broken.
    static std::vector<NotificationDataModelEx> LoadList(const std::string& resourcePath = ListResource);

    bool isInit() const { return m_isInit; }

private:
    engine::Coroutine InitializeRoutine(float timeDelay);

    bool m_isInit = false;
};

}  // namespace ostrivo
