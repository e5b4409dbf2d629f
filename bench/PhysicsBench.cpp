// One physics step of a full board, against the same board standing still, and the five 50-unit
// probe rays a tapped boat casts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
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

}  // namespace
