/*
 * Holds each node's local position, Euler angles and scale, and derives world values from them on
 * demand. Setters store a local value and call Touch, which raises the version, marks the cached
 * world values stale down through the children and flags the ancestors as changed. World getters
 * refresh a stale cache by asking the parent first, so a read recomputes just the part of the
 * chain that moved. The caches are mutable, so even const getters write to them. World setters
 * convert their input into the parent's space and store it as local values.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// Angles closer than this to a whole degree become whole: 89.9996 turns into 90, while 89.99 stays
// as it is.
constexpr float kSnapDegrees = 1e-3f;

float SnapWhole(float degrees) {
    float whole = std::round(degrees);
    return std::fabs(degrees - whole) < kSnapDegrees ? whole : degrees;
}

}  // namespace

// Children are not deleted with their parent. They become roots with unchanged local values, which
// now count as world values, so their caches have to be marked stale.
Transform::~Transform() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : m_children) {
        child->m_parent = nullptr;
        child->MarkWorldStale();
    }
}

void Transform::MarkWorldStale() {
    // Stopping here relies on a full mask meaning a full mask in the whole subtree. It holds
    // because refreshing any cache in a descendant also clears the matrix or rotation bit of its
    // ancestors.
    if (m_stale == kStaleAll) return;
    m_stale = kStaleAll;
    for (Transform* child : m_children) child->MarkWorldStale();
}

const glm::mat4& Transform::WorldMatrix() const {
    if (m_stale & kStaleMatrix) {
        // Scale is applied first, then rotation, then translation. Under a parent at x 10 with
        // scale 2, a child at local x 3 ends up at world x 16.
        const glm::mat4 local = glm::translate(glm::mat4(1), m_localPosition) * glm::mat4_cast(localRotation()) *
                                glm::scale(glm::mat4(1), m_localScale);
        m_world = m_parent ? m_parent->WorldMatrix() * local : local;
        m_stale &= static_cast<unsigned char>(~kStaleMatrix);
    }
    return m_world;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
    if (m_stale & kStaleInverse) {
        // Inverts the finished world matrix, so the scales along the chain must be non-zero for
        // the result to be usable.
        m_inverseWorld = glm::inverse(WorldMatrix());
        m_stale &= static_cast<unsigned char>(~kStaleInverse);
    }
    return m_inverseWorld;
}

const glm::quat& Transform::WorldRotation() const {
    if (m_stale & kStaleRotation) {
        // Built from rotations alone instead of being extracted from the world matrix, so scale in
        // the chain can't distort it.
        m_worldRotation = m_parent ? m_parent->WorldRotation() * localRotation() : localRotation();
        m_stale &= static_cast<unsigned char>(~kStaleRotation);
    }
    return m_worldRotation;
}

float Transform::NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, but -90 stays -90 and needs the added turn to
    // become 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // -0.00001 + 360 rounds to 360
    return r == 0.0f ? 0.0f : r;   // no negative zero
}

glm::vec3 Transform::NormalizeEuler(const glm::vec3& e) {
    return {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)};
}

glm::quat Transform::EulerToQuat(const glm::vec3& e) {
    const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first. QuatToEuler takes this exact product apart, so the two must
    // change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row].
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin yields -90 to 90, so a steeper pitch reads back in its equivalent form: (100, 0, 0)
    // becomes (80, 180, 180). The clamp above keeps rounding from passing asin a value beyond 1,
    // which would give NaN.
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, yaw and roll turn about the same axis and can't be told apart.
        // Roll is set to 0 and yaw takes both: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 e(glm::degrees(x), glm::degrees(y), glm::degrees(z));
    e = {SnapWhole(e.x), SnapWhole(e.y), SnapWhole(e.z)};
    return NormalizeEuler(e);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values and the active state depend on the current parent, so they are read before the
    // links change.
    const glm::vec3 worldPos = position();
    const glm::vec3 worldEuler = eulerAngles();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = gameObject() && gameObject()->activeInHierarchy();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        // Divides the parent's scale out per axis: world scale 6 under a parent scaled 2 is stored
        // as 3. On an axis where the parent's scale is 0, the world scale is stored as it is.
        m_localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                        parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }
    // Needed even when the local values are kept, because the new parent changes the world values.
    // It also covers the direct write to m_localScale.
    Touch();
    if (gameObject()) gameObject()->OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped against the list without this transform, so its size means the end. Moving A to 2 in
    // A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    // Sibling order belongs to the parent, so the parent's version rises, not this transform's.
    m_parent->Touch();
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

// Takes the first child in sibling order whose name matches and does not go back to try a later
// one of the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->gameObject() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself. A null ancestor gives
    // false.
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    m_localPosition = p;
    Touch();
}

void Transform::SetLocalEulerAngles(const glm::vec3& e) {
    m_localEuler = NormalizeEuler(e);
    Touch();
}

glm::quat Transform::localRotation() const { return EulerToQuat(m_localEuler); }

void Transform::SetLocalRotation(const glm::quat& q) { SetLocalEulerAngles(QuatToEuler(q)); }

void Transform::SetLocalScale(const glm::vec3& s) {
    m_localScale = s;
    Touch();
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

glm::vec3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    return m_parent->TransformPoint(m_localPosition);
}

void Transform::SetPosition(const glm::vec3& p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Touch();
}

glm::quat Transform::rotation() const { return WorldRotation(); }

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}

// Looks at the ancestors only. If they turn about y alone, their yaws stand next to this
// transform's own yaw in the product and can simply be added.
bool Transform::YawOnlyChain() const {
    for (const Transform* t = m_parent; t; t = t->m_parent) {
        if (t->m_localEuler.x != 0 || t->m_localEuler.z != 0) return false;
    }
    return true;
}

glm::vec3 Transform::eulerAngles() const {
    if (!m_parent) return m_localEuler;
    if (YawOnlyChain()) {
        // Turning about the vertical axis only: sum the headings so they stay exact.
        float yaw = m_localEuler.y;
        for (const Transform* t = m_parent; t; t = t->m_parent) yaw += t->m_localEuler.y;
        // A yaw of 180 under a parent at 270 sums to 450 and reads as 90, with no trip through a
        // quaternion.
        return {m_localEuler.x, NormalizeAngle(yaw), m_localEuler.z};
    }
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& e) {
    if (!m_parent) {
        SetLocalEulerAngles(e);
        return;
    }
    if (YawOnlyChain()) {
        float parentYaw = 0;
        for (const Transform* t = m_parent; t; t = t->m_parent) parentYaw += t->m_localEuler.y;
        // A world yaw of 10 under a parent at 90 gives -80, stored as 280.
        SetLocalEulerAngles({e.x, e.y - parentYaw, e.z});
        return;
    }
    SetRotation(EulerToQuat(NormalizeEuler(e)));
}

glm::vec3 Transform::lossyScale() const {
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::forward() const { return TransformDirection({0, 0, 1}); }
glm::vec3 Transform::right() const { return TransformDirection({1, 0, 0}); }
glm::vec3 Transform::up() const { return TransformDirection({0, 1, 0}); }

void Transform::Rotate(const glm::vec3& eulerDelta) { SetLocalEulerAngles(m_localEuler + eulerDelta); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(InverseWorldMatrix() * glm::vec4(p, 1));
}

// Uses rotation alone, so position and scale have no effect and the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

}  // namespace engine
