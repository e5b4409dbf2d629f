/*
 * Ties a collider's time in the physics world to its enabled state and works out its body and
 * bounds on demand. OnEnable registers it; OnDisable and the destructor unregister it if a world
 * still holds it.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/physics/BoardShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {
// Serials order pairs, so events come out in the order the colliders were made.
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

Collider::Collider() : m_serial(g_nextSerial++) {}

// Covers destruction while still registered, which would leave the world referring to a dead
// object.
Collider::~Collider() {
    if (m_world) m_world->Unregister(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    m_center = center;
    ShapeChanged();
}

// The outline stays the same, so the shape version is not bumped.
void Collider::SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

void Collider::OnEnable() { Engine::Current().Module<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (m_world) m_world->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (c->destroying() || !c->enabled()) continue;
            if (auto* body = dynamic_cast<Rigidbody*>(c.get())) return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const board::PlacedShape shape = board::PlaceCollider(*this);
    const b2AABB box = board::TrueAABB(shape);
    const b2Vec2 centre = box.GetCenter();
    const b2Vec2 size = box.upperBound - box.lowerBound;
    // The plane's y is world z. A box 2 wide and 4 long at heading 90 gives a size of (4, 0, 2).
    return Bounds{{centre.x, shape.height, centre.y}, {size.x, 0, size.y}};
}

}  // namespace engine
