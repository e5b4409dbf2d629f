/*
 * Decides whether a token is cancelled, testing its deadline only when asked and then latching the
 * result in the state shared by its copies.
 */
#include "engine/runtime/CancellationToken.h"

#include "engine/runtime/Engine.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    if (!m_state) return false;
    if (m_state->cancelled) return true;
    if (m_state->deadline >= 0) {
        Engine* engine = Engine::TryCurrent();
        if (engine) {
            const double now = m_state->deadlineRealtime ? engine->time().realtime : engine->time().time;
            if (now >= m_state->deadline) m_state->cancelled = true;
        }
    }
    return m_state->cancelled;
}

void CancellationTokenSource::CancelAfter(double seconds, bool realtime) {
    const TimeState& t = Engine::Current().time();
    m_state->deadlineRealtime = realtime;
    // A negative delay counts as 0; 2 seconds asked for at time 10 give a deadline of 12.
    m_state->deadline = (realtime ? t.realtime : t.time) + (seconds < 0 ? 0 : seconds);
}

}  // namespace engine
