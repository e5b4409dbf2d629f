/*
 * Steps particle systems in fixed frames of 0.05 seconds and compares live counts, lifetimes and
 * positions with values worked out by hand. Make gives a system a fixed seed, a long lifetime and
 * no speed, so a test changes just the settings it is about; playing starts without a call to
 * Play. Run turns seconds into whole frames, after which the tests read the system directly or
 * through copies from GetParticles. The last test looks at the drawn result instead, through a
 * camera and a recording painter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Time.h"
#include "tests/engine/anim/RecordingPainter.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;
using Stop = ParticleSystemStopBehavior;

// Frames of 0.05 s: rates and burst times below land exactly on frame ends.
constexpr double kFrame = 0.05;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    ParticleSystem* Make(const std::string& name = "fx", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetRandomSeed(7);
        // Ten seconds outlast the runs in these tests, so unless a test shortens the lifetime, the
        // live count tells how many were emitted.
        ps->main().startLifetime = {10, 10};
        ps->main().startSpeed = {0, 0};
        return ps;
    }
    // Adding 0.5 rounds to the nearest frame: 0.3 / 0.05 comes out just under 6 in floating point,
    // and a plain cast would run five frames.
    void Run(double seconds) { m_engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

TEST_F(ParticleSystemTest, EmissionOverTimeAndBurstsAsATable) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&)> setup;
        double seconds;
        int expected;
    };
    const std::vector<Case> cases = {
        {"ten a second", [](ParticleSystem&) {}, 1, 10},
        {"twenty a second for half a second", [](ParticleSystem& p) { p.emission().rateOverTime = 20; }, 0.5, 10},
        {"a burst at the start of each one-second run",
         [](ParticleSystem& p) {
             p.emission().rateOverTime = 0;
             // With one-second runs, 2.5 seconds contain three starts, at 0, 1 and 2, and 3 x 5 =
             // 15.
             p.main().duration = 1;
             p.emission().bursts = {{0, 5, 1, 0.01f}};
         },
         2.5, 15},
        {"a burst repeated three times",
         [](ParticleSystem& p) {
             p.emission().rateOverTime = 0;
             // Three cycles of two particles, 0.25 apart: at 0.2, 0.45 and 0.7, so 3 x 2 = 6.
             p.emission().bursts = {{0.2f, 2, 3, 0.25f}};
         },
         2, 6},
        {"a single run stops emitting at its end",
         [](ParticleSystem& p) {
             p.main().duration = 1;
             p.main().loop = false;
         },
         3, 10},
        {"the start delay holds emission back",
         [](ParticleSystem& p) { p.main().startDelay = 0.5f; }, 1, 5},
        {"the cap on live particles",
         [](ParticleSystem& p) {
             p.emission().rateOverTime = 100;
             p.main().maxParticles = 7;
         },
         1, 7},
        {"a huge burst fills only the room left",
         [](ParticleSystem& p) {
             p.main().maxParticles = 50;
             // The count is close to the largest 32-bit int, so adding it to a running total could
             // overflow; what matters is the room left under the cap of 50.
             p.emission().bursts = {{0, 2000000000, 1, 0.01f}};
         },
         1, 50},
        {"emission switched off", [](ParticleSystem& p) { p.emission().enabled = false; }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* ps = Make();
        c.setup(*ps);
        Run(c.seconds);
        EXPECT_EQ(ps->particleCount(), c.expected);
        // A system left behind would go on being simulated during the later cases.
        Destroy(ps->gameObject());
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->main().duration = 0.1f;
    ps->main().loop = false;
    ps->main().startLifetime = {0.5f, 0.5f};
    ps->emission().rateOverTime = 0;
    ps->emission().bursts = {{0, 4, 1, 0.01f}};
    Run(0.25);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // still playing out
    std::vector<Particle> live;
    ps->GetParticles(live);
    EXPECT_NEAR(live[0].remainingLifetime, 0.3f, 1e-4f);  // born at the end of the first frame
    // At 0.6 seconds the particles are 0.55 old, past their 0.5. With emission over as well, the
    // system turns to stopped by itself.
    Run(0.35);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesPlayOutWhileStopAndClearEndsAtOnce) {
    ParticleSystem* ps = Make();
    ps->main().startLifetime = {0.5f, 0.5f};
    Run(0.5);
    const int before = ps->particleCount();
    ASSERT_GT(before, 0);

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Run(0.2);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), before);  // none new, the oldest gone
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 0);
    // A restart begins at time 0, so 0.3 seconds at ten a second give three. The clear that
    // follows empties the system without waiting for a frame.
    Run(0.3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Stop(true, Stop::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    Run(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, CallsReachTheChildrenUnlessToldNot) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", parent->transform());
    Run(0.5);
    // Passing false limits the call to the parent, so the child goes on emitting. Clear without
    // arguments reaches the child, as do the later Stop with true, Play and Pause.
    parent->Stop(false, Stop::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isEmitting());
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    parent->Stop(true, Stop::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isEmitting());
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
}

TEST_F(ParticleSystemTest, PauseFreezesEverythingUntilPlay) {
    ParticleSystem* ps = Make();
    // Moving particles are needed here; at speed 0 the position would be the same whether paused
    // or not.
    ps->main().startSpeed = {2, 2};
    Run(0.5);
    std::vector<Particle> before, after;
    ps->GetParticles(before);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isEmitting());
    Run(0.5);
    ps->GetParticles(after);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].position, before[0].position);
    ps->Play();
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 10);  // the run went on where it was
}

TEST_F(ParticleSystemTest, LiveParticlesReadAndWrittenBack) {
    ParticleSystem* ps = Make();
    ps->main().startSpeed = {1, 1};
    Run(0.5);
    std::vector<Particle> buffer;
    const int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 5);
    for (Particle& p : buffer) {
        p.position = {3, 0, 4};
        p.rotation3D = {0, 1.5f, 0};
    }
    // The zero takes effect when the system steps, not in SetParticles, so five are still counted
    // just below and four after one frame.
    buffer[4].remainingLifetime = 0;  // this one dies at the next step
    ps->SetParticles(buffer, n);
    std::vector<Particle> again;
    ps->GetParticles(again);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[2].position, glm::vec3(3, 0, 4));
    EXPECT_EQ(again[2].rotation3D, glm::vec3(0, 1.5f, 0));

    // The array form the game sizes to maxParticles fills only what fits.
    Particle small[3];
    EXPECT_EQ(ps->GetParticles(small, 3), 3);
    EXPECT_EQ(small[1].position, glm::vec3(3, 0, 4));

    // A particle born in that frame would hide the death.
    ps->emission().rateOverTime = 0;
    Run(kFrame);
    EXPECT_EQ(ps->particleCount(), 4);

    // The cap also holds for particles written back: of the five in the buffer, two are taken.
    ps->main().maxParticles = 2;
    ps->SetParticles(buffer);
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto positions = [this](std::uint32_t seed) {
        ParticleSystem* ps = Make();
        ps->SetRandomSeed(seed);
        // Speed, size and the sphere shape draw on random numbers, so a change of seed shows in
        // the values. Repeating the same steps with the same seed must give equal floats, which is
        // why the lists are compared without a tolerance.
        ps->main().startSpeed = {1, 3};
        ps->main().startSize = {0.1f, 0.5f};
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        Run(0.5);
        std::vector<Particle> out;
        ps->GetParticles(out);
        Destroy(ps->gameObject());
        Frames(1);
        std::vector<float> values;
        for (const Particle& p : out) values.insert(values.end(), {p.position.x, p.position.y, p.position.z, p.startSize});
        return values;
    };
    const auto a = positions(11);
    EXPECT_EQ(a, positions(11));
    EXPECT_NE(a, positions(12));
}

TEST_F(ParticleSystemTest, SimulationSpaceGravityAndShape) {
    ParticleSystem* world = Make("world");
    world->main().simulationSpace = ParticleSystemSimulationSpace::World;
    // With the shape off, the particle is born at the system's own position, the origin here,
    // before the transform moves to x = 5.
    world->shape().enabled = false;
    world->emission().rateOverTime = 0;
    world->Emit(1);
    ParticleSystem* local = Make("local");
    local->shape().enabled = false;
    local->emission().rateOverTime = 0;
    local->Emit(1);

    world->transform()->SetPosition({5, 0, 0});
    local->transform()->SetPosition({5, 0, 0});
    std::vector<Particle> w, l;
    world->GetParticles(w);
    local->GetParticles(l);
    EXPECT_EQ(w[0].position, glm::vec3(0));  // stays where it was born on the board
    EXPECT_EQ(local->transform()->TransformPoint(l[0].position), glm::vec3(5, 0, 0));  // rides along

    // After 1 second the speed is 9.81. The distance is about 4.9 units, a little more or less
    // depending on how the steps are summed, hence the loose bound of 4.
    world->main().gravityModifier = 1;
    Run(1);
    world->GetParticles(w);
    EXPECT_NEAR(w[0].velocity.z, -9.81f, 1e-3f);  // falls down the screen
    EXPECT_LT(w[0].position.z, -4.0f);

    ParticleSystem* ring = Make("ring");
    ring->emission().rateOverTime = 0;
    ring->shape().radius = 2;
    ring->Emit(50);
    std::vector<Particle> r;
    ring->GetParticles(r);
    for (const Particle& p : r) {
        EXPECT_FLOAT_EQ(p.position.y, 0);  // the circle lies on the board
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
    }
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = Make("scaled");
    ParticleSystem* unscaled = Make("unscaled");
    unscaled->main().useUnscaledTime = true;
    // The time scale is shared by the engine, so it is put back before the checks, and later code
    // runs at normal speed again.
    Time::SetTimeScale(0);
    Run(1);
    Time::SetTimeScale(1);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlaysOnEachEnableAndClearsWhenHidden) {
    ParticleSystem* ps = Make();
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isEmitting());

    // The flag is looked at on a later enable too: the system has played before, yet showing it
    // again now leaves it stopped.
    ps->main().playOnAwake = false;
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, DrawnAsDotsWhereTheParticlesAre) {
    GameObject::Create("camera")->AddComponent<Camera>();
    ParticleSystem* ps = Make();
    ps->shape().enabled = false;
    ps->main().startSize = {0.5f, 0.5f};
    ps->main().startColor = {1, 0.5f, 0, 1};
    ps->emission().rateOverTime = 0;
    // 1920 / 10 gives 192 pixels a unit: 2.5 units up is 480 pixels above the middle, and a size
    // of 0.5 is 96 pixels across, a radius of 48. With no shape and no speed, both dots lie on the
    // same point.
    ps->transform()->SetPosition({0, 0, 2.5f});
    ps->Emit(2);
    RecordingPainter painter;  // 1920 pixels for 10 units
    DrawPasses::DrawAll(painter);
    ASSERT_EQ(painter.shapes.size(), 2u);
    EXPECT_NEAR(painter.shapes[0].centre.x, 540, 0.01f);
    EXPECT_NEAR(painter.shapes[0].centre.y, 960 - 2.5f * 192, 0.01f);
    EXPECT_NEAR(painter.shapes[0].radius, 48, 0.01f);
    EXPECT_EQ(painter.shapes[0].color, glm::vec4(1, 0.5f, 0, 1));
    // The object stays active; disabling the component alone must stop the drawing. The painter's
    // list still holds the two dots from before, so it is emptied first.
    ps->SetEnabled(false);
    painter.shapes.clear();
    DrawPasses::DrawAll(painter);
    EXPECT_TRUE(painter.shapes.empty());
}

}  // namespace
}  // namespace engine
