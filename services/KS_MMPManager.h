#pragma once
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/SingletonMono.h"
#include "engine/services/AttributionService.h"
#include "engine/storage/JsonRecord.h"
#include "services/BoundedActionQueue.h"
#include "services/IMMPBridge.h"

namespace ostrivo {

// The settings a scene's copy of the manager carries; one made on first use has these defaults
// (so its tokens are empty and only the fixed events and ad revenue are sent).
struct MMPSettings {
    bool isManualSetup = false;        // the game starts the attribution service itself
    std::string appID;                 // the service's app token (a deployment setting)
    bool isWaitCallbackSetup = false;  // the start waits for the ad SDK
    std::string EventInterstitialShow;
    std::string EventRewardedShow;
    std::string EventLevelStart;
    std::string EventLevelFail;
    std::string EventLevelCompleted;
    std::string EventCurrencyEarn;
    std::string EventCurrencySpend;

    static constexpr auto Fields = std::tuple{
        engine::Field("isManualSetup", &MMPSettings::isManualSetup),
        engine::Field("appID", &MMPSettings::appID),
        engine::Field("isWaitCallbackSetup", &MMPSettings::isWaitCallbackSetup),
        engine::Field("EventInterstitialShow", &MMPSettings::EventInterstitialShow),
        engine::Field("EventRewardedShow", &MMPSettings::EventRewardedShow),
        engine::Field("EventLevelStart", &MMPSettings::EventLevelStart),
        engine::Field("EventLevelFail", &MMPSettings::EventLevelFail),
        engine::Field("EventLevelCompleted", &MMPSettings::EventLevelCompleted),
        engine::Field("EventCurrencyEarn", &MMPSettings::EventCurrencyEarn),
        engine::Field("EventCurrencySpend", &MMPSettings::EventCurrencySpend)};

    // The start-up scene's values, from the resource "KSMMPSettings"; the defaults (and a logged
    // error) when it is missing or not a JSON object.
    static MMPSettings FromResources();
};

// The attribution front: turns the game's level, ad and currency events into token events with
// partner parameters, and holds every call made before its bridge is installed (replayed 0.5 s of
// game time after installation, oldest first).
class KS_MMPManager : public SingletonMono<KS_MMPManager> {
public:
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* VALUE = "value";
    static constexpr const char* ID = "id";
    static constexpr const char* LEVEL_NAME = "level_name";
    static constexpr const char* LEVEL_SUB = "level_sub";
    static constexpr const char* SOURCE = "source";

    // Takes effect when set before the manager's creation handler runs (an inactive object).
    void Configure(MMPSettings settings) { m_settings = std::move(settings); }
    // The manager as the start-up scene holds it: placed with `settings` before its creation
    // handler runs. Nothing when one is live already.
    static KS_MMPManager* Place(MMPSettings settings);
    const MMPSettings& settings() const { return m_settings; }
    const std::string& EventInterstitialShow() const { return m_settings.EventInterstitialShow; }
    const std::string& EventRewardedShow() const { return m_settings.EventRewardedShow; }
    const std::string& EventLevelStart() const { return m_settings.EventLevelStart; }
    const std::string& EventLevelFail() const { return m_settings.EventLevelFail; }
    const std::string& EventLevelCompleted() const { return m_settings.EventLevelCompleted; }
    const std::string& EventCurrencyEarn() const { return m_settings.EventCurrencyEarn; }
    const std::string& EventCurrencySpend() const { return m_settings.EventCurrencySpend; }

    // An empty name is dropped, never queued.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString);
    void LogEventWithLevel(const std::string& eventName, int level);
    void LogEventAdsRewarded(int level, const std::string& source);
    void LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level);
    void LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level);
    static void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency);

    static bool IsInitCompleted() { return m_initCompleted; }
    static std::size_t QueuedCount() { return m_queueEvents.size(); }
    static std::size_t DroppedCount() { return m_queueEvents.DroppedCount(); }
    static void SetQueueCapacity(std::size_t capacity) { m_queueEvents.SetCapacity(capacity); }
    // Calls held at most before the bridge is installed; the oldest go first.
    static constexpr std::size_t kQueueCapacity = 1000;
    // A new run in the same process (tests): no bridge, nothing queued.
    static void ResetStatics();

protected:
    void InitSingleton() override;

private:
    void OnAdsSdkInitialized(const std::any& payload);
    void StartService();
    void InstallBridge();
    // Runs `call` on the bridge now, or queues it until the bridge is installed.
    static void SendOrQueue(std::function<void(IMMPBridge&)> call);

    MMPSettings m_settings;
    std::unique_ptr<engine::AttributionConfig> m_adjustConfig;

    static inline std::unique_ptr<IMMPBridge> m_mmpBridge;
    static inline bool m_initCompleted = false;
    static inline BoundedActionQueue m_queueEvents{"MMP", kQueueCapacity};
};

}  // namespace ostrivo
