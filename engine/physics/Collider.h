#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// An axis-aligned box in world space; the board plane's colliders give it no height.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
};

// The shape of a collider in its own frame, before the transform's scale.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    float width = 0;   // box: along local x
    float length = 0;  // box: along local z
    float radius = 0;  // circle
};

// Base of the board plane's colliders. The shape lies in the x-z plane at the object's world
// position plus `center`, turned by its heading and scaled by its lossy scale (x and z). Tag and
// layer are the object's. An enabled collider on an active object takes part in the physics step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const glm::vec3& center() const { return m_center; }
    void SetCenter(const glm::vec3& center);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);

    void OnEnable() override;
    void OnDisable() override;

    // The nearest enabled rigid body on this object or a parent.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape as the transform stands now.
    Bounds bounds() const;
    virtual ColliderShape localShape() const = 0;

    // Internal, for the world.
    std::uint64_t serial() const { return m_serial; }
    unsigned shapeVersion() const { return m_shapeVersion; }
    unsigned registration() const { return m_registration; }

protected:
    // Derived setters call this so the world rebuilds the shape.
    void ShapeChanged() { ++m_shapeVersion; }

private:
    friend class PhysicsWorld;

    glm::vec3 m_center{0};
    bool m_isTrigger = false;
    std::uint64_t m_serial;
    unsigned m_shapeVersion = 0;
    unsigned m_registration = 0;  // bumped on every entry into the world
    PhysicsWorld* m_world = nullptr;
    int m_entry = -1;
};

}  // namespace engine
