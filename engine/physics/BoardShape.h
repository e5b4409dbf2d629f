#pragma once
// Internal to engine/physics: colliders as Box2D shapes in the board plane.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine::board {

inline b2Vec2 ToPlane(const glm::vec3& p) { return {p.x, p.z}; }
inline glm::vec3 FromPlane(const b2Vec2& p, float y) { return {p.x, y, p.y}; }

// A heading h (degrees, clockwise seen from above) as the plane rotation -h; quarter turns exact.
b2Rot HeadingToRotation(float headingDegrees);

// A shape placed in the board plane. Each shape carries half the contact skin as Box2D radius, so
// Box2D's manifolds report pairs up to the skin apart; rays and point tests use the true outline.
struct PlacedShape {
    PlacedShape();

    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    b2Transform xf;
    b2PolygonShape polygon;
    b2CircleShape circle;
    float trueRadius = 0;  // circle without the skin; 0 for boxes
    float height = 0;      // world y of the centre
    b2AABB aabb;           // with the skin

    const b2Shape& shape() const;
};

PlacedShape PlaceBox(b2Vec2 centre, float headingDegrees, float halfWidth, float halfLength, float height);
PlacedShape PlaceCircle(b2Vec2 centre, float radius, float height);
PlacedShape PlaceCollider(const Collider& collider);

// Where two shapes touch, in the plane; the normal points from the first shape to the second.
struct Manifold {
    int count = 0;
    b2Vec2 points[2];
    float separations[2] = {0, 0};
    b2Vec2 normal{0, 0};
};

// Whether the shapes are at most the contact skin apart; fills `out` when they are.
bool Touch(const PlacedShape& a, const PlacedShape& b, Manifold& out);
bool ContainsPoint(const PlacedShape& shape, b2Vec2 point);
// The first crossing of the outline along a unit direction within maxDistance; a ray starting
// inside (or on) the outline does not hit it.
bool RayCast(const PlacedShape& shape, b2Vec2 origin, b2Vec2 direction, float maxDistance, float& distance,
             b2Vec2& normal);
b2AABB TrueAABB(const PlacedShape& shape);

}  // namespace engine::board
