#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the board plane: size.x is its width, size.z its length; size.y is not used.
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return m_size; }
    void SetSize(const glm::vec3& size);

    ColliderShape localShape() const override;

private:
    glm::vec3 m_size{1};
};

}  // namespace engine
