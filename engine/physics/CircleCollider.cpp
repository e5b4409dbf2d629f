/*
 * Holds the unscaled radius and reports it as the local shape; setting it bumps the shape version.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::localShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.radius = m_radius;
    return s;
}

}  // namespace engine
