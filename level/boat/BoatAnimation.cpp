/*
 * Passes the sign of the boat's motion to an animator held by reference; without an animator the
 * call does nothing, so callers need no check.
 */
#include "level/boat/BoatAnimation.h"

#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"

namespace ostrivo {

engine::Animator* BoatAnimation::boatAnimator() const { return m_boatAnimator.get(); }

void BoatAnimation::SetBoatAnimator(engine::Animator* animator) { m_boatAnimator = animator; }

void BoatAnimation::OnBoatActive(float direction) {
    if (engine::Animator* animator = m_boatAnimator.get()) animator->SetFloat(OstrivoConfig::AnimBoatMove, direction);
}

}  // namespace ostrivo
