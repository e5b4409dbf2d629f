#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {
// Without a world no collider has looked for its body yet.
void TellWorld() {
    if (Engine* engine = Engine::TryCurrent()) {
        if (PhysicsWorld* world = engine->FindModule<PhysicsWorld>()) world->BodiesChanged();
    }
}
}  // namespace

void Rigidbody::OnEnable() { TellWorld(); }
void Rigidbody::OnDisable() { TellWorld(); }

}  // namespace engine
