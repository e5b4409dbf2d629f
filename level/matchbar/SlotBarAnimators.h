#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace ostrivo {

// The match bar's animators: "Action" on makes the object beat (the bar when it is nearly full,
// the add button when one slot is left); off puts it back at rest.
class SlotBarAnimators {
public:
    static constexpr float BeatScale = 1.08f;
    static constexpr float BeatSeconds = 0.25f;

    // Adds the animator with its "Action" flag to the object.
    static engine::Animator* AddActionBeat(engine::GameObject& object);
};

}  // namespace ostrivo
