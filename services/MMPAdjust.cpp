/*
 * Turns bridge calls into attribution records and passes each straight to the engine's attribution
 * service, with no queue or state kept here. The caller's event name goes unchanged into the token
 * field, and only LogRevenue fills in revenue and currency as well. Ad revenue takes a separate
 * service call.
 */
#include "services/MMPAdjust.h"

#include "engine/services/AttributionService.h"
#include "engine/services/ServiceHub.h"

namespace ostrivo {

namespace {

void AddPairs(engine::AttributionEvent& event, const std::vector<std::string>& pairs) {
    // Testing i + 1 keeps an empty list from reading anything and leaves out a trailing name
    // without a value: {a, 1, b} adds just a=1.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) event.partnerParameters.emplace_back(pairs[i], pairs[i + 1]);
}

}  // namespace

void MMPAdjust::LogAdRevenue(const std::string&, double eventRevenue, const std::string& revenueCurrency) {
    engine::ServiceHub::Attribution().TrackAdRevenue({AD_SOURCE, eventRevenue, revenueCurrency});
}

void MMPAdjust::LogEvent(const std::string& eventName) {
    engine::AttributionEvent event;
    event.token = eventName;
    engine::ServiceHub::Attribution().TrackEvent(event);
}

void MMPAdjust::LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString) {
    engine::AttributionEvent event;
    event.token = eventName;
    AddPairs(event, parametersString);
    engine::ServiceHub::Attribution().TrackEvent(event);
}

void MMPAdjust::LogRevenue(const std::string& eventToken, double eventRevenue, const std::string& revenueCurrency,
                           const std::vector<std::string>& parametersString) {
    engine::AttributionEvent event;
    event.token = eventToken;
    event.revenue = eventRevenue;
    event.currency = revenueCurrency;
    AddPairs(event, parametersString);
    engine::ServiceHub::Attribution().TrackEvent(event);
}

}  // namespace ostrivo
