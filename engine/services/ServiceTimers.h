#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace engine {

// The clock of the stand-ins: answers due after a delay of the engine's real time
// (realtimeSinceStartup), delivered at the start of the first frame that reaches it, in due order
// (ties in scheduling order); one scheduled while answers are delivered waits for the next
// frame at the earliest. A headless run on its virtual clock therefore gets the same answers
// at the same frames every time. An answer marked for the worker thread runs there while the
// frame waits for it, so a game that touches its state from the callback instead of re-posting to
// the main-thread queue is as wrong as with a real SDK, yet the run stays deterministic.
// Answers still pending when the engine goes are dropped.
class ServiceTimers : public EngineModule {
public:
    using Action = std::function<void()>;

    ServiceTimers() = default;
    ~ServiceTimers() override;
    ServiceTimers(const ServiceTimers&) = delete;
    ServiceTimers& operator=(const ServiceTimers&) = delete;

    // `onMain` runs on the main thread when the answer is due (the stand-in logs and updates its
    // own state there); then `deliver` runs, on the worker thread when `onWorker` is set. Call on
    // the main thread. Returns an id for Cancel.
    std::uint64_t After(double delaySeconds, bool onWorker, Action onMain, Action deliver = {});
    void Cancel(std::uint64_t id);
    std::size_t Pending() const { return m_jobs.size(); }
    // The worker thread's id (default-constructed until it first runs something).
    std::thread::id WorkerId() const;

    void OnInput() override;

    // The timers of the running engine, made on first use. Call on the main thread.
    static ServiceTimers& Current();

private:
    struct Job {
        std::uint64_t id;
        double due;
        bool onWorker;
        Action onMain;
        Action deliver;
    };
    void RunOnWorker(Action action);
    void WorkerLoop();

    std::vector<Job> m_jobs;
    std::uint64_t m_nextId = 1;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    Action m_workerAction;
    bool m_workerBusy = false;
    bool m_stopping = false;
    std::thread m_worker;
    std::thread::id m_workerId;
};

}  // namespace engine
