#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace engine {

class Painter;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// Circle emits in the board plane (x-z), the natural choice seen from above; Cone emits along
// the object's forward (+z) axis.
enum class ParticleSystemShapeType { Point, Sphere, Circle, Cone };

// One live particle. Position and velocity are in the system's simulation space: relative to
// its object for Local, on the board for World.
struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    glm::vec3 rotation3D{0};
    float startLifetime = 1;
    float remainingLifetime = 1;  // the particle dies when this reaches 0
    float startSize = 1;          // diameter in world units
    glm::vec4 startColor{1, 1, 1, 1};
    std::uint32_t randomSeed = 0;
};

// A value drawn uniformly between min and max for each new particle (min = max: a constant).
struct ParticleRange {
    float min = 1;
    float max = 1;
};

// `count` particles at `time` into each run of the system, repeated `cycles` times (0: for as
// long as the run lasts) every `interval` seconds.
struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleMainModule {
    float duration = 5;  // seconds of one run of emission
    bool loop = true;
    float startDelay = 0;
    ParticleRange startLifetime{5, 5};
    ParticleRange startSpeed{5, 5};
    ParticleRange startSize{1, 1};
    glm::vec4 startColor{1, 1, 1, 1};
    float gravityModifier = 0;  // times 9.81 units/s², down the screen (-z)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;  // plays each time the component is enabled
    int maxParticles = 1000;
    // A picture of resources/Sprites drawn for each particle, tinted by its colour and fading
    // out over its life; empty draws dots.
    std::string sprite;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;  // off: every particle starts at the origin heading forward (+z)
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Circle;
    float radius = 1;
    float angle = 25;  // cone: degrees from the axis at the rim
};

// Particles emitted over time and in bursts, simulated in LateUpdate with the frame time (scaled,
// or unscaled when asked) and drawn as dots over the world (see WorldOverlay). Random
// draws come from the system's own seeded generator: the same seed gives the same particles.
// Play, Stop, Clear and Pause reach the particle systems of the children too unless told not to.
class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Settings; change them freely, they are read as the system runs.
    ParticleMainModule& main() { return m_main; }
    const ParticleMainModule& main() const { return m_main; }
    ParticleEmissionModule& emission() { return m_emission; }
    const ParticleEmissionModule& emission() const { return m_emission; }
    ParticleShapeModule& shape() { return m_shape; }
    const ParticleShapeModule& shape() const { return m_shape; }
    // Auto seeding draws a seed from engine::Random at each Play; a fixed seed repeats exactly.
    bool useAutoRandomSeed() const { return m_useAutoRandomSeed; }
    std::uint32_t randomSeed() const { return m_randomSeed; }
    void SetRandomSeed(std::uint32_t seed);
    void SetUseAutoRandomSeed(bool autoSeed) { m_useAutoRandomSeed = autoSeed; }

    // Starts a run (or resumes a paused system); a system already emitting goes on.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles play out unless they are cleared too.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isEmitting() const { return m_state == State::Playing && m_emitting; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    float time() const { return m_time; }  // seconds into the current run
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    // The live particles: the vector form resizes the buffer to the count, the array form fills
    // at most `size`; both return how many were written.
    int GetParticles(std::vector<Particle>& buffer) const;
    int GetParticles(Particle* buffer, int size) const;
    // Replaces the live particles with the first `size` given (at most maxParticles); a particle
    // with no lifetime left dies at the next step.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);
    void SetParticles(const Particle* particles, int size);

    // Advances by `seconds` as a frame would (LateUpdate passes the frame time).
    void Simulate(float seconds);
    void Draw(Painter& painter) const;
    // Off: the system is not drawn over the board (a ParticleGraphic draws it among the widgets).
    void SetDrawnOverBoard(bool on);
    bool drawnOverBoard() const { return m_drawnOverBoard; }

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void SeedIfNeeded();
    float Uniform();  // [0, 1)
    float Sample(const ParticleRange& range);
    void EmitMany(float count);
    void EmitOne();
    void EmitBursts(float from, float to);

    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleShapeModule m_shape;
    bool m_useAutoRandomSeed = true;
    std::uint32_t m_randomSeed = 0;

    std::vector<Particle> m_particles;
    std::mt19937 m_rng;
    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_seedPending = true;
    bool m_delayPending = false;
    float m_delayLeft = 0;
    float m_time = 0;
    float m_emitAccumulator = 0;
    int m_overlay = 0;
    bool m_drawnOverBoard = true;
};

}  // namespace engine
