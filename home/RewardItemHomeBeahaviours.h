#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class Image;
class Rigidbody;
class Transform;
}  // namespace engine

namespace ostrivo {

// One flying icon of the home screen's reward wave: its picture, its trail, and whether it spins.
// The icon's object carries a kinematic body, and the flight moves the body.
class RewardItemHomeBeahaviours : public engine::Component, public engine::LayoutHooks {
public:
    float m_scalseRatio = 1.7f;
    bool m_canRotate = false;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void RefreshIconReward();
    void RotateRewardIcon();
    // Plays the end effect, shrinks the picture away and, a second later, hides it.
    void DisableReward(engine::Transform* fxEndFly);

    bool IsImageShown() const;
    engine::Rigidbody* Body() const;

private:
    engine::Ref<engine::Image> m_imgReward;
    engine::Ref<engine::GameObject> m_fxTrail;
    engine::Ref<engine::Rigidbody> m_rb;
};

}  // namespace ostrivo
