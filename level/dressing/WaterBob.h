#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class ShapeRenderer;
}

namespace ostrivo {

// Bobs a floating thing up and down on the water; the T key sends one bigger wave through it
// (with its shadow faded while the wave lasts). In the dinosaur theme nothing floats.
class WaterBob : public engine::Component {
public:
    float m_height = 0.1f;
    float m_period = 1.0f;
    engine::Ref<engine::ShapeRenderer> m_boatShadow;

    void Start() override;
    void Update() override;

    float Offset() const { return m_offset; }
    bool IsWaveRunning() const { return m_deltaTimeTsunami > 0; }
    bool IsShadowFaded() const { return m_faded; }

    static constexpr float ShadowFadeTime = 0.2f;

private:
    void FadeShadow(float alpha);

    glm::vec3 m_initialPosition{0};
    float m_offset = 0;
    float m_deltaTimeTsunami = 0;
    bool m_faded = false;
    bool m_isGamplayDino = false;
    float m_shadowAlpha = 1;  // the shadow's alpha before the wave faded it
};

}  // namespace ostrivo
