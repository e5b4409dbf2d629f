#pragma once
#include <memory>
#include <optional>

#include "core/events/SingletonMono.h"
#include "engine/runtime/Coroutine.h"
#include "engine/services/ReviewService.h"

namespace ostrivo {

// The store's in-app review flow: a ticket, then the flow, each awaited across frames.
class AppReviewManager : public SingletonMono<AppReviewManager> {
public:
    // Called by the rate dialog after a high rating.
    void StartRequestReview();

    bool IsRequesting() const { return m_reviewManager != nullptr; }

private:
    engine::Coroutine RequestReview();

    // The store review client of the current request, and the ticket between the two steps.
    engine::ReviewService* m_reviewManager = nullptr;
    std::optional<engine::ReviewTicket> m_playReviewInfo;
    engine::ServiceTask<engine::ReviewTicket> m_request;
    engine::ServiceTask<bool> m_flow;
};

}  // namespace ostrivo
