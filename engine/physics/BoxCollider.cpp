/*
 * Holds the unscaled size and reports its x and z as the local shape; setting it bumps the shape
 * version.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::localShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.width = m_size.x;
    s.length = m_size.z;
    return s;
}

}  // namespace engine
