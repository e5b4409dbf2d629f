/*
 * Keeps channels and scheduled notifications in memory, logs each request, and mirrors the
 * schedule to a JSON file when a folder was given. Schedule and CancelAll change the map first and
 * then rewrite the whole mirror from it, so the map is the authority and the file a copy.
 * Permission is answered through a shared request object that the caller polls, not through a
 * callback.
 */
#include "engine/services/LocalNotificationStandIn.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/runtime/Log.h"
#include "engine/services/ServiceLog.h"
#include "engine/storage/FileSystem.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Starts as RequestPending and is changed once, by the scripted answer. The status is atomic
// because the caller may poll it from a different thread.
class LocalNotificationStandIn::Request : public PermissionRequest {
public:
    PermissionStatus Status() const override { return m_status.load(); }
    std::atomic<PermissionStatus> m_status{PermissionStatus::RequestPending};
};

LocalNotificationStandIn::LocalNotificationStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario,
                                                   std::filesystem::path mirrorDir)
    : ServiceStandIn("notifications", "notifications", std::move(log), std::move(scenario)),
      m_mirrorDir(std::move(mirrorDir)) {}

void LocalNotificationStandIn::WriteMirror() const {
    // An empty folder turns mirroring off.
    if (m_mirrorDir.empty()) return;
    Json list = Json::array();
    // The map is ordered by id, and so is the file.
    for (const auto& [id, entry] : m_scheduled) {
        list.push_back(Json{{"id", id},
                            {"fireTime", entry.notification.fireTime.ToIso8601()},
                            {"title", entry.notification.title},
                            {"body", entry.notification.text},
                            {"repeat", entry.notification.repeatIntervalSeconds.has_value()}});
    }
    // Replaced whole, so a reader never sees half of it, but not synced: it only shows what is
    // held in memory, is written again at every launch, and a frame must not wait on the disk.
    const std::filesystem::path file = m_mirrorDir / MirrorFileName;
    const std::filesystem::path temp = FileSystem::TempPathFor(file);
    std::error_code ec;
    std::filesystem::remove(temp, ec);  // a leftover could be a second name of another file
    // Failing to remove the leftover is not fatal by itself. The error is dropped here because the
    // check before the rename would otherwise skip it; if the path really is unusable, the write
    // or the rename reports it.
    ec.clear();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << list.dump(2) << "\n";
        // Closed before the check, so an error that only appears when the buffer is flushed is
        // caught too.
        out.close();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // Reached only with a complete temp file; after a failed write the previous mirror stays in
    // place.
    if (!ec) std::filesystem::rename(temp, file, ec);
    if (ec) {
        // Only a warning: the schedule in memory stands and the next change tries again. The
        // message is built before the cleanup below reuses ec.
        Log::Warning(std::string("notifications: cannot write ") + MirrorFileName + ": " + ec.message());
        std::filesystem::remove(temp, ec);
    }
}

std::shared_ptr<PermissionRequest> LocalNotificationStandIn::RequestPermission() {
    LogCall("RequestPermission");
    auto request = std::make_shared<Request>();
    const std::string answer = scenario().Text("notifications", "permission");
    // Any text other than "granted" reads as Denied.
    const PermissionStatus status = answer == "granted" ? PermissionStatus::Allowed : PermissionStatus::Denied;
    Answer("RequestPermission", scenario().Number("notifications", "permissionDelaySeconds"), Json{{"outcome", answer}},
           {}, [request, status] { request->m_status = status; });
    return request;
}

void LocalNotificationStandIn::RegisterChannel(const NotificationChannel& channel) {
    LogCall("RegisterChannel", Json{{"id", channel.id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"importance", channel.importance}});
    // Registering an id again replaces the earlier channel.
    m_channels[channel.id] = channel;
}

void LocalNotificationStandIn::Schedule(const LocalNotification& notification, const std::string& channelId, int id) {
    Json data{{"id", id},
              {"channel", channelId},
              {"title", notification.title},
              {"text", notification.text},
              {"fireTime", notification.fireTime.ToIso8601()}};
    if (notification.repeatIntervalSeconds) data["repeatSeconds"] = *notification.repeatIntervalSeconds;
    // An unregistered channel is only flagged in the log; the notification is scheduled all the
    // same.
    if (!m_channels.contains(channelId)) data["unknownChannel"] = true;
    LogCall("Schedule", std::move(data));
    // Assignment replaces an entry with the same id: scheduling id 7 twice leaves one entry, the
    // later one.
    m_scheduled[id] = Scheduled{notification, channelId};
    WriteMirror();
}

void LocalNotificationStandIn::CancelAll() {
    // Logged before clearing, while the count is still known. Channels stay registered.
    LogCall("CancelAll", Json{{"cancelled", m_scheduled.size()}});
    m_scheduled.clear();
    // With nothing scheduled the mirror becomes an empty list rather than being deleted.
    WriteMirror();
}

std::optional<int> LocalNotificationStandIn::LastOpenedNotificationId() const {
    // Tests for presence, not value, so a chosen id of 0 also wins over the scenario.
    if (m_openedById) return m_openedById;
    std::optional<std::int64_t> id = scenario().Integer("notifications", "openedById");
    if (!id) return std::nullopt;
    return static_cast<int>(*id);
}

}  // namespace engine
