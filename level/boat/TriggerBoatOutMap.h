#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace ostrivo {

class MainGameController;

// The leave-board trigger below the exit gate: credits each boat once and hands it to the level
// controller, which sends its icon to the match bar.
class TriggerBoatOutMap : public engine::Component {
public:
    // Without one set, the level scene's controller is looked up when a boat arrives.
    void SetMainGameController(MainGameController* controller);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void TakeBoat(engine::GameObject* touching);

    engine::Ref<MainGameController> m_mainGameController;
};

}  // namespace ostrivo
