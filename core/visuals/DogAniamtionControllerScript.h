#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace ostrivo {

// The harbour dog; its four operations are bound to scene events.
class DogAniamtionControllerScript : public engine::Component {
public:
    static constexpr const char* kTriggerIdle = "IsIdle";
    static constexpr const char* kTriggerRun = "IsRun";

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::GameObject> m_dog;

    bool IsBehaviour() const override { return false; }

    void OnActiveObj(bool active);
    void OnPlayIdleAnim();
    void OnPlayRunAnim();
    void OnSetAnimSpeed(float speed);
};

}  // namespace ostrivo
