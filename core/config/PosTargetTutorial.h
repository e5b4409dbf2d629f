#pragma once
#include <glm/vec3.hpp>

namespace ostrivo {

// The path of a tutorial hand: world end points and their screen-canvas positions.
struct PosTargetTutorial {
    bool IsOnce = false;
    glm::vec3 FirstTransPos{0};
    glm::vec3 EndTransPos{0};
    glm::vec3 FirstPos{0};
    glm::vec3 EndPos{0};
};

}  // namespace ostrivo
