#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {

class ParticleSystem;
struct UiPaint;

// Particles among the widgets of a canvas: the ParticleSystem of its object (added when
// missing), drawn in the widget's place in the UI walk rather than over the board. The system's
// plane (x, z) lies on the widget's plane (x, y), in the object's own units, so sizes, speeds and
// radii are canvas units. It simulates in Local space. A layout sets it up in one widget entry:
//   {"type": "ParticleGraphic", "sprite": "fx_spark", "burst": 24, "lifetime": [0.4, 0.9],
//    "speed": [200, 500], "size": [30, 60], "radius": 20, "color": "#fff3b0", "gravity": 40}
// Further keys: "rate" (per second), "duration", "loop", "playOnAwake" (default false: code plays
// it), "unscaledTime", "maxParticles", "shape" ("circle", "point", "sphere"), and "trail": true
// leaves the particles where they were born while the object moves on, as a trail behind it.
class ParticleGraphic : public Component, public LayoutHooks {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void ReadLayoutProperties(LayoutProperties& properties) override;

    bool trail() const { return m_trail; }
    void SetTrail(bool on) { m_trail = on; }

    ParticleSystem* system();
    void Paint(const UiPaint& paint) const;

private:
    ParticleSystem* Ensure();

    bool m_trail = false;
    bool m_placed = false;
    glm::vec3 m_lastPosition{0};
};

}  // namespace engine
