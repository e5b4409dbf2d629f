#pragma once
#include <cstdint>

#include "engine/services/ServiceTask.h"

namespace engine {

// The ticket the store hands out for one review flow.
struct ReviewTicket {
    std::uint64_t id = 0;
};

// The store's in-app review: ask for a ticket, then launch the flow with it. Either step faults
// with the store's error.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual ServiceTask<ReviewTicket> RequestReviewFlow() = 0;
    virtual ServiceTask<bool> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace engine
