#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class Input;
class PhysicsWorld;
struct PointerEventData;

// Sends the primary pointer's events to the object of the topmost solid collider under it.
// Runs once a frame right after input is read, so the same frame's logic sees the result. The
// object that took the press keeps the drag and the release until the pointer goes up; a click
// is a release over that same object. A press that the UI takes (see SetUiTakesPress) picks
// nothing: its drag and release stay with the UI.
class PointerPicker {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    static constexpr float kDragThreshold = 10;

    // Asked at every press with its screen position, before the UI handles that frame's input
    // (a button that closes its dialog must still keep its press from the board).
    void SetUiTakesPress(std::function<bool(glm::vec2)> takes) { m_uiTakesPress = std::move(takes); }

    void Process(PhysicsWorld& world, const Input& input);

private:
    GameObject* Pick(PhysicsWorld& world, glm::vec2 screen) const;
    void Press(GameObject* over, glm::vec2 position);
    void Release(GameObject* over);
    PointerEventData EventData() const;

    Ref<GameObject> m_hovered;
    Ref<GameObject> m_press;
    bool m_dragging = false;
    bool m_seen = false;  // no hover before the pointer has shown itself
    glm::vec2 m_position{0};
    glm::vec2 m_delta{0};
    glm::vec2 m_pressPosition{0};
    std::function<bool(glm::vec2)> m_uiTakesPress;
};

}  // namespace engine
