#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"

namespace engine {

// Position, rotation and scale in a parent-child hierarchy. Rotations are kept as Euler angles
// (degrees, applied z, then x, then y) normalised to [0, 360): headings are compared exactly, so a
// heading set to -90 must read back 270, not 269.99998.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    bool IsBehaviour() const override { return false; }

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view path) const;  // "child/grandchild"
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    // Local values.
    const glm::vec3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::vec3& localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(const glm::vec3& e);
    glm::quat localRotation() const;
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& s);

    // World values, derived from the parents.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& e);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;  // local +z in world space
    glm::vec3 right() const;    // local +x
    glm::vec3 up() const;       // local +y

    // Adds to the Euler angles (degrees); about the vertical axis this stays exact.
    void Rotate(const glm::vec3& eulerDelta);
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    // Normalises one angle to [0, 360); exact for whole degrees.
    static float NormalizeAngle(float degrees);
    static glm::vec3 NormalizeEuler(const glm::vec3& e);
    static glm::quat EulerToQuat(const glm::vec3& e);
    static glm::vec3 QuatToEuler(const glm::quat& q);

    // Bumped on every change of this transform; the UI and physics use it to skip work.
    unsigned version() const { return m_version; }
    // This transform or one below it changed since the flag was last cleared (a new one counts
    // as changed); the UI's layout pass skips the subtrees where nothing did.
    bool subtreeChanged() const { return m_subtreeChanged; }
    void ClearSubtreeChanged() { m_subtreeChanged = false; }

protected:
    // Marks this transform and those above it as changed, without moving anything.
    void MarkChanged() {
        // Up to the first ancestor already marked: its own ancestors are marked too.
        m_subtreeChanged = true;
        for (Transform* t = m_parent; t && !t->m_subtreeChanged; t = t->m_parent) t->m_subtreeChanged = true;
    }

private:
    void Touch() {
        ++m_version;
        MarkWorldStale();
        MarkChanged();
    }
    // World values are kept until something above or at this transform changes. What is stale
    // here is stale in every descendant too, so marking stops where everything already is.
    enum : unsigned char { kStaleMatrix = 1, kStaleInverse = 2, kStaleRotation = 4, kStaleAll = 7 };
    void MarkWorldStale();
    const glm::mat4& WorldMatrix() const;
    const glm::mat4& InverseWorldMatrix() const;
    const glm::quat& WorldRotation() const;
    bool YawOnlyChain() const;

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0};
    glm::vec3 m_localEuler{0};
    glm::vec3 m_localScale{1};
    unsigned m_version = 0;
    mutable glm::mat4 m_world{1};  // local to world
    mutable glm::mat4 m_inverseWorld{1};
    mutable glm::quat m_worldRotation{1, 0, 0, 0};
    mutable unsigned char m_stale = kStaleAll;
    bool m_subtreeChanged = true;
};

}  // namespace engine
