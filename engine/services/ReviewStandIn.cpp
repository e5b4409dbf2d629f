/*
 * Plays the in-app review service from a scripted scenario: a request issues a numbered ticket and
 * a launch spends it. Each method logs the call, picks the outcome and passes Answer a callback
 * that settles the promise whose task it returns. Two counters link the calls, the last id issued
 * and the highest id spent, so a launch succeeds only after a request.
 */
#include "engine/services/ReviewStandIn.h"

#include "engine/services/ServiceLog.h"

namespace engine {

using Json = nlohmann::ordered_json;

ReviewStandIn::ReviewStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("review", "review", std::move(log), std::move(scenario)) {}

ServiceTask<ReviewTicket> ReviewStandIn::RequestReviewFlow() {
    LogCall("RequestReviewFlow");
    ServicePromise<ReviewTicket> promise;
    const double delay = scenario().Number("review", "requestDelaySeconds");
    if (scenario().Text("review", "requestOutcome") == "failure") {
        Answer("RequestReviewFlow", delay, Json{{"outcome", "failure"}}, {},
               [promise]() mutable { promise.SetError("review ticket request failed"); });
    } else {
        // Ids start at 1, so 0 is never an issued ticket; a scripted failure uses up no id.
        ReviewTicket ticket{++m_lastTicket};
        Answer("RequestReviewFlow", delay, Json{{"outcome", "success"}, {"ticket", ticket.id}}, {},
               [promise, ticket]() mutable { promise.SetResult(ticket); });
    }
    return promise.Task();
}

ServiceTask<bool> ReviewStandIn::LaunchReviewFlow(const ReviewTicket& ticket) {
    LogCall("LaunchReviewFlow", Json{{"ticket", ticket.id}});
    ServicePromise<bool> promise;
    const double delay = scenario().Number("review", "launchDelaySeconds");
    std::string problem;
    // Spent tickets are kept as a high-water mark: once ticket 3 is launched, 1 and 2 count as
    // used too.
    if (ticket.id == 0 || ticket.id > m_lastTicket) problem = "unknown review ticket";
    else if (ticket.id <= m_usedTicket) problem = "review ticket already used";
    if (!problem.empty() || scenario().Text("review", "launchOutcome") == "failure") {
        // A bad ticket is refused at once; a scripted failure takes the flow's time.
        const double when = problem.empty() ? delay : 0;
        if (problem.empty()) problem = "review flow failed";
        // A scripted failure spends the ticket; a refused id fails this range test and leaves the
        // mark alone.
        if (ticket.id > m_usedTicket && ticket.id <= m_lastTicket) m_usedTicket = ticket.id;
        Answer("LaunchReviewFlow", when, Json{{"outcome", "failure"}, {"reason", problem}}, {},
               [promise, problem]() mutable { promise.SetError(problem); });
        return promise.Task();
    }
    m_usedTicket = ticket.id;
    Answer("LaunchReviewFlow", delay, Json{{"outcome", "success"}}, {},
           [promise]() mutable { promise.SetResult(true); });
    return promise.Task();
}

}  // namespace engine
