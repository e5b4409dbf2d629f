/*
 * Records attribution calls in the service log, with a single answer going back to the game: a
 * scripted deferred deep link after the first Start. m_started ties the methods together, since
 * events and ad revenue are accepted before Start as well and are only marked as early in the log.
 */
#include "engine/services/AttributionStandIn.h"

#include "engine/services/ServiceLog.h"

namespace engine {

using Json = nlohmann::ordered_json;

AttributionStandIn::AttributionStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("attribution", "attribution", std::move(log), std::move(scenario)) {}

void AttributionStandIn::Start(const AttributionConfig& config) {
    LogCall("Start", Json{{"appToken", config.appToken},
                          {"environment", config.environment},
                          {"logLevel", config.logLevel},
                          {"allowSuppressLogLevel", config.allowSuppressLogLevel},
                          {"launchDeferredDeepLink", config.launchDeferredDeepLink},
                          {"alreadyStarted", m_started}});
    // Read before the flag is set. A repeated Start is still logged, with alreadyStarted true, but
    // does not deliver the link again.
    const bool firstStart = !m_started;
    m_started = true;
    const std::string link = scenario().Text("attribution", "deferredDeepLink");
    // Without a link in the scenario there is nothing to deliver, and the callback is not called.
    if (!firstStart || link.empty()) return;
    // The real service opens the link itself when asked to; the stand-in only says whether it would.
    auto received = config.deferredDeepLinkReceived;
    // The callback runs whatever launchDeferredDeepLink says; that setting only decides the logged
    // "opened". The callback was copied because config is a reference that may be gone by then.
    Answer("DeferredDeepLink", 0.1, false, Json{{"opened", config.launchDeferredDeepLink}}, {},
           [received, link] {
               if (received) received(link);
           });
}

void AttributionStandIn::TrackEvent(const AttributionEvent& event) {
    // "event", not "token": an event token names an event and is no secret.
    Json data{{"event", event.token}};
    // Currency is logged only together with a revenue. A revenue of 0 still counts as present.
    if (event.revenue) {
        data["revenue"] = *event.revenue;
        data["currency"] = event.currency;
    }
    if (!event.partnerParameters.empty()) {
        Json pairs = Json::array();
        // Pairs rather than an object, so order and repeated names survive: a=1, a=2 becomes
        // [["a","1"],["a","2"]].
        for (const auto& [name, value] : event.partnerParameters) pairs.push_back(Json::array({name, value}));
        data["partnerParameters"] = std::move(pairs);
    }
    // Present only on early events; later ones lack the key instead of carrying false.
    if (!m_started) data["beforeStart"] = true;
    LogCall("TrackEvent", std::move(data));
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    Json data{{"source", adRevenue.source}, {"revenue", adRevenue.revenue}, {"currency", adRevenue.currency}};
    if (!m_started) data["beforeStart"] = true;
    LogCall("TrackAdRevenue", std::move(data));
}

}  // namespace engine
