/*
 * Keeps the half sizes of a boat or obstacle and builds its ray probes, back-off and shake on
 * them. PhysicInit has to run before the probes or ReBackPos, because CollisionHeight and
 * CollisionWidth are zero until then. The probes only read the scene and answer yes or no, while
 * ReBackPos and ShakeCurrentPos start tweens on two different transforms, this object's and the
 * visible body's. That split lets a back-off and a shake run together, and KillTweens stops both.
 */
#include "level/boat/PhysicExcuting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "level/boat/BoatController.h"

namespace ostrivo {
namespace {

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

bool IsDinoTheme() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile && profile->IsUseSpine2D();
}

// The strong tick of a bump, unless the player switched vibration off.
void StrongHaptic() {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    // Missing preferences count as vibration on; only a value of 0 silences the tick.
    if (prefs && KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::VIBRATION_STATUS) == 0) return;
    engine::Haptics::PlayPreset(engine::HapticPreset::HeavyImpact);
}

// A heading read back from a world rotation, snapped to the quarter it is (nearly) on.
int QuarterTurnCorrection(float heading) {
    auto near = [heading](float a) { return std::fabs(heading - a) < 0.5f; };
    // The result is the number of quarter turns to add to a side. A heading of 89.7 gives -1,
    // while headings near 0 or between quarters give 0.
    if (near(90)) return -1;
    if (near(180)) return 2;
    if (near(270)) return 1;
    return 0;
}

}  // namespace

void PhysicExcuting::Awake() {
    // Creation is the first sizing; a template that already wired its parts was sized then.
    if (m_sizeKnown) {
        ApplyTheme();
    } else {
        PhysicInit();
    }
}

void PhysicExcuting::SetSettings(const Settings& settings) {
    m_settings = settings;
    if (!m_sizeKnown) return;
    // A zero or nonzero TimeShake decides where the half sizes come from, so they are worked out
    // again. The collider is measured as it stands, so an extended one would give too large a half
    // length.
    m_sizeKnown = false;
    PhysicInit();
}

void PhysicExcuting::SetParts(engine::BoxCollider* collider, engine::Transform* display, engine::ShapeRenderer* shadow,
                              engine::GameObject* waterFoam) {
    m_boatCollider = collider;
    m_objectDisplay = display;
    m_objectShadow = shadow;
    m_fxWaterFoam = waterFoam;
    // The sizes are read from the collider this wiring names.
    m_sizeKnown = false;
    PhysicInit();
}

engine::BoxCollider* PhysicExcuting::boatCollider() const {
    if (engine::BoxCollider* c = m_boatCollider.get()) return c;
    return GetComponent<engine::BoxCollider>();
}

engine::Transform* PhysicExcuting::objectDisplay() const { return m_objectDisplay.get(); }

// The first call with a collider measures it, and later calls write that size back. A collider 2
// long gives CollisionHeight 1; after ExtendColliderBoatSize has made it 3, the next call returns
// it to 2. Without a collider m_sizeKnown stays false, so a later call can still measure.
void PhysicExcuting::PhysicInit() {
    if (engine::BoxCollider* collider = boatCollider()) {
        if (!m_sizeKnown) {
            m_sizeKnown = true;
            if (m_settings.TimeShake != 0) {
                CollisionHeight = collider->size().z / 2;
                CollisionWidth = collider->size().x / 2;
            } else {
                CollisionHeight = kObstacleHalfSize;
                CollisionWidth = kObstacleHalfSize;
            }
        } else {
            collider->SetSize({2 * CollisionWidth, collider->size().y, 2 * CollisionHeight});
        }
    }
    ApplyTheme();
}

void PhysicExcuting::ApplyTheme() {
    if (!m_objectShadow && !m_fxWaterFoam) return;
    const bool dino = IsDinoTheme();
    if (engine::ShapeRenderer* shadow = m_objectShadow.get()) Show(shadow->gameObject(), dino);
    Show(m_fxWaterFoam.get(), !dino);
}

void PhysicExcuting::EnableBoatCollider() {
    if (engine::BoxCollider* c = boatCollider()) c->SetEnabled(true);
}

void PhysicExcuting::DisableBoatCollider() {
    if (engine::BoxCollider* c = boatCollider()) c->SetEnabled(false);
}

void PhysicExcuting::ExtendColliderBoatSize() {
    if (engine::BoxCollider* c = boatCollider()) {
        // Built from the stored half length and not the current size, so repeated calls do not add
        // up.
        c->SetSize({c->size().x, c->size().y, 2 * CollisionHeight + m_distanceTwoBoat});
    }
}

bool PhysicExcuting::IsOwnCollider(const engine::Collider& collider) const {
    if (collider.gameObject() == gameObject()) return true;
    // Colliders elsewhere on the same boat count as own through the shared rigidbody; without a
    // rigidbody only this very object does.
    const engine::Rigidbody* mine = gameObject()->GetComponentInParent<engine::Rigidbody>();
    return mine && collider.attachedRigidbody() == mine;
}

// Valid here means that the collider does not block. A boat passes only when the caller allows it
// and its CantControll is set; an object tagged as a boat but without a controller blocks.
bool PhysicExcuting::IsColliderValid(const engine::Collider& collider, bool canCheckWithBoat) {
    const engine::GameObject* go = collider.gameObject();
    if (go->CompareTag(OstrivoConfig::TagFenceBot) || go->CompareTag(OstrivoConfig::TagFenceLeft) ||
        go->CompareTag(OstrivoConfig::TagFenceRight)) {
        return true;
    }
    if (canCheckWithBoat && go->CompareTag(OstrivoConfig::TagBoat)) {
        const BoatController* boat = go->GetComponentInParent<BoatController>();
        return boat && boat->CantControll;
    }
    return false;
}

bool PhysicExcuting::CheckColisionBoat(glm::vec3 dir, bool canCheckWithBoat, bool /*ishorizontal*/) const {
    const float s = OstrivoConfig::MapScaleValue;
    const engine::Transform* t = transform();
    const glm::vec3 position = t->position();
    const glm::vec3 way = t->TransformDirection(dir * range);
    for (int i = 0; i < 5; ++i) {
        // The factor runs through -1, -0.5, 0, 0.5 and 1, so a half width of 0.4 at map scale 1
        // gives offsets from -0.4 to 0.4. Adding the offset to both x and z puts the starts on a
        // diagonal, which spreads the rays across the full width whether they run along x or z.
        const float o = s * (0.5f * static_cast<float>(i) - 1) * CollisionWidth;
        const glm::vec3 origin = position + glm::vec3(o, 0, o);
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, way, range, engine::kAllLayers, engine::QueryTriggers::Ignore)) {
            if (IsOwnCollider(*hit.collider)) continue;
            if (!IsColliderValid(*hit.collider, canCheckWithBoat)) return false;
        }
    }
    return true;
}

bool PhysicExcuting::CheckCanGoFoward(glm::vec3 dir, bool canCheckWithBoat, bool ishorizontal) const {
    const float s = OstrivoConfig::MapScaleValue;
    const engine::Transform* t = transform();
    const float h = std::fmod(t->localEulerAngles().y, 360.0f);
    // These signs pick the side of the centre on which the ray starts are lined up: +x only at
    // heading 90, -z only at heading 180.
    const float sx = (h == 90 || h == -270) ? 1.0f : -1.0f;
    const float sz = (h == 180 || h == -180) ? -1.0f : 1.0f;
    const glm::vec3 position = t->position();
    const glm::vec3 way = t->TransformDirection(dir * range);
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 5; ++i) {
        const float o = s * (0.5f * static_cast<float>(i) - 1) * CollisionWidth;
        const glm::vec3 origin = ishorizontal ? position + glm::vec3(s * sx * CollisionWidth, 0, o)
                                              : position + glm::vec3(o, 0, s * sz * CollisionWidth);
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, way, range, engine::kAllLayers, engine::QueryTriggers::Ignore)) {
            if (IsOwnCollider(*hit.collider) || IsColliderValid(*hit.collider, canCheckWithBoat)) continue;
            // Measured flat from the object's centre, not from the ray start, so the sideways part
            // counts too: a hit 1.1 ahead and 0.4 aside is about 1.17 away.
            glm::vec3 d = hit.point - position;
            d.y = 0;
            nearest = std::min(nearest, glm::length(d));
        }
    }
    // With no blocking hit the distance is still infinite and the answer is true. At half length 1
    // and map scale 1 the limit is 1.2, so the hit at 1.17 says no.
    return nearest >= 1.2f * CollisionHeight * s;
}

void PhysicExcuting::ReBackPos(glm::vec3 barrier, float propRadius, glm::vec3 curentAccele,
                               std::function<void()> action) {
    engine::Transform* t = transform();
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // The object ends on the side it came from. With half length 1, propRadius 0.35 and the 0.06
    // gap the distance is 1.41, so for a barrier at x = 3 it stops at 1.59 when travelling towards
    // +x and at 4.41 when travelling towards -x.
    const float d = ReBackDistance(propRadius);
    auto tween = curentAccele.x != 0
                     ? engine::DOLocalMoveX(tweens, *t, curentAccele.x < 0 ? barrier.x + d : barrier.x - d,
                                            m_settings.TimeReBackPos)
                     : engine::DOLocalMoveZ(tweens, *t, curentAccele.z < 0 ? barrier.z + d : barrier.z - d,
                                            m_settings.TimeReBackPos);
    tween.SetEase(engine::Ease::InCubic);
    if (action) tween.OnComplete(std::move(action));
}

void PhysicExcuting::ShakeCurrentPos(HitDirection direction, BoatController* boat) {
    engine::Transform* body = m_objectDisplay.get();
    int side = static_cast<int>(direction);
    if (boat) {
        PostEvent(this, EventInGameConfig::OnCreateIconCrash, boat->transform());
        // The remainder of a negative number is negative in C++, hence the added 4: side 0 at
        // heading 90 gives -1, which becomes 3.
        if (body) side = ((side + QuarterTurnCorrection(body->eulerAngles().y)) % 4 + 4) % 4;
    }
    if (!body) return;
    glm::vec3 e = body->localEulerAngles();
    const float r = m_settings.RatioShake;
    switch (static_cast<HitDirection>(side)) {
        case HitDirection::Forward: e.x -= r; break;
        case HitDirection::Right: e.z += r; break;
        case HitDirection::Back: e.x += r; break;
        case HitDirection::Left: e.z -= r; break;
    }
    // A second shake started from a tilted body would take that tilt as its rest pose, so a hit
    // during a shake adds neither a tween nor a haptic tick.
    if (m_settings.TimeShake == 0 || IsShaking()) return;
    StrongHaptic();
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Two yoyo loops tilt the body and bring it back, taking 0.2 seconds in all with the default
    // TimeShake.
    engine::DOLocalRotate(tweens, *body, e, m_settings.TimeShake).SetLoops(2, engine::LoopType::Yoyo);
}

bool PhysicExcuting::IsShaking() const {
    const engine::Transform* body = m_objectDisplay.get();
    return body && engine::TweenModule::Get().IsTweening(body);
}

void PhysicExcuting::KillTweens() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(transform());
    if (engine::Transform* body = m_objectDisplay.get()) {
        // A shake cut short would leave the body tilted.
        tweens.Kill(body);
        body->SetLocalEulerAngles(glm::vec3(0));
    }
}

}  // namespace ostrivo
