#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "level/boat/BoatType.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class ShapeRenderer;
class SkeletonAnimation;
class Transform;
class GameObject;
}  // namespace engine

namespace ostrivo {

// The six hull colours of one colour family, by colour index.
struct BoatCollorTexture {
    std::vector<engine::Color> Textures;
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
class BoatController : public engine::Component {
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

private:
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
};

}  // namespace ostrivo
