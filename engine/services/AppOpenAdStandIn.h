#pragma once
#include <memory>

#include "engine/services/AppOpenAdService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local app-open ads, scripted by the "appOpen" section: Initialize answers after
// initDelaySeconds; each load after loadDelaySeconds with the next entry of "fill"; a shown ad
// opens at once, pays revenueMicros in "currency", and closes after showSeconds, or fails to
// show when showOutcome is "failure". An ad shows once.
class AppOpenAdStandIn : public AppOpenAdService, public ServiceStandIn {
public:
    AppOpenAdStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    void Initialize(std::function<void()> initialized) override;
    void Load(const std::string& adUnitId, const AppOpenAdRequest& request, ScreenOrientation orientation,
              LoadCallback done) override;

    bool IsShowing() const { return m_showing; }

private:
    class Ad;
    friend class Ad;
    void ShowAd(const std::shared_ptr<Ad>& ad);

    int m_loads = 0;
    bool m_showing = false;
};

}  // namespace engine
