/*
 * Builds analytics events from game calls and funnels them through SendOrQueue, which sends at
 * once when Firebase is ready and otherwise stores a closure for the FirebaseInitSuccess listener
 * to drain. OnEnable must therefore have run before that event is posted, or the waiting events
 * stay queued. Level and currency calls also notify KS_MMPManager directly, without waiting for
 * Firebase. Accumulated counts and checkpoint marks share one set of counters, read and written
 * through ReadCount and WriteCount.
 */
#include "services/TrackingManager.h"

#include <cmath>
#include <cstdio>

#include "core/events/EventDispatcher.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"
#include "engine/storage/Preferences.h"
#include "services/FirebaseManager.h"
#include "services/KS_MMPManager.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {

namespace {

// With fewer than two strings the result is empty; {a, 1, b} gives the single parameter a=1.
TrackingManager::Parameters TextPairs(const std::vector<std::string>& strings) {
    TrackingManager::Parameters parameters;
    for (std::size_t i = 0; i + 1 < strings.size(); i += 2) parameters.push_back({strings[i], strings[i + 1]});
    return parameters;
}

void Send(const std::string& eventName, const TrackingManager::Parameters& parameters) {
    engine::ServiceHub::Analytics().LogEvent(eventName, parameters);
}

}  // namespace

void TrackingManager::OnEnable() {
    // Keeps a repeated enable from registering the same callback again.
    if (m_listening) return;
    EventDispatcher::Instance()->RegisterListener(KSEventID::FirebaseInitSuccess,
                                                  EventDispatcher::Callback(this, &TrackingManager::OnLogFirebaseQueueEvent));
    m_listening = true;
}

void TrackingManager::OnDisable() {
    if (!m_listening) return;
    // Cleared even when the bus is gone, so a later OnEnable registers afresh.
    m_listening = false;
    // At shutdown the bus may be gone already; never bring it back for this.
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(KSEventID::FirebaseInitSuccess, EventDispatcher::Callback(this, &TrackingManager::OnLogFirebaseQueueEvent));
    }
}

void TrackingManager::OnLogFirebaseQueueEvent(const std::any&) {
    // The stored closures call Send, not SendOrQueue, so draining can't put an event back in the
    // queue.
    m_queueActionFirebase.Drain();
}

void TrackingManager::SendOrQueue(const std::string& eventName, Parameters parameters) {
    if (FirebaseManager::IsInitSuccess) {
        Send(eventName, parameters);
        return;
    }
    // The name is copied and the parameters are moved into the closure, because the caller's
    // objects may be gone by the time it runs. Values are those of the moment of logging: a queued
    // event reports the connection state from then, not from when it is sent.
    m_queueActionFirebase.Push([eventName, parameters = std::move(parameters)] { Send(eventName, parameters); });
}

void TrackingManager::LogEvent(const std::string& eventName) { SendOrQueue(eventName, {}); }

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
    SendOrQueue(eventName, {{parameterName, parameterValue}});
}

// An int argument also lands here and is sent as a double, since no overload takes an integer.
void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) {
    SendOrQueue(eventName, {{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterValue) {
    SendOrQueue(eventName, {{TrackingEventParameterName::ID, parameterValue}});
}

void TrackingManager::LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString) {
    SendOrQueue(eventName, TextPairs(parametersString));
}

void TrackingManager::LogEvent(const std::string& eventName, Parameters parameters) {
    SendOrQueue(eventName, std::move(parameters));
}

void TrackingManager::LogEventAccumulated(const std::string& eventName, const std::vector<std::string>& eventParams) {
    // Checked before the counter is touched, so a rejected call leaves no gap in the numbering.
    if (eventParams.size() % 2 != 0) return;
    Parameters parameters = TextPairs(eventParams);
    parameters.push_back({TrackingEventParameterName::CONNECTION, GetConnectStatus()});
    const int count = ReadCount(eventName);
    // The event carries the count from before this step: the third event of a name sends 2 and
    // stores 3. The event name itself is the key, so GetEventAccumulatedCount advances the same
    // counter. The count also moves on when the event is only queued.
    WriteCount(eventName, count + 1);
    parameters.push_back({TrackingEventParameterName::ACCUMULATED_COUNT, std::int64_t{count}});
    SendOrQueue(eventName, std::move(parameters));
}

void TrackingManager::LogLevelStart(int levelName) {
    // The level goes out as text here, while the currency events send it as a 64-bit integer under
    // the same key.
    LogEvent(TrackingEventName::LEVEL_START, TrackingEventParameterName::LEVEL, std::to_string(levelName));
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    mmp->LogEventWithLevel(mmp->EventLevelStart(), levelName);
    // Starting a level is what triggers its checkpoint; failing or completing one doesn't.
    LogCheckpoint(levelName);
}

void TrackingManager::LogLevelFail(int levelName) {
    LogEvent(TrackingEventName::LEVEL_FAIL, TrackingEventParameterName::LEVEL, std::to_string(levelName));
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    mmp->LogEventWithLevel(mmp->EventLevelFail(), levelName);
}

void TrackingManager::LogLevelCompleted(int levelName) {
    LogEvent(TrackingEventName::LEVEL_COMPLETED, TrackingEventParameterName::LEVEL, std::to_string(levelName));
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    mmp->LogEventWithLevel(mmp->EventLevelCompleted(), levelName);
}

void TrackingManager::LogCheckpoint(int index) {
    std::optional<std::string> key = KSPlayerPrefsDefine::CheckpointKey(index);
    // No key means the index has no checkpoint, so later levels pass through LogLevelStart without
    // one.
    if (!key) return;
    if (ReadCount(*key) != 0) return;
    // Stored first: a checkpoint still queued when the run ends is not sent again later.
    WriteCount(*key, 1);
    // The key doubles as the event name, so the stored mark and the sent event can't differ.
    LogEvent(*key);
}

void TrackingManager::LogVirtualCurrencyEarn(const std::string& currencyName, std::int64_t value, const std::string& source,
                                             int level) {
    SendOrQueue(TrackingEventName::EARN_VIRTUAL_CURRENCY, {{TrackingEventParameterName::VIRTUAL_CURRENCY_NAME, currencyName},
                                          {TrackingEventParameterName::VALUE, value},
                                          {TrackingEventParameterName::SOURCE, source},
                                          {TrackingEventParameterName::LEVEL, std::int64_t{level}}});
    // Analytics gets the full 64-bit value, but this call takes an int, so the two amounts agree
    // for values within int's range.
    KS_MMPManager::Instance()->LogCurrencyEarn(currencyName, static_cast<int>(value), source, level);
}

void TrackingManager::LogVirtualCurrencySpend(const std::string& currencyName, std::int64_t value,
                                              const std::string& itemName, int level) {
    SendOrQueue(TrackingEventName::SPEND_VIRTUAL_CURRENCY, {{TrackingEventParameterName::VIRTUAL_CURRENCY_NAME, currencyName},
                                           {TrackingEventParameterName::VALUE, value},
                                           {TrackingEventParameterName::ITEM_NAME, itemName},
                                           {TrackingEventParameterName::LEVEL, std::int64_t{level}}});
    KS_MMPManager::Instance()->LogCurrencySpend(currencyName, static_cast<int>(value), itemName, level);
}

std::string TrackingManager::GetBoosterCurrencyName(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::Shuffle: return TrackingEventParameterValue::BOOSTER_SHUFFLE;
        case TypeBoosterIngame::Remove: return TrackingEventParameterValue::BOOSTER_OCTOPUS;
        case TypeBoosterIngame::Revival: return TrackingEventParameterValue::BOOSTER_REVIVE;
        case TypeBoosterIngame::AddTime: return TrackingEventParameterValue::BOOSTERADD_TIME;
        // Any type without its own case is reported as booster_extraslot, so a new booster needs a
        // case here to be told apart.
        default: return TrackingEventParameterValue::BOOSTER_EXTRASLOT;
    }
}

void TrackingManager::LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int isAddIndexLevel) {
    // isAddIndexLevel is added as a number, not tested as a flag: with a profile level of 4,
    // passing 1 reports level 5 and passing 0 reports 4.
    LogVirtualCurrencyEarn(GetBoosterCurrencyName(type), value, source, ProfileManager::Instance()->Level() + isAddIndexLevel);
}

void TrackingManager::LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int isAddIndexLevel) {
    // The source ends up in the item_name parameter, because that is what the spend event carries
    // in place of source.
    LogVirtualCurrencySpend(GetBoosterCurrencyName(type), value, source, ProfileManager::Instance()->Level() + isAddIndexLevel);
}

void TrackingManager::LogAdImpression(const std::string& adPlatform, const std::string& adSource,
                                      const std::string& adUnitName, const std::string& adFormat, double revenue,
                                      const std::string& revenueCurrency) {
    Parameters parameters{{TrackingEventParameterName::AD_PLATFORM, adPlatform}, {TrackingEventParameterName::AD_SOURCE, adSource}, {TrackingEventParameterName::AD_UNIT_NAME, adUnitName},
                          {TrackingEventParameterName::AD_FORMAT, adFormat},     {TrackingEventParameterName::VALUE, revenue},      {TrackingEventParameterName::CURRENCY, revenueCurrency}};
    // This call copies the parameters and the next one moves them; moving first would leave
    // nothing dependable for the second event.
    SendOrQueue(TrackingEventName::KS_AD_IMPRESSION, parameters);
    SendOrQueue(TrackingEventName::AD_IMPRESSION, std::move(parameters));
}

void TrackingManager::LogLTVCheckPoint(int day, double checkpoint) {
    char hundredths[32];
    // Rounding matters because 0.29 * 100 is slightly below 29 in a double, and a plain cast would
    // give 28. The padding gives at least three digits: day 7 with 0.5 becomes LTV_D7_050, and
    // with 12.5 it becomes LTV_D7_1250.
    std::snprintf(hundredths, sizeof hundredths, "%03lld", static_cast<long long>(std::nearbyint(checkpoint * 100)));
    const std::string name = "LTV_D" + std::to_string(day) + "_" + hundredths;
    LogEvent(name);
    // Calling an empty std::function would throw. The hook runs right away, even if the event is
    // still queued.
    if (OnLogLTVCheckpoint) OnLogLTVCheckpoint(name);
}

void TrackingManager::LogAdsRewarded(const std::string& placement) { LogEvent(TrackingEventName::VIEW_ADS_TO + placement); }

void TrackingManager::SetCurrentScreen(const std::string& screenName) {
    FirebaseManager::Instance()->SetCurrentScreen(screenName);
}

std::string TrackingManager::GetConnectStatus() {
    return engine::ServiceHub::Android().IsNetworkReachable() ? TrackingEventParameterValue::ONLINE
                                                             : TrackingEventParameterValue::OFFLINE;
}

int TrackingManager::GetEventAccumulatedCount(const std::string& eventName) {
    const int count = ReadCount(eventName);
    // Asking for the count uses it up: two calls in a row return n and n + 1.
    WriteCount(eventName, count + 1);
    return count;
}

int TrackingManager::ReadCount(const std::string& key) const {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) return prefs->GetInt(key, 0);
    // Looks up with find because operator[] would insert an entry and can't be used in a const
    // method.
    auto it = m_memoryCounts.find(key);
    return it == m_memoryCounts.end() ? 0 : it->second;
}

void TrackingManager::WriteCount(const std::string& key, int value) {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) {
        prefs->SetInt(key, value);
        return;
    }
    // Counts kept here aren't carried over to the preference store; once Prefs returns one,
    // ReadCount no longer looks at this map.
    m_memoryCounts[key] = value;
}

}  // namespace ostrivo
