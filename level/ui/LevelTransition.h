#pragma once
#include <functional>

namespace engine {
class Component;
}

namespace ostrivo {

class LevelServices;

// Level transitions from a dialog: "oncloundclose" first, then the action after a fixed delay of
// unscaled time. The delay outlives the dialog being hidden (a fresh start closes it), not the
// dialog being destroyed.
class LevelTransition {
public:
    static constexpr float LevelStartDelay = 0.7f;
    static constexpr float HomeDelay = 1.4f;

    static void CloseClouds(const engine::Component* poster);
    static void After(engine::Component* owner, float seconds, std::function<void()> action);
    // Every running tween killed, the home scene loaded through the loading scene.
    static void KillTweensAndLoadHome(LevelServices& services);
};

}  // namespace ostrivo
