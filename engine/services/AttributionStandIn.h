#pragma once
#include <memory>

#include "engine/services/AttributionService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local attribution: records what it is given. Events before Start are recorded as the real
// service would buffer them.
class AttributionStandIn : public AttributionService, public ServiceStandIn {
public:
    AttributionStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return m_started; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;

private:
    bool m_started = false;
};

}  // namespace engine
