#include "level/boat/TriggerBoatOutMap.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/GameObject.h"
#include "level/MainGameController.h"
#include "level/boat/BoatCollisionRig.h"
#include "level/boat/BoatController.h"
#include "level/LevelServices.h"

namespace ostrivo {
namespace {

// The achievement property a boat of this size raises when it is freed (AchievementID).
const char* FreedAchievement(BoatType type) {
    switch (type) {
        case BoatType::Small: return "free_boat_shot";
        case BoatType::Medium: return "free_boat_medium";
        case BoatType::Big: return "free_boat_big";
        default: return nullptr;
    }
}

}  // namespace

void TriggerBoatOutMap::OnTriggerEnter(engine::Collider& other) { TakeBoat(other.gameObject()); }

void TriggerBoatOutMap::OnCollisionEnter(const engine::Collision& collision) { TakeBoat(collision.gameObject); }

void TriggerBoatOutMap::TakeBoat(engine::GameObject* touching) {
    if (!touching) return;
    BoatController* boat = touching->GetComponentInParent<BoatController>();
    // Only a boat that has left the board can get here; anything else is a layout fault.
    if (!boat || boat->IsBoatTaked || !boat->IsOutOfPacking) return;
    boat->IsBoatTaked = true;
    BoatCollisionRig::PlayLeaveSplash(boat->transform()->position());
    if (MainGameController* controller = Level().Controller.get()) {
        controller->OnBoatOutParking(boat->BoatType, boat->GetBoatColor(), boat->transform()->position(), boat->BoatOder);
    }
    if (const char* id = FreedAchievement(boat->BoatType)) {
        Services().LogAchievement(std::string_view(id), 1, true);
    }
}

}  // namespace ostrivo
