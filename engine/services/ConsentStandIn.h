#pragma once
#include <atomic>
#include <memory>

#include "engine/services/ConsentService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local consent, scripted by the "consent" section. With "required" false, ads may be requested
// from the start and the update finds nothing to ask. Otherwise the update answers after
// delaySeconds (outcome "failed": with an error), the form loads after formDelaySeconds when
// "formAvailable", and the player closes it after showSeconds: "obtained" allows ads, "refused"
// leaves them not allowed (the game then asks for non-personalised ads).
class ConsentStandIn : public ConsentService, public ServiceStandIn {
public:
    static constexpr int kUpdateFailed = 1;
    static constexpr int kNoForm = 2;

    ConsentStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    bool CanRequestAds() const override { return m_canRequestAds.load(); }
    ConsentStatus Status() const override { return m_status.load(); }
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
    bool IsConsentFormAvailable() const override { return m_formAvailable.load(); }
    void LoadConsentForm(FormLoaded done) override;
    void ShowConsentForm(Done dismissed) override;

    bool IsFormShowing() const { return m_formShowing.load(); }

private:
    std::atomic<bool> m_canRequestAds{false};
    std::atomic<ConsentStatus> m_status{ConsentStatus::Unknown};
    std::atomic<bool> m_formAvailable{false};
    std::atomic<bool> m_formLoaded{false};
    std::atomic<bool> m_formShowing{false};
};

}  // namespace engine
