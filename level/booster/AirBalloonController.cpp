/*
 * Flies a balloon to a target, hangs the target on it, carries it to the end point and puts the
 * balloon back at its starting position and scale. MoveBalloon plays the first leg, OnReachTarget
 * picks up the target and starts the second, and OnReachEnd resets. The shadow is optional and is
 * scaled and faded beside the flight. Callbacks hold a Ref to the controller and check it, since a
 * tween may outlast it.
 */
#include "level/booster/AirBalloonController.h"

#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void AirBalloonController::Start() {
    // Records the resting values once. A second run would take a balloon in flight as its start
    // and read the halved shadow scale as the full one, shrinking it to a quarter.
    if (m_started) return;
    m_started = true;
    engine::Transform* t = transform();
    m_initialPosition = t->localPosition();
    m_initialScale = t->localScale();
    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) {
        m_initialScaleShadow = shadow->transform()->localScale();
        shadow->transform()->SetLocalScale(m_initialScaleShadow * 0.5f);
        SetShadowAlpha(0);
    }
}

void AirBalloonController::SetShadowAlpha(float alpha) {
    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) shadow->shape().fill.a = alpha;
}

float AirBalloonController::ShadowAlphaNow() const {
    const engine::ShapeRenderer* shadow = m_ballonShadow.get();
    return shadow ? shadow->shape().fill.a : 0;
}

void AirBalloonController::HoldShadow() {
    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) {
        // Changes just the world height and keeps x and z, so the shadow does not bob or climb
        // with the balloon.
        glm::vec3 p = shadow->transform()->position();
        p.y = ShadowHeight;
        shadow->transform()->SetPosition(p);
    }
}

void AirBalloonController::MoveBalloon(engine::Transform& targetObject) {
    Start();  // a balloon sent before its first frame still knows where it belongs
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform* t = transform();
    // Drops tweens left from an earlier flight, which would otherwise pull the balloon two ways.
    tweens.Kill(t);
    m_isMoving = true;
    m_target = &targetObject;
    // An interrupted flight may have left the balloon partly grown by OnReachTarget.
    t->SetLocalScale(m_initialScale);

    engine::Transform* parent = t->parent();
    // DOLocalMove works in the parent's space, so the world position is converted; without a
    // parent the two are the same. The goal is taken once, so a target that moves later is not
    // followed.
    const glm::vec3 goal = parent ? parent->InverseTransformPoint(targetObject.position()) : targetObject.position();
    engine::Ref<AirBalloonController> self(this);
    engine::Sequence flight = tweens.CreateSequence();
    // Lets the sequence ask whether the balloon still exists by reading its anchor instead of the
    // transform itself.
    flight.SetTarget(t, [anchor = t->anchor()] { return anchor->object != nullptr; });
    flight.Append(engine::DOLocalMove(tweens, *t, goal, m_durationToMid).SetEase(engine::Ease::InOutQuad));
    flight.Join(engine::DORotate(tweens, *t, glm::vec3(0, 90, 0), m_durationToMid, engine::RotateMode::FastBeyond360)
                    .SetRelative(true));
    if (engine::Transform* main = m_ballonMain.get()) {
        engine::ShakeOptions shake;
        shake.vibrato = ShakeVibrato;
        shake.randomness = ShakeRandomness;
        flight.Join(engine::DOShakePosition(tweens, *main, m_durationToMid, glm::vec3(0, ShakeStrength, 0), shake));
    }
    flight.AppendCallback([self] {
        if (AirBalloonController* b = self.get()) b->OnReachTarget();
    });
    // Runs after the callback, so the balloon turns another 90 degrees while the second leg is
    // already under way.
    flight.Append(engine::DORotate(tweens, *t, glm::vec3(0, 90, 0), m_durationToMid, engine::RotateMode::FastBeyond360)
                      .SetRelative(true));
    flight.OnUpdate([self] {
        if (AirBalloonController* b = self.get()) b->HoldShadow();
    });

    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) {
        engine::Transform* s = shadow->transform();
        // The scale tween is bound to the shadow's transform and the fade to the shadow itself, so
        // both need clearing.
        tweens.Kill(s);
        tweens.Kill(shadow);
        engine::DOScale(tweens, *s, m_initialScaleShadow, m_durationToMid).SetEase(engine::Ease::InQuad);
        tweens.To<float>([self] { return self ? self->ShadowAlphaNow() : 0.0f; },
                         [self](const float& a) { if (self) self->SetShadowAlpha(a); }, ShadowAlpha, m_durationToMid)
            .SetTarget(shadow, [anchor = shadow->anchor()] { return anchor->object != nullptr; });
    }
}

void AirBalloonController::OnReachTarget() {
    engine::Transform* t = transform();
    engine::Transform* target = m_target.get();
    // A boat already gone back to the pool is not carried off with the balloon.
    if (target && target->gameObject()->activeInHierarchy() && t->childCount() > 0) {
        target->SetParent(t->GetChild(0), true);
        m_objectToSetParent = target;
    }
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Without an end point the goal is where the balloon already is: it grows in place for
    // m_durationToEnd and then resets.
    const glm::vec3 end = m_endPoint ? (t->parent() ? t->parent()->InverseTransformPoint(m_endPoint->position())
                                                    : m_endPoint->position())
                                     : t->localPosition();
    engine::Ref<AirBalloonController> self(this);
    engine::DOLocalMove(tweens, *t, end, m_durationToEnd).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (AirBalloonController* b = self.get()) b->OnReachEnd();
    });
    engine::DOScale(tweens, *t, m_initialScale * 2.0f, m_durationToEnd).SetEase(engine::Ease::Linear);
    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) {
        engine::DOScale(tweens, *shadow->transform(), m_initialScaleShadow * 0.5f, m_durationToEnd);
        tweens.To<float>([self] { return self ? self->ShadowAlphaNow() : 0.0f; },
                         [self](const float& a) { if (self) self->SetShadowAlpha(a); }, 0, m_durationToEnd)
            .SetTarget(shadow, [anchor = shadow->anchor()] { return anchor->object != nullptr; });
    }
}

void AirBalloonController::OnReachEnd() {
    m_isMoving = false;
    engine::Transform* t = transform();
    // Remaining tweens, such as the growth to double size, are stopped first, or they could
    // overwrite the values restored below.
    engine::TweenModule::Get().Kill(t);
    t->SetLocalPosition(m_initialPosition);
    t->SetLocalScale(m_initialScale);
    if (engine::ShapeRenderer* shadow = m_ballonShadow.get()) {
        shadow->transform()->SetLocalScale(m_initialScaleShadow * 0.5f);
        SetShadowAlpha(ShadowAlpha * 0.5f);
    }
}

}  // namespace ostrivo
