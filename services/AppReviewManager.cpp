/*
 * Logs a start event, asks the store service for a review ticket, launches the review flow with it
 * and logs the outcome, in one coroutine that waits across frames.
 */
#include "services/AppReviewManager.h"

#include "engine/services/ServiceHub.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingManager.h"

namespace ostrivo {

void AppReviewManager::StartRequestReview() { StartCoroutine(RequestReview()); }

engine::Coroutine AppReviewManager::RequestReview() {
    TrackingManager::Instance()->LogEvent(TrackingEventName::APP_REVIEW_START);
    m_reviewManager = &engine::ServiceHub::Review();
    // The tasks live in members: the waits below poll them through `this` only.
    m_request = m_reviewManager->RequestReviewFlow();
    co_await engine::WaitUntil([this] { return m_request.IsCompleted(); });
    m_playReviewInfo = m_request.Result();
    // Without a ticket the request ends here: clearing the pointer turns IsRequesting() false, and
    // the finish event is not logged, so a start event can stand alone.
    if (!m_playReviewInfo) {
        m_reviewManager = nullptr;
        co_return;
    }
    m_flow = m_reviewManager->LaunchReviewFlow(*m_playReviewInfo);
    co_await engine::WaitUntil([this] { return m_flow.IsCompleted(); });
    m_playReviewInfo.reset();
    m_reviewManager = nullptr;
    const bool failed = m_flow.IsFaulted() || m_flow.IsCanceled();
    TrackingManager::Instance()->LogEvent(TrackingEventName::APP_REVIEW_FINISH, TrackingEventParameterName::ID, std::string(failed ? "fail" : "success"));
}

}  // namespace ostrivo
