/*
 * Plays the camera's opening flight as one tween sequence built in Start, and copies the public
 * depth setting into the applied one at start and on validation. Either target point may be
 * missing; its leg is then left out.
 */
#include "level/dressing/CameraDepthTextureMode.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void CameraDepthTextureMode::Start() {
    ApplyDepthMode();
    engine::Transform* first = m_targetPosFirst.get();
    engine::Transform* end = m_targetPosEnd.get();
    if (!first && !end) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform& self = *transform();
    m_flyIn = tweens.CreateSequence();
    // The check holds the anchor, not the transform, so it can still be asked after the transform
    // is gone.
    m_flyIn.SetTarget(&self, [anchor = self.anchor()] { return anchor->object != nullptr; });
    if (first) m_flyIn.Append(engine::DOMove(tweens, self, first->position(), FlyTime).SetEase(engine::Ease::Linear));
    if (end) {
        m_flyIn.Append(engine::DOMove(tweens, self, end->position(), FlyTime).SetEase(engine::Ease::InOutSine));
        // Join runs the turn alongside the move just appended; Append would start it after the
        // move.
        m_flyIn.Join(engine::DORotate(tweens, self, end->eulerAngles(), FlyTime).SetEase(engine::Ease::OutSine));
    }
}

void CameraDepthTextureMode::OnValidate() { ApplyDepthMode(); }

void CameraDepthTextureMode::ApplyDepthMode() { m_applied = depthTextureMode; }

}  // namespace ostrivo
