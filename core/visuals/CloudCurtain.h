#pragma once

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace ostrivo {

// The cloud curtain of a scene change, shared by the home and level screens: its group follows
// the clouds' animator, covering (and taking presses) while closing and closed, clearing while
// opening.
void FollowCloudCurtain(const engine::Animator& clouds, engine::CanvasGroup& group);

}  // namespace ostrivo
