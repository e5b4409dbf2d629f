#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class ShapeRenderer;
}

namespace ostrivo {

// The foam trailing a boat's stern: it shows while the boat moves and fades once it stops, so
// boats at rest lie in calm water.
class BoatWake : public engine::Component {
public:
    static constexpr float kFadeTime = 0.25f;   // seconds from nothing to full foam
    static constexpr float kMinSpeed = 0.5f;    // world units per second that count as moving

    void SetPicture(engine::ShapeRenderer* picture) { m_picture = picture; }
    void LateUpdate() override;

private:
    engine::Ref<engine::ShapeRenderer> m_picture;
    glm::vec3 m_last{0};
    bool m_seen = false;
};

}  // namespace ostrivo
