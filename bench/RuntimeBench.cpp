// Frame overhead of the runtime: a frame with many objects that have Update, against an empty
// frame as the baseline.
#include <benchmark/benchmark.h>

#include "engine/runtime/GameObject.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { m_angle += 1.0f; }
    float m_angle = 0;
};

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) e.Tick(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    e.Tick(1.0 / 60.0);
    for (auto _ : state) e.Tick(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
