// Event bus costs, against calling the same std::functions directly.
#include <benchmark/benchmark.h>

#include <any>
#include <functional>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventInGameConfig.h"

namespace {

using ostrivo::EventDispatcher;

constexpr int kListeners = 10;

void BM_DirectCallsBaseline(benchmark::State& state) {
    int hits = 0;
    std::vector<std::function<void(const std::any&)>> chain(kListeners, [&](const std::any&) { ++hits; });
    const std::any payload = 3;
    for (auto _ : state) {
        for (const auto& f : chain) f(payload);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_DirectCallsBaseline);

void BM_PostStringIdToTenListeners(benchmark::State& state) {
    EventDispatcher bus;
    int hits = 0;
    for (int i = 0; i < kListeners; ++i) {
        bus.RegisterListener(ostrivo::EventInGameConfig::CheckEndGame,
                             EventDispatcher::Callback::Unique([&](const std::any&) { ++hits; }));
    }
    const std::any payload = 3;
    for (auto _ : state) {
        bus.PostEvent(ostrivo::EventInGameConfig::CheckEndGame, payload);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PostStringIdToTenListeners);

void BM_PostKSEventToTenListeners(benchmark::State& state) {
    EventDispatcher bus;
    int hits = 0;
    for (int i = 0; i < kListeners; ++i) {
        bus.RegisterListener(ostrivo::KSEventID::CoinChanged,
                             EventDispatcher::Callback::Unique([&](const std::any&) { ++hits; }));
    }
    for (auto _ : state) {
        bus.PostEvent(ostrivo::KSEventID::CoinChanged);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PostKSEventToTenListeners);

// A component's enable and disable: register then remove its callback on a busy id.
void BM_RegisterAndRemoveOnBusyChain(benchmark::State& state) {
    EventDispatcher bus;
    for (int i = 0; i < 50; ++i) {
        bus.RegisterListener(ostrivo::EventInGameConfig::OnBoatMove, EventDispatcher::Callback::Unique([](const std::any&) {}));
    }
    int owner = 0;
    const EventDispatcher::Callback mine(&owner, 1, [](const std::any&) {});
    for (auto _ : state) {
        bus.RegisterListener(ostrivo::EventInGameConfig::OnBoatMove, mine);
        bus.RemoveListener(ostrivo::EventInGameConfig::OnBoatMove, mine);
    }
}
BENCHMARK(BM_RegisterAndRemoveOnBusyChain);

}  // namespace
