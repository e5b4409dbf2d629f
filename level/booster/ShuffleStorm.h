#pragma once
#include <any>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "level/LevelContext.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ostrivo {

class BoatController;

// The shuffle's storm, the level controller's side of the shuffle: it sweeps over the board while
// the boats handed to it swirl after its particles and then land on their partners' places. The
// level is paused from the hand-over until the boats are released.
class ShuffleStorm : public engine::Component, public LevelPart {
public:
    static constexpr float StormTime = 3.0f;      // the effect crosses the board
    static constexpr float SwirlTime = 1.2f;      // after a hand-over, the swirl ends
    static constexpr float ReleaseTime = 3.0f;    // after a hand-over, the boats go free
    static constexpr float SpinTime = 1.0f;
    static constexpr float MaxSwirlStep = 1.0f;   // units per frame
    static constexpr float MaxLandingTurn = 20.0f;  // degrees per frame
    static constexpr float TintAlpha = 0.5f;
    static constexpr const char* SoundTornado = "event:/SFXs/Tornado";

    // Storm state.
    std::vector<engine::Ref<BoatController>> boats;
    std::vector<glm::vec3> m_boatTarGetPosition;
    std::vector<glm::vec3> m_boatTarGetRoatation;
    std::vector<int> m_arrayBoatRotated;
    float m_speedMoveStun = 40;
    bool m_theStomeIsOver = false;
    bool m_endStomeExcute = false;

    // Scene references.
    engine::Ref<engine::GameObject> m_fxStom;
    engine::Ref<engine::Transform> m_posRemoveStar;
    engine::Ref<engine::Transform> m_posRemoveEnd;
    engine::AnimationCurve m_removeMoveEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::ParticleSystem> m_fxStopPoints;
    engine::Ref<engine::Image> m_imgBGStome;

    // The storm of the level scene: the effect, its path across the board and its stop points.
    static ShuffleStorm* Create(engine::Transform* parent = nullptr);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // "mixallboatinmap": the storm itself.
    void MoveParticleWithSin(const std::any& sender = {});
    // Hands a boat to the storm with the place it lands on, read now.
    void AddBoatToTarget(BoatController& objectFly, const engine::Transform& tarGet);

    bool IsRunning() const { return m_running; }

private:
    BusListeners m_listeners{this};
    void Swirl();
    void Land();
    void OnStormArrived();

    bool m_running = false;
};

}  // namespace ostrivo
