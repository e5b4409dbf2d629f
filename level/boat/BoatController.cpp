/*
 * Carries a boat from setup through a tap or drag, straight motion, bumps and waits to the lane
 * round the board and out through the gate, or to its sinking. Input sets CantControll, after
 * which FixedUpdate shifts the boat by CurrentBoatAcceleration times m_boatSpeed in each physics
 * step, unless a wait, a back-off or sinking suspends it. Contacts decide between waiting and
 * backing off, and fence contacts change direction and heading. Boats are pooled, so Init clears
 * the last run before Setup applies colour, heading and theme; the other order would wipe what
 * Setup stored.
 */
#include "engine/ui/Sprite.h"
#include "level/boat/BoatController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "level/GameState.h"
#include "level/MainGameController.h"
#include "level/LevelMapLoader.h"
#include "level/LevelServices.h"
#include "level/boat/BoatAnimation.h"
#include "level/boat/BoatTutorialData.h"
#include "level/boat/DirectionTrigger.h"
#include "level/boat/PhysicExcuting.h"
#include "level/boat/TriggerBase.h"

namespace ostrivo {
namespace {

constexpr float kIceFadeTime = 0.2f;
constexpr float kShadowMoveTime = 0.2f;
constexpr float kIdleBackAfter = 3.0f;
constexpr const char* kAnimIdle2 = "idle2";
constexpr const char* kAnimIdle3 = "idle3";

// The eight dinosaur voices, in number order.
constexpr std::array<const char*, 8> kVoiceDino{
    "event:/SFXs/FXDino/DinoGo1", "event:/SFXs/FXDino/DinoGo2", "event:/SFXs/FXDino/DinoGo3",
    "event:/SFXs/FXDino/DinoGo4", "event:/SFXs/FXDino/DinoGo5", "event:/SFXs/FXDino/DinoGo6",
    "event:/SFXs/FXDino/DinoGo7", "event:/SFXs/FXDino/DinoGo8",
};

// Accepts null, so optional parts need no check at the call, and leaves an object alone that
// already has the wanted state.
void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void FadeShape(engine::ShapeRenderer* renderer, float alpha, float duration) {
    if (!renderer) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // A fade still running on this renderer is dropped first, otherwise a quick freeze and thaw
    // would write the same alpha from two tweens. The colour channels are left as they are.
    tweens.Kill(renderer);
    // The tween holds the anchor to ask whether the renderer still exists, because the raw pointer
    // in the setters cannot tell.
    auto anchor = renderer->anchor();
    tweens
        .To<float>([renderer] { return renderer->shape().fill.a; },
                   [renderer](const float& a) { renderer->shape().fill.a = a; }, alpha, duration)
        .SetTarget(renderer, [anchor] { return anchor->object != nullptr; });
}

// Headings are kept unnormalised by the boat; the sign survives the reduction.
float ReduceHeading(float h) { return std::fmod(h, 360.0f); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Setup subtracts its direction from the present local angles. A reused boat must therefore start
// from the template rotation, or its last heading would be added in.
void BoatController::OnSpawned() { transform()->SetLocalEulerAngles(m_templateRotation); }

void BoatController::SetParts(BoatParts parts) {
    m_parts = std::move(parts);
    BoatType = m_parts.BoatType;
    IsPirateBoat = m_parts.IsPirateBoat;
    m_isSecondBoat = m_parts.IsSecondBoat;
    // The rotation and the collider size are captured as the template's own values, so this has to
    // run before the boat is turned or its collider lengthened.
    m_templateRotation = transform()->localEulerAngles();
    if (m_parts.BoatCollider) m_colliderSize = m_parts.BoatCollider->size();
}

// Puts a pooled boat back to a neutral state. It must run before Setup, whose colour, rotation and
// gate range are reset here.
void BoatController::Init() {
    transform()->SetLocalScale(glm::vec3(1));
    CantControll = false;
    BoatOder = 0;
    IsOutOfPacking = false;
    IsBoatStopMove = false;
    IsBoatTaked = false;
    IsHorizontal = false;
    m_isTriggerBoted = false;
    EndBoatExcute = false;
    m_isSelected = false;
    m_isBumping = false;
    m_isCrashSoundPlayed = false;
    m_isFirstMoved = false;
    m_isGoleftFirst = false;
    m_changeDirecCount = 0;
    m_isBoatTutorial = false;
    m_isIceBlock = false;
    FreeBoat = false;
    HasMovedOnce = false;
    MovedParticleIndex = 0;
    m_boatColor = 0;
    m_currentRotation = glm::vec3(0);
    CurrentBoatAcceleration = glm::vec3(0);
    m_firstPosClick = glm::vec3(0);
    m_posBoatLastFrame = glm::vec3(0);
    m_centerOutMapPos = {0, 0};
    m_limitToStartMove = 15;
    m_timeCheckMove = 0.5f;
    m_deltaTimeMove = 0;
    // The speed is copied from the level here, so a later change of the level's value reaches this
    // boat at its next Init.
    m_boatSpeed = Level().BoatMoveSpeed;

    if (m_parts.BoatDisplay) m_parts.BoatDisplay->SetLocalEulerAngles(glm::vec3(0));
    // The collider goes back to its template size (a boat outside the board had it lengthened).
    if (m_parts.BoatCollider) {
        // A zero size means that SetParts found no collider to measure, so there is nothing to
        // restore.
        if (m_colliderSize != glm::vec3(0)) m_parts.BoatCollider->SetSize(m_colliderSize);
        m_parts.BoatCollider->SetEnabled(true);
    }
    if (BoatType == ostrivo::BoatType::BoomBoat) {
        Show(m_parts.FxExplosionSmoke, false);
        Show(m_parts.BoomObject, true);
        Show(m_parts.BoomObjectDino, true);
    }
    m_hasTutorialDirection = GameManager::Instance()->RemoteConfigData().HasTutorialDirection;

    // The first Init records how the figures stood in the template, and later ones restore it.
    // ShowShadowByBoatDirection overwrites these angles, so recording them again would keep the
    // last run's pose.
    if (!m_dinoRotationsKept) {
        m_dinoRotations.clear();
        for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
            m_dinoRotations.push_back(figure ? figure->transform()->localEulerAngles() : glm::vec3(0));
        }
        m_dinoRotationsKept = true;
    } else {
        for (std::size_t i = 0; i < m_parts.AnimDino2d.size() && i < m_dinoRotations.size(); ++i) {
            if (m_parts.AnimDino2d[i]) m_parts.AnimDino2d[i]->transform()->SetLocalEulerAngles(m_dinoRotations[i]);
        }
    }
    for (engine::GameObject* hint : m_parts.ArrayDirrectionTutorial) Show(hint, false);
    InitCollisionState();
}

void BoatController::Setup(int boatColor, float direction, float ratioWidthHeight, float OffsetOut, bool isDino) {
    // The gate is a range of x two units wide. A ratio of 1.5 with an OffsetOut of 3 gives 1.5 to
    // 3.5; a ratio below 1 counts as 1.
    const float q = std::max(ratioWidthHeight, 1.0f);
    m_centerOutMapPos = {OffsetOut - q, OffsetOut - q + 2};

    m_typeOfGamePlay = isDino ? DinoType::Dino2D : DinoType::None;
    m_boatColor = boatColor;
    // Colour comes before the idle animation is queued further down, because loading a skin
    // initialises the figures again and would drop what was queued.
    LoadBoatColor();

    FadeShape(m_parts.IceObject, 0, kIceFadeTime);
    Show(m_parts.IceDino, false);

    // The direction is subtracted: with a template heading of 0, a direction of 90 gives -90,
    // which points left. Directions other than 0 and 180 count as horizontal.
    m_currentRotation = transform()->localEulerAngles() - glm::vec3(0, direction, 0);
    IsHorizontal = direction != 0 && direction != 180;
    transform()->SetLocalEulerAngles(m_currentRotation);

    const bool dino = IsGamePlayDino();
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (figure) Show(figure->gameObject(), dino);
    }
    if (m_parts.BoatDisplay) Show(m_parts.BoatDisplay->gameObject(), !dino);
    if (m_parts.BoatFakeShadow) Show(m_parts.BoatFakeShadow->gameObject(), !dino);
    Show(m_parts.BoomObject, !dino && BoatType == ostrivo::BoatType::BoomBoat);
    Show(m_parts.FxTrail, !dino);
    Show(m_parts.BoatWave, !dino);
    Show(m_parts.BoomObjectDino, dino && BoatType == ostrivo::BoatType::BoomBoat);
    Show(m_parts.FxTrailDino, dino);
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (figure && figure->valid()) figure->animationState().AddAnimation(0, kAnimIdle2, true, 0);
    }
    // Runs last because the loop above shows both dinosaur figures, and this call keeps just the
    // one that suits the heading.
    ShowShadowByBoatDirection();
}

// Second boats have a colour range of their own, six higher: colour 2 is reported as 8. A pirate
// boat reports -1 whatever its stored colour.
int BoatController::GetBoatColor() const {
    if (IsPirateBoat) return -1;
    return m_isSecondBoat ? m_boatColor + 6 : m_boatColor;
}

void BoatController::ChangeColor(int color) {
    m_boatColor = color;
    LoadBoatColor();
}

void BoatController::LoadBoatColor() {
    if (!IsGamePlayDino()) {
        if (m_parts.BoatRenderer && !m_parts.ArrayBoatsTextures.empty()) {
            const auto& textures = m_parts.ArrayBoatsTextures[0].Textures;
            const auto& pictures = m_parts.ArrayBoatsTextures[0].Sprites;
            auto* picture = dynamic_cast<engine::SpriteRenderer*>(m_parts.BoatRenderer);
            if (picture && !pictures.empty()) {
                // The double remainder brings a negative colour into range, so -1 becomes 5; the
                // last remainder fits it to a shorter list, where 5 picks entry 1 of four
                // pictures.
                picture->SetSprite(engine::Sprite::Find(pictures[static_cast<std::size_t>(((m_boatColor % 6) + 6) % 6) % pictures.size()]));
            } else if (!textures.empty()) {
                const std::size_t i = static_cast<std::size_t>(((m_boatColor % 6) + 6) % 6) % textures.size();
                engine::Color c = textures[i];
                // The fill's present alpha is kept, so a colour change does not undo a fade.
                c.a = m_parts.BoatRenderer->shape().fill.a;
                m_parts.BoatRenderer->SetFill(c);
            }
        }
        return;
    }
    std::string skin;
    const auto& names = m_parts.SkinNames;
    // Three or more skin names are indexed by colour directly. With fewer, the red and purple
    // lists map a colour to the first or second name; a colour in neither leaves the skin name
    // empty and the figures keep the skin they have.
    if (names.size() >= 3) {
        if (m_boatColor >= 0 && static_cast<std::size_t>(m_boatColor) < names.size()) skin = names[m_boatColor];
    } else if (!names.empty() && Contains(m_parts.IndexColorRed, m_boatColor)) {
        skin = names[0];
    } else if (names.size() >= 2 && Contains(m_parts.IndexColorPurple, m_boatColor)) {
        skin = names[1];
    }
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (!figure) continue;
        if (!skin.empty()) figure->SetInitialSkinName(skin);
        // The initial skin name takes effect when the skeleton is built, hence the forced
        // initialisation.
        if (figure->valid()) figure->Initialize(true);
    }
}

// Plays one idle3 on the resting figures and lets the looping idle2 take over after three seconds.
// Boats that drive, back off or have left the board are skipped, so their run or hit animation is
// not replaced.
void BoatController::AddDinoIdle() {
    if (!IsGamePlayDino() || IsOutOfPacking || CantControll) return;
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (!figure || !figure->valid()) continue;
        figure->animationState().SetAnimation(0, kAnimIdle3, false);
        figure->animationState().AddAnimation(0, kAnimIdle2, true, kIdleBackAfter);
    }
    // One voice is drawn per call and not per figure, so a boat with two figures does not speak
    // twice.
    Services().PlaySound(std::string(kVoiceDino[engine::Random::Range(0, static_cast<int>(kVoiceDino.size()))]));
}

void BoatController::ShowShadowByBoatDirection() {
    const float h = ReduceHeading(m_currentRotation.y);
    if (engine::ShapeRenderer* shadow = m_parts.BoatFakeShadow) {
        engine::Transform* t = shadow->transform();
        const glm::vec3 offset = t->localPosition();
        float sx = 1, sz = 1;
        // The shadow is a child that turns with the boat, so its local offset needs other signs at
        // each heading to stay on the same side of the board, towards low x and high z. At heading
        // 180 an offset of (a, b) becomes (+a, -b), which the half turn brings to (-a, +b), the
        // same as at heading 0.
        if (h == 0 || h == 360) {
            sx = -1;
        } else if (h == 90 || h == -270) {
            sx = -1;
            sz = -1;
        } else if (h == 180 || h == -180) {
            sz = -1;
        }
        const glm::vec3 target(sx * std::abs(offset.x), offset.y, sz * std::abs(offset.z));
        engine::TweenManager& tweens = engine::TweenModule::Get();
        tweens.Kill(t);
        engine::DOLocalMove(tweens, *t, target, kShadowMoveTime);
    }

    // Two figures cover four headings: the first is shown for down and right, the second for left
    // and up. With either one missing there is nothing to choose between.
    if (m_parts.AnimDino2d.size() < 2 || !m_parts.AnimDino2d[0] || !m_parts.AnimDino2d[1]) return;
    engine::Transform* figure0 = m_parts.AnimDino2d[0]->transform();
    engine::Transform* figure1 = m_parts.AnimDino2d[1]->transform();
    const DinoDirectionRoation& turn = m_parts.DinoDirection;
    // Where the bow points on the board: heading 0 is up the screen, 90 to the right.
    const float radians = h * 3.14159265358979f / 180.0f;
    // Sine and cosine reduce equal headings to one case: -90 and 270 both give fx = -1, so they
    // count as left. The 0.5 limits leave room for rounding.
    const float fx = std::sin(radians);
    const float fz = std::cos(radians);
    bool showFirst = true;
    if (fz < -0.5f) {  // down
        figure0->SetLocalEulerAngles(turn.Left);
        figure1->SetLocalEulerAngles(turn.Foward);
    } else if (fx > 0.5f) {  // right
        figure0->SetLocalEulerAngles(turn.Right);
        figure1->SetLocalEulerAngles(turn.Back);
    } else if (fx < -0.5f) {  // left
        figure1->SetLocalEulerAngles(turn.Foward);
        figure0->SetLocalEulerAngles(turn.Left);
        showFirst = false;
    } else {  // up
        figure1->SetLocalEulerAngles(turn.Back);
        figure0->SetLocalEulerAngles(turn.Right);
        showFirst = false;
    }
    const bool dino = IsGamePlayDino();
    Show(figure0->gameObject(), dino && showFirst);
    Show(figure1->gameObject(), dino && !showFirst);
}

// ---- Control, motion, collisions and exit ----

namespace {

using Events = EventInGameConfig;

constexpr float kSinkWait = 2.0f;
constexpr float kTiltTime = 1.5f;
constexpr float kTiltAngle = -30.0f;
constexpr float kSinkStart = 1.2f;
constexpr float kSinkDepth = 5.0f;
constexpr float kSinkTime = 2.0f;
constexpr float kShadowFadeOut = 0.5f;
constexpr float kIceAlpha = 0.8f;
constexpr float kHintStop = 0.2f;
constexpr float kOutsideBackOff = 1.0f / 20.0f;  // of a step, for a stopped boat outside the board
constexpr const char* kAnimRun = "run";
constexpr const char* kAnimHit = "hit";

constexpr const char* kSoundDinoGoOut = "event:/SFXs/FXDino/Fx_DinoGoOut";
constexpr const char* kSoundBoomExplorer = "event:/SFXs/BoomExplorer";
constexpr const char* kSoundIceCreate = "event:/SFXs/IceCreate";
constexpr const char* kSoundIceCrack = "event:/SFXs/IceCrack";
constexpr const char* kSoundBumpDino = "event:/SFXs/FXDino/fx_dinoStun";
constexpr const char* kSoundBumpBoat = "event:/SFXs/boat_collision";
constexpr const char* kSoundJeep = "event:/SFXs/FXDino/jeep";
constexpr const char* kSoundBoatMachine = "event:/SFXs/Boat_machine_2";
constexpr const char* kAchievementFreezing = "freeze";  // AchievementID.FREEZING

bool Same(const glm::vec3& a, const glm::vec3& b) { return OstrivoConfig::ApproximatelyEqual(a, b); }

bool IsSide(HitDirection d) { return d == HitDirection::Right || d == HitDirection::Left; }

// Pointer travel in the reference canvas's units, so drags feel the same at every window size.
glm::vec2 ToCanvasUnits(glm::vec2 pixels) {
    // With a scale factor of 2 a drag of 40 pixels counts as 20 units, which passes the start
    // limit of 15 set in Init. A factor of zero leaves the pixels unscaled, so there is no
    // division by zero.
    const float factor = engine::CanvasScaler().ComputeScaleFactor(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    return factor > 0 ? pixels / factor : pixels;
}

RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

bool IsDinoTheme() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile && profile->IsUseSpine2D();
}

}  // namespace

void BoatController::SetCollisionParts(PhysicExcuting* physic, TriggerBase* trigger, DirectionTrigger* directionTrigger,
                                       BoatAnimation* animation, engine::Collider* springCollider) {
    // Each of these parts may be null, and the code that uses them tests for it. They are set
    // after construction, so InitCollisionState also copes with a boat that has none yet.
    m_physicExcuting = physic;
    m_trigerBase = trigger;
    m_directionTrigger = directionTrigger;
    m_boatAnimationController = animation;
    m_springCollider = springCollider;
}

void BoatController::SetEffectParts(engine::GameObject* fxBoomExplosion, std::vector<engine::GameObject*> fxDino2d,
                                    engine::GameObject* targetAnimation) {
    m_fxBoomExplosion = fxBoomExplosion;
    m_fxDino2d.clear();
    for (engine::GameObject* fx : fxDino2d) m_fxDino2d.emplace_back(fx);
    m_targetAnimation = targetAnimation;
    ShowDustByHeading();
}

void BoatController::ShowDustByHeading() {
    const bool dino = IsGamePlayDino();
    // The dust faces against the bow, and the second remainder keeps the angle within 0 to 360: a
    // heading of -90 gives 90, and -270 gives -90 and then 270.
    const float turn = std::fmod(std::fmod(m_currentRotation.y + 180, 360.0f) + 360, 360.0f);
    for (const engine::Ref<engine::GameObject>& ref : m_fxDino2d) {
        engine::GameObject* fx = ref.get();
        if (!fx) continue;
        Show(fx, dino);
        if (!dino) continue;
        glm::vec3 e = fx->transform()->localEulerAngles();
        e.y = turn;
        fx->transform()->SetLocalEulerAngles(e);
    }
}

PhysicExcuting* BoatController::physicExcuting() const { return m_physicExcuting.get(); }
TriggerBase* BoatController::triggerBase() const { return m_trigerBase.get(); }
DirectionTrigger* BoatController::directionTrigger() const { return m_directionTrigger.get(); }

glm::vec3 BoatController::BoardPosition() const { return transform()->localPosition(); }

bool BoatController::CanTakeTap() const {
    // A timed wait blocks taps while time is left. An open-ended stop has a time of -1 and would
    // pass that test, but it also sets m_isBoatTutorial, which blocks here by itself.
    return LevelGameState::Get() == GameState::Playing && !CantControll && !m_isBoatTutorial &&
           !(IsBoatStopMove && m_deltaTimeMove > 0) && !IsOutOfPacking;
}

void BoatController::InitCollisionState() {
    m_isSinking = false;
    // A switch-off left pending from the last run would disable the colliders again in the first
    // physics step.
    m_collidersOffPending = false;
    if (DirectionTrigger* sensor = m_directionTrigger.get()) sensor->ClearMemory();
    if (PhysicExcuting* physic = m_physicExcuting.get()) {
        physic->PhysicInit();
        physic->EnableBoatCollider();
    }
    if (TriggerBase* trigger = m_trigerBase.get()) {
        trigger->IsColliding = false;
        trigger->CanCheckStay = false;
    }
    if (engine::Collider* spring = m_springCollider.get()) spring->SetEnabled(true);
    if (engine::GameObject* fx = m_fxBoomExplosion.get()) Show(fx, false);
    Show(m_targetAnimation.get(), false);
    SetKinematic(false);
}

void BoatController::OnEnable() {
    // Listening is tied to being enabled, so a boat that is switched off does not react to level
    // events; OnDisable clears the whole list.
    m_listeners.Add(Events::LockAllBoatMove, this, &BoatController::OnGameEnded);
    m_listeners.Add(Events::OnChangeBoatColor, this, &BoatController::LoadBoatColor);
    m_listeners.Add(Events::RemoveBoatTutorial, this, &BoatController::RemoveBoatTutorial);
    m_listeners.Add(Events::LoadNextTutorial, this, &BoatController::CheckShowTutorialBoat);
    m_listeners.Add(Events::DisableOtherBoatDirection, this, &BoatController::DisableBoatDirrection);
}

void BoatController::OnDisable() {
    m_listeners.Clear();
}

void BoatController::OnDespawned() {
    // The sinking routine and the tweens would otherwise go on working on this object after the
    // pool has handed it out as another boat.
    StopAllCoroutines();
    KillBoatTweens();
    m_isSelected = false;
}

void BoatController::KillBoatTweens() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(transform());
    if (PhysicExcuting* physic = m_physicExcuting.get()) physic->KillTweens();
    if (engine::Transform* body = m_parts.BoatDisplay) tweens.Kill(body);
    // The shadow carries two tweens under different targets, the fade under the renderer and the
    // slide under its transform, so both have to be ended.
    if (engine::ShapeRenderer* shadow = m_parts.BoatFakeShadow) {
        tweens.Kill(shadow);
        tweens.Kill(shadow->transform());
    }
    if (engine::ShapeRenderer* ice = m_parts.IceObject) tweens.Kill(ice);
}

// ---- Input ----

void BoatController::OnTouchBoat() {
    if (LevelGameState::Get() != GameState::Playing || CantControll || m_isBoatTutorial) return;
    // A press just selects the boat and stores where the pointer was. Motion starts later in
    // ControllBoat, on release or once the drag is long enough.
    m_isSelected = true;
    const glm::vec2 p = engine::Input::mousePosition();
    m_firstPosClick = glm::vec3(p.x, p.y, 0);
}

void BoatController::Update() {
    if (!m_isBoatTutorial && !(IsBoatStopMove && m_deltaTimeMove > 0) && !CantControll) ControllBoat();
    // Cleared after ControllBoat, which has to see the selection and the release in the same frame
    // to recognise a tap.
    if (engine::Input::GetMouseButtonUp(0)) m_isSelected = false;
}

void BoatController::ControllBoat() {
    if (!m_isSelected) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        // A tap: the way is chosen by the probes, moving boats counting as no obstacle.
        PhysicExcuting* physic = m_physicExcuting.get();
        if (physic) {
            // A true result is taken as an open way: ahead is tried first, then behind with a
            // turn, then the weaker forward check. When all three fail, m_isFirstMoved keeps its
            // value, and a boat that has bumped before is sent backwards below.
            if (physic->CheckColisionBoat({0, 0, 1}, true, IsHorizontal)) {
                m_isFirstMoved = false;
            } else if (physic->CheckColisionBoat({0, 0, -1}, true, IsHorizontal)) {
                TurnAround();
                m_isFirstMoved = false;
            } else if (physic->CheckCanGoFoward({0, 0, 1}, true, IsHorizontal)) {
                m_isFirstMoved = false;
            }
        }
        const float h = ReduceHeading(m_currentRotation.y);
        m_currentRotation.y = h;
        // A tap has no travel of its own, so a made-up drag along the bow goes through the same
        // path as a real one: heading -90 gives a drag to the left. kVirtualDrag must exceed
        // m_limitToStartMove, or taps would do nothing.
        glm::vec2 drag(0, kVirtualDrag);
        if (h == -90 || h == 270) {
            drag = {-kVirtualDrag, 0};
        } else if (h == 90 || h == -270) {
            drag = {kVirtualDrag, 0};
        } else if (h == 180 || h == -180) {
            drag = {0, -kVirtualDrag};
        }
        if (m_isFirstMoved) drag = -drag;
        MoveBoat(drag);
    } else if (engine::Input::GetMouseButton(0)) {
        const glm::vec2 now = engine::Input::mousePosition();
        // Runs in each frame while the button is held. MoveBoat ignores the drag until it is long
        // enough and then clears the selection, so one press starts one drive.
        MoveBoat(ToCanvasUnits(now - glm::vec2(m_firstPosClick)));
    }
}

void BoatController::MoveBoat(glm::vec2 drag) {
    // Either axis may pass the limit: on a horizontal boat a drag of (3, 20) starts a drive to the
    // right, since y passes and x gives the sign.
    if (std::abs(drag.x) <= m_limitToStartMove && std::abs(drag.y) <= m_limitToStartMove) return;
    PhysicExcuting* physic = m_physicExcuting.get();
    // A boat still shaking from a bump drops the selection, so the player has to press again and
    // cannot start it by holding on.
    if (physic && physic->IsShaking()) {
        m_isSelected = false;
        return;
    }
    m_isSelected = false;
    // From here FixedUpdate moves the boat, and input stays shut until a back-off has ended or
    // Init runs.
    CantControll = true;
    m_firstPosClick = glm::vec3(0);
    Services().OnTriggerVibration();
    SetKinematic(true);
    PostEvent(this, Events::OnDisableTutorial);
    PostEvent(this, Events::OnBoatMove);

    // Only the component along the boat's own axis counts, however small.
    const glm::vec3 direction = IsHorizontal ? glm::vec3(drag.x > 0 ? 1 : -1, 0, 0)
                                             : glm::vec3(0, 0, drag.y > 0 ? 1 : -1);
    if (BoatAnimation* animation = m_boatAnimationController.get()) {
        animation->OnBoatActive(IsHorizontal ? direction.x : direction.z);
    }
    CurrentBoatAcceleration = direction;

    PlayFigures(kAnimRun, true);
    HideDirectionHints();
    if (IsGamePlayDino()) Services().PlaySound(kSoundDinoGoOut);
    const float h = ReduceHeading(m_currentRotation.y);
    // Compares the drive with the bow: heading 0 driven towards negative z is backwards, as is
    // heading 90 driven towards negative x. Both spellings of an angle are listed because the
    // reduced heading keeps its sign.
    const bool backwards = (Same(direction, {0, 0, -1}) && (h == 0 || h == 360)) ||
                           (Same(direction, {0, 0, 1}) && (h == 180 || h == -180)) ||
                           (Same(direction, {-1, 0, 0}) && (h == 90 || h == -270)) ||
                           (Same(direction, {1, 0, 0}) && (h == -90 || h == 270));
    if (!backwards) return;
    // The bow is brought round to lead if the remote setting asks for it or the probe behind the
    // boat succeeds; otherwise the boat drives stern first. CurrentBoatAcceleration is a board
    // direction, so the turn does not change where it goes.
    if (Remote().BoatAutoFlip || (physic && physic->CheckColisionBoat({0, 0, -1}, true, IsHorizontal))) TurnAround();
}

void BoatController::TurnAround() {
    // The sum is left unreduced, so 270 becomes 450; readers reduce it to 90 where they compare
    // headings.
    m_currentRotation.y += 180;
    transform()->SetLocalEulerAngles(m_currentRotation);
    ShowShadowByBoatDirection();
    ShowDustByHeading();
}

void BoatController::SetHeading(float heading, bool animate) {
    // The stored heading takes its final value at once even when the turn is animated, so code
    // that reads it during the turn works with where the boat will point.
    m_currentRotation.y = heading;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(transform());
    if (animate) {
        engine::DOLocalRotate(tweens, *transform(), m_currentRotation, kTurnTime, engine::RotateMode::Fast);
    } else {
        transform()->SetLocalEulerAngles(m_currentRotation);
    }
    ShowShadowByBoatDirection();
    ShowDustByHeading();
}

void BoatController::PlayFigures(const char* animation, bool loop) {
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (figure && figure->valid()) figure->animationState().SetAnimation(0, animation, loop);
    }
}

void BoatController::AnimDinoCollis() {
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (!figure || !figure->valid()) continue;
        figure->animationState().SetAnimation(0, kAnimHit, false);
        figure->animationState().AddAnimation(0, kAnimIdle2, true, 0);
    }
}

void BoatController::HideDirectionHints() {
    for (engine::GameObject* hint : m_parts.ArrayDirrectionTutorial) Show(hint, false);
}

void BoatController::SetKinematic(bool on) {
    if (engine::Rigidbody* body = m_parts.BodyBoatRigid) body->SetIsKinematic(on);
}

void BoatController::SetCollidersEnabled(bool on) {
    // PhysicExcuting looks after the main collider when it is there; the direct switch serves
    // boats without one. The spring collider is separate and follows in both cases.
    if (PhysicExcuting* physic = m_physicExcuting.get()) {
        if (on) {
            physic->EnableBoatCollider();
        } else {
            physic->DisableBoatCollider();
        }
    } else if (m_parts.BoatCollider) {
        m_parts.BoatCollider->SetEnabled(on);
    }
    if (engine::Collider* spring = m_springCollider.get()) spring->SetEnabled(on);
}

// ---- Motion ----

void BoatController::PauseBoatMoving(float timeStop) {
    // Also replaces a wait already running. A time of -1 stops the boat with no end:
    // m_isBoatTutorial makes FixedUpdate return before it counts down, until RemoveBoatTutorial or
    // Init clears the flag.
    m_deltaTimeMove = timeStop;
    IsBoatStopMove = true;
    PlayFigures(kAnimIdle2, true);
    if (timeStop == -1) m_isBoatTutorial = true;
}

void BoatController::FixedUpdate() {
    // Handled ahead of the early returns, so that a boat paused or frozen right after a bump still
    // has its colliders switched off.
    if (m_collidersOffPending) {
        m_collidersOffPending = false;
        SetCollidersEnabled(false);
    }
    if (m_isBoatTutorial || LevelGameState::Get() == GameState::Paused) return;
    engine::Transform* t = transform();
    // The step that uses up the time still returns, and the next one clears the wait and goes on
    // to move the boat. A wait of -1 does not count down here, since the check above has already
    // returned.
    if (IsBoatStopMove) {
        if (m_deltaTimeMove > 0) {
            m_deltaTimeMove -= engine::Time::fixedDeltaTime();
            // Outside the board a waiting boat yields a little, against its way.
            if (IsOutOfPacking) t->SetLocalPosition(t->localPosition() - CurrentBoatAcceleration * m_boatSpeed * kOutsideBackOff);
            return;
        }
        IsBoatStopMove = false;
        if (TriggerBase* trigger = m_trigerBase.get()) trigger->CanCheckTriggerStay();
        PlayFigures(kAnimRun, true);
        if (m_isIceBlock) ThawBoat();
    }
    // A back-off moves the boat itself; per-step motion would fight it.
    if (!CantControll || m_isBumping || m_isSinking) return;
    // The shift has no time factor, so m_boatSpeed is in units per physics step: a speed of 0.1
    // over 50 steps covers 5 units.
    m_posBoatLastFrame = t->localPosition();
    t->SetLocalPosition(m_posBoatLastFrame + CurrentBoatAcceleration * m_boatSpeed);
    // Checked where the boat moves, so the way out depends on physics steps only.
    if (!EndBoatExcute) GateCheck();
}

// ---- Sinking, ice, the end of a level ----

void BoatController::OnBoatCrash(bool hasAnimCrash, bool m_isLast) {
    // A second call would start another sinking routine and despawn the boat twice.
    if (m_isSinking) return;
    m_isSinking = true;
    // Used here as a plain stop: it shuts out input and FixedUpdate's motion for the whole
    // sinking.
    m_isBoatTutorial = true;
    SetCollidersEnabled(false);
    SetKinematic(true);
    if (engine::ShapeRenderer* shadow = m_parts.BoatFakeShadow) FadeShape(shadow, 0, kShadowFadeOut);
    Show(m_parts.BoatWave, false);
    Show(m_parts.FxTrail, false);
    Show(m_parts.FxTrailDino, false);
    CantControll = true;
    StartCoroutine(SinkRoutine(hasAnimCrash, m_isLast));
}

engine::Coroutine BoatController::SinkRoutine(bool hasAnimCrash, bool isLast) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // The stages overlap: the tilt begins after 2 seconds and takes 1.5, while the descent begins
    // 1.2 seconds after the tilt. The boat goes back to the pool after 5.2 seconds. Without
    // hasAnimCrash the waits are the same but nothing moves.
    co_await engine::WaitForSeconds(kSinkWait);
    if (hasAnimCrash && m_parts.BoatDisplay) {
        glm::vec3 tilt = m_parts.BoatDisplay->localEulerAngles();
        tilt.x = kTiltAngle;
        engine::DOLocalRotate(tweens, *m_parts.BoatDisplay, tilt, kTiltTime, engine::RotateMode::Fast);
    }
    co_await engine::WaitForSeconds(kSinkStart);
    if (hasAnimCrash) engine::DOLocalMoveY(tweens, *transform(), transform()->localPosition().y - kSinkDepth, kSinkTime);
    co_await engine::WaitForSeconds(kSinkTime);
    // The state is read after the waits because the level may have ended meanwhile, and setting
    // Playing then would reopen it. With several boats sinking, isLast picks the one that gives
    // control back.
    if (LevelGameState::Get() != GameState::Ended && isLast) {
        PostEvent(this, Events::OnEnableButtonInGame);
        PostEvent(this, Events::CoupleBoatRemoved);
        LevelGameState::Set(GameState::Playing);
    }
    KillBoatTweens();
    engine::Engine::Current().pool().Despawn(gameObject());
}

void BoatController::OnBoatWrecked() {
    // A boat that is sinking or taken is not reported to the controller a second time.
    if (m_isSinking || IsBoatTaked) return;
    if (MainGameController* controller = Level().Controller.get()) {
        controller->OnBoatSunk(BoatOder, IsPirateBoat);
    }
    // The second argument makes the routine post OnEnableButtonInGame at its end, which undoes the
    // OnDisableButtonInGame the shark posts on a wreck.
    OnBoatCrash(true, true);
}

void BoatController::TurnBoatAcction(bool isOn) {
    if (!isOn) {
        FreeBoat = false;
        if (m_parts.BoatCollider) m_parts.BoatCollider->SetEnabled(false);
        return;
    }
    if (m_parts.BoatCollider) m_parts.BoatCollider->SetEnabled(true);
    // Switching on also cancels a wait. The ice has to be removed here, because FixedUpdate thaws
    // it just when it ends a wait itself.
    if (IsBoatStopMove) {
        IsBoatStopMove = false;
        m_deltaTimeMove = 0;
        if (m_isIceBlock) ThawBoat();
    }
}

void BoatController::SetNewPosition(BoatController& data) {
    // Swaps orientation only; the positions of the two boats are not touched here. Shadow, figures
    // and dust depend on the heading, so they are refreshed for both.
    std::swap(IsHorizontal, data.IsHorizontal);
    std::swap(m_currentRotation, data.m_currentRotation);
    transform()->SetLocalEulerAngles(m_currentRotation);
    data.transform()->SetLocalEulerAngles(data.m_currentRotation);
    ShowShadowByBoatDirection();
    data.ShowShadowByBoatDirection();
    ShowDustByHeading();
    data.ShowDustByHeading();
}

void BoatController::ShowAnim() { Show(m_targetAnimation.get(), true); }

void BoatController::FreezeBoat() {
    // Marks the wait as an icy one, so that whichever code ends it, FixedUpdate or
    // TurnBoatAcction, knows to thaw the boat.
    m_isIceBlock = true;
    if (IsGamePlayDino()) {
        Show(m_parts.IceDino, true);
    } else if (engine::ShapeRenderer* ice = m_parts.IceObject) {
        Show(ice->gameObject(), true);
        FadeShape(ice, kIceAlpha, kIceFadeTime);
    }
    Services().PlaySound(kSoundIceCreate);
    Services().LogAchievement(std::string_view(kAchievementFreezing), 1, true);
    PauseBoatMoving(kIceStop);
}

void BoatController::ThawBoat() {
    m_isIceBlock = false;
    if (IsGamePlayDino()) {
        Show(m_parts.IceDino, false);
    } else {
        FadeShape(m_parts.IceObject, 0, kIceFadeTime);
    }
    Services().PlaySound(kSoundIceCrack);
    // FixedUpdate has just set the run animation when it calls this. A frozen boat has bumped and
    // is not driving on, so idle replaces it.
    PlayFigures(kAnimIdle2, true);
}

void BoatController::OnGameEnded() {
    // Boats that hear the event stop without a time limit; what follows is the explosion of the
    // boom boat alone.
    PauseBoatMoving(-1);
    if (BoatType != ostrivo::BoatType::BoomBoat) return;
    if (engine::GameObject* fx = m_fxBoomExplosion.get()) {
        Show(fx, true);
        if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    Services().PlaySound(kSoundBoomExplorer);
    Show(m_parts.FxExplosionSmoke, true);
    Show(m_parts.BoomObject, false);
    Show(m_parts.BoomObjectDino, false);
}

void BoatController::PlayBoatSound() {
    if (IsGamePlayDino()) {
        // The numbers are positions in kVoiceDino, one less than the number in the sound's name: a
        // second Big boat uses 7, which is DinoGo8. Other boat types keep -1 and stay silent.
        int voice = -1;
        switch (BoatType) {
            case ostrivo::BoatType::Big: voice = m_isSecondBoat ? 7 : 5; break;
            case ostrivo::BoatType::Medium: voice = m_isSecondBoat ? 2 : 3; break;
            case ostrivo::BoatType::Small: voice = m_isSecondBoat ? 0 : 1; break;
            default: break;
        }
        if (voice >= 0) Services().PlaySound(kVoiceDino[static_cast<std::size_t>(voice)]);
        return;
    }
    Services().PlaySound(IsDinoTheme() ? kSoundJeep : kSoundBoatMachine);
}

// ---- Tutorial direction hints ----

void BoatController::CheckShowTutorialBoat() {
    const int frame = engine::Time::frameCount();
    // m_lastTutorialDirectionShowing holds the frame in which hints were last switched off. The
    // event posted below sets it on listening boats, so after one boat has shown its hint, others
    // asked in that frame leave here.
    if (CantControll || m_lastTutorialDirectionShowing == frame) return;
    m_currentTutorialDirectionShowing = frame;
    PhysicExcuting* physic = m_physicExcuting.get();
    if (!physic) return;
    const float heading = transform()->localEulerAngles().y;
    if (engine::Transform* holder = m_parts.ParentTutorialDirection) {
        glm::vec3 e = holder->localEulerAngles();
        // The test expects angles from 0 to 360: headings 180 and 270 flip the holder, while 0 and
        // 90 leave it upright.
        e.z = (heading >= 135 && heading < 315) ? 180.0f : 0.0f;
        holder->SetLocalEulerAngles(e);
    }
    HitDirection direction;
    if (physic->CheckColisionBoat({0, 0, 1}, false, IsHorizontal)) {
        direction = HitDirection::Forward;
    } else if (physic->CheckColisionBoat({0, 0, -1}, false, IsHorizontal)) {
        // Behind is tried only when ahead fails, so a boat free both ways gets the forward hint.
        direction = HitDirection::Back;
    } else if (BoatOder == 4 && ProfileManager::Instance()->Level() + 1 == Remote().LevelShowTutWay) {
        // An exception for one configured level: the boat with order 4 gets the Back hint although
        // both probes failed. Level() is one lower than the setting, so 4 matches a configured 5.
        direction = HitDirection::Back;
    } else {
        return;
    }
    BoatTutorialData data{transform(), m_parts.CenterTutorialHand, direction};
    // Posted before the hint is shown, because this boat listens too and would otherwise hide its
    // own arrow.
    PostEvent(this, Events::DisableOtherBoatDirection);
    PostEvent(this, Events::OnCreateBoatTutorial, data);
    const auto& hints = m_parts.ArrayDirrectionTutorial;
    // The first hint is for forward and the second for back; with fewer than two in the list none
    // is shown.
    if (hints.size() >= 2 && m_hasTutorialDirection) Show(hints[direction == HitDirection::Forward ? 0 : 1], true);
}

void BoatController::DisableBoatDirrection() {
    HideDirectionHints();
    m_lastTutorialDirectionShowing = engine::Time::frameCount();
}

void BoatController::RemoveBoatTutorial() {
    // Lifts the open-ended stop of PauseBoatMoving(-1), which the countdown in FixedUpdate cannot
    // end.
    m_isBoatTutorial = false;
    IsBoatStopMove = false;
    m_deltaTimeMove = kHintStop;
}

// ---- Collisions ----

void BoatController::OnBoatCollision(engine::Transform* Barriers, BoatController* otherBoat,
                                     const engine::Collision* collision) {
    // Contacts during a back-off are ignored, otherwise a second bump would restart it from
    // halfway.
    if (m_isBumping || !Barriers) return;
    const glm::vec3 mine = CurrentBoatAcceleration;
    if (!otherBoat) {
        // Obstacles count only for a boat that moves on the board; one outside or at rest passes
        // over the contact.
        if (IsOutOfPacking || Same(mine, glm::vec3(0))) return;
        PostEvent(this, Events::OnCreateIconCrash, transform());
        const PhysicExcuting* obstacle = Barriers->gameObject()->GetComponent<PhysicExcuting>();
        float radius = obstacle ? obstacle->CollisionWidth : 0;
        // A wide obstacle gives the extent that belongs to the side that was hit, its width for
        // left or right and its height for front or back. One of 0.5 or less keeps its width from
        // every side.
        if (obstacle && radius > 0.5f) {
            radius = IsSide(OstrivoConfig::ReturnDirectionLocal(*Barriers, mine)) ? obstacle->CollisionWidth
                                                                                  : obstacle->CollisionHeight;
        }
        BoatRebackPos(Barriers, radius);
        if (Barriers->gameObject()->layer() == OstrivoConfig::LayerVines) FreezeBoat();
        return;
    }

    BoatController& other = *otherBoat;
    const glm::vec3 theirs = other.CurrentBoatAcceleration;
    const bool thisOn = !IsOutOfPacking;
    const bool otherOn = !other.IsOutOfPacking;
    // A boat at rest on the other side of the fence is no hindrance, so the contact is dropped
    // when just one of the two is on the board.
    if (Same(theirs, glm::vec3(0)) && thisOn != otherOn) return;
    // Without contact data the hit counts as frontal, the case in which the rules below make the
    // boat give way.
    const HitDirection hit =
        collision ? OstrivoConfig::ReturnDirectionLocal(*transform(), *collision) : HitDirection::Forward;
    const bool frontOrBack = !IsSide(hit);
    const PhysicExcuting* otherPhysic = other.physicExcuting();

    if (thisOn && otherOn) {
        // Three cases on the board: behind a boat that is moving this one waits; against one that
        // is halted in mid-drive it backs off; against an idle one it backs off whichever side was
        // hit. In the first two a hit on this boat's side has no effect.
        if (other.CantControll && !other.IsBoatStopMove) {
            if (frontOrBack) Wait();
        } else if (other.CantControll) {
            if (frontOrBack) BoatRebackPos(other.transform(), otherPhysic ? otherPhysic->CollisionHeight : 0);
        } else {
            float radius = 0;
            if (otherPhysic) {
                radius = IsSide(OstrivoConfig::ReturnDirectionLocal(*other.transform(), mine)) ? otherPhysic->CollisionWidth
                                                                                               : otherPhysic->CollisionHeight;
            }
            BoatRebackPos(other.transform(), radius);
        }
        return;
    }
    if (!thisOn && !otherOn) {
        if (other.m_isTriggerBoted) {
            // Boats coming towards each other along x are ranked by distance to the gate's centre.
            // With the centre at 2.5, boats at 3 and 5 let the one at 3 go first, and at equal
            // distance neither waits. Two boats with no x motion also match this test.
            if (theirs.x == -mine.x) {
                const float centre = (m_centerOutMapPos.first + m_centerOutMapPos.second) / 2;
                if (std::abs(other.BoardPosition().x - centre) < std::abs(BoardPosition().x - centre)) Wait();
                return;
            }
            // A boat crossing sideways gives way to one that is already on its way out through the
            // gate; otherwise the general order decides.
            if ((mine.x != 0 && other.EndBoatExcute) || OtherBoatIsCloser(other)) Wait();
            return;
        }
        if (OtherBoatIsCloser(other)) Wait();
        return;
    }
    if (thisOn) {
        if (!other.CantControll) return;
        // The other boat is coming down the lane and still turning while this one lies below it.
        // The other is held for m_timeCheckMove, 0.5 seconds from Init, so that it does not run on
        // into this boat.
        if (OstrivoConfig::IsBoatRotating(*other.transform()) && !other.EndBoatExcute && Same(theirs, {0, 0, -1}) &&
            BoardPosition().z < other.BoardPosition().z) {
            other.PauseBoatMoving(m_timeCheckMove);
        }
        if (!IsSide(hit)) Wait();
        return;
    }
    if (!other.CantControll) return;
    // This boat is in the lane and the other is still driving on the board: it waits if the other
    // is ahead. A boat going right also waits when the other's way lies along its own bow.
    if (hit == HitDirection::Forward) {
        Wait();
    } else if (!other.IsBoatStopMove && mine.x > 0 &&
               OstrivoConfig::ReturnDirectionLocal(*transform(), theirs) == HitDirection::Forward) {
        Wait();
    }
}

void BoatController::BoatRebackPos(engine::Transform* Barriers, float radius) {
    PhysicExcuting* physic = m_physicExcuting.get();
    if (!Barriers || !physic) return;
    AnimDinoCollis();
    // Lets the next tap send the boat backwards if the probes find no open way, so it does not
    // have to run into the same thing again.
    m_isFirstMoved = true;
    // Keeps FixedUpdate from moving the boat until the back-off has called back.
    m_isBumping = true;
    CantControll = true;
    // Bumps against things with a radius of 0.5 or less are silent.
    if (radius > 0.5f) Services().PlaySound(IsGamePlayDino() ? kSoundBumpDino : kSoundBumpBoat);
    // Off from the next physics step: switched off now, the contact would never reach the boat or
    // obstacle that was hit, whose turn to hear it may come after ours.
    m_collidersOffPending = true;
    if (BoatAnimation* animation = m_boatAnimationController.get()) animation->OnBoatActive(0);
    engine::Transform* parent = transform()->parent();
    // The boat moves in its parent's space, so the obstacle's world position is converted before
    // the two are compared.
    const glm::vec3 at = parent ? parent->InverseTransformPoint(Barriers->position()) : Barriers->position();
    const engine::Ref<BoatController> self(this);
    physic->ReBackPos(at, radius, CurrentBoatAcceleration, [self] {
        BoatController* boat = self.get();
        // The back-off ends later, when the boat may be gone or sinking; a sinking boat must not
        // get its colliders or its controls back.
        if (!boat || boat->m_isSinking) return;
        // If the back-off ends before the next physics step, the pending switch-off would
        // otherwise disable the colliders just enabled here.
        boat->m_collidersOffPending = false;
        boat->SetCollidersEnabled(true);
        if (TriggerBase* trigger = boat->m_trigerBase.get()) trigger->IsColliding = false;
        boat->CantControll = false;
        PostEvent(boat, Events::OnBoatStopMove);
        boat->m_isBumping = false;
        boat->SetKinematic(false);
    });
}

bool BoatController::OtherBoatIsCloser(const BoatController& other) const {
    // Tells whether the other boat goes first. A boat already on its way out through the gate does
    // not give way.
    if (EndBoatExcute) return false;
    const glm::vec3 mine = CurrentBoatAcceleration;
    const glm::vec3 theirs = other.CurrentBoatAcceleration;
    const glm::vec3 here = BoardPosition();
    const glm::vec3 there = other.BoardPosition();
    const bool same = Same(mine, theirs);
    // For a boat going up or down: with the same direction the one with the lower z leads, so at z
    // 4 it waits for one at 2. Otherwise, above z = 0 it yields to a boat moving along z, and
    // below that to one that is leaving or crossing.
    if (mine.x == 0) {
        if (same) return there.z < here.z;
        if (here.z > 0) return theirs.x == 0 && theirs.z != 0;
        return other.EndBoatExcute || theirs.x != 0;
    }
    // For a boat going sideways: above z = 0 the larger x leads. Below, only a boat going the same
    // way counts, and the one nearer the gate leads: with the gate starting at 1.5, a boat at 6
    // waits for one at 4.
    if (here.z > 0) return there.x > here.x;
    if (!same) return false;
    return here.x > m_centerOutMapPos.first ? there.x < here.x : there.x > here.x;
}

void BoatController::CheckBoatStayInBoat(BoatController* otherBoat) {
    // Contacts that last matter outside the board only, where boats queue in the lane.
    if (otherBoat && IsOutOfPacking && OtherBoatIsCloser(*otherBoat)) Wait();
}

// ---- The way out ----

void BoatController::OnBoatLeaveBoard(bool withStop) {
    // The fence and the bottom edge both lead here, and a boat can touch several on its way. This
    // keeps the leave events, the sound and the longer collider to the first contact.
    if (IsOutOfPacking) return;
    if (PhysicExcuting* physic = m_physicExcuting.get()) physic->ExtendColliderBoatSize();
    IsOutOfPacking = true;
    PostEvent(this, Events::OnBoatLeaveMap, BoatLeaveMapData{BoatOder, IsPirateBoat});
    PostEvent(this, Events::OnCreateIconFinish, transform());
    if (engine::Collider* spring = m_springCollider.get()) spring->SetEnabled(false);
    Show(m_parts.BoatWave, false);
    PlayBoatSound();
    if (withStop) PauseBoatMoving(kFenceStop);
}

void BoatController::ChangeBoatMoveDirection(bool isLeft) {
    OnBoatLeaveBoard(true);
    const float h = m_currentRotation.y;
    float heading = h;
    // The first turn sets a fixed heading, -180 for a boat lying across and 90 for one lying
    // upright, such as -90 to -180 or 0 to 90. Later turns add or take off a quarter.
    if (m_changeDirecCount > 0) {
        heading = isLeft ? h + 90 : h - 90;
    } else {
        const float r = std::fmod(std::abs(h), 180.0f);
        if (r == 90) {
            heading = -180;
        } else if (r == 0) {
            heading = 90;
        }
    }
    m_changeDirecCount += 1;
    const glm::vec3 way = CurrentBoatAcceleration;
    if (isLeft) {
        // On the left a boat going up turns to the right along the top, and one coming in sideways
        // turns down. The flag is kept for later contacts.
        CurrentBoatAcceleration = way.z > 0 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -1);
        m_isGoleftFirst = true;
        SetHeading(heading, true);
    } else if (m_isGoleftFirst) {
        // A boat that has been through the left branch, or right of the gate at the bottom, keeps
        // its direction here, and its heading changes without a turn animation.
        SetHeading(heading, false);
    } else {
        CurrentBoatAcceleration = way.x < 0 ? glm::vec3(0, 0, -1) : glm::vec3(1, 0, 0);
        SetHeading(heading, true);
    }
}

void BoatController::OnBoatTriggerBot() {
    const float x = BoardPosition().x;
    const bool inGate = x > m_centerOutMapPos.first && x < m_centerOutMapPos.second;
    // Inside the gate's range the fence stop is left out, since the boat can go straight on and
    // OnBoattriggerOut decides about pausing.
    OnBoatLeaveBoard(!inGate);
    m_changeDirecCount += 1;
    m_isTriggerBoted = true;
    if (inGate) {
        // A boat already at heading -180 needs no turn, so it goes through without a pause.
        OnBoattriggerOut(m_currentRotation.y != -180);
        return;
    }
    const glm::vec3 way = CurrentBoatAcceleration;
    if (x >= m_centerOutMapPos.second) {
        m_isGoleftFirst = true;
        // Right of the gate a boat coming down turns left towards it; one that arrives in another
        // direction is sent down.
        CurrentBoatAcceleration = way.z < 0 ? glm::vec3(-1, 0, 0) : glm::vec3(0, 0, -1);
        SetHeading(-90, true);
    } else if (!m_isGoleftFirst) {
        CurrentBoatAcceleration = way.x < 0 ? glm::vec3(0, 0, -1) : glm::vec3(1, 0, 0);
        SetHeading(90, true);
    } else {
        // The direction was settled by an earlier turn, so just the heading is set.
        SetHeading(90, false);
    }
}

void BoatController::GateCheck() {
    if (!m_isTriggerBoted) return;
    const float x = BoardPosition().x;
    // The test depends on the side the boat comes from. With a gate from 1.5 to 3.5, one going
    // left turns out as soon as x is below 3.5, and one going right once x is above 1.5.
    const bool reached = CurrentBoatAcceleration.x < 0 ? x < m_centerOutMapPos.second : x > m_centerOutMapPos.first;
    if (reached) OnBoattriggerOut(true);
}

void BoatController::OnBoattriggerOut(bool canPause) {
    // Ends the gate checks in FixedUpdate and gives this boat precedence over those still in the
    // lane.
    EndBoatExcute = true;
    if (canPause) PauseBoatMoving(kFenceStop);
    SetHeading(-180, true);
    // The way out is towards negative z, which matches the heading of -180. It is set at once, but
    // with a pause the boat moves along it only after the wait, while the turn is already running.
    CurrentBoatAcceleration = glm::vec3(0, 0, -1);
}

}  // namespace ostrivo
