/*
 * Turns trigger contacts into calls on the boat: the fence's tag picks between a change of
 * direction and the bottom notice. Objects with other tags are ignored and not remembered.
 * SetBoatController has to run first, since a contact without a boat is dropped, and the fence can
 * still act later.
 */
#include "level/boat/DirectionTrigger.h"

#include <algorithm>

#include "core/config/OstrivoConfig.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "level/boat/BoatController.h"

namespace ostrivo {

void DirectionTrigger::SetBoatController(BoatController* boat) { m_boatController = boat; }

bool DirectionTrigger::HasMet(const engine::GameObject* fence) const {
    return std::any_of(m_onlyOnceTrigger.begin(), m_onlyOnceTrigger.end(),
                       [fence](const engine::Ref<engine::GameObject>& met) { return met.get() == fence; });
}

void DirectionTrigger::OnTriggerEnter(engine::Collider& other) {
    BoatController* boat = m_boatController.get();
    engine::GameObject* fence = other.gameObject();
    if (!boat || !fence) return;
    enum class Kind { Left, Right, Bottom };
    Kind kind;
    if (fence->CompareTag(OstrivoConfig::TagFenceLeft)) {
        kind = Kind::Left;
    } else if (fence->CompareTag(OstrivoConfig::TagFenceRight)) {
        kind = Kind::Right;
    } else if (fence->CompareTag(OstrivoConfig::TagFenceBot)) {
        kind = Kind::Bottom;
    } else {
        return;
    }
    if (HasMet(fence)) return;
    // Stored before the boat is called, so a repeated contact raised during that call is already
    // ignored.
    m_onlyOnceTrigger.emplace_back(fence);
    switch (kind) {
        case Kind::Left: boat->ChangeBoatMoveDirection(true); break;
        case Kind::Right: boat->ChangeBoatMoveDirection(false); break;
        case Kind::Bottom: boat->OnBoatTriggerBot(); break;
    }
}

}  // namespace ostrivo
