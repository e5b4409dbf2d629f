/*
 * Both components play an entry animation once and let a coroutine switch to the looping idle
 * after a fixed wait. The wait is a constant, not a signal from the animation, so an entry of
 * another length needs kIdleAfter changed with it.
 */
#include "core/visuals/SpineAnimation.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

void SpineAnimation::Start() { Play(); }

void SpineAnimation::PlayAnimation() {
    // The flag starts out true, so a call before Start is refused as well.
    if (!isPlayed) Play();
}

void SpineAnimation::SetAnimation(std::string nameStart, std::string nameIdle) {
    // Takes effect at the next use of each name: changed during an entry, the new idle name
    // already applies when that entry's wait ends.
    animationName1 = std::move(nameStart);
    animationName2 = std::move(nameIdle);
}

void SpineAnimation::Play() {
    isPlayed = true;
    engine::SkeletonComponent* first = m_skeletonGraphic.get();
    engine::SkeletonComponent* second = m_skeletonGraphicForce.get();
    // On a replay the idle loop is still on the track, and the firework is still showing from the
    // last run.
    if (first) first->animationState().ClearTracks();
    if (second) second->animationState().ClearTracks();
    if (engine::GameObject* firework = m_fxFireWork.get()) firework->SetActive(false);
    if (first) first->animationState().SetAnimation(0, animationName1, false);
    // The second figure's animations carry the suffix "2", so "star" here needs a "star2" there.
    if (second) second->animationState().SetAnimation(0, animationName1 + "2", false);
    StartCoroutine([](SpineAnimation* self) -> engine::Coroutine {
        co_await engine::WaitForSeconds(kIdleAfter);
        // The references are read again after the wait, as the objects may have gone meanwhile.
        if (engine::GameObject* firework = self->m_fxFireWork.get()) firework->SetActive(true);
        if (engine::SkeletonComponent* second = self->m_skeletonGraphicForce.get()) {
            second->animationState().SetAnimation(0, self->animationName2 + "2", true);
        }
        if (engine::SkeletonComponent* first = self->m_skeletonGraphic.get()) {
            first->animationState().SetAnimation(0, self->animationName2, true);
        }
        self->isPlayed = false;
    }(this));
}

void UINewAreaSpineAnimation::Start() {
    if (!m_skeleton) m_skeleton = gameObject()->GetComponent<engine::SkeletonComponent>();
    if (engine::SkeletonComponent* skeleton = m_skeleton.get()) {
        skeleton->animationState().SetAnimation(0, m_animationStart, false);
    }
    StartCoroutine([](UINewAreaSpineAnimation* self) -> engine::Coroutine {
        co_await engine::WaitForSeconds(kIdleAfter);
        if (engine::SkeletonComponent* skeleton = self->m_skeleton.get()) {
            skeleton->animationState().SetAnimation(0, self->m_animationIdle, true);
        }
    }(this));
}

}  // namespace ostrivo
