#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class ParticleSystem;
class ShapeRenderer;
}

namespace ostrivo {

// The foam trailing a boat's stern, or the dust behind a running dinosaur: it shows while the
// boat moves and fades (or stops puffing) once it stops, so boats at rest lie in calm water.
class BoatWake : public engine::Component {
public:
    static constexpr float kFadeTime = 0.25f;   // seconds from nothing to full foam
    static constexpr float kMinSpeed = 0.5f;    // world units per second that count as moving
    static constexpr float kDustRate = 14;      // puffs per second of each dust effect while moving

    void SetPicture(engine::ShapeRenderer* picture) { m_picture = picture; }
    void SetDust(std::vector<engine::ParticleSystem*> dust);
    void LateUpdate() override;

private:
    engine::Ref<engine::ShapeRenderer> m_picture;
    std::vector<engine::Ref<engine::ParticleSystem>> m_dust;
    glm::vec3 m_last{0};
    bool m_seen = false;
};

}  // namespace ostrivo
