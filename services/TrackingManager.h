#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/SingletonMono.h"
#include "core/config/TypeBoosterIngame.h"
#include "engine/services/AnalyticsService.h"
#include "services/BoundedActionQueue.h"

namespace ostrivo {

// The one door to the analytics service. Events logged before the service is ready
// (FirebaseManager::IsInitSuccess) wait in a queue, in memory only, and go out in logging order
// inside the post of FirebaseInitSuccess.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    using Parameters = std::vector<engine::AnalyticsParameter>;

    // Nothing in the game subscribes; invoked with the name of a lifetime-value checkpoint event.
    std::function<void(const std::string&)> OnLogLTVCheckpoint;

    void OnEnable() override;
    void OnDisable() override;

    // Plain forms.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue);
    // One text parameter named "id".
    void LogEvent(const std::string& eventName, const std::string& parameterValue);
    // Text parameters from name/value pairs; an odd last element is ignored.
    void LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString);
    void LogEvent(const std::string& eventName, Parameters parameters);

    // Pairs plus "connection" and the per-install "accumulated_count" (0 on the first event of a
    // name). An odd number of strings logs nothing and counts nothing.
    void LogEventAccumulated(const std::string& eventName, const std::vector<std::string>& eventParams);

    void LogLevelStart(int levelName);
    void LogLevelFail(int levelName);
    void LogLevelCompleted(int levelName);
    // "checkpoint_07" once per install, for 0..20.
    void LogCheckpoint(int index);

    void LogVirtualCurrencyEarn(const std::string& currencyName, std::int64_t value, const std::string& source, int level);
    void LogVirtualCurrencySpend(const std::string& currencyName, std::int64_t value, const std::string& itemName, int level);
    static std::string GetBoosterCurrencyName(TypeBoosterIngame type);
    // The level is the profile's level index plus isAddIndexLevel.
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int isAddIndexLevel);
    void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int isAddIndexLevel);

    // "ks_ad_impression" then "ad_impression", with the same parameters.
    void LogAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                         const std::string& adFormat, double revenue, const std::string& revenueCurrency);
    void LogLTVCheckPoint(int day, double checkpoint);
    void LogAdsRewarded(const std::string& placement);
    void SetCurrentScreen(const std::string& screenName);

    // "online" with any network reachability, else "offline".
    static std::string GetConnectStatus();
    // The stored count of the name, stored again plus one.
    int GetEventAccumulatedCount(const std::string& eventName);

    // Events held at most while the service is not ready; the oldest go first.
    static constexpr std::size_t kQueueCapacity = 2000;

    // For tests and tools.
    std::size_t QueuedCount() const { return m_queueActionFirebase.size(); }
    std::size_t DroppedCount() const { return m_queueActionFirebase.DroppedCount(); }
    void SetQueueCapacity(std::size_t capacity) { m_queueActionFirebase.SetCapacity(capacity); }

private:
    void OnLogFirebaseQueueEvent(const std::any& payload);
    void SendOrQueue(const std::string& eventName, Parameters parameters);
    // Counters live in the preference store; without one (no data folder) in memory for the run.
    int ReadCount(const std::string& key) const;
    void WriteCount(const std::string& key, int value);

    BoundedActionQueue m_queueActionFirebase{"Analytics", kQueueCapacity};
    std::map<std::string, int, std::less<>> m_memoryCounts;
    bool m_listening = false;
};

}  // namespace ostrivo
