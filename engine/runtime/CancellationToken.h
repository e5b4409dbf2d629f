#pragma once
#include <atomic>
#include <memory>
#include <stdexcept>

namespace engine {

// Thrown into an awaiting coroutine or task whose token was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("operation canceled") {}
};

namespace detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
    // Time-out, checked by the scheduler each frame; < 0 when none.
    double deadline = -1;
    bool deadlineRealtime = true;
};
}  // namespace detail

// A token may be copied freely; an empty token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_state(std::move(state)) {}
    bool IsCancellationRequested() const;
    bool CanBeCancelled() const { return static_cast<bool>(m_state); }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : m_state(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(m_state); }
    // Safe from any thread.
    void Cancel() { m_state->cancelled = true; }
    // Cancels once this much time has passed (real time by default, else scaled game time).
    void CancelAfter(double seconds, bool realtime = true);
    bool IsCancellationRequested() const { return m_state->cancelled; }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace engine
