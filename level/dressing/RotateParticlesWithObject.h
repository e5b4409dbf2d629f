#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace ostrivo {

// Turns every live particle of a system to face this object (its 3D rotation, in radians).
class RotateParticlesWithObject : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;  // the system on this object when not set
    std::vector<engine::Particle> particles;

    void Start() override;
    void Update() override;

    // The rotation, radians, that looks from `from` towards `to` with world up.
    static glm::vec3 FacingRotation(const glm::vec3& from, const glm::vec3& to);

private:
    engine::ParticleSystem* System();
};

}  // namespace ostrivo
