/*
 * Works out when each reminder is due and hands it to the local notification service. Start leads
 * to one coroutine that waits for the permission, reports a tap that opened the game, waits out
 * the delay and then replaces the scheduled set. Fire times are computed as seconds on the local
 * calendar and turned back into a date, so a shift past midnight carries over month and year ends.
 */
#include "core/notifications/NotificationManager.h"

#include <memory>

#include "core/platform/AndroidJavaUti.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Resources.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/ServiceHub.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {

namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian), so the fire time is
// computed on the local calendar without the process's time zone.
long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil. Day 0 gives era 4, year 369 of the era, day 306 and month index 10,
// which maps back to 1 January 1970.
void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

long long LocalSeconds(const engine::DateTime& t) {
    return static_cast<long long>(DaysFromCivil(t.year, t.month, t.day)) * 86400 + t.hour * 3600LL + t.minute * 60LL +
           t.second;
}

engine::DateTime FromLocalSeconds(long long seconds, int utcOffsetMinutes) {
    long days = static_cast<long>(seconds / 86400);
    long long rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 needs a borrowed day: -1 becomes day
    // -1 with 86399 seconds, that is 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    engine::DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

}  // namespace

void NotificationManager::Start() {
    if (!m_isManualSetup) Initialize(TimeDelayInit);
}

void NotificationManager::Initialize(float timeDelay) { StartCoroutine(InitializeRoutine(timeDelay)); }

engine::Coroutine NotificationManager::InitializeRoutine(float timeDelay) {
    co_await PlatformRequestAuthorizationPermission();
    // Tested after the permission wait because several calls may be waiting at once; the first to
    // resume sets the flag and the others end here. Setting it before the delay also stops calls
    // that arrive during the delay.
    if (m_isInit) co_return;
    m_isInit = true;
    CheckClickNotification();
    co_await engine::WaitForSeconds(timeDelay);
    // At level 26 or below the routine ends with the flag already set, and nothing is cancelled or
    // scheduled. Otherwise the order matters: cancelling after scheduling would wipe the new
    // reminders.
    if (AndroidJavaUti::GetSDKInt() > 26) {
        CreateNotificationChannel();
        CancelOldNotification();
        CreateAllNotification();
    }
}

engine::Coroutine NotificationManager::PlatformRequestAuthorizationPermission() {
    // A null request skips the polling loop and leaves just the single frame wait below.
    std::shared_ptr<engine::PermissionRequest> request = engine::ServiceHub::Notifications().RequestPermission();
    while (request && request->Status() == engine::PermissionStatus::RequestPending) co_await engine::NextFrame();
    co_await engine::NextFrame();
}

void NotificationManager::CreateNotificationChannel() {
    engine::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = CHANNEL_NAME;
    channel.description = CHANNEL_DESCRIPTION;
    channel.importance = 3;
    engine::ServiceHub::Notifications().RegisterChannel(channel);
}

void NotificationManager::CancelOldNotification() { engine::ServiceHub::Notifications().CancelAll(); }

void NotificationManager::CreateAllNotification() {
    for (std::size_t i = 0; i < m_listNotification.size(); ++i) {
        // The id depends on position alone, so a skipped entry still uses up its number, and
        // reordering the list changes the ids that click events report.
        CreateSimpleNotification(m_listNotification[i], 1000 * static_cast<int>(i + 1));
    }
}

std::optional<engine::DateTime> NotificationManager::FireTimeFor(const NotificationDataModelEx& entry,
                                                                 const engine::DateTime& now) {
    const long long nowSeconds = LocalSeconds(now);
    long long fire = 0;
    if (entry.Type() == NotificationType::AddTime) {
        // A reminder that would fall on the next calendar day is not sent at all.
        if (now.hour + entry.Hours > 23) return std::nullopt;
        fire = nowSeconds + entry.Hours * 3600LL + entry.Minute * 60LL;
    } else {
        engine::DateTime today = now;
        today.hour = entry.Hours;
        today.minute = entry.Minute;
        today.second = 0;
        // An entry for 20:00 evaluated at 20:00:30 lies 30 seconds back and moves to tomorrow
        // below; at exactly 20:00:00 it stays today.
        fire = LocalSeconds(today);
    }
    // Whole seconds: "earlier than now" ignores the milliseconds of now.
    if (fire < nowSeconds) fire += 86400;
    return FromLocalSeconds(fire, now.utcOffsetMinutes);
}

void NotificationManager::CreateSimpleNotification(const NotificationDataModelEx& notiData, int id) {
    // Must come before the random pick, which needs at least one text to index.
    if (notiData.Data.empty()) {
        engine::Log::Warning("[Notification] entry " + std::to_string(id) + " has no texts; not scheduled");
        return;
    }
    std::optional<engine::DateTime> fireTime = FireTimeFor(notiData, engine::WallClock::Now());
    if (!fireTime) return;
    const int last = static_cast<int>(notiData.Data.size()) - 1;
    // The text is chosen when scheduling, so a repeating reminder carries the same one until the
    // list is scheduled again.
    const ContentNoticDataModel& text = notiData.Data[static_cast<std::size_t>(engine::Random::Range(0, last + 1))];
    engine::LocalNotification notification;
    notification.title = text.Title;
    notification.text = text.Description;
    notification.fireTime = *fireTime;
    // Without the repeat flag the interval keeps the default of LocalNotification.
    if (notiData.IsRepeat) notification.repeatIntervalSeconds = TIME_REPEAT;
    engine::ServiceHub::Notifications().Schedule(notification, CHANNEL_ID, id);
}

void NotificationManager::CheckClickNotification() {
    std::optional<int> id = engine::ServiceHub::Notifications().LastOpenedNotificationId();
    if (!id) return;
    GameUtils::LogEvent(TrackingEventName::NOTIFICATION_CLICK, {{TrackingEventParameterName::ID, std::to_string(*id)}});
}

std::vector<NotificationDataModelEx> NotificationManager::LoadList(const std::string& resourcePath) {
    std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    NotificationListDataModel list;
    if (!text) {
        engine::Log::Error("[Notification] no reminder list at " + resourcePath);
        return {};
    }
    if (!engine::FromJsonText(*text, list)) {
        engine::Log::Error("[Notification] the reminder list " + resourcePath + " is not a JSON object");
        // Returns a fresh empty list, so anything parsed before the failure is dropped.
        return {};
    }
    return list.Notifications;
}

}  // namespace ostrivo
