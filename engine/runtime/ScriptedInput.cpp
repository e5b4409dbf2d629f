/*
 * Queues input events by game time and feeds those that have come due into the engine's input when
 * OnInput runs. m_next marks the first event not yet fed; fed ones stay in the list.
 */
#include "engine/runtime/ScriptedInput.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

void ScriptedInput::At(double gameTime, InputEvent event) {
    // Searches only the unfed part, so an event with a past time still goes out at the next
    // OnInput. Equal times land after earlier ones, which keeps Tap's down before its up.
    auto it = std::upper_bound(m_events.begin() + static_cast<long>(m_next), m_events.end(), gameTime,
                               [](double t, const Timed& e) { return t < e.time; });
    m_events.insert(it, Timed{gameTime, std::move(event)});
}

void ScriptedInput::Tap(double gameTime, glm::vec2 position) {
    At(gameTime, InputEvent{InputEvent::Kind::PointerDown, position, KeyCode::None, {}, 0});
    At(gameTime, InputEvent{InputEvent::Kind::PointerUp, position, KeyCode::None, {}, 0});
}

void ScriptedInput::OnInput() {
    Engine& engine = Engine::Current();
    // Time for this frame is already advanced when input is read.
    const double now = engine.time().time;
    // The 1e-9 absorbs rounding in the game time: an event at 1.0 is still fed when now is
    // 0.9999999999.
    while (m_next < m_events.size() && m_events[m_next].time <= now + 1e-9) {
        engine.input().Feed(m_events[m_next].event);
        ++m_next;
    }
}

}  // namespace engine
