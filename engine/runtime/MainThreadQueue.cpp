/*
 * Collects actions posted under a lock and runs them in order on the thread that calls Drain.
 */
#include "engine/runtime/MainThreadQueue.h"

#include "engine/runtime/Engine.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    m_actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        // The lock is released before the actions run, so an action may call Post.
        batch.swap(m_actions);
    }
    for (auto& action : batch) Engine::Guard("main-thread action", action);
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_actions.size();
}

}  // namespace engine
