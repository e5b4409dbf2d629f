#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace ostrivo {

// Calls held until a service is ready. A run in which the service never becomes ready would
// otherwise grow it without end, so past its capacity the oldest call is dropped; drops are
// counted and the first one of a run is logged.
class BoundedActionQueue {
public:
    using Action = std::function<void()>;

    BoundedActionQueue(std::string name, std::size_t capacity);

    void Push(Action action);
    // Runs and removes every held call, oldest first; calls pushed meanwhile run too.
    void Drain();
    void Clear();

    std::size_t size() const { return m_actions.size(); }
    bool empty() const { return m_actions.empty(); }
    std::size_t capacity() const { return m_capacity; }
    void SetCapacity(std::size_t capacity);
    std::size_t DroppedCount() const { return m_dropped; }

private:
    void DropOldest();

    std::string m_name;
    std::size_t m_capacity;
    std::deque<Action> m_actions;
    std::size_t m_dropped = 0;
};

}  // namespace ostrivo
