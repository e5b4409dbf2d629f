/*
 * Plays an analytics and remote configuration service from a script. Calls that act on the service
 * are logged, and the asynchronous ones return a task at once while a scheduled answer completes
 * its promise later. With the outcome "never" no answer is scheduled and the task stays pending.
 * Defaults and fetched values live in two maps under one mutex, because a fetch can be scripted to
 * answer on a worker thread; the collection flag and user properties are outside that lock.
 */
#include "engine/services/AnalyticsStandIn.h"

#include "engine/services/ServiceLog.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Strings are taken as they are, because dump would put quotes around them. The number 1.5 becomes
// the text 1.5, and an array or object becomes its JSON text.
std::string ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value.dump();  // numbers: nlohmann writes them locale-free
}

Json ParameterJson(std::span<const AnalyticsParameter> parameters) {
    Json out = Json::object();
    for (const AnalyticsParameter& p : parameters) {
        // Keeps the kind of each value, so the integer 3 is logged as a number and not as text.
        // When a name occurs twice, the later value wins.
        std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    }
    return out;
}

}  // namespace

AnalyticsStandIn::AnalyticsStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("analytics", "analytics", std::move(log), std::move(scenario)) {}

ServiceTask<DependencyStatus> AnalyticsStandIn::CheckAndFixDependencies() {
    LogCall("CheckAndFixDependencies");
    ServicePromise<DependencyStatus> promise;
    const std::string outcome = scenario().Text("analytics", "dependencies");
    if (outcome != "never") {
        // Any text other than "available" counts as unavailable, while the log shows the scripted
        // word itself.
        const DependencyStatus status = outcome == "available" ? DependencyStatus::Available : DependencyStatus::Unavailable;
        Answer("CheckAndFixDependencies", scenario().Number("analytics", "delaySeconds"), Json{{"status", outcome}}, {},
               [promise, status]() mutable { promise.SetResult(status); });
    }
    return promise.Task();
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    LogCall("SetAnalyticsCollectionEnabled", Json{{"enabled", enabled}});
    // Affects only how later events are marked; they are still logged while collection is off.
    m_collectionEnabled = enabled;
}

void AnalyticsStandIn::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Json data{{"name", std::string(name)}};
    if (!parameters.empty()) data["parameters"] = ParameterJson(parameters);
    // A real service drops events while collection is off; the log says so rather than hide it.
    if (!m_collectionEnabled) data["dropped"] = true;
    LogCall("LogEvent", std::move(data));
}

void AnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
    LogCall("SetUserProperty", Json{{"name", std::string(name)}, {"value", std::string(value)}});
    m_userProperties[std::string(name)] = std::string(value);
}

// Replaces the whole set instead of merging, so a key missing from the new map loses its default.
void AnalyticsStandIn::SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) {
    LogCall("SetDefaults", Json{{"count", defaults.size()}});
    std::lock_guard lock(m_mutex);
    m_defaults = defaults;
}

ServiceTask<bool> AnalyticsStandIn::FetchAndActivate() {
    LogCall("FetchAndActivate");
    ServicePromise<bool> promise;
    const std::string outcome = scenario().Text("remoteConfig", "outcome");
    if (outcome == "never") return promise.Task();
    const double delay = scenario().Number("remoteConfig", "delaySeconds");
    const bool onWorker = scenario().Bool("remoteConfig", "thread");
    if (outcome == "success") {
        std::map<std::string, std::string, std::less<>> fetched;
        const Json& values = scenario().Raw("remoteConfig", "values");
        // Converted now and captured by value, so the delayed answer needs nothing more from the
        // scenario.
        for (auto it = values.begin(); it != values.end(); ++it) fetched[it.key()] = ValueText(*it);
        // Carries the result from the first callback to the second. Each lambda holds its own
        // captures, so a plain bool would not be shared; the first must run before the second.
        auto activated = std::make_shared<bool>(false);
        Answer("FetchAndActivate", delay, onWorker, Json{{"outcome", outcome}, {"values", fetched.size()}},
               [this, fetched, activated] {
                   // Compares before overwriting: fetching the same values again reports false, as
                   // does a first fetch with no values. The new set replaces the old one entirely.
                   std::lock_guard lock(m_mutex);
                   *activated = fetched != m_active;
                   m_active = fetched;
               },
               [promise, activated]() mutable { promise.SetResult(*activated); });
    } else if (outcome == "failure") {
        // Neither this branch nor the next touches the active values, so those of an earlier fetch
        // stay in use.
        Answer("FetchAndActivate", delay, onWorker, Json{{"outcome", outcome}}, {},
               [promise]() mutable { promise.SetError("remote configuration fetch failed"); });
    } else {
        // Every outcome text not handled above ends up here as a cancelled task.
        Answer("FetchAndActivate", delay, onWorker, Json{{"outcome", outcome}}, {},
               [promise]() mutable { promise.SetCanceled(); });
    }
    return promise.Task();
}

// A fetched value hides the default of the same key, even when the fetched text is empty.
RemoteValue AnalyticsStandIn::GetValue(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    if (auto it = m_active.find(key); it != m_active.end()) return {it->second, RemoteValue::Source::Remote};
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return {it->second, RemoteValue::Source::Default};
    return {};
}

// Lists each key once: active ones first, then defaults without an active value. Active {b} with
// defaults {a, b} gives b, a, so the list as a whole is not sorted.
std::vector<std::string> AnalyticsStandIn::GetKeys() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_active) keys.push_back(key);
    for (const auto& [key, value] : m_defaults) {
        if (!m_active.contains(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace engine
