#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// Turns an object to an angle (past 360 degrees when asked) and then runs an action.
class RotateDotween : public engine::Component {
public:
    engine::Ref<engine::Transform> objRotate;
    glm::vec3 angle{0, 0, 360};
    float rotateDuration = 1;
    engine::Ease ease = engine::Ease::OutQuad;

    void Init(std::function<void()> onRotateFinished);
};

}  // namespace ostrivo
