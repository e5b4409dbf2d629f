/*
 * Lets a particle system be set up from a layout and painted among widgets. Ensure finds or adds
 * the ParticleSystem on the same object and takes it off the board overlay; a small Graphic beside
 * it receives the UI walk's paint call and forwards it to Paint. The simulation stays in the
 * ParticleSystem, and the particles' x and z become the widget's x and y. With the trail on,
 * LateUpdate shifts the live particles against the object's movement.
 */
#include "engine/anim/ParticleGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Puts the particles among the widgets: the UI walk paints them in their place in the hierarchy.
class ParticleGraphicView : public Graphic {
public:
    void OnPaint(const UiPaint& paint) override {
        if (auto* graphic = GetComponent<ParticleGraphic>()) graphic->Paint(paint);
    }
    // Keeps the particles from catching pointer hits meant for widgets beneath them.
    bool HitTest(glm::vec2) const override { return false; }
};

ParticleRange Range(LayoutProperties& p, const char* key, ParticleRange fallback) {
    const glm::vec2 v = p.GetVec2(key, {fallback.min, fallback.max});
    // The bounds may be given in either order: [300, 100] becomes 100 to 300.
    return {std::min(v.x, v.y), std::max(v.x, v.y)};
}

}  // namespace

// The play and emission defaults apply just to a system added here, so an existing one keeps its
// own. Overlay and Local space are set on each call because Paint and the trail depend on them.
ParticleSystem* ParticleGraphic::Ensure() {
    auto* particles = GetComponent<ParticleSystem>();
    if (!particles) {
        particles = gameObject()->AddComponent<ParticleSystem>();
        // Played by code unless the layout says otherwise.
        particles->main().playOnAwake = false;
        particles->main().loop = false;
        particles->emission().rateOverTime = 0;
    }
    particles->SetDrawnOverBoard(false);
    particles->main().simulationSpace = ParticleSystemSimulationSpace::Local;
    return particles;
}

void ParticleGraphic::Awake() {
    // May run before or after ReadLayoutProperties, since both go through Ensure, which adds a
    // system just when none is there.
    Ensure();
    if (!GetComponent<ParticleGraphicView>()) gameObject()->AddComponent<ParticleGraphicView>()->SetRaycastTarget(false);
}

ParticleSystem* ParticleGraphic::system() { return GetComponent<ParticleSystem>(); }

// Forgets the last position, so the first LateUpdate after enabling merely records where the
// object is. A move made while disabled therefore does not drag particles along.
void ParticleGraphic::OnEnable() { m_placed = false; }

void ParticleGraphic::LateUpdate() {
    if (!m_trail) return;
    const glm::vec3 now = transform()->position();
    ParticleSystem* particles = system();
    if (m_placed && now != m_lastPosition && particles && particles->particleCount() > 0) {
        // Where the object was, in its own units now: the live particles stay there.
        const glm::vec3 back = transform()->InverseTransformPoint(m_lastPosition);
        // In Local space particles travel with the object, so they are pushed back by its
        // movement. If it moves 10 units right, unrotated and unscaled, `back.x` is -10 and they
        // stay put on screen.
        std::vector<Particle> live;
        particles->GetParticles(live);
        for (Particle& p : live) {
            p.position.x += back.x;
            p.position.z += back.y;
        }
        particles->SetParticles(live);
    }
    m_lastPosition = now;
    m_placed = true;
}

void ParticleGraphic::ReadLayoutProperties(LayoutProperties& p) {
    ParticleSystem* particles = Ensure();
    ParticleMainModule& main = particles->main();
    // A missing sprite key keeps the current picture, while the keys below fall back to the fixed
    // defaults given here, even on a system that was already configured.
    main.sprite = p.GetString("sprite", main.sprite);
    main.duration = std::max(0.01f, p.GetFloat("duration", 1.0f));
    main.loop = p.GetBool("loop", false);
    main.playOnAwake = p.GetBool("playOnAwake", false);
    main.useUnscaledTime = p.GetBool("unscaledTime", false);
    main.startLifetime = Range(p, "lifetime", {0.5f, 1.0f});
    main.startSpeed = Range(p, "speed", {100, 300});
    main.startSize = Range(p, "size", {20, 40});
    main.startColor = p.GetColor("color", Color(1, 1, 1, 1));
    main.gravityModifier = p.GetFloat("gravity", 0);
    main.maxParticles = std::max(1, p.GetInt("maxParticles", 200));
    particles->emission().rateOverTime = std::max(0.0f, p.GetFloat("rate", 0));
    // Cleared first, so reading a layout again replaces the burst and does not add another.
    particles->emission().bursts.clear();
    if (const int burst = p.GetInt("burst", 0); burst > 0) particles->emission().bursts.push_back({0, burst, 1, 0.01f});
    particles->shape().radius = std::max(0.0f, p.GetFloat("radius", 0));
    m_trail = p.GetBool("trail", false);
    const std::string shape = p.GetString("shape", "circle");
    if (shape == "circle") {
        particles->shape().shapeType = ParticleSystemShapeType::Circle;
    } else if (shape == "point") {
        particles->shape().shapeType = ParticleSystemShapeType::Point;
    } else if (shape == "sphere") {
        particles->shape().shapeType = ParticleSystemShapeType::Sphere;
    } else {
        // Thrown after the other settings have been applied, so the system is left changed when
        // the shape is unknown.
        throw LayoutError("ParticleGraphic: unknown shape '" + shape + "' (circle, point or sphere)");
    }
}

void ParticleGraphic::Paint(const UiPaint& paint) const {
    const auto* particles = GetComponent<ParticleSystem>();
    if (!particles || particles->particleCount() == 0) return;
    std::vector<Particle> live;
    particles->GetParticles(live);
    const std::string& name = particles->main().sprite;
    const std::shared_ptr<const Sprite> picture = name.empty() ? nullptr : Sprite::Find(name);
    const float ppu = paint.PixelsPerUnit();
    for (const Particle& p : live) {
        // The share of life left, used to fade the tint: 0.3 of 0.6 seconds gives half the alpha.
        // A zero lifetime counts as full, which avoids dividing by zero.
        const float life = p.startLifetime > 0 ? std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1.0f;
        Color tint = p.startColor;
        tint.a *= life * paint.alpha;
        if (tint.a <= 0) continue;
        // The board plane's depth axis is the widget's up.
        const glm::vec2 at = paint.ToPainter({p.position.x, p.position.z});
        const float radius = std::max(1.0f, p.startSize * 0.5f * ppu);
        if (picture && picture->isRaster()) {
            const int side = static_cast<int>(std::ceil(2 * radius));
            // When no bitmap comes back, the particle falls through to the plain circle below.
            if (auto bitmap = picture->Raster(side, side)) {
                paint.painter.DrawBitmap(*bitmap,
                                         {at + glm::vec2(-radius, -radius), at + glm::vec2(radius, -radius),
                                          at + glm::vec2(radius, radius), at + glm::vec2(-radius, radius)},
                                         {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tint);
                continue;
            }
        }
        paint.painter.FillCircle(at, radius, tint);
    }
}

}  // namespace engine
