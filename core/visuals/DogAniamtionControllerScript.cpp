/*
 * Passes calls on to the dog's object and animator, doing nothing when the reference concerned is
 * empty.
 */
#include "core/visuals/DogAniamtionControllerScript.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

void DogAniamtionControllerScript::OnActiveObj(bool active) {
    if (engine::GameObject* dog = m_dog.get()) dog->SetActive(active);
}

void DogAniamtionControllerScript::OnPlayIdleAnim() {
    // Sets a trigger rather than naming a state, so the animator's own transitions decide what
    // plays.
    if (engine::Animator* anim = m_anim.get()) anim->SetTrigger(kTriggerIdle);
}

void DogAniamtionControllerScript::OnPlayRunAnim() {
    if (engine::Animator* anim = m_anim.get()) anim->SetTrigger(kTriggerRun);
}

void DogAniamtionControllerScript::OnSetAnimSpeed(float speed) {
    if (engine::Animator* anim = m_anim.get()) anim->SetSpeed(speed);
}

}  // namespace ostrivo
