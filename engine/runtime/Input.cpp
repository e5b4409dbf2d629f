/*
 * Turns queued input events into the per-frame pointer, key, text and scroll state that the static
 * queries read from the current engine. Feed only appends to the pending list under the lock;
 * BeginFrame takes that batch and applies it, so the state holds still until the next call.
 */
#include "engine/runtime/Input.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
Input& I() { return Engine::Current().input(); }
}  // namespace

// Only button 0 is tracked; any other index reads false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && I().m_pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && I().m_pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && I().m_released; }
glm::vec2 Input::mousePosition() { return I().m_position; }
bool Input::GetKeyDown(KeyCode key) { return I().m_keysDown.count(key) != 0; }
bool Input::GetKey(KeyCode key) { return I().m_keysHeld.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return I().m_keysUp.count(key) != 0; }
const std::string& Input::inputString() { return I().m_text; }
float Input::mouseScrollDelta() { return I().m_scroll; }

void Input::Feed(InputEvent event) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(event));
}

void Input::BeginFrame() {
    std::vector<InputEvent> events;
    {
        std::lock_guard lock(m_mutex);
        events.swap(m_pending);
    }
    // Edges, text and scroll last one frame, while the held states and the position carry over.
    m_pressed = m_released = false;
    m_keysDown.clear();
    m_keysUp.clear();
    m_text.clear();
    m_scroll = 0;
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                m_position = e.position;
                // A later PointerUp in the same batch leaves this set, so a quick tap reads
                // pressed and released but not held.
                m_pressed = true;
                m_pointerHeld = true;
                break;
            case InputEvent::Kind::PointerMove:
                m_position = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                m_position = e.position;
                m_released = true;
                m_pointerHeld = false;
                break;
            case InputEvent::Kind::KeyDown:
                // A repeated KeyDown for a key already held does not count as a new press.
                if (!m_keysHeld.count(e.key)) m_keysDown.insert(e.key);
                m_keysHeld.insert(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                m_keysHeld.erase(e.key);
                m_keysUp.insert(e.key);
                break;
            case InputEvent::Kind::Text:
                m_text += e.text;
                break;
            case InputEvent::Kind::Scroll:
                // Scroll events add up: 1 and 0.5 in one batch give 1.5.
                m_scroll += e.scroll;
                break;
        }
    }
}

}  // namespace engine
