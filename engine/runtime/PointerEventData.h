#pragma once
#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// A pointer (mouse or touch) event, in screen pixels with the origin at the bottom left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // the object that took the press
};

}  // namespace engine
