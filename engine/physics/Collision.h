#pragma once
#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, as seen by the receiver of the callback.
struct ContactPoint {
    glm::vec3 point{0};   // world, midway between the two surfaces
    glm::vec3 normal{0};  // unit, from the other collider into the receiver
    float separation = 0; // negative when the shapes overlap, up to the contact skin when they touch
};

// What a collision callback receives: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's body, if it has one
    std::vector<ContactPoint> contacts;  // empty on exit
    glm::vec3 relativeVelocity{0};       // nothing moves by forces: always zero

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
