#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/WallClock.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // None 0, Low 2, Default 3, High 4
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;                            // local time
    std::optional<double> repeatIntervalSeconds;  // e.g. one day
};

// The state of a notification-permission request as the platform reports it.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    Blocked = 5,
};

// A request the caller polls frame by frame; it may change on another thread.
class PermissionRequest {
public:
    virtual ~PermissionRequest() = default;
    virtual PermissionStatus Status() const = 0;
};

// The platform's local-notification service.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Scheduling under an id that is already scheduled replaces it.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    // Cancels every scheduled notification and clears the shown ones.
    virtual void CancelAll() = 0;
    // The id of the notification whose tap opened the game, if one did.
    virtual std::optional<int> LastOpenedNotificationId() const = 0;
};

}  // namespace engine
