#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

class BoatController;

// The boat's fence sensor: a small trigger at the boat's centre, so turns happen on the channel's
// centre line. Each fence object acts on the boat once until the boat's next Init.
class DirectionTrigger : public engine::Component {
public:
    static constexpr float kSensorSize = 0.2f;  // board-local units

    void SetBoatController(BoatController* boat);
    void OnTriggerEnter(engine::Collider& other) override;
    // Forgets the fences already met.
    void ClearMemory() { m_onlyOnceTrigger.clear(); }
    bool HasMet(const engine::GameObject* fence) const;

private:
    engine::Ref<BoatController> m_boatController;
    std::vector<engine::Ref<engine::GameObject>> m_onlyOnceTrigger;
};

}  // namespace ostrivo
