#pragma once
#include <glm/vec3.hpp>

#include "level/boat/PhysicExcuting.h"

namespace engine {
class GameObject;
class Templates;
class Transform;
}  // namespace engine

namespace ostrivo {

class BoatController;

// What a boat or obstacle template adds for collisions, probes, taps and the exit, so that every
// template gets the same wiring.
class BoatCollisionRig {
public:
    // After the boat's parts are set: PhysicExcuting, TriggerBase and MouseEvent (the press is
    // OnTouchBoat) on the object of its main collider, the fence sensor below the boat, and the
    // boat animation on the boat's animator (one with a "Move" value is made when there is none).
    static void AttachBoat(BoatController& boat, const PhysicExcuting::Settings& settings = {});
    // An obstacle ("Barriers": posts, chain pieces, props, ice): fixed half sizes and no shake
    // unless the settings give a shake time.
    static void AttachObstacle(engine::GameObject& obstacle, engine::Transform* display = nullptr,
                               const PhysicExcuting::Settings& settings = ObstacleSettings());
    static PhysicExcuting::Settings ObstacleSettings();

    // The two crash effects the collision code takes from the pool, and the splash of a boat
    // leaving the board, when not registered yet.
    static void RegisterEffectTemplates(engine::Templates& templates);
    static constexpr const char* LeaveSplash = "fx_boat_leave";
    // The splash at a boat that leaves the board (nothing when the template is not registered).
    static void PlayLeaveSplash(const glm::vec3& at);
};

}  // namespace ostrivo
