/*
 * Builds the components that let a boat or an obstacle take part in collisions, taps and fence
 * checks, and supplies the pooled particle effects for crashes and exits. AttachBoat makes the
 * parts first and hands them to the boat in one call at the end, which is how the boat's own code
 * reaches them. An obstacle gets the same pair of physics and trigger with no boat behind it. The
 * effect templates have to be registered before a splash can play, since PlayLeaveSplash returns
 * when its template is unknown.
 */
#include "level/boat/BoatCollisionRig.h"

#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Templates.h"
#include "engine/tween/TweenModule.h"
#include "level/boat/BoatAnimation.h"
#include "level/boat/BoatController.h"
#include "level/boat/DirectionTrigger.h"
#include "level/boat/MouseEvent.h"
#include "level/boat/TriggerBase.h"

namespace ostrivo {
namespace {

constexpr const char* kEffectCategory = "PrefabsEffect";
constexpr float kSplashLifetime = 1.5f;

engine::AnimatorController MoveAnimator() {
    engine::AnimatorController c;
    // BoatAnimation writes this float, so an animator made here has to declare it.
    c.parameters.push_back({OstrivoConfig::AnimBoatMove, engine::AnimatorParameterType::Float, 0});
    c.states.push_back({"Idle", 1, true, 1});
    return c;
}

engine::GameObject* MakeCrashEffect(engine::Transform* parent, const glm::vec4& colour, const char* picture) {
    engine::GameObject* go = engine::GameObject::Create("CrashEffect", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleMainModule& main = particles->main();
    main.duration = 0.3f;
    main.loop = false;
    main.startLifetime = {0.4f, 0.7f};
    main.startSpeed = {2, 4};
    main.startSize = {0.6f, 1.2f};
    main.startColor = colour;
    main.sprite = picture;
    // With a rate of zero the single burst is the sole source of particles, which gives one puff
    // and no stream.
    particles->emission().rateOverTime = 0;
    particles->emission().bursts.push_back({0, 8, 1, 0.01f});
    return go;
}

}  // namespace

PhysicExcuting::Settings BoatCollisionRig::ObstacleSettings() {
    PhysicExcuting::Settings s;
    s.TimeShake = 0;
    return s;
}

void BoatCollisionRig::AttachBoat(BoatController& boat, const PhysicExcuting::Settings& settings) {
    const BoatParts& parts = boat.Parts();
    // The collider may sit on a child object. The collision and press components go beside it, and
    // on the boat itself when there is no collider.
    engine::GameObject* body = parts.BoatCollider ? parts.BoatCollider->gameObject() : boat.gameObject();

    auto* physic = body->AddComponent<PhysicExcuting>();
    physic->SetSettings(settings);
    physic->SetParts(parts.BoatCollider, parts.BoatDisplay, nullptr, nullptr);

    auto* trigger = body->AddComponent<TriggerBase>();
    trigger->SetParts(&boat, physic);

    auto* mouse = body->AddComponent<MouseEvent>();
    // The press handler can outlive the boat, so it keeps a checked reference and a late press
    // does nothing.
    const engine::Ref<BoatController> ref(&boat);
    mouse->On_MouseDown = [ref](const engine::PointerEventData&) {
        if (BoatController* b = ref.get()) b->OnTouchBoat();
    };

    engine::GameObject* sensor = engine::GameObject::Create("FenceSensor", boat.transform());
    auto* box = sensor->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({DirectionTrigger::kSensorSize, 1, DirectionTrigger::kSensorSize});
    auto* fences = sensor->AddComponent<DirectionTrigger>();
    fences->SetBoatController(&boat);

    engine::Animator* animator = boat.gameObject()->GetComponentInChildren<engine::Animator>(true);
    // An animator already in the boat's hierarchy is reused; the made one guarantees that
    // BoatAnimation has a target.
    if (!animator) animator = boat.gameObject()->AddComponent<engine::Animator>(MoveAnimator());
    auto* animation = boat.gameObject()->AddComponent<BoatAnimation>();
    animation->SetBoatAnimator(animator);

    // The last argument is the spring collider. Null is allowed: the boat tests it before each
    // use.
    boat.SetCollisionParts(physic, trigger, fences, animation, nullptr);
}

void BoatCollisionRig::AttachObstacle(engine::GameObject& obstacle, engine::Transform* display,
                                      const PhysicExcuting::Settings& settings) {
    auto* physic = obstacle.AddComponent<PhysicExcuting>();
    physic->SetSettings(settings);
    physic->SetParts(obstacle.GetComponent<engine::BoxCollider>(), display, nullptr, nullptr);
    obstacle.AddComponent<TriggerBase>()->SetParts(nullptr, physic);
}

void BoatCollisionRig::RegisterEffectTemplates(engine::Templates& templates) {
    // The Has checks let this be called again without registering a name twice.
    if (!templates.Has(OstrivoConfig::MAIN_FX_VACHAM)) {
        templates.Register(OstrivoConfig::MAIN_FX_VACHAM,
                           [](engine::Transform* parent) { return MakeCrashEffect(parent, {1, 1, 1, 1}, "fx_splash"); });
    }
    if (!templates.Has(LeaveSplash)) {
        templates.Register(LeaveSplash, [](engine::Transform* parent) {
            // Starts from the crash puff and overrides its ranges, for larger, slower and
            // longer-lived particles: sizes of 1.2 to 2.2 against 0.6 to 1.2.
            engine::GameObject* go = MakeCrashEffect(parent, {1, 1, 1, 1}, "fx_splash");
            go->SetName(LeaveSplash);
            engine::ParticleMainModule& main = go->GetComponent<engine::ParticleSystem>()->main();
            main.startSize = {1.2f, 2.2f};
            main.startSpeed = {1, 3};
            main.startLifetime = {0.5f, 0.9f};
            return go;
        });
    }
    if (!templates.Has(OstrivoConfig::MAIN_FX_SMOKE)) {
        templates.Register(OstrivoConfig::MAIN_FX_SMOKE,
                           [](engine::Transform* parent) { return MakeCrashEffect(parent, {1, 1, 1, 0.9f}, "fx_dust"); });
    }
}

void BoatCollisionRig::PlayLeaveSplash(const glm::vec3& at) {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.templates().Has(LeaveSplash)) return;
    engine::GameObject* fx = engine.pool().Spawn(LeaveSplash, kEffectCategory);
    if (!fx) return;
    fx->transform()->SetPosition({at.x, at.y + 1, at.z});
    if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    const engine::Ref<engine::GameObject> effect(fx);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // The pool can hand out an object used before. A despawn call still pending from that use
    // would take the new splash away too early.
    tweens.Kill(fx);
    // The delay of 1.5 seconds outlasts the effect, whose 0.3 second duration and longest particle
    // life of 0.9 add up to 1.2.
    tweens
        .DelayedCall(
            kSplashLifetime,
            [effect] {
                if (engine::GameObject* go = effect.get()) engine::Engine::Current().pool().Despawn(go);
            },
            false)
        .SetTarget(fx, [effect] { return static_cast<bool>(effect); });
}

}  // namespace ostrivo
