#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// Every layer; a query's layer mask has bit n set to see objects on layer n.
inline constexpr int kAllLayers = ~0;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};   // world; y is the ray's height
    glm::vec3 normal{0};  // the surface's outward normal in the board plane
    float distance = 0;   // from the origin, in the board plane
};

}  // namespace engine
