/*
 * Keeps delayed answers and runs the due ones from OnInput. The job list belongs to the main
 * thread and has no lock; m_mutex covers only the worker thread's state and the hand-over to it,
 * one action at a time. The main thread sets m_workerBusy and waits on m_done, so a callback on
 * the worker never overlaps the frame.
 */
#include "engine/services/ServiceTimers.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

ServiceTimers::~ServiceTimers() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

ServiceTimers& ServiceTimers::Current() { return Engine::Current().Module<ServiceTimers>(); }

std::uint64_t ServiceTimers::After(double delaySeconds, bool onWorker, Action onMain, Action deliver) {
    const double now = Engine::Current().time().realtime;
    std::uint64_t id = m_nextId++;
    m_jobs.push_back(Job{id, now + std::max(0.0, delaySeconds), onWorker, std::move(onMain), std::move(deliver)});
    return id;
}

void ServiceTimers::Cancel(std::uint64_t id) {
    std::erase_if(m_jobs, [id](const Job& job) { return job.id == id; });
}

std::thread::id ServiceTimers::WorkerId() const {
    std::lock_guard lock(m_mutex);
    return m_workerId;
}

void ServiceTimers::OnInput() {
    const double now = Engine::Current().time().realtime;
    // One job at a time, since an answer may schedule or cancel others. What is scheduled now
    // comes at the earliest next frame, so a chain of immediate answers cannot hold up the frame.
    const std::uint64_t lastId = m_nextId - 1;
    for (;;) {
        auto next = m_jobs.end();
        for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
            if (it->id > lastId || it->due > now) continue;
            // The strict comparison leaves ties with the earlier entry, and entries stay in
            // scheduling order.
            if (next == m_jobs.end() || it->due < next->due) next = it;
        }
        if (next == m_jobs.end()) return;
        // Taken out of the list before it runs, because its callbacks may add or cancel jobs and
        // so invalidate iterators into m_jobs.
        Job job = std::move(*next);
        m_jobs.erase(next);
        if (job.onMain) Engine::Guard("service stand-in", job.onMain);
        if (!job.deliver) continue;
        if (job.onWorker) {
            RunOnWorker(std::move(job.deliver));
        } else {
            Engine::Guard("service callback", job.deliver);
        }
    }
}

void ServiceTimers::RunOnWorker(Action action) {
    std::unique_lock lock(m_mutex);
    if (!m_worker.joinable()) m_worker = std::thread([this] { WorkerLoop(); });
    m_workerAction = std::move(action);
    m_workerBusy = true;
    m_wake.notify_all();
    // wait() releases m_mutex, which lets the worker take the action; returning earlier would let
    // the next job overwrite m_workerAction.
    m_done.wait(lock, [this] { return !m_workerBusy; });
}

void ServiceTimers::WorkerLoop() {
    std::unique_lock lock(m_mutex);
    m_workerId = std::this_thread::get_id();
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_workerBusy; });
        if (m_workerBusy) {
            Action action = std::move(m_workerAction);
            m_workerAction = nullptr;
            // Unlocked while the action runs, so it can call WorkerId(), which takes the same
            // mutex.
            lock.unlock();
            // The main thread waits, so the engine log (not itself locked) is safe to write here.
            Engine::Guard("service callback on the worker thread", action);
            lock.lock();
            m_workerBusy = false;
            m_done.notify_all();
            continue;
        }
        if (m_stopping) return;
    }
}

}  // namespace engine
