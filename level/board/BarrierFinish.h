#pragma once
#include <vector>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace ostrivo {

// The exit barrier: open while boats pass through its trigger.
class BarrierFinish : public engine::Component {
public:
    void SetAnimator(engine::Animator* animator);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnNewGameStart();

    // Boats inside the trigger now.
    int CountTrigger();

private:
    BusListeners m_listeners{this};
    void SetOpen(bool open);
    // A collider that left the world (switched off, pooled, destroyed) sends no exit: forget it.
    void Prune();

    struct Inside {
        engine::Ref<engine::Collider> collider;
        unsigned registration = 0;  // its entry into the world when it came in
    };

    engine::Ref<engine::Animator> m_animBarrier;
    std::vector<Inside> m_inside;
};

}  // namespace ostrivo
