/*
 * Emits, moves and draws particles. Play and Stop only change state; the work happens in Simulate,
 * called from LateUpdate with the scaled frame time, which ages existing particles first and then
 * emits new ones. Emission funnels through EmitMany into EmitOne, which caps the count and draws
 * from the system's own seeded generator. State stays Playing after emission ends, until the last
 * particle is gone. While registered with WorldOverlay, the system is drawn through a callback
 * that holds `this`, so the registration must not outlive it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/WorldOverlay.h"
#include "engine/anim/WorldView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Lower bound for the duration and the burst interval. With a duration of zero, the loop in
// Simulate would make no progress through its step.
constexpr float kMinDuration = 0.001f;
// Bounds the work of one step when the duration is tiny or a frame stalls.
constexpr int kMaxRunsPerStep = 1000;
// Stands in for "repeat without end" when a burst's cycles are zero or less.
constexpr int kMaxBurstCycles = 100000;

}  // namespace

ParticleSystem::~ParticleSystem() {
    // The overlay's callback captured `this`, so it has to go before the object does.
    if (m_overlay) WorldOverlay::Remove(m_overlay);
}

void ParticleSystem::OnEnable() {
    if (!m_overlay && m_drawnOverBoard) m_overlay = WorldOverlay::Add(transform(), [this](Painter& p) { Draw(p); });
    if (m_main.playOnAwake) PlaySelf();
}

// Safe to repeat: it adds or removes the overlay only on a real change. On a disabled component it
// just stores the wish, and OnEnable does the registering.
void ParticleSystem::SetDrawnOverBoard(bool on) {
    m_drawnOverBoard = on;
    if (!on && m_overlay) {
        WorldOverlay::Remove(m_overlay);
        m_overlay = 0;
    } else if (on && !m_overlay && isActiveAndEnabled()) {
        m_overlay = WorldOverlay::Add(transform(), [this](Painter& p) { Draw(p); });
    }
}

void ParticleSystem::OnDisable() {
    if (m_overlay) WorldOverlay::Remove(m_overlay);
    // Zero marks "not registered"; it is what lets OnEnable register again and keeps the
    // destructor from removing twice.
    m_overlay = 0;
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    const float dt = m_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt * m_main.simulationSpeed);
}

// Seeding waits for the next Emit or effective Simulate. With a fixed seed, a later Play carries
// on with the same random sequence; calling this again restarts it.
void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    m_randomSeed = seed;
    m_useAutoRandomSeed = false;
    m_seedPending = true;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) p->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    // The state is left alone. If emission has already ended, the next step of a playing system
    // finds the list empty and stops it.
    for (ParticleSystem* p : Targets(withChildren)) p->m_particles.clear();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PauseSelf();
}

// Three cases: a paused system resumes where it was, one that is still emitting is left alone, and
// otherwise a new run starts at time zero. Particles left over from an earlier run live on beside
// the new ones.
void ParticleSystem::PlaySelf() {
    if (m_state == State::Paused) {
        m_state = State::Playing;
        return;
    }
    if (m_state == State::Playing && m_emitting) return;
    m_state = State::Playing;
    m_emitting = true;
    m_time = 0;
    m_emitAccumulator = 0;
    m_delayPending = true;  // read at the first step, so a template may set it after adding us
    if (m_useAutoRandomSeed) m_seedPending = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
    // With particles still alive the state is kept, so a playing system goes on moving them and
    // Simulate stops it when the last one dies.
    if (m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::PauseSelf() {
    if (m_state == State::Playing) m_state = State::Paused;
}

void ParticleSystem::SeedIfNeeded() {
    if (!m_seedPending) return;
    // Clearing the flag first means one seeding per request. Because it is done lazily,
    // SetRandomSeed still takes effect between Play and the first step.
    m_seedPending = false;
    if (m_useAutoRandomSeed) m_randomSeed = static_cast<std::uint32_t>(Random::Generator()());
    m_rng.seed(m_randomSeed);
}

float ParticleSystem::Uniform() {
    // Our own conversion: the standard distributions differ between libraries.
    return static_cast<float>(static_cast<double>(m_rng()) / 4294967296.0);
}

float ParticleSystem::Sample(const ParticleRange& range) {
    // A fixed value uses up no random number, so widening a range changes the draws that follow it
    // even under the same seed.
    if (range.min == range.max) return range.min;
    return range.min + (range.max - range.min) * Uniform();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    SeedIfNeeded();
    EmitMany(static_cast<float>(count));
    // A stopped system has to be set playing, or Simulate would skip it and the new particles
    // would hang still. Emission stays off, so it stops again once they have died.
    if (m_state == State::Stopped && !m_particles.empty()) {
        m_state = State::Playing;
        m_emitting = false;
    }
}

void ParticleSystem::EmitMany(float count) {
    // Only as many as there is room for: a huge rate or burst must not spin here.
    const float room = static_cast<float>(std::max(0, m_main.maxParticles - particleCount()));
    // Clamping comes before the conversion, since a float too large for an int has no defined
    // result. With a limit of 200 and 190 alive, a burst of 24 yields 10.
    const int n = static_cast<int>(std::clamp(count, 0.0f, room));
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(m_particles.size()) >= std::max(0, m_main.maxParticles)) return;
    constexpr float kTau = 2 * glm::pi<float>();
    // With the shape disabled, particles start at the origin and head along +z.
    glm::vec3 pos{0}, dir{0, 0, 1};
    auto randomDirection = [&] {
        // Choosing z evenly and then an angle around it spreads directions evenly over the sphere;
        // two even angles would crowd the poles.
        const float z = 2 * Uniform() - 1;
        const float a = kTau * Uniform();
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return glm::vec3{r * std::cos(a), r * std::sin(a), z};
    };
    if (m_shape.enabled) {
        switch (m_shape.shapeType) {
            case ParticleSystemShapeType::Point: dir = randomDirection(); break;
            case ParticleSystemShapeType::Sphere:
                dir = randomDirection();
                // The cube root fills the ball evenly. Half the radius encloses an eighth of the
                // volume, and a draw of 0.125 lands exactly there.
                pos = dir * (m_shape.radius * std::cbrt(Uniform()));
                break;
            case ParticleSystemShapeType::Circle: {
                const float a = kTau * Uniform();
                dir = {std::cos(a), 0, std::sin(a)};
                // The square root does the same for a disc: a draw of 0.25 gives half the radius,
                // which encloses a quarter of the area.
                pos = dir * (m_shape.radius * std::sqrt(Uniform()));
                break;
            }
            case ParticleSystemShapeType::Cone: {
                const float a = kTau * Uniform();
                const float f = std::sqrt(Uniform());
                const glm::vec3 radial{std::cos(a), std::sin(a), 0};
                pos = radial * (m_shape.radius * f);
                // The same fraction sets distance and lean, so particles fan out from a straight
                // centre to the full angle at the rim. With an angle of 30 and a draw of 0.25,
                // both are halved, giving 15 degrees.
                const float tilt = glm::radians(m_shape.angle) * f;
                dir = glm::vec3{0, 0, std::cos(tilt)} + radial * std::sin(tilt);
                break;
            }
        }
    }
    Particle p;
    p.velocity = dir * Sample(m_main.startSpeed);
    p.position = pos;
    // Converted once at birth, so world particles stay behind when the emitter moves. The velocity
    // is just rotated, so the object's scale does not change the speed.
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->rotation() * p.velocity;
    }
    p.startLifetime = std::max(0.0f, Sample(m_main.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = std::max(0.0f, Sample(m_main.startSize));
    p.startColor = m_main.startColor;
    p.randomSeed = static_cast<std::uint32_t>(m_rng());
    m_particles.push_back(p);
}

// Covers times from `from` up to but not including `to`, so a burst on the border of two steps
// fires once: one at 0.1 is skipped by 0 to 0.1 and fires in 0.1 to 0.2. Bursts at or past the
// duration do not fire.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!(to > from)) return;
    const float duration = std::max(m_main.duration, kMinDuration);
    for (const ParticleBurst& b : m_emission.bursts) {
        const float interval = std::max(b.interval, kMinDuration);
        const int cycles = b.cycles > 0 ? b.cycles : kMaxBurstCycles;
        for (int k = 0; k < cycles; ++k) {
            // Multiplied out rather than summed, so rounding errors do not build up over many
            // cycles.
            const float at = b.time + static_cast<float>(k) * interval;
            if (at >= duration || at >= to) break;
            if (at >= from) EmitMany(static_cast<float>(b.count));
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    // The negated comparison turns away NaN along with zero and negative steps.
    if (m_state != State::Playing || !(seconds > 0) || !std::isfinite(seconds)) return;
    SeedIfNeeded();

    // Existing particles age and move first; those born below start fresh at the emitter.
    glm::vec3 gravity{0, 0, -kGravity * m_main.gravityModifier};
    // Local particles live in the object's frame, so the world's downward pull has to be turned
    // into it; otherwise a tilted emitter would tilt gravity as well.
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject())
        gravity = glm::inverse(transform()->rotation()) * gravity;
    std::erase_if(m_particles, [&](Particle& p) {
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0) return true;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        return false;
    });

    if (m_emitting) {
        float left = seconds;
        if (m_delayPending) {
            m_delayPending = false;
            m_delayLeft = std::max(0.0f, m_main.startDelay);
        }
        if (m_delayLeft > 0) {
            // The delay eats into the step and the rest is still emitted. With 0.25 to wait and
            // steps of 0.1, the third step spends 0.05 waiting and emits for the other 0.05.
            const float used = std::min(m_delayLeft, left);
            m_delayLeft -= used;
            left -= used;
        }
        const float duration = std::max(m_main.duration, kMinDuration);
        // Splits the step where runs end. Looping with duration 1, at time 0.8 and a step of 0.5,
        // it covers 0.8 to 1, then 0 to 0.3.
        for (int run = 0; left > 0 && m_emitting && run < kMaxRunsPerStep; ++run) {
            const float end = std::min(m_time + left, duration);
            const float span = end - m_time;
            if (m_emission.enabled) {
                // Carries the fraction over between steps. At rate 25 and steps of 0.1, the first
                // adds 2.5, emits 2 and keeps 0.5; the next reaches 3 and emits 3.
                m_emitAccumulator += std::max(0.0f, m_emission.rateOverTime) * span;
                const float whole = std::floor(m_emitAccumulator);
                m_emitAccumulator -= whole;
                // Steady emission goes first, so when room is short it takes the places before the
                // bursts do.
                EmitMany(whole);
                EmitBursts(m_time, end);
            }
            left -= span;
            m_time = end;
            if (m_time >= duration) {
                if (m_main.loop) m_time = 0;
                else m_emitting = false;
            }
        }
    }
    // The one place where a system that has run out of emission and particles comes to rest by
    // itself.
    if (!m_emitting && m_particles.empty()) m_state = State::Stopped;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    buffer = m_particles;
    return static_cast<int>(buffer.size());
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    const int n = std::min(size, particleCount());
    std::copy_n(m_particles.begin(), n, buffer);
    return n;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // A negative size means the whole vector; a larger one is cut to what is there, so the pointer
    // version does not read past the end.
    const int n = size < 0 ? static_cast<int>(particles.size()) : std::min(size, static_cast<int>(particles.size()));
    SetParticles(particles.data(), n);
}

void ParticleSystem::SetParticles(const Particle* particles, int size) {
    // A null pointer counts as an empty list and so clears the system. Entries beyond maxParticles
    // are dropped from the end.
    const int n = particles ? std::clamp(size, 0, std::max(0, m_main.maxParticles)) : 0;
    m_particles.assign(particles, particles + n);
    if (m_state == State::Stopped && !m_particles.empty()) {
        m_state = State::Playing;
        m_emitting = false;
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    if (m_particles.empty() || !gameObject()) return;
    const auto view = WorldView::Of(painter);
    if (!view) return;
    const bool local = m_main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // Sizes follow the object's x scale in Local space; the absolute value keeps them positive on
    // a mirrored object.
    const float scale = local ? std::abs(transform()->lossyScale().x) : 1.0f;
    const std::shared_ptr<const Sprite> picture = m_main.sprite.empty() ? nullptr : Sprite::Find(m_main.sprite);
    for (const Particle& p : m_particles) {
        if (p.startColor.a <= 0) continue;
        const glm::vec3 world = local ? transform()->TransformPoint(p.position) : p.position;
        // Never smaller than a pixel, so a dot stays visible when zoomed out.
        const float radius = std::max(1.0f, p.startSize * 0.5f * scale * view->pixelsPerUnit());
        const glm::vec2 at = view->ToPixels(world);
        if (picture && picture->isRaster()) {
            const int side = static_cast<int>(std::ceil(2 * radius));
            if (auto bitmap = picture->Raster(side, side)) {
                // Fades the picture in step with the life left; a particle with no lifetime counts
                // as fully alive, which avoids a division by zero.
                const float life = p.startLifetime > 0 ? std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1.0f;
                glm::vec4 tint = p.startColor;
                tint.a *= life;
                painter.DrawBitmap(*bitmap, {at + glm::vec2(-radius, -radius), at + glm::vec2(radius, -radius), at + glm::vec2(radius, radius),
                                             at + glm::vec2(-radius, radius)},
                                   {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tint);
                continue;
            }
        }
        painter.FillCircle(at, radius, p.startColor);
    }
}

}  // namespace engine
