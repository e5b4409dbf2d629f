#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <memory>

#include "engine/services/LocalNotificationService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local notifications, scripted by the "notifications" section: a permission request stays
// pending for permissionDelaySeconds and then reads Allowed ("granted") or Denied; openedById
// plays a launch from a tapped notification. Scheduled notifications are kept and logged, never
// shown. With a data folder, the schedule is mirrored to "<data dir>/notifications.json" after
// every change: [{"id", "fireTime" (ISO 8601, local), "title", "body", "repeat"}], by id.
class LocalNotificationStandIn : public LocalNotificationService, public ServiceStandIn {
public:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    static constexpr const char* MirrorFileName = "notifications.json";

    LocalNotificationStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario,
                             std::filesystem::path mirrorDir = {});

    std::shared_ptr<PermissionRequest> RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId, int id) override;
    void CancelAll() override;
    std::optional<int> LastOpenedNotificationId() const override;

    const std::map<int, Scheduled>& scheduled() const { return m_scheduled; }
    const std::map<std::string, NotificationChannel>& channels() const { return m_channels; }
    // This launch was opened by tapping the notification `id` (the command line's choice, over
    // the scenario's).
    void SetOpenedById(int id) { m_openedById = id; }

private:
    class Request;

    std::map<int, Scheduled> m_scheduled;
    std::map<std::string, NotificationChannel> m_channels;
    std::filesystem::path m_mirrorDir;
    std::optional<int> m_openedById;

    void WriteMirror() const;
};

}  // namespace engine
