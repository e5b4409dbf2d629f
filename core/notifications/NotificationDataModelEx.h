#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// At a clock time of the day, or after a delay from the launch.
enum class NotificationType : int { AtTime = 0, AddTime = 1 };

// One text a reminder may show.
struct ContentNoticDataModel {
    std::string Title;
    std::string Description;  // the body

    static constexpr auto Fields = std::tuple{engine::Field("Title", &ContentNoticDataModel::Title),
                                              engine::Field("Description", &ContentNoticDataModel::Description)};
};

// One reminder of the list: its kind, the texts to choose from, the daily repeat, and the clock
// time (AtTime) or the delay (AddTime).
struct NotificationDataModelEx {
    int NotificcationType = static_cast<int>(NotificationType::AtTime);
    std::vector<ContentNoticDataModel> Data;
    bool IsRepeat = false;
    int Hours = 0;
    int Minute = 0;

    NotificationType Type() const { return static_cast<NotificationType>(NotificcationType); }

    static constexpr auto Fields = std::tuple{
        engine::Field("NotificcationType", &NotificationDataModelEx::NotificcationType),
        engine::Field("Data", &NotificationDataModelEx::Data), engine::Field("IsRepeat", &NotificationDataModelEx::IsRepeat),
        engine::Field("Hours", &NotificationDataModelEx::Hours), engine::Field("Minute", &NotificationDataModelEx::Minute)};
};

// The list as the resource holds it.
struct NotificationListDataModel {
    std::vector<NotificationDataModelEx> Notifications;

    static constexpr auto Fields = std::tuple{engine::Field("Notifications", &NotificationListDataModel::Notifications)};
};

}  // namespace ostrivo
