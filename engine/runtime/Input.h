#pragma once
#include <glm/vec2.hpp>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class KeyCode {
    None,
    Escape,  // also the phone's back key
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// One input change, fed by the window or by a script.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Scroll };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0};  // screen pixels, origin bottom left
    KeyCode key = KeyCode::None;
    std::string text;
    float scroll = 0;
};

// The primary pointer (mouse as touch) and keys. Events fed during a frame take effect when the
// next frame reads input; a press and release within one frame both show.
class Input {
public:
    // Static queries on the running engine.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static const std::string& inputString();
    static float mouseScrollDelta();

    // Thread-safe.
    void Feed(InputEvent event);
    void BeginFrame();

    bool pointerDown() const { return m_pointerHeld; }
    bool pointerPressedThisFrame() const { return m_pressed; }
    bool pointerReleasedThisFrame() const { return m_released; }
    glm::vec2 pointerPosition() const { return m_position; }

private:
    std::mutex m_mutex;
    std::vector<InputEvent> m_pending;
    bool m_pointerHeld = false;
    bool m_pressed = false;
    bool m_released = false;
    glm::vec2 m_position{0};
    std::set<KeyCode> m_keysHeld, m_keysDown, m_keysUp;
    std::string m_text;
    float m_scroll = 0;
};

}  // namespace engine
