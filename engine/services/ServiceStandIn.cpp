#include "engine/services/ServiceStandIn.h"

#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceTimers.h"

namespace engine {

ServiceStandIn::ServiceStandIn(std::string service, std::string section, std::shared_ptr<ServiceLog> log,
                               ServiceScenario scenario)
    : m_service(std::move(service)),
      m_section(std::move(section)),
      m_log(log ? std::move(log) : std::make_shared<ServiceLog>()),
      m_scenario(std::move(scenario)) {}

void ServiceStandIn::LogCall(std::string_view name, nlohmann::ordered_json data) const {
    m_log->Call(m_service, name, std::move(data));
}

void ServiceStandIn::LogAnswer(std::string_view name, nlohmann::ordered_json data) const {
    m_log->Answer(m_service, name, std::move(data));
}

std::uint64_t ServiceStandIn::Answer(std::string_view name, double delaySeconds, bool onWorker,
                                     nlohmann::ordered_json data, std::function<void()> update,
                                     std::function<void()> deliver) {
    std::weak_ptr<ServiceStandIn> weak = weak_from_this();
    if (onWorker) {
        if (data.is_null()) data = nlohmann::ordered_json::object();
        data["thread"] = "worker";
    }
    auto onMain = [weak, name = std::string(name), data = std::move(data), update = std::move(update)] {
        auto self = weak.lock();
        if (!self) return;
        self->LogAnswer(name, data);
        if (update) update();
    };
    // Left empty without a callback, so ServiceTimers sees nothing to deliver and the worker
    // thread is not woken.
    std::function<void()> wrapped;
    if (deliver) {
        wrapped = [weak, deliver = std::move(deliver)] {
            if (weak.expired()) return;
            deliver();
        };
    }
    return ServiceTimers::Current().After(delaySeconds, onWorker, std::move(onMain), std::move(wrapped));
}

void ServiceStandIn::CancelAnswer(std::uint64_t id) { ServiceTimers::Current().Cancel(id); }

}  // namespace engine
