/*
 * Turns every live particle of a system to face this component's object, each frame. Update copies
 * the particles into a buffer, rewrites their rotations with FacingRotation and hands them back.
 */
#include "level/dressing/RotateParticlesWithObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/GameObject.h"

namespace ostrivo {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

engine::ParticleSystem* RotateParticlesWithObject::System() {
    if (!ParticleSystem) ParticleSystem = GetComponent<engine::ParticleSystem>();
    return ParticleSystem.get();
}

void RotateParticlesWithObject::Start() {
    if (engine::ParticleSystem* system = System()) {
        // The clamp matters because a negative count cast to size_t would ask for an enormous
        // buffer.
        particles.resize(static_cast<std::size_t>(std::max(0, system->main().maxParticles)));
    }
}

void RotateParticlesWithObject::Update() {
    engine::ParticleSystem* system = System();
    if (!system) return;
    const std::size_t capacity = static_cast<std::size_t>(std::max(0, system->main().maxParticles));
    // The system's limit may have risen since Start; the buffer grows to match and is not shrunk.
    if (particles.size() < capacity) particles.resize(capacity);
    const int count = system->GetParticles(particles.data(), static_cast<int>(particles.size()));
    const bool local = system->main().simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    const engine::Transform* systemTransform = system->transform();
    const glm::vec3 target = transform()->position();
    // Only the first `count` entries are live; the rest of the buffer is spare or left from
    // earlier frames.
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = particles[static_cast<std::size_t>(i)];
        // The target is a world position, so local particles are converted before the two are
        // compared.
        const glm::vec3 at = local ? systemTransform->TransformPoint(p.position) : p.position;
        p.rotation3D = FacingRotation(at, target);
    }
    // Without this write-back the new rotations would stay in the buffer.
    system->SetParticles(particles.data(), count);
}

// Returns Euler angles in radians. A target straight along +x is a heading of 90 degrees, so the
// result is about (0, 1.571, 0).
glm::vec3 RotateParticlesWithObject::FacingRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // Looking nowhere keeps the identity rotation.
    if (glm::dot(d, d) < 1e-12f) return glm::vec3(0);
    // Straight up or down: the pitch alone, as a look along the vertical gives.
    if (d.x * d.x + d.z * d.z < 1e-12f) return glm::vec3(d.y > 0 ? 270.0f : 90.0f, 0, 0) * kDegToRad;
    // Left-handed look: +z forward, as the transforms count headings.
    const glm::quat look = glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
    return engine::Transform::QuatToEuler(look) * kDegToRad;
}

}  // namespace ostrivo
