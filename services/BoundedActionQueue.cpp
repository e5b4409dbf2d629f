/*
 * Keeps waiting calls in arrival order and makes room for a new one by removing from the front.
 */
#include "services/BoundedActionQueue.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace ostrivo {

// A capacity of 0 becomes 1; otherwise Push would try to drop from an empty deque.
BoundedActionQueue::BoundedActionQueue(std::string name, std::size_t capacity)
    : m_name(std::move(name)), m_capacity(std::max<std::size_t>(1, capacity)) {}

void BoundedActionQueue::DropOldest() {
    m_actions.pop_front();
    if (m_dropped++ == 0) {
        engine::Log::Warning("[" + m_name + "] waiting queue full at " + std::to_string(m_capacity) +
                             " calls; dropping the oldest from now on");
    }
}

void BoundedActionQueue::Push(Action action) {
    while (m_actions.size() >= m_capacity) DropOldest();
    m_actions.push_back(std::move(action));
}

void BoundedActionQueue::Drain() {
    while (!m_actions.empty()) {
        // The action is moved out and popped before it runs, so it may push to or clear this queue
        // itself.
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        if (action) action();
    }
}

void BoundedActionQueue::Clear() {
    m_actions.clear();
    m_dropped = 0;
}

void BoundedActionQueue::SetCapacity(std::size_t capacity) {
    m_capacity = std::max<std::size_t>(1, capacity);
    while (m_actions.size() > m_capacity) DropOldest();
}

}  // namespace ostrivo
