#pragma once
#include "core/config/HitDirection.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// The payload of "oncreateboattutorial": the boat a hint points at, the hand's anchor on it and
// the way the boat can go (Forward or Back).
struct BoatTutorialData {
    engine::Transform* Boat = nullptr;
    engine::Transform* Center = nullptr;
    HitDirection Direction = HitDirection::Forward;
};

}  // namespace ostrivo
