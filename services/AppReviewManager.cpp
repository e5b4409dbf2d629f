#include "services/AppReviewManager.h"

#include "engine/services/ServiceHub.h"
#include "services/TrackingManager.h"

namespace ostrivo {

void AppReviewManager::StartRequestReview() { StartCoroutine(RequestReview()); }

engine::Coroutine AppReviewManager::RequestReview() {
    TrackingManager::Instance()->LogEvent("app_review_start");
    m_reviewManager = &engine::ServiceHub::Review();
    engine::ServiceTask<engine::ReviewTicket> request = m_reviewManager->RequestReviewFlow();
    co_await engine::WaitUntil([request] { return request.IsCompleted(); });
    std::optional<engine::ReviewTicket> ticket = request.Result();
    if (!ticket) {
        m_reviewManager = nullptr;
        co_return;
    }
    m_playReviewInfo = ticket;
    engine::ServiceTask<bool> flow = m_reviewManager->LaunchReviewFlow(*m_playReviewInfo);
    co_await engine::WaitUntil([flow] { return flow.IsCompleted(); });
    m_playReviewInfo.reset();
    m_reviewManager = nullptr;
    const bool failed = flow.IsFaulted() || flow.IsCanceled();
    TrackingManager::Instance()->LogEvent("app_review_finish", "id", std::string(failed ? "fail" : "success"));
}

}  // namespace ostrivo
