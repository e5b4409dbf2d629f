#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace ostrivo {

// Foam on the water: fades in after a delay, then breathes (a fade between two alphas, or a
// sideways squash), and may drift back and forth.
class WaterFoam : public engine::Component {
public:
    bool hasFade = false;
    float m_maxScaleX = 0.1f;
    float m_period = 1.0f;
    engine::Ref<engine::Image> m_foamDisplay;
    glm::vec2 m_rangeFadeTime{1.0f, 2.0f};  // seconds, min and max
    glm::vec3 m_moveOffset{0.0f};           // x and y are used
    float m_delay = 0.0f;                   // seconds of real time
    float m_a = 0.3f;                       // the low alpha of the breathing fade

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float phase() const { return m_phase; }
    float fadeTime() const { return m_fadeTime; }

private:
    void Fade(float targetAlpha);

    glm::vec3 m_baseScale{1.0f};
    float m_phase = 0;
    float m_fadeTime = 0;
};

}  // namespace ostrivo
