#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "level/boat/BoatType.h"
#include "level/LevelContext.h"

namespace engine {
class BoxCollider;
class Collider;
struct Collision;
class Rigidbody;
class ShapeRenderer;
class SkeletonAnimation;
class Transform;
class GameObject;
}  // namespace engine

namespace ostrivo {

class BoatAnimation;
class DirectionTrigger;
class PhysicExcuting;
class TriggerBase;

// The six hull colours of one colour family, by colour index, and the hull pictures (sprite
// names) when the hull is drawn from pictures.
struct BoatCollorTexture {
    std::vector<engine::Color> Textures;
    std::vector<std::string> Sprites;
};

// Local rotations of the dinosaur figures for each way a boat can point.
struct DinoDirectionRoation {
    glm::vec3 Left{0, 180, 0};
    glm::vec3 Right{0, 0, 0};
    glm::vec3 Back{0, 0, 0};
    glm::vec3 Foward{0, 180, 0};
};

// What a boat template wires in: its values and the objects of its body, all children of the boat
// that live and die with it. Any part may be missing.
struct BoatParts {
    ostrivo::BoatType BoatType = ostrivo::BoatType::Small;
    bool IsPirateBoat = false;
    bool IsSecondBoat = false;

    engine::BoxCollider* BoatCollider = nullptr;
    engine::Rigidbody* BodyBoatRigid = nullptr;
    engine::Transform* BoatDisplay = nullptr;     // the visible body
    engine::ShapeRenderer* BoatRenderer = nullptr;  // the hull, coloured by the colour index
    std::vector<BoatCollorTexture> ArrayBoatsTextures;
    engine::GameObject* FxTrail = nullptr;
    engine::GameObject* FxTrailDino = nullptr;
    engine::GameObject* BoatWave = nullptr;
    engine::ShapeRenderer* BoatFakeShadow = nullptr;
    engine::ShapeRenderer* IceObject = nullptr;
    engine::GameObject* IceDino = nullptr;
    engine::GameObject* FxExplosionSmoke = nullptr;
    engine::GameObject* BoomObject = nullptr;
    engine::GameObject* BoomObjectDino = nullptr;
    std::vector<engine::SkeletonAnimation*> AnimDino2d;  // two figures
    DinoDirectionRoation DinoDirection;
    std::vector<std::string> SkinNames;
    std::vector<int> IndexColorRed;
    std::vector<int> IndexColorPurple;
    engine::Transform* ParentTutorialDirection = nullptr;
    engine::Transform* CenterTutorialHand = nullptr;
    std::vector<engine::GameObject*> ArrayDirrectionTutorial;  // [0] forward, [1] backward
};

// One boat, pirate or bomb boat on the board. The map loader takes it from the pool, calls Init
// and then Setup with what the map says; motion, probes and collisions build on these fields.
class BoatController : public engine::Component, public LevelPart {
public:
    // Template values.
    ostrivo::BoatType BoatType = ostrivo::BoatType::Small;
    bool IsPirateBoat = false;

    // State read by the level code.
    int BoatOder = 0;  // 0 for a boat that starts removed
    bool IsOutOfPacking = false;
    bool IsBoatStopMove = false;
    bool IsBoatTaked = false;
    bool IsHorizontal = false;
    bool CantControll = false;
    bool EndBoatExcute = false;
    glm::vec3 CurrentBoatAcceleration{0};
    bool FreeBoat = false;
    bool HasMovedOnce = false;
    int MovedParticleIndex = 0;

    // A pooled boat comes back with its template rotation, so Setup starts from a known heading.
    void OnSpawned() override;

    // Wires the template's parts and values in; called by the template once.
    void SetParts(BoatParts parts);

    // Resets a boat taken from the pool.
    void Init();
    // Place-time settings: colour index 0 to 5, the map's rotation r (heading -r), the map's
    // height / width, the gate's x and the look.
    void Setup(int boatColor, float direction, float ratioWidthHeight, float OffsetOut, bool isDino);

    // -1 for a pirate; else the colour number 0 to 11.
    int GetBoatColor() const;
    void ChangeColor(int color);
    void LoadBoatColor();
    bool IsGamePlayDino() const { return m_typeOfGamePlay != DinoType::None; }
    // The dinosaur idle: "idle3" once, back to looping "idle2" after 3 s, and a dinosaur voice.
    void AddDinoIdle();
    // The fake shadow and the figures follow the heading.
    void ShowShadowByBoatDirection();

    bool IsSecondBoat() const { return m_isSecondBoat; }
    int BoatColorIndex() const { return m_boatColor; }
    DinoType TypeOfGamePlay() const { return m_typeOfGamePlay; }
    const glm::vec3& CurrentRotation() const { return m_currentRotation; }
    // The exit gate's x range, board-local: [left, right].
    const std::pair<float, float>& CenterOutMapPos() const { return m_centerOutMapPos; }
    float BoatSpeed() const { return m_boatSpeed; }
    const BoatParts& Parts() const { return m_parts; }

    // ---- Control, motion, collisions and exit ----
    static constexpr float kVirtualDrag = 100;  // reference-canvas units of a tap
    static constexpr float kTurnTime = 0.2f;
    static constexpr float kFenceStop = 0.1f;
    static constexpr float kIceStop = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    // Back in the pool: pending waits and tweens go with it.
    void OnDespawned() override;

    // What the template wires in for collisions (see BoatCollisionRig); any part may be missing.
    void SetCollisionParts(PhysicExcuting* physic, TriggerBase* trigger, DirectionTrigger* directionTrigger,
                           BoatAnimation* animation, engine::Collider* springCollider);
    void SetEffectParts(engine::GameObject* fxBoomExplosion, std::vector<engine::GameObject*> fxDino2d,
                        engine::GameObject* targetAnimation);
    PhysicExcuting* physicExcuting() const;
    TriggerBase* triggerBase() const;
    DirectionTrigger* directionTrigger() const;

    // The press on the boat (its MouseEvent's press).
    void OnTouchBoat();
    // Stops for `timeStop` seconds; -1 locks the boat.
    void PauseBoatMoving(float timeStop);
    // Sinks the boat and returns it to the pool (the remove booster); a second call does nothing.
    void OnBoatCrash(bool hasAnimCrash, bool m_isLast);
    // A boat wrecked on the board by a shark: settled once with the level controller, then sunk.
    void OnBoatWrecked();
    // Off: no FreeBoat and the collider off; on: collider on, a stopped boat released and thawed.
    void TurnBoatAcction(bool isOn);
    // Swaps the lie and the kept rotation with another boat (the shuffle).
    void SetNewPosition(BoatController& data);
    void ShowAnim();
    void AnimDinoCollis();
    // "lockallboatmove", "removeboattutorial", "loadnexttutorial", "disableotherboatdirection".
    void OnGameEnded();
    void RemoveBoatTutorial();
    void CheckShowTutorialBoat();
    void DisableBoatDirrection();

    // Collisions and the way out.
    void OnBoatCollision(engine::Transform* Barriers, BoatController* otherBoat, const engine::Collision* collision);
    void BoatRebackPos(engine::Transform* Barriers, float radius);
    bool OtherBoatIsCloser(const BoatController& other) const;
    void CheckBoatStayInBoat(BoatController* otherBoat);
    void ChangeBoatMoveDirection(bool isLeft);
    void OnBoatTriggerBot();
    void OnBoattriggerOut(bool canPause);

    // State read by tests, tools and the level code.
    bool IsSelected() const { return m_isSelected; }
    bool IsLocked() const { return m_isBoatTutorial; }
    bool IsIceBlock() const { return m_isIceBlock; }
    bool IsBumping() const { return m_isBumping; }
    bool IsFirstMoved() const { return m_isFirstMoved; }
    bool IsTriggerBoted() const { return m_isTriggerBoted; }
    bool IsGoleftFirst() const { return m_isGoleftFirst; }
    int ChangeDirecCount() const { return m_changeDirecCount; }
    bool IsSinking() const { return m_isSinking; }
    float DeltaTimeMove() const { return m_deltaTimeMove; }
    // Board-local position (the group frame boats and obstacles share).
    glm::vec3 BoardPosition() const;
    // Whether a tap would be taken now.
    bool CanTakeTap() const;

private:
    BusListeners m_listeners{this};
    // Template values.
    bool m_isSecondBoat = false;

    // Motion and input state.
    float m_limitToStartMove = 15;
    float m_boatSpeed = 0;
    glm::vec3 m_currentRotation{0};
    glm::vec3 m_firstPosClick{0};
    bool m_isSelected = false;
    int m_boatColor = 0;
    bool m_isTriggerBoted = false;
    glm::vec3 m_posBoatLastFrame{0};
    std::pair<float, float> m_centerOutMapPos{0, 0};
    bool m_isFirstMoved = false;
    float m_timeCheckMove = 0.5f;
    float m_deltaTimeMove = 0;
    bool m_isGoleftFirst = false;
    int m_changeDirecCount = 0;
    bool m_isBoatTutorial = false;
    bool m_isIceBlock = false;
    bool m_isCrashSoundPlayed = false;
    bool m_isBumping = false;
    DinoType m_typeOfGamePlay = DinoType::None;
    bool m_hasTutorialDirection = true;
    int m_lastTutorialDirectionShowing = 0;
    int m_currentTutorialDirectionShowing = 0;

    BoatParts m_parts;
    glm::vec3 m_templateRotation{0};
    glm::vec3 m_colliderSize{0};
    std::vector<glm::vec3> m_dinoRotations;  // the figures' first local rotations
    bool m_dinoRotationsKept = false;

    // ---- Control, motion, collisions and exit ----
    void ControllBoat();
    void MoveBoat(glm::vec2 drag);
    void TurnAround();
    // Sets the kept heading, shown over kTurnTime or at once.
    void SetHeading(float heading, bool animate);
    void PlayFigures(const char* animation, bool loop);
    // The dinosaur look's dust trails face away from the heading; the boat look has none.
    void ShowDustByHeading();
    void HideDirectionHints();
    void SetKinematic(bool on);
    void SetCollidersEnabled(bool on);
    void Wait() { PauseBoatMoving(m_timeCheckMove); }
    // The first fence: the boat is outside the board from now on.
    void OnBoatLeaveBoard(bool withStop);
    void PlayBoatSound();
    void FreezeBoat();
    void ThawBoat();
    void GateCheck();
    engine::Coroutine SinkRoutine(bool hasAnimCrash, bool isLast);
    void InitCollisionState();
    void KillBoatTweens();

    engine::Ref<PhysicExcuting> m_physicExcuting;
    engine::Ref<TriggerBase> m_trigerBase;
    engine::Ref<DirectionTrigger> m_directionTrigger;
    engine::Ref<BoatAnimation> m_boatAnimationController;
    engine::Ref<engine::Collider> m_springCollider;
    engine::Ref<engine::GameObject> m_fxBoomExplosion;
    std::vector<engine::Ref<engine::GameObject>> m_fxDino2d;
    engine::Ref<engine::GameObject> m_targetAnimation;
    bool m_isSinking = false;
    bool m_collidersOffPending = false;  // a bump switches the colliders off at the next step
};

}  // namespace ostrivo
