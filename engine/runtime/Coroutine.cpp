/*
 * Manages ownership of coroutine frames and builds the waits that coroutines suspend on. Each wait
 * function only fills in a WaitSpec; nothing is scheduled until the result is awaited.
 */
#include "engine/runtime/Coroutine.h"

namespace engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    // Moving onto itself must not destroy the frame; otherwise the old frame goes before the new
    // one is taken over.
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    // The handle is empty after a move or Release, so a frame has one owner to destroy it.
    if (m_handle) m_handle.destroy();
}

namespace {
WaitAwaitable Make(WaitSpec::Kind kind, double until, CancellationToken token) {
    WaitAwaitable a;
    a.spec.kind = kind;
    // For the timed waits this is still a duration in seconds, as no clock is read here.
    a.spec.until = until;
    a.spec.token = std::move(token);
    return a;
}
}  // namespace

WaitAwaitable NextFrame(CancellationToken token) { return Make(WaitSpec::Kind::NextFrame, 0, std::move(token)); }
WaitAwaitable EndOfFrame(CancellationToken token) { return Make(WaitSpec::Kind::EndOfFrame, 0, std::move(token)); }
WaitAwaitable FixedStep(CancellationToken token) { return Make(WaitSpec::Kind::FixedStep, 0, std::move(token)); }
WaitAwaitable WaitForSeconds(double seconds, CancellationToken token) {
    return Make(WaitSpec::Kind::ScaledSeconds, seconds, std::move(token));
}
WaitAwaitable WaitForSecondsRealtime(double seconds, CancellationToken token) {
    return Make(WaitSpec::Kind::RealSeconds, seconds, std::move(token));
}
WaitAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token) {
    WaitAwaitable a = Make(WaitSpec::Kind::Until, 0, std::move(token));
    a.spec.condition = std::move(condition);
    return a;
}
WaitAwaitable WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

}  // namespace engine
