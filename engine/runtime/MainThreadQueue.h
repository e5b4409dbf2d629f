#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads (service callbacks) to the main thread. Drained once a frame in
// order; what is queued during the drain runs next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    void Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_actions;
};

}  // namespace engine
