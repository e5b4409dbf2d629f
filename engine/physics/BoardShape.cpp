/*
 * Turns colliders into Box2D shapes in the x-z plane and answers contact, point and ray queries on
 * them. PlaceCollider reads the transform and passes world sizes to PlaceBox or PlaceCircle, which
 * add half the contact skin as radius. Touch needs that radius to find near pairs and then reports
 * true gaps, while ContainsPoint, RayCast and TrueAABB leave the skin out. No state is kept
 * between calls.
 */
#include "engine/physics/BoardShape.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Transform.h"

namespace engine::board {
namespace {

constexpr float kHalfSkin = PhysicsWorld::kContactSkin * 0.5f;
// Degenerate shapes would give Box2D zero-length normals.
constexpr float kMinExtent = 1e-4f;

}  // namespace

b2Rot HeadingToRotation(float headingDegrees) {
    b2Rot q;
    const float h = Transform::NormalizeAngle(headingDegrees);
    // sin and cos of whole quarter turns come out a hair off zero, and boxes resting side by side
    // at 90 degrees must still meet exactly.
    if (h == 0.0f) {
        q.s = 0, q.c = 1;
    } else if (h == 90.0f) {
        // A heading of 90 is a plane rotation of -90, so local x ends up along world -z.
        q.s = -1, q.c = 0;
    } else if (h == 180.0f) {
        q.s = 0, q.c = -1;
    } else if (h == 270.0f) {
        q.s = 1, q.c = 0;
    } else {
        const double r = static_cast<double>(h) * 3.14159265358979323846 / 180.0;
        q.s = static_cast<float>(-std::sin(r));
        q.c = static_cast<float>(std::cos(r));
    }
    return q;
}

// Box2D leaves a polygon's arrays unset; a circle's unused polygon is copied around with it.
PlacedShape::PlacedShape() {
    for (b2Vec2& v : polygon.m_vertices) v.SetZero();
    for (b2Vec2& n : polygon.m_normals) n.SetZero();
    polygon.m_count = 0;
    polygon.m_centroid.SetZero();
    xf.SetIdentity();
    aabb.lowerBound.SetZero();
    aabb.upperBound.SetZero();
}

const b2Shape& PlacedShape::shape() const {
    if (kind == ColliderShape::Kind::Circle) return circle;
    return polygon;
}

PlacedShape PlaceBox(b2Vec2 centre, float headingDegrees, float halfWidth, float halfLength, float height) {
    PlacedShape s;
    s.kind = ColliderShape::Kind::Box;
    s.xf.p = centre;
    s.xf.q = HeadingToRotation(headingDegrees);
    s.polygon.SetAsBox(std::max(halfWidth, kMinExtent), std::max(halfLength, kMinExtent));
    s.polygon.m_radius = kHalfSkin;
    s.height = height;
    // The bounds take in the polygon's radius and the transform, so both must be set before this.
    s.polygon.ComputeAABB(&s.aabb, s.xf, 0);
    return s;
}

PlacedShape PlaceCircle(b2Vec2 centre, float radius, float height) {
    PlacedShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.xf.p = centre;
    s.xf.q.SetIdentity();
    s.trueRadius = std::max(radius, kMinExtent);
    s.circle.m_p.SetZero();
    s.circle.m_radius = s.trueRadius + kHalfSkin;
    s.height = height;
    s.circle.ComputeAABB(&s.aabb, s.xf, 0);
    return s;
}

PlacedShape PlaceCollider(const Collider& collider) {
    const Transform* t = collider.transform();
    const glm::vec3& c = collider.center();
    // A zero centre uses the position as it stands, without going through TransformPoint.
    const glm::vec3 centre = (c == glm::vec3(0)) ? t->position() : t->TransformPoint(c);
    // Mirrored objects have negative scales, but extents must stay positive.
    const glm::vec3 scale = glm::abs(t->lossyScale());
    const ColliderShape local = collider.localShape();
    if (local.kind == ColliderShape::Kind::Circle) {
        // A disc stays a disc under uneven scale: radius 0.5 with scales x = 2 and z = 3 gives
        // 1.5.
        return PlaceCircle(ToPlane(centre), std::fabs(local.radius) * std::max(scale.x, scale.z), centre.y);
    }
    return PlaceBox(ToPlane(centre), t->eulerAngles().y, std::fabs(local.width) * scale.x * 0.5f,
                    std::fabs(local.length) * scale.z * 0.5f, centre.y);
}

// Tries Box2D's manifold first and falls back to a distance query when that finds no points. `out`
// is left untouched when the result is false.
bool Touch(const PlacedShape& a, const PlacedShape& b, Manifold& out) {
    using Kind = ColliderShape::Kind;
    b2Manifold m;
    bool swapped = false;
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        b2CollidePolygons(&m, &a.polygon, a.xf, &b.polygon, b.xf);
    } else if (a.kind == Kind::Box) {
        b2CollidePolygonAndCircle(&m, &a.polygon, a.xf, &b.circle, b.xf);
    } else if (b.kind == Kind::Box) {
        // Box2D takes the polygon first here, so the pair goes in reversed. `swapped` keeps the
        // transforms and radii in the same order below and turns the normal back to run from a to
        // b.
        b2CollidePolygonAndCircle(&m, &b.polygon, b.xf, &a.circle, a.xf);
        swapped = true;
    } else {
        b2CollideCircles(&m, &a.circle, a.xf, &b.circle, b.xf);
    }
    if (m.pointCount > 0) {
        const PlacedShape& first = swapped ? b : a;
        const PlacedShape& second = swapped ? a : b;
        b2WorldManifold wm;
        wm.Initialize(&m, first.xf, first.shape().m_radius, second.xf, second.shape().m_radius);
        out.count = m.pointCount;
        out.normal = swapped ? -wm.normal : wm.normal;
        for (int i = 0; i < m.pointCount; ++i) {
            // Both outlines are inflated equally, so the midpoint between them is also the
            // midpoint between the true surfaces. Inflated outlines that overlap by a quarter of
            // the skin are really three quarters of it apart.
            out.points[i] = wm.points[i];
            // Box2D measures from the inflated outlines; give back the true gap.
            out.separations[i] = wm.separations[i] + 2 * kHalfSkin;
        }
        return true;
    }
    // Corner against corner can fall between Box2D's clipping planes: settle it by distance.
    b2DistanceInput in;
    in.proxyA.Set(&a.shape(), 0);
    in.proxyB.Set(&b.shape(), 0);
    in.transformA = a.xf;
    in.transformB = b.xf;
    // Without radii the distance runs between box outlines and circle centres; the true radii come
    // off afterwards. Circle centres 3 apart with radii 1 and 1.5 leave a gap of 0.5.
    in.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache on entry, and a count of 0 marks it as empty.
    cache.count = 0;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &in);
    const float separation = d.distance - a.trueRadius - b.trueRadius;
    if (separation > PhysicsWorld::kContactSkin) return false;
    b2Vec2 normal = d.pointB - d.pointA;
    // Cores that meet or overlap give no direction, so the line between the shape origins is used,
    // and the x axis if those coincide too. The normal is thus always of unit length for finite
    // input.
    if (normal.Normalize() < b2_epsilon) {
        normal = b.xf.p - a.xf.p;
        if (normal.Normalize() < b2_epsilon) normal.Set(1, 0);
    }
    const b2Vec2 onA = d.pointA + a.trueRadius * normal;
    const b2Vec2 onB = d.pointB - b.trueRadius * normal;
    out.count = 1;
    out.normal = normal;
    out.points[0] = 0.5f * (onA + onB);
    out.separations[0] = separation;
    return true;
}

bool ContainsPoint(const PlacedShape& shape, b2Vec2 point) {
    if (shape.kind == ColliderShape::Kind::Circle) {
        return b2DistanceSquared(point, shape.xf.p) <= shape.trueRadius * shape.trueRadius;
    }
    return shape.polygon.TestPoint(shape.xf, point);
}

bool RayCast(const PlacedShape& shape, b2Vec2 origin, b2Vec2 direction, float maxDistance, float& distance,
             b2Vec2& normal) {
    // Box2D works in fractions of the segment; a segment only as long as needed to cross the
    // shape keeps long rays precise.
    const b2AABB box = TrueAABB(shape);
    // The farthest corner of the bounds is beyond any point of the shape. If it is 8 away, a ray
    // with maxDistance 1000 is cut to 9, and the extra 1 keeps the segment's end clear of the
    // outline.
    const float far = std::max({b2Distance(origin, box.lowerBound), b2Distance(origin, box.upperBound),
                                b2Distance(origin, b2Vec2(box.lowerBound.x, box.upperBound.y)),
                                b2Distance(origin, b2Vec2(box.upperBound.x, box.lowerBound.y))});
    const float length = std::min(maxDistance, far + 1.0f);
    // Written as a negation so that a NaN maxDistance is refused along with zero and negative
    // ones.
    if (!(length > 0)) return false;
    b2RayCastInput in;
    in.p1 = origin;
    in.p2 = origin + length * direction;
    in.maxFraction = 1;
    b2RayCastOutput out;
    bool hit;
    if (shape.kind == ColliderShape::Kind::Circle) {
        // The stored circle carries the skin, so the ray is cast against a copy with the true
        // radius. Box2D's polygon ray cast ignores the radius, so boxes need no copy.
        b2CircleShape exact = shape.circle;
        exact.m_radius = shape.trueRadius;
        hit = exact.RayCast(&out, in, shape.xf, 0);
    } else {
        hit = shape.polygon.RayCast(&out, in, shape.xf, 0);
    }
    if (!hit) return false;
    // The direction is a unit vector, so a fraction of 0.5 on a segment of length 9 means a
    // distance of 4.5.
    distance = out.fraction * length;
    normal = out.normal;
    return distance <= maxDistance;
}

b2AABB TrueAABB(const PlacedShape& shape) {
    b2AABB box = shape.aabb;
    // The difference is half the skin for both kinds, as boxes have a trueRadius of 0.
    const b2Vec2 r(shape.shape().m_radius - shape.trueRadius, shape.shape().m_radius - shape.trueRadius);
    box.lowerBound += r;
    box.upperBound -= r;
    return box;
}

}  // namespace engine::board
