#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/LevelContext.h"

namespace ostrivo {

// The leave-board trigger below the exit gate: credits each boat once and hands it to the level
// controller, which sends its icon to the match bar.
class TriggerBoatOutMap : public engine::Component, public LevelPart {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void TakeBoat(engine::GameObject* touching);
};

}  // namespace ostrivo
