#pragma once
#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ostrivo {

// Places the board's leave trigger under the match bar once a level has settled on screen, so
// that boats are credited where their icons start their flight.
class ExampleScript : public engine::Component {
public:
    static constexpr float kPlaceDelay = 3.0f;  // seconds of real time after "onnewgamestart"
    static constexpr float kMoveTime = 0.2f;

    // The leave trigger, the bar's slot row and the camera (the main camera when not set).
    void SetParts(engine::Transform* trigerBoatOutMap, engine::Transform* parentSlot, engine::Camera* camera = nullptr);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNewGameStart();

private:
    BusListeners m_listeners{this};
    engine::Coroutine PlaceTrigger();

    engine::Ref<engine::Transform> m_trigerBoatOutMap;
    engine::Ref<engine::Transform> m_parentSlot;
    engine::Ref<engine::Camera> mainCamera;
    engine::CoroutineHandle m_placing;
};

}  // namespace ostrivo
