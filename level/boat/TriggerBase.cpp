/*
 * Sorts collision contacts by the tag and state of both sides and passes the ones that count to
 * the boat or the shake. Contacts are ignored until Start has run. Two countdowns in Update limit
 * the rest: one suppresses repeated barrier bumps, the other closes the period in which a staying
 * contact may be checked. SetParts decides the role, since without a boat only the obstacle's
 * shake remains.
 */
#include "level/boat/TriggerBase.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "level/LevelServices.h"
#include "level/boat/BoatController.h"
#include "level/boat/PhysicExcuting.h"

namespace ostrivo {
namespace {

constexpr const char* kSoundBumpDino = "event:/SFXs/FXDino/fx_dinoStun";
constexpr const char* kSoundBumpBoat = "event:/SFXs/boat_collision_1";
constexpr const char* kAchievementBump = "bump";  // AchievementID.BUMP_OBSTACLES
constexpr const char* kEffectCategory = "PrefabsEffect";

bool IsDinoTheme() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile && profile->IsUseSpine2D();
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

void TriggerBase::Awake() {
    m_fxCollisionName = GameManager::Instance()->RemoteConfigData().TypeOfCollision != 0 ? OstrivoConfig::MAIN_FX_SMOKE
                                                                                          : OstrivoConfig::MAIN_FX_VACHAM;
    // Parts wired before Awake are kept; the lookup only fills a gap.
    if (!m_physicExcuting) m_physicExcuting = GetComponent<PhysicExcuting>();
}

void TriggerBase::Start() { m_isFirstFrameInited = true; }

void TriggerBase::SetParts(BoatController* boat, PhysicExcuting* physic) {
    m_boatController = boat;
    m_physicExcuting = physic;
    m_currentIsBoat = boat != nullptr;
}

// The permission ends with the first staying contact that passes all the tests in OnCollisionStay,
// or after 0.3 seconds without one.
void TriggerBase::CanCheckTriggerStay() {
    CanCheckStay = true;
    m_deltaTimeOffStay = kDeltaTimeOffStay;
}

void TriggerBase::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_cantCheckBarrier) {
        m_delayCheckBarrier -= dt;
        if (m_delayCheckBarrier <= 0) m_cantCheckBarrier = false;
    }
    if (CanCheckStay) {
        m_deltaTimeOffStay -= dt;
        if (m_deltaTimeOffStay <= 0) CanCheckStay = false;
    }
}

void TriggerBase::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_isFirstFrameInited || !collision.gameObject) return;
    // The order of these modes matters: returning the other object to the pool wins over
    // forwarding, and forwarding wins over the tag rules.
    if (m_isDestroy) {
        engine::Engine::Current().pool().Despawn(collision.gameObject);
        return;
    }
    if (m_isTriggerBase) {
        if (m_eventOnCollisionBoatEnter) m_eventOnCollisionBoatEnter(collision);
        return;
    }
    if (collision.gameObject->CompareTag(OstrivoConfig::TagBoat)) {
        if (BoatController* other = collision.gameObject->GetComponentInParent<BoatController>()) {
            OnBoatContact(collision, *other);
        }
        return;
    }
    if (collision.gameObject->CompareTag(OstrivoConfig::TagBarriers)) OnBarrierContact(collision);
}

void TriggerBase::OnBoatContact(const engine::Collision& collision, BoatController& other) {
    PhysicExcuting* physic = m_physicExcuting.get();
    BoatController* self = m_boatController.get();
    if (!self) {
        // An obstacle shakes when a boat on the board runs into it.
        if (physic && !other.IsOutOfPacking && !other.EndBoatExcute) {
            physic->ShakeCurrentPos(OstrivoConfig::ReturnDirection(collision), nullptr);
        }
        return;
    }
    // This boat is not under way, so it is the one being hit: it shakes and reacts if both are on
    // the board, but its own movement rules are not run.
    if (!self->CantControll) {
        if (!self->IsOutOfPacking && !other.IsOutOfPacking) {
            if (physic) physic->ShakeCurrentPos(OstrivoConfig::ReturnDirection(collision), self);
            self->AnimDinoCollis();
        }
        return;
    }
    const glm::vec3 mine = self->CurrentBoatAcceleration;
    const glm::vec3 theirs = other.CurrentBoatAcceleration;
    const bool sameSide = self->IsOutOfPacking == other.IsOutOfPacking;
    // Absolute values compare axes and ignore the sign: (1, 0, 0) and (-1, 0, 0) share an axis,
    // (1, 0, 0) and (0, 0, 1) do not. When just one boat is out of the packing area, a contact on
    // a shared axis is dropped.
    const bool otherAxes = std::fabs(mine.x) != std::fabs(theirs.x) || std::fabs(mine.z) != std::fabs(theirs.z);
    if (!sameSide && !otherAxes) return;
    if (self->EndBoatExcute || other.EndBoatExcute) return;
    // A boat already outside does not react to one that is not under way.
    if (self->IsOutOfPacking && !other.CantControll) return;
    IsColliding = true;
    if (!self->IsOutOfPacking && !other.IsOutOfPacking) ShowCollisionEffect(collision);
    self->OnBoatCollision(collision.transform, &other, &collision);
}

void TriggerBase::OnBarrierContact(const engine::Collision& collision) {
    BoatController* self = m_boatController.get();
    if (!self || self->IsOutOfPacking || !self->CantControll || self->IsBoatStopMove) return;
    // Each barrier contact restarts the wait, so a boat grinding along a fence bumps once.
    const bool blocked = m_cantCheckBarrier;
    // The wait restarts before the test on `blocked`. Contacts at 0, 0.08 and 0.16 seconds
    // therefore give one bump, and the next can count only about 0.1 seconds after the last
    // contact.
    m_cantCheckBarrier = true;
    m_delayCheckBarrier = kDelayCheckBarrier;
    if (blocked) return;
    const glm::vec3 toObstacle = Flat(collision.transform->position() - transform()->position());
    // Only obstacles ahead count. Moving along (1, 0, 0), an offset of (0.5, 0, 2) gives about
    // 0.24 and passes, while (-1, 0, 2) is negative and is dropped. The length test comes first
    // because a zero vector cannot be normalized.
    if (glm::length(toObstacle) <= 0 || glm::dot(glm::normalize(toObstacle), self->CurrentBoatAcceleration) <= 0) return;
    Services().PlaySound(IsDinoTheme() ? kSoundBumpDino : kSoundBumpBoat);
    Services().LogAchievement(std::string_view(kAchievementBump), 1, true);
    IsColliding = true;
    ShowCollisionEffect(collision);
    // The null boat marks this as a barrier bump; OnBoatContact passes the other boat here.
    self->OnBoatCollision(collision.transform, nullptr, &collision);
}

void TriggerBase::OnCollisionStay(const engine::Collision& collision) {
    if (!CanCheckStay || !m_isFirstFrameInited || !collision.gameObject) return;
    BoatController* self = m_boatController.get();
    if (!self || !self->CantControll || !collision.gameObject->CompareTag(OstrivoConfig::TagBoat)) return;
    BoatController* other = collision.gameObject->GetComponentInParent<BoatController>();
    if (!other || !other->IsOutOfPacking) return;
    // A differing x rules the contact out only for a boat that is itself outside; one still on the
    // board goes on to the check.
    if (self->CurrentBoatAcceleration.x != other->CurrentBoatAcceleration.x && self->IsOutOfPacking) return;
    self->CheckBoatStayInBoat(other);
    // Used up only here, so contacts rejected above leave the permission open for another one.
    CanCheckStay = false;
}

void TriggerBase::ShowCollisionEffect(const engine::Collision& collision) const {
    // The average below divides by the number of contacts, so an empty list has to stop here.
    if (collision.contacts.empty()) return;
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.templates().Has(m_fxCollisionName)) return;
    glm::vec3 at(0);
    for (const engine::ContactPoint& p : collision.contacts) at += p.point;
    at /= static_cast<float>(collision.contacts.size());
    // The height is fixed whatever the contacts say: points at x = 1 and x = 3 place the effect at
    // x = 2 and y = 1.5.
    at.y = kEffectHeight;
    engine::GameObject* fx = engine.pool().Spawn(m_fxCollisionName, kEffectCategory);
    if (!fx) return;
    fx->transform()->SetPosition(at);
    fx->transform()->SetLocalScale(glm::vec3(kEffectScale));
    const engine::Ref<engine::GameObject> effect(fx);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // A pooled effect may come back while its last return is pending: that one no longer applies.
    tweens.Kill(fx);
    tweens
        .DelayedCall(
            kEffectLifetime,
            [effect] {
                if (engine::GameObject* go = effect.get()) engine::Engine::Current().pool().Despawn(go);
            },
            false)
        .SetTarget(fx, [effect] { return static_cast<bool>(effect); });
}

}  // namespace ostrivo
