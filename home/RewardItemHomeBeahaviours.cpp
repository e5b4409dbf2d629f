/*
 * Takes the icon through one flight: the layout hooks find its picture and trail and give it a
 * kinematic body, RefreshIconReward brings the picture back, RotateRewardIcon spins it and
 * DisableReward shrinks and hides it. The scaling and the spin both run on the picture's
 * transform, so one kill there ends them together. A spin therefore has to be started after
 * RefreshIconReward, which would otherwise stop it.
 */
#include "home/RewardItemHomeBeahaviours.h"

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutProperties.h"
#include "home/HomeEffect.h"

namespace ostrivo {

// The current values are passed as defaults, so a layout that leaves a property out keeps 1.7 and
// no spin.
void RewardItemHomeBeahaviours::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_canRotate = properties.GetBool("canRotate", m_canRotate);
    m_scalseRatio = properties.GetFloat("scaleRatio", m_scalseRatio);
}

void RewardItemHomeBeahaviours::OnLayoutLoaded(engine::Layout&) {
    // The picture and the trail are the icon's own children.
    if (engine::Transform* image = transform()->Find("Image")) m_imgReward = image->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* trail = transform()->Find("Trail")) m_fxTrail = trail->gameObject();
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
    // Kinematic, so forces and gravity don't pull the icon off the path its flight gives it.
    body->SetIsKinematic(true);
    m_rb = body;
}

void RewardItemHomeBeahaviours::RefreshIconReward() {
    if (m_fxTrail) m_fxTrail->SetActive(true);
    engine::Image* image = m_imgReward.get();
    if (!image) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Ends a spin or shrink left from an earlier flight, which would otherwise work against the
    // growth and the angle reset below.
    tweens.Kill(image->transform());
    engine::DOScale(tweens, *image->transform(), m_scalseRatio, 0.2f);
    image->transform()->SetLocalEulerAngles(glm::vec3(0));
    transform()->SetLocalScale(glm::vec3(1));
    image->gameObject()->SetActive(true);
}

void RewardItemHomeBeahaviours::RotateRewardIcon() {
    if (!m_canRotate) return;
    engine::Image* image = m_imgReward.get();
    if (!image) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform* t = image->transform();
    // The picture turns back to zero first, so the endless loop starts from a known angle; each
    // round then adds 360 degrees in half a second at constant speed.
    engine::DOLocalRotate(tweens, *t, glm::vec3(0), 0.2f).OnComplete([t, ref = engine::Ref<engine::Transform>(t)] {
        // The picture can be destroyed during the 0.2 second turn, so t is used only once ref
        // shows it is still there.
        if (!ref) return;
        engine::DOLocalRotate(engine::TweenModule::Get(), *t, glm::vec3(0, 0, 360), 0.5f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    });
}

void RewardItemHomeBeahaviours::DisableReward(engine::Transform* fxEndFly) {
    PlayHomeEffect(fxEndFly);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (engine::Image* image = m_imgReward.get()) {
        tweens.Kill(image->transform());
        engine::DOScale(tweens, *image->transform(), 0.0f, 0.3f);
    }
    engine::Ref<RewardItemHomeBeahaviours> self(this);
    // One second outlasts the 0.3 second shrink, so the picture has no size left when its object
    // is switched off. The trail stays on until then.
    tweens
        .DelayedCall(1.0f,
                     [self] {
                         RewardItemHomeBeahaviours* me = self.get();
                         if (!me) return;
                         if (me->m_fxTrail) me->m_fxTrail->SetActive(false);
                         if (me->m_imgReward) me->m_imgReward->gameObject()->SetActive(false);
                     })
        .SetTarget(this, [self] { return self.get() != nullptr; });
}

engine::Rigidbody* RewardItemHomeBeahaviours::Body() const { return m_rb.get(); }

bool RewardItemHomeBeahaviours::IsImageShown() const { return m_imgReward && m_imgReward->gameObject()->activeInHierarchy(); }

}  // namespace ostrivo
