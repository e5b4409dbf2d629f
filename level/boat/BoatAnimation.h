#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Animator;
}

namespace ostrivo {

// Drives the boat's animator: the "Move" value follows the sign of the boat's motion.
class BoatAnimation : public engine::Component {
public:
    engine::Animator* boatAnimator() const;
    void SetBoatAnimator(engine::Animator* animator);

    // +1 or -1 while driving, 0 when stopped by a bump.
    void OnBoatActive(float direction);

private:
    engine::Ref<engine::Animator> m_boatAnimator;
};

}  // namespace ostrivo
