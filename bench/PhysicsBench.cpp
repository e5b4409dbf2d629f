// One physics step of a full board, against the same board standing still, and the five 50-unit
// probe rays a tapped boat casts. Then our step side by side with Box2D's own world stepping the
// same 40-boat board: the figure is Box2D's time over ours, measured in the same iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace {

using namespace engine;

constexpr float kCell = 2.4f;

// 200 obstacles on a 20 x 10 grid of 2.4-unit cells, and 60 boats with kinematic bodies lying in
// the gaps between them, half along the board and half across. Moving boats swing sideways into
// the obstacles, so the step has real contacts to report.
struct Board {
    Engine engine;
    std::vector<Transform*> boats;
    std::vector<float> phase;
    PhysicsWorld* world = nullptr;

    Board() {
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("obstacle");
            go->transform()->SetPosition({(i % 20) * kCell, 0, (i / 20) * kCell});
            go->AddComponent<BoxCollider>()->SetSize({0.7f, 1, 0.7f});
        }
        for (int i = 0; i < 60; ++i) {
            GameObject* go = GameObject::Create("boat");
            go->transform()->SetPosition({(i % 15) * kCell + 1.2f, 0, (i / 15) * kCell * 2 + 1.2f});
            go->transform()->SetEulerAngles({0, i % 2 ? 90.0f : 0.0f, 0});
            go->AddComponent<Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<BoxCollider>()->SetSize({1, 1, 2.2f});
            boats.push_back(go->transform());
            phase.push_back(static_cast<float>(i));
        }
        world = &engine.Module<PhysicsWorld>();
        world->OnPhysicsStep();
    }

    void MoveBoats() {
        for (std::size_t i = 0; i < boats.size(); ++i) {
            phase[i] += 0.05f;
            glm::vec3 p = boats[i]->localPosition();
            p.x = (static_cast<float>(i % 15) * kCell + 1.2f) + 0.8f * std::sin(phase[i]);
            boats[i]->SetLocalPosition(p);
        }
    }
};

void BM_PhysicsStepStill(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.world->OnPhysicsStep();
}
BENCHMARK(BM_PhysicsStepStill);

void BM_PhysicsStep60Moving(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.MoveBoats();
        board.world->OnPhysicsStep();
    }
}
BENCHMARK(BM_PhysicsStep60Moving);

void BM_FiveProbeRays(benchmark::State& state) {
    Board board;
    const glm::vec3 origin = board.boats[7]->position();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            const float o = (0.5f * static_cast<float>(i) - 1) * 0.5f;
            hits += board.world->RaycastAll(origin + glm::vec3(o, 0, o), {0, 0, 50}, 50).size();
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_FiveProbeRays);

// The side-by-side board: 40 boats sailing back and forth in lanes between 60 fixed fence posts
// and props, each boat with a solid hull (a kinematic body here) and a fence sensor (a trigger).
// In Box2D the posts and props are static bodies; the boats are dynamic bodies placed by code each
// step (Box2D finds no contacts between kinematic and static bodies), hull and sensor fixtures.
constexpr int kBoats = 40;
constexpr int kPosts = 60;
constexpr float kHullWidth = 1.0f, kHullLength = 2.2f, kSensor = 0.4f, kPost = 0.7f;
constexpr float kStep = 0.02f;

glm::vec2 PostAt(int i) { return {(i % 10) * kCell, (i / 10) * kCell * 1.5f}; }
// Boat i at step k: sailing along x between posts, one in four turned across the board.
glm::vec3 BoatAt(int i, int k) {
    const float lane = static_cast<float>(i / 8) * kCell * 1.5f + kCell * 0.75f;
    const float x = static_cast<float>(i % 8) * kCell * 1.2f + 1.5f * std::sin(0.03f * static_cast<float>(k) + static_cast<float>(i));
    return {x, i % 4 == 0 ? 90.0f : 0.0f, lane};
}

struct CountingHooks : Component {
    int* events = nullptr;
    void OnCollisionEnter(const Collision&) override { ++*events; }
    void OnCollisionStay(const Collision&) override { ++*events; }
    void OnCollisionExit(const Collision&) override { ++*events; }
    void OnTriggerEnter(Collider&) override { ++*events; }
    void OnTriggerStay(Collider&) override { ++*events; }
    void OnTriggerExit(Collider&) override { ++*events; }
};

struct OurSailingBoard {
    Engine engine;
    std::vector<Transform*> boats;
    PhysicsWorld* world = nullptr;
    int events = 0;
    int step = 0;

    OurSailingBoard() {
        for (int i = 0; i < kPosts; ++i) {
            GameObject* go = GameObject::Create("post");
            go->transform()->SetPosition({PostAt(i).x, 0, PostAt(i).y});
            go->AddComponent<BoxCollider>()->SetSize({kPost, 1, kPost});
        }
        for (int i = 0; i < kBoats; ++i) {
            GameObject* go = GameObject::Create("boat");
            go->AddComponent<Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<BoxCollider>()->SetSize({kHullWidth, 1, kHullLength});
            go->AddComponent<CountingHooks>()->events = &events;
            GameObject* sensor = GameObject::Create("sensor", go->transform());
            sensor->transform()->SetLocalPosition({0, 0, kHullLength * 0.5f});
            auto* box = sensor->AddComponent<BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({kSensor, 1, kSensor});
            sensor->AddComponent<CountingHooks>()->events = &events;
            boats.push_back(go->transform());
        }
        world = &engine.Module<PhysicsWorld>();
        Step();
    }

    void Step() {
        ++step;
        for (int i = 0; i < kBoats; ++i) {
            const glm::vec3 at = BoatAt(i, step);
            boats[static_cast<std::size_t>(i)]->SetPosition({at.x, 0, at.z});
            boats[static_cast<std::size_t>(i)]->SetEulerAngles({0, at.y, 0});
        }
        world->OnPhysicsStep();
    }
};

struct CountingListener : b2ContactListener {
    int events = 0;
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
};

struct Box2DSailingBoard {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> boats;
    CountingListener listener;
    int step = 0;

    Box2DSailingBoard() {
        world.SetContactListener(&listener);
        for (int i = 0; i < kPosts; ++i) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(PostAt(i).x, PostAt(i).y);
            b2PolygonShape box;
            box.SetAsBox(kPost * 0.5f, kPost * 0.5f);
            world.CreateBody(&def)->CreateFixture(&box, 0);
        }
        for (int i = 0; i < kBoats; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape hull;
            hull.SetAsBox(kHullWidth * 0.5f, kHullLength * 0.5f);
            body->CreateFixture(&hull, 1);
            b2PolygonShape sensor;
            sensor.SetAsBox(kSensor * 0.5f, kSensor * 0.5f, b2Vec2(0, kHullLength * 0.5f), 0);
            b2FixtureDef fixture;
            fixture.shape = &sensor;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            boats.push_back(body);
        }
        Step();
    }

    void Step() {
        ++step;
        for (int i = 0; i < kBoats; ++i) {
            const glm::vec3 at = BoatAt(i, step);
            b2Body* boat = boats[static_cast<std::size_t>(i)];
            boat->SetTransform(b2Vec2(at.x, at.z), -glm::radians(at.y));
            boat->SetLinearVelocity(b2Vec2(0, 0));
        }
        world.Step(kStep, 8, 3);
    }
};

// Both worlds step the same board in each iteration; the times are kept apart and compared.
void BM_StepSideBySideWithBox2DWorld(benchmark::State& state) {
    OurSailingBoard ours;
    Box2DSailingBoard theirs;
    using Clock = std::chrono::steady_clock;
    std::vector<double> ourSteps;
    double theirTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours.Step();
        const auto t1 = Clock::now();
        theirs.Step();
        const auto t2 = Clock::now();
        ourSteps.push_back(std::chrono::duration<double>(t1 - t0).count());
        theirTotal += std::chrono::duration<double>(t2 - t1).count();
    }
    double ourTotal = 0;
    for (double s : ourSteps) ourTotal += s;
    std::sort(ourSteps.begin(), ourSteps.end());
    const double n = static_cast<double>(ourSteps.size());
    state.counters["ours_us"] = ourTotal / n * 1e6;
    state.counters["ours_p99_us"] = ourSteps[std::min(ourSteps.size() - 1, static_cast<std::size_t>(0.99 * n))] * 1e6;
    state.counters["box2d_world_us"] = theirTotal / n * 1e6;
    state.counters["box2d_over_ours"] = theirTotal / ourTotal;
    state.counters["our_events_per_step"] = static_cast<double>(ours.events) / n;
    state.counters["box2d_contact_events_per_step"] = static_cast<double>(theirs.listener.events) / n;
}
BENCHMARK(BM_StepSideBySideWithBox2DWorld);

}  // namespace
