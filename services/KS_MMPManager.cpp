/*
 * Routes game events to an attribution bridge and holds them in a static queue until that bridge
 * exists. The settings choose the start: the bridge alone, the service and bridge at once, or both
 * after the ad SDK reports. The public log calls end in SendOrQueue, which picks direct delivery
 * or the queue. Bridge, ready flag and queue are static and belong to the process, while the
 * settings belong to the instance and must be in place before InitSingleton runs.
 */
#include "services/KS_MMPManager.h"

#include "core/events/EventDispatcher.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/services/ServiceHub.h"
#include "services/MMPAdjust.h"

namespace ostrivo {

namespace {

// The queue is taken by reference and used after the wait, so it must outlive the coroutine; the
// static member passed in does.
engine::Coroutine ReplayQueueAfter(double seconds, BoundedActionQueue& queue) {
    co_await engine::WaitForSeconds(seconds);
    queue.Drain();
}

}  // namespace

MMPSettings MMPSettings::FromResources() {
    MMPSettings settings;
    std::optional<std::string> text = engine::Resources::LoadText("KSMMPSettings");
    if (!text) {
        engine::Log::Error("[MMP] no KSMMPSettings resource; attribution tokens are empty");
        return settings;
    }
    if (!engine::FromJsonText(*text, settings)) {
        engine::Log::Error("[MMP] KSMMPSettings is not a JSON object; attribution tokens are empty");
        // Returns a fresh object, so values a failed parse may already have written are not passed
        // on.
        return MMPSettings{};
    }
    return settings;
}

KS_MMPManager* KS_MMPManager::Place(MMPSettings settings) {
    // The live manager keeps its own settings, and the ones passed in are discarded.
    if (KS_MMPManager* live = TryInstance()) return live;
    engine::GameObject* go = engine::GameObject::Create("KS_MMPManager");
    // Inactive while the component is added, so InitSingleton waits for the activation below;
    // otherwise it would branch on default settings, where isManualSetup is false.
    go->SetActive(false);
    KS_MMPManager* manager = go->AddComponent<KS_MMPManager>();
    manager->Configure(std::move(settings));
    go->SetActive(true);
    return manager;
}

void KS_MMPManager::ResetStatics() {
    m_mmpBridge.reset();
    m_initCompleted = false;
    m_queueEvents.Clear();
    // Undoes an earlier SetQueueCapacity, so a small limit does not carry over into the next run.
    m_queueEvents.SetCapacity(kQueueCapacity);
}

// isWaitCallbackSetup counts only when isManualSetup is true; with manual setup off, the bridge is
// installed at once and StartService is not called.
void KS_MMPManager::InitSingleton() {
    if (!m_settings.isManualSetup) {
        InstallBridge();
        return;
    }
    if (m_settings.isWaitCallbackSetup) {
        // Kept for the whole run: the ad SDK reports once per process.
        EventDispatcher::Instance()->RegisterListener(KSEventID::AdsSDKInitSuccess,
                                                      EventDispatcher::Callback(this, &KS_MMPManager::OnAdsSdkInitialized));
        return;
    }
    StartService();
}

void KS_MMPManager::OnAdsSdkInitialized(const std::any&) { StartService(); }

void KS_MMPManager::StartService() {
    m_adjustConfig = std::make_unique<engine::AttributionConfig>();
    m_adjustConfig->appToken = m_settings.appID;
    m_adjustConfig->environment = "production";
    m_adjustConfig->logLevel = "suppress";
    m_adjustConfig->allowSuppressLogLevel = true;
    // A deferred deep link comes from outside the game: it is noted, never opened.
    m_adjustConfig->launchDeferredDeepLink = false;
    m_adjustConfig->deferredDeepLinkReceived = [](const std::string& link) {
        // Outside text: no control characters in the log, and a bounded length.
        std::string shown = link.substr(0, 200);
        // The cast keeps UTF-8 text intact: where char is signed, byte 0xC3 is -61 and would
        // otherwise pass the below-0x20 test and become '?'.
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        }
        engine::Log::Info("[MMP] deferred deep link received, not opened: " + shown);
    };
    engine::ServiceHub::Attribution().Start(*m_adjustConfig);
    InstallBridge();
}

void KS_MMPManager::InstallBridge() {
    m_mmpBridge = std::make_unique<MMPAdjust>();
    m_mmpBridge->Initialize();
    m_initCompleted = true;
    // The flag is already set, so events logged during this half second go straight to the bridge,
    // ahead of the queued ones.
    StartCoroutine(ReplayQueueAfter(0.5, m_queueEvents));
}

void KS_MMPManager::SendOrQueue(std::function<void(IMMPBridge&)> call) {
    if (m_initCompleted && m_mmpBridge) {
        call(*m_mmpBridge);
        return;
    }
    // The bridge is looked up at replay, since none may exist when the call is queued.
    m_queueEvents.Push([call = std::move(call)] {
        if (m_mmpBridge) call(*m_mmpBridge);
    });
}

void KS_MMPManager::LogEvent(const std::string& eventName) {
    // Event tokens default to empty, so an event left out of the settings ends here.
    if (eventName.empty()) return;
    SendOrQueue([eventName](IMMPBridge& bridge) { bridge.LogEvent(eventName); });
}

void KS_MMPManager::LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString) {
    if (eventName.empty()) return;
    SendOrQueue([eventName, parametersString](IMMPBridge& bridge) { bridge.LogEvent(eventName, parametersString); });
}

void KS_MMPManager::LogEventWithLevel(const std::string& eventName, int level) {
    // Parameters form a flat list of alternating keys and values: level 7 gives "level_name", "7".
    LogEvent(eventName, {LEVEL_NAME, std::to_string(level)});
}

void KS_MMPManager::LogEventAdsRewarded(int level, const std::string& source) {
    LogEvent(m_settings.EventRewardedShow, {LEVEL_NAME, std::to_string(level), SOURCE, source});
}

void KS_MMPManager::LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level) {
    LogEvent(m_settings.EventCurrencyEarn,
             {CURRENCY, currency, VALUE, std::to_string(value), LEVEL_NAME, std::to_string(level), SOURCE, source});
}

void KS_MMPManager::LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level) {
    LogEvent(m_settings.EventCurrencySpend,
             {CURRENCY, currency, VALUE, std::to_string(value), LEVEL_NAME, std::to_string(level), SOURCE, source});
}

void KS_MMPManager::LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue,
                                 const std::string& revenueCurrency) {
    // Captured by value, because a queued call runs after the caller's arguments may be gone.
    SendOrQueue([monetizationNetwork, eventRevenue, revenueCurrency](IMMPBridge& bridge) {
        bridge.LogAdRevenue(monetizationNetwork, eventRevenue, revenueCurrency);
    });
}

}  // namespace ostrivo
