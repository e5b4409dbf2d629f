/*
 * Flies a tornado effect across the board and moves the boats given to it. The MixAllBoatInmap
 * event starts the effect, and AddBoatToTarget queues a boat with its landing place and starts the
 * timers that end the swirl and free the boat. Update reads two flags as phases: boats chase
 * particles until m_theStomeIsOver, then glide to their places until m_endStomeExcute. Boats,
 * positions and angles sit in parallel lists under one index, so they must grow and be cleared
 * together. The effect's own clock runs beside the hand-over timers, and its arrival snaps the
 * boats into place and empties the lists.
 */
#include "level/booster/ShuffleStorm.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "level/GameState.h"
#include "level/LevelServices.h"
#include "level/boat/BoatController.h"
#include "level/boat/DirectionTrigger.h"
#include "engine/physics/Collider.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

// Serves both as the length of each tint fade and as the delay before the first, so the tint
// reaches full strength 1.0 s after the storm starts.
constexpr float kTintIn = 0.5f;

// A boat in the storm flies over the lane around the board; its fence sensor must not take that
// for the boat leaving the board.
void SenseFences(BoatController& boat, bool on) {
    if (DirectionTrigger* sensor = boat.directionTrigger()) {
        if (auto* collider = sensor->GetComponent<engine::Collider>()) collider->SetEnabled(on);
    }
}
// Together with a fade of kTintIn this ends at 3.0 s, just when StormTime is over; change the
// three together.
constexpr float kTintOutAt = 2.5f;

// Steps at most maxStep along the straight line and returns the target itself once it is within
// reach, so it neither overshoots nor divides by a zero length. From (0,0,0) to (3,4,0) with a
// step of 1, the gap is 5 and the result (0.6, 0.8, 0).
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float d = glm::length(gap);
    if (d <= maxStep || d == 0) return to;
    return from + gap / d * maxStep;
}

}  // namespace

// Builds the effect in code and leaves it inactive until the event comes. It does not set
// m_imgBGStome; the tint is skipped as long as that reference is empty.
ShuffleStorm* ShuffleStorm::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("ShuffleStorm", parent);
    auto* storm = root->AddComponent<ShuffleStorm>();

    engine::GameObject* start = engine::GameObject::Create("PosRemoveStart", root->transform());
    start->transform()->SetPosition({-30, 2, 12});
    engine::GameObject* end = engine::GameObject::Create("PosRemoveEnd", root->transform());
    end->transform()->SetPosition({30, 2, -12});
    storm->m_posRemoveStar = start->transform();
    storm->m_posRemoveEnd = end->transform();

    // The funnel: a swirl of spray that travels with the effect.
    engine::GameObject* fx = engine::GameObject::Create("FxStorm", root->transform());
    auto* funnel = fx->AddComponent<engine::ParticleSystem>();
    funnel->main().playOnAwake = false;
    funnel->main().loop = true;
    funnel->main().duration = StormTime;
    funnel->main().startLifetime = {0.6f, 1.2f};
    funnel->main().startSpeed = {4, 9};
    funnel->main().startSize = {0.8f, 1.8f};
    funnel->main().startColor = {0.85f, 0.92f, 1.0f, 0.7f};
    funnel->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    funnel->main().maxParticles = 300;
    // At 120 a second and at most 1.2 s of life, about 144 particles are alive at once, well under
    // the cap of 300.
    funnel->emission().rateOverTime = 120;
    funnel->shape().radius = 5;
    // Seeded by themselves, so the storm looks the same each time and draws nothing from the game's
    // random numbers (the shuffle's pairs come from those).
    funnel->SetUseAutoRandomSeed(false);
    funnel->SetRandomSeed(17);
    // The stop points: a ring of slow particles the boats chase.
    engine::GameObject* points = engine::GameObject::Create("FxStopPoints", fx->transform());
    auto* stops = points->AddComponent<engine::ParticleSystem>();
    stops->main().playOnAwake = false;
    stops->main().loop = true;
    stops->main().duration = StormTime;
    stops->main().startLifetime = {2.5f, 3.0f};
    stops->main().startSpeed = {1, 3};
    stops->main().startSize = {0.3f, 0.5f};
    stops->main().startColor = {1, 1, 1, 0.5f};
    stops->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    stops->main().maxParticles = 40;
    // 12 a second living up to 3 s makes about 36 particles, just under the cap of 40. Raise the
    // cap along with the rate or the lifetime.
    stops->emission().rateOverTime = 12;
    stops->shape().radius = 9;
    stops->SetUseAutoRandomSeed(false);
    stops->SetRandomSeed(29);
    fx->SetActive(false);
    storm->m_fxStom = fx;
    storm->m_fxStopPoints = stops;
    return storm;
}

void ShuffleStorm::OnEnable() {
    m_listeners.Add(Events::MixAllBoatInmap, this, &ShuffleStorm::MoveParticleWithSin);
}

void ShuffleStorm::OnDisable() {
    m_listeners.Clear();
}

void ShuffleStorm::MoveParticleWithSin(const std::any&) {
    PostEvent(this, Events::OnDisableButtonInGame);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Both flags stay true after a shuffle. Without this reset the next storm's boats would
    // neither swirl nor land, since Update does nothing when both are set.
    m_theStomeIsOver = false;
    m_endStomeExcute = false;
    m_running = true;
    Services().PlaySound(SoundTornado);

    engine::GameObject* fx = m_fxStom.get();
    if (fx) {
        // A move left over from an earlier run would pull the effect away from its starting point.
        tweens.Kill(fx->transform());
        if (m_posRemoveStar) fx->transform()->SetPosition(m_posRemoveStar->position());
        fx->SetActive(true);
        if (auto* system = fx->GetComponent<engine::ParticleSystem>()) system->Play();
        if (m_fxStopPoints) m_fxStopPoints->Play();
    }
    // Without an end point the effect stays where it is, but the tween still lasts StormTime, so
    // the arrival comes on time.
    const glm::vec3 end = m_posRemoveEnd ? m_posRemoveEnd->position() : (fx ? fx->transform()->position() : glm::vec3(0));
    engine::Ref<ShuffleStorm> self(this);
    if (fx) {
        engine::DOMove(tweens, *fx->transform(), end, StormTime).SetEase(m_removeMoveEase).OnComplete([self] {
            if (ShuffleStorm* s = self.get()) s->OnStormArrived();
        });
    } else {
        // With no effect to move, a plain timer of the same length takes over. OnStormArrived has
        // to run either way, as it empties the lists and posts OnEnableButtonInGame.
        tweens.DelayedCall(StormTime, [self] {
            if (ShuffleStorm* s = self.get()) s->OnStormArrived();
        }, false).SetTarget(this, [anchor = anchor()] { return anchor->object != nullptr; });
    }

    if (engine::Image* tint = m_imgBGStome.get()) {
        tweens.Kill(tint);
        tint->gameObject()->SetActive(true);
        tint->SetAlpha(0);
        // Both fades are queued now on the same image and kept apart by their delays: in from 0.5
        // to 1.0 s, out from 2.5 to 3.0 s.
        engine::DOFade(tweens, *tint, TintAlpha, kTintIn).SetDelay(kTintIn);
        engine::DOFade(tweens, *tint, 0, kTintIn).SetDelay(kTintOutAt);
    }
}

// Puts each boat exactly on its place, whatever Land still had to cover, and then forgets them
// all.
void ShuffleStorm::OnStormArrived() {
    for (std::size_t i = 0; i < boats.size(); ++i) {
        BoatController* boat = boats[i].get();
        // A destroyed boat is skipped but keeps its slot, so the index still fits the other lists.
        if (!boat) continue;
        boat->transform()->SetPosition(m_boatTarGetPosition[i]);
        boat->transform()->SetLocalEulerAngles(m_boatTarGetRoatation[i]);
    }
    boats.clear();
    m_boatTarGetPosition.clear();
    m_boatTarGetRoatation.clear();
    m_arrayBoatRotated.clear();
    if (engine::GameObject* fx = m_fxStom.get()) {
        if (auto* system = fx->GetComponent<engine::ParticleSystem>()) system->Stop();
        if (m_fxStopPoints) m_fxStopPoints->Stop();
    }
    m_running = false;
    PostEvent(this, Events::OnEnableButtonInGame);
}

void ShuffleStorm::AddBoatToTarget(BoatController& objectFly, const engine::Transform& tarGet) {
    LevelGameState::Set(GameState::Paused);
    objectFly.TurnBoatAcction(false);
    SenseFences(objectFly, false);
    boats.emplace_back(&objectFly);
    // Copied now because the target can be the place of another boat that the storm is about to
    // carry off. Read later, it would give wherever the swirl had taken that boat.
    m_boatTarGetPosition.push_back(tarGet.position());
    m_boatTarGetRoatation.push_back(tarGet.localEulerAngles());

    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Ref<ShuffleStorm> self(this);
    engine::Ref<BoatController> boat(&objectFly);
    auto alive = [anchor = anchor()] { return anchor->object != nullptr; };
    // The flags belong to the storm and not to one boat: the first of these timers to fire ends
    // the swirl for all boats, and the first release ends the landing for all. Hand over the boats
    // of one shuffle together.
    tweens.DelayedCall(SwirlTime, [self] {
        if (ShuffleStorm* s = self.get()) s->m_theStomeIsOver = true;
    }, false).SetTarget(this, alive);
    tweens.DelayedCall(ReleaseTime, [self, boat] {
        ShuffleStorm* s = self.get();
        if (!s || !s->m_theStomeIsOver) return;
        s->m_endStomeExcute = true;
        // The timer keeps its own reference to the boat instead of an index, because
        // OnStormArrived may already have emptied the lists.
        if (BoatController* b = boat.get()) {
            b->TurnBoatAcction(true);
            SenseFences(*b, true);
        }
        LevelGameState::Set(GameState::Playing);
    }, false).SetTarget(this, alive);
}

void ShuffleStorm::Update() {
    if (boats.empty()) return;
    if (!m_theStomeIsOver) {
        Swirl();
    } else if (!m_endStomeExcute) {
        Land();
    }
}

void ShuffleStorm::Swirl() {
    std::vector<engine::Particle> live;
    if (m_fxStopPoints) m_fxStopPoints->GetParticles(live);
    const bool boatLook = !ProfileManager::Instance()->IsUseSpine2D();
    const bool local = m_fxStopPoints &&
                       m_fxStopPoints->main().simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    auto worldOf = [&](const engine::Particle& p) {
        return local ? m_fxStopPoints->transform()->TransformPoint(p.position) : p.position;
    };
    for (std::size_t i = 0; i < boats.size(); ++i) {
        BoatController* boat = boats[i].get();
        // A boat without FreeBoat sits out the swirl, but Land still moves it.
        if (!boat || !boat->FreeBoat) continue;
        engine::Transform* t = boat->transform();
        const int index = static_cast<int>(i);
        // Starts the spin once per boat; otherwise every frame would add another tween. The
        // entries are indices into boats, so they are void as soon as that list is cleared.
        if (std::find(m_arrayBoatRotated.begin(), m_arrayBoatRotated.end(), index) == m_arrayBoatRotated.end()) {
            m_arrayBoatRotated.push_back(index);
            if (boatLook) {
                // FastBeyond360 keeps the 360 on Y a full turn instead of folding it to no turn at
                // all. SpinTime is shorter than SwirlTime, so the spin is done before Land begins
                // to turn the boat.
                engine::DOLocalRotate(engine::TweenModule::Get(), *t, glm::vec3(0, 360, engine::Random::Range(0.0f, 360.0f)),
                                      SpinTime, engine::RotateMode::FastBeyond360);
            }
        }
        // Picks the nearest particle with a smaller x, the side the funnel comes from on the path
        // set in Create. For a boat at x = 5, a particle at x = 6 is passed over however close it
        // is. The choice is kept on the boat; -1 means there was none.
        if (!boat->HasMovedOnce) {
            const glm::vec3 at = t->position();
            int nearest = -1;
            float best = std::numeric_limits<float>::max();
            for (std::size_t k = 0; k < live.size(); ++k) {
                const glm::vec3 p = worldOf(live[k]);
                if (p.x >= at.x) continue;
                const float d = glm::length(p - at);
                if (d < best) {
                    best = d;
                    nearest = static_cast<int>(k);
                }
            }
            boat->MovedParticleIndex = nearest;
            boat->HasMovedOnce = true;
        }
        const int chosen = boat->MovedParticleIndex;
        // The list is fetched anew each frame and may have shrunk, so the stored index is checked
        // again. If it no longer fits, the boat rests for this frame.
        if (chosen >= 0 && chosen < static_cast<int>(live.size())) {
            t->SetPosition(MoveTowards(t->position(), worldOf(live[static_cast<std::size_t>(chosen)]), MaxSwirlStep));
        }
    }
}

void ShuffleStorm::Land() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < boats.size(); ++i) {
        BoatController* boat = boats[i].get();
        if (!boat) continue;
        engine::Transform* t = boat->transform();
        const glm::vec3 target = m_boatTarGetPosition[i];
        const glm::vec3 angles = m_boatTarGetRoatation[i];
        const float distance = glm::length(target - t->position());
        // Grows with the distance up to 2 units and with the frame time. Ten units away at 30
        // frames a second, g is 0.067, and the boat covers 6.7% of the gap and 13% of the turn. At
        // 60 frames a second g is at most 0.033, so the fixed-speed branch below does the work.
        const float g = std::min(distance / 2, 1.0f) * 2 * dt;
        if (g > 0.05f) {
            t->SetPosition(glm::mix(t->position(), target, std::min(g, 1.0f)));
            const glm::quat to = engine::Transform::EulerToQuat(angles);
            t->SetLocalRotation(glm::slerp(t->localRotation(), to, std::min(2 * g, 1.0f)));
        } else {
            // At 40 units a second and 60 frames a second this is 0.67 units a frame, so 10 units
            // take 15 frames. The turn is limited per frame and not per second: 90 degrees take
            // five frames.
            t->SetPosition(MoveTowards(t->position(), target, m_speedMoveStun * dt));
            t->SetLocalEulerAngles(MoveTowards(t->localEulerAngles(), angles, MaxLandingTurn));
        }
    }
}

}  // namespace ostrivo
