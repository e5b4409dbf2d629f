#pragma once
#include <map>
#include <memory>

#include "engine/services/LocalNotificationService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local notifications, scripted by the "notifications" section: a permission request stays
// pending for permissionDelaySeconds and then reads Allowed ("granted") or Denied; openedById
// plays a launch from a tapped notification. Scheduled notifications are kept and logged, never
// shown.
class LocalNotificationStandIn : public LocalNotificationService, public ServiceStandIn {
public:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    LocalNotificationStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    std::shared_ptr<PermissionRequest> RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId, int id) override;
    void CancelAll() override;
    std::optional<int> LastOpenedNotificationId() const override;

    const std::map<int, Scheduled>& scheduled() const { return m_scheduled; }
    const std::map<std::string, NotificationChannel>& channels() const { return m_channels; }

private:
    class Request;

    std::map<int, Scheduled> m_scheduled;
    std::map<std::string, NotificationChannel> m_channels;
};

}  // namespace engine
