#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A disc in the board plane, for round props. Scaled by the larger of the x and z scales.
class CircleCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    ColliderShape localShape() const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
