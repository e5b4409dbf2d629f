#pragma once
#include "engine/runtime/Component.h"

namespace engine {

// Marks its object (and the colliders below it) as a body, so that its contacts are reported.
// Nothing moves by forces: code moves bodies through their transforms.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isKinematic = false;
};

}  // namespace engine
