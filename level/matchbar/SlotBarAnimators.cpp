/*
 * Gives an object a two-state animator driven by one flag and ties a scale tween to it: entering a
 * state fires a callback that starts or stops the beat.
 */
#include "level/matchbar/SlotBarAnimators.h"

#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {
namespace {

engine::AnimatorController BeatController() {
    using engine::AnimatorConditionMode;
    engine::AnimatorController c;
    c.parameters = {{OstrivoConfig::Action, engine::AnimatorParameterType::Bool, 0}};
    c.states = {{"Idle", 1, true}, {"Action", 1, true}};
    c.defaultState = "Idle";
    c.transitions = {
        {"Idle", "Action", {{OstrivoConfig::Action, AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Action", "Idle", {{OstrivoConfig::Action, AnimatorConditionMode::IfNot, 0}}, std::nullopt},
    };
    return c;
}

}  // namespace

engine::Animator* SlotBarAnimators::AddActionBeat(engine::GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>(BeatController());
    engine::Ref<engine::Animator> ref(animator);
    // The callback holds a Ref instead of the raw pointer, so it can tell when the animator is
    // gone.
    animator->StateEntered().Add([ref](const std::string& state) {
        engine::Animator* a = ref.get();
        if (!a) return;
        engine::Transform& t = *a->transform();
        engine::TweenManager& tweens = engine::TweenModule::Get();
        // The beat loops forever, so it is killed before the scale is reset; otherwise it would
        // write over the rest scale. This runs on entering either state, which is how Idle ends
        // the beat.
        tweens.Kill(&t);
        t.SetLocalScale({1, 1, 1});
        if (state != "Action") return;
        engine::DOScale(tweens, t, BeatScale, BeatSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    });
    return animator;
}

}  // namespace ostrivo
