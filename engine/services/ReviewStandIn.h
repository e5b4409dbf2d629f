#pragma once
#include <memory>

#include "engine/services/ReviewService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local in-app review, scripted by the "review" section: the ticket request and the flow each
// answer after their delay with their outcome. A ticket is good for one flow.
class ReviewStandIn : public ReviewService, public ServiceStandIn {
public:
    ReviewStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    ServiceTask<ReviewTicket> RequestReviewFlow() override;
    ServiceTask<bool> LaunchReviewFlow(const ReviewTicket& ticket) override;

private:
    std::uint64_t m_lastTicket = 0;
    std::uint64_t m_usedTicket = 0;
};

}  // namespace engine
