#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceScenario.h"

namespace engine {

class ServiceLog;

// What every local stand-in shares: its scenario, the services log, and answers scheduled on the
// engine's real-time clock (ServiceTimers). Stand-ins live in std::shared_ptr (the hub makes
// them so); an answer still pending when its stand-in is gone is dropped.
class ServiceStandIn : public std::enable_shared_from_this<ServiceStandIn> {
public:
    virtual ~ServiceStandIn() = default;
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    const ServiceScenario& scenario() const { return m_scenario; }
    // Answers of this stand-in's own section come on the worker thread.
    bool AnswersOnWorker() const { return m_scenario.Bool(m_section, "thread"); }

protected:
    // `service` names the stand-in in the log; `section` is its scenario section.
    ServiceStandIn(std::string service, std::string section, std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    void LogCall(std::string_view name, nlohmann::ordered_json data = {}) const;
    void LogAnswer(std::string_view name, nlohmann::ordered_json data = {}) const;

    // After `delaySeconds` of real time: logs the answer `name` with `data`, runs `update` (the
    // stand-in's own state, main thread), then `deliver` (the caller's callback; on the worker
    // thread when `onWorker`). Call on the main thread.
    std::uint64_t Answer(std::string_view name, double delaySeconds, bool onWorker, nlohmann::ordered_json data,
                         std::function<void()> update, std::function<void()> deliver = {});
    std::uint64_t Answer(std::string_view name, double delaySeconds, nlohmann::ordered_json data,
                         std::function<void()> update, std::function<void()> deliver = {}) {
        return Answer(name, delaySeconds, AnswersOnWorker(), std::move(data), std::move(update), std::move(deliver));
    }
    void CancelAnswer(std::uint64_t id);

    ServiceLog& log() const { return *m_log; }

private:
    std::string m_service;
    std::string m_section;
    std::shared_ptr<ServiceLog> m_log;
    ServiceScenario m_scenario;
};

}  // namespace engine
