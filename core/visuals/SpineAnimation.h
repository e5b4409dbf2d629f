#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class SkeletonComponent;
}  // namespace engine

namespace ostrivo {

// The star art of the end-of-level dialog: both figures play their entry once, then the firework
// shows and both loop their idle.
class SpineAnimation : public engine::Component {
public:
    static constexpr float kIdleAfter = 1.23f;  // seconds

    engine::Ref<engine::SkeletonComponent> m_skeletonGraphic;
    engine::Ref<engine::SkeletonComponent> m_skeletonGraphicForce;
    engine::Ref<engine::GameObject> m_fxFireWork;
    std::string animationName1 = "star";
    std::string animationName2 = "idle_star";
    // Set while the entry plays; a new start is refused until it is over.
    bool isPlayed = true;

    void Start() override;

    void PlayAnimation();
    void SetAnimation(std::string nameStart, std::string nameIdle);

private:
    void Play();
};

// The new-area pop-up art: its entry once, then its idle looping.
class UINewAreaSpineAnimation : public engine::Component {
public:
    static constexpr float kIdleAfter = 1.167f;  // seconds

    engine::Ref<engine::SkeletonComponent> m_skeleton;  // its own figure when not set
    std::string m_animationStart = "popup_newArea";
    std::string m_animationIdle = "popup_newArea2";

    void Start() override;
};

}  // namespace ostrivo
