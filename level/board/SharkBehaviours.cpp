/*
 * Moves a shark along a list of local positions by a fixed step per Update, with a hold timer that
 * decides whether it moves. Choosing a waypoint sets the index, restarts the timer and starts the
 * turn, so the walk goes on once the hold has run out. Contact with a driving boat stops the walk
 * through the same timer, set to a huge value, while an idle boat flips the direction. A new game
 * clears that value, and the next Update resets the animator and walks on towards the index it
 * kept.
 */
#include "level/board/SharkBehaviours.h"

#include <glm/geometric.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "level/boat/BoatController.h"

namespace ostrivo {

void SharkBehaviours::Start() {
    m_totalPoint = static_cast<int>(m_arrayTarget.size());
    // One waypoint is no path: the shark stays where it was put.
    if (CanWalk()) ChooseNextWaypoint();
}

void SharkBehaviours::OnEnable() {
    RegisterListener(this, EventInGameConfig::OnNewGameStart, &SharkBehaviours::OnNewGameStart);
}

void SharkBehaviours::OnDisable() {
    RemoveListener(this, EventInGameConfig::OnNewGameStart, &SharkBehaviours::OnNewGameStart);
    // The explosion is made a child of the shark in Wreck, so it goes back to the pool before the
    // shark is put out of use.
    ReleaseExplosion();
}

void SharkBehaviours::AddTarget(glm::vec3 pos) {
    m_arrayTarget.push_back(pos);
    m_totalPoint = static_cast<int>(m_arrayTarget.size());
}

void SharkBehaviours::OnNewGameStart(const std::any&) {
    // A waypoint hold is left to run out. m_standing stays set here because Update needs it to
    // clear the animator flag.
    if (m_standing) m_timeHoldPos = 0;
    ReleaseExplosion();
}

void SharkBehaviours::Update() {
    if (m_timeHoldPos > 0) {
        m_timeHoldPos -= engine::Time::deltaTime();
        return;
    }
    if (m_standing) {
        m_standing = false;
        if (engine::Animator* animator = m_sharkAnimator.get()) animator->SetBool(OstrivoConfig::TriggerSharkStop, false);
    }
    if (!CanWalk() || m_indexMovement < 0 || m_indexMovement >= m_totalPoint) return;

    engine::Transform* t = transform();
    const glm::vec3 target = m_arrayTarget[static_cast<std::size_t>(m_indexMovement)];
    const glm::vec3 position = t->localPosition();
    const glm::vec3 gap = target - position;
    const float distance = glm::length(gap);
    // Within one step of the target the shark snaps onto it. That prevents overshoot and keeps a
    // zero distance out of the division below.
    if (distance <= m_speedMove) {
        t->SetLocalPosition(target);
        ChooseNextWaypoint();
        return;
    }
    t->SetLocalPosition(position + gap / distance * m_speedMove);
}

void SharkBehaviours::ChooseNextWaypoint() {
    if (!CanWalk()) return;
    // With three points, going on from 2 gives 3, which becomes 1 with the walk reversed; going
    // back from 0 gives -1, which becomes 1 walking forwards. Fewer than two points would leave no
    // valid index.
    m_indexMovement += m_isAddWay ? 1 : -1;
    if (m_indexMovement >= m_totalPoint) {
        m_indexMovement = m_totalPoint - 2;
        m_isAddWay = false;
    } else if (m_indexMovement < 0) {
        m_indexMovement = 1;
        m_isAddWay = true;
    }
    m_timeHoldPos = HoldAtWaypoint;

    engine::Transform* t = transform();
    const glm::vec3 gap = m_arrayTarget[static_cast<std::size_t>(m_indexMovement)] - t->localPosition();
    const float length = glm::length(gap);
    const glm::vec3 d = length > 0 ? gap / length : glm::vec3(0);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(t);
    engine::DOLocalRotate(tweens, *t, glm::vec3(0, HeadingFor(d), 0), TurnTime);
}

// The order of the tests matters on slanted paths: (0.6, 0, 0.8) gives 90 by its x alone, while
// (-0.6, 0, 0.8) matches no exact test and falls through to 270, as does a zero vector.
float SharkBehaviours::HeadingFor(const glm::vec3& d) {
    if (d.x > 0.1f) return 90;
    if (d.x == -1.0f) return 270;
    if (d.z == 1.0f) return 0;
    if (d.z == -1.0f) return 180;
    return 270;
}

void SharkBehaviours::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* touching = other.gameObject();
    if (!touching || !touching->CompareTag(OstrivoConfig::TagBoat)) return;
    BoatController* boat = touching->GetComponentInParent<BoatController>();
    if (!boat || boat->IsSinking() || boat->IsBoatTaked) return;
    // CantControll is set from the start of a drive until a back-off has ended, so it tells a
    // driving boat from an idle one.
    if (boat->CantControll) {
        Wreck(*boat->gameObject());
        return;
    }
    // Turning on the spot sweeps the shark's box out of and back into the boat it just met: while
    // it holds and turns, an idle boat is no news.
    if (m_timeHoldPos > 0) return;
    // Flipping first makes the index step the other way: a shark walking forwards to point 2 now
    // heads for point 1.
    m_isAddWay = !m_isAddWay;
    ChooseNextWaypoint();
}

void SharkBehaviours::Wreck(engine::GameObject& boatObject) {
    BoatController* boat = boatObject.GetComponent<BoatController>();
    const glm::vec3 at = boatObject.transform()->position();
    boat->OnBoatWrecked();
    PostEvent(this, EventInGameConfig::OnDisableButtonInGame);
    m_timeHoldPos = StopForGood;
    m_standing = true;
    if (engine::Animator* animator = m_sharkAnimator.get()) animator->SetBool(OstrivoConfig::TriggerSharkStop, true);
    // The reference holds one explosion; an older one must go back before it is overwritten.
    ReleaseExplosion();
    engine::GameObject* fx = engine::Engine::Current().pool().Spawn(OstrivoConfig::VFXExplosion);
    if (!fx) return;
    fx->transform()->SetPosition(at);
    fx->transform()->SetParent(transform(), true);
    m_prefabsExplosion = fx;
}

void SharkBehaviours::ReleaseExplosion() {
    if (engine::GameObject* fx = m_prefabsExplosion.get()) engine::Engine::Current().pool().Despawn(fx);
    m_prefabsExplosion.Reset();
}

}  // namespace ostrivo
