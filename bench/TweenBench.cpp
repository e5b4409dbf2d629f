// 1,000 running tweens advanced per frame, against the bare writes they make as a baseline.
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <glm/common.hpp>

#include <vector>

namespace {

// Must stay a multiple of 4: the sequence benchmark makes kTweens / 4 groups of four, so 1002
// would leave the last two positions without a tween.
constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The same work without the engine: each value written once a frame from an eased fraction.
void BM_Baseline1000Lerps(benchmark::State& state) {
    std::vector<glm::vec3> positions(kTweens, glm::vec3(0.0f));
    float time = 0.0f;
    for (auto _ : state) {
        time += kFrame;
        // Wraps the clock so the fraction starts again each second: time 1.25 gives t 0.25, which
        // the next line eases to 1 - 0.75 * 0.75 = 0.4375.
        const float t = glm::fract(time);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        for (int i = 0; i < kTweens; ++i) positions[i] = glm::mix(glm::vec3(0.0f), glm::vec3(i, 1.0f, 2.0f), eased);
        // Shows the buffer's address to the optimizer as used, so the writes cannot be dropped as
        // dead.
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["tweens"] = kTweens;
}

void BM_Advance1000Tweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<glm::vec3> positions(kTweens, glm::vec3(0.0f));
    for (int i = 0; i < kTweens; ++i) {
        // The vector is sized up front and must not grow afterwards: a reallocation would leave
        // the pointers held by the lambdas dangling.
        glm::vec3* p = &positions[i];
        tweens.To<glm::vec3>([p] { return *p; }, [p](const glm::vec3& v) { *p = v; }, glm::vec3(i, 1.0f, 2.0f), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(p);
    }
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(positions.data());
    }
    // Asked of the manager instead of taken from kTweens, so the report shows how many tweens were
    // still active after the timed loop.
    state.counters["tweens"] = tweens.ActiveCount();
}

// The same count with alive checks and an OnUpdate each, as game objects' tweens run.
void BM_Advance1000TweensWithChecks(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<glm::vec3> positions(kTweens, glm::vec3(0.0f));
    // Chars because the alive check keeps a pointer to its flag; a std::vector of bool packs its
    // flags into bits that have no address.
    std::vector<char> alive(kTweens, 1);
    int updates = 0;
    for (int i = 0; i < kTweens; ++i) {
        glm::vec3* p = &positions[i];
        const char* a = &alive[i];
        tweens.To<glm::vec3>([p] { return *p; }, [p](const glm::vec3& v) { *p = v; }, glm::vec3(i, 1.0f, 2.0f), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(p, [a] { return *a != 0; })
            .OnUpdate([&updates] { ++updates; });
    }
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(positions.data());
    }
    // Gives the shared counter a use after the loop, so its increments count as needed work.
    benchmark::DoNotOptimize(updates);
    state.counters["tweens"] = tweens.ActiveCount();
}

// 1,000 tweens nested four to a sequence.
void BM_Advance1000TweensIn250Sequences(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<glm::vec3> positions(kTweens, glm::vec3(0.0f));
    for (int s = 0; s < kTweens / 4; ++s) {
        engine::Sequence sequence = tweens.CreateSequence().SetLoops(-1, engine::LoopType::Yoyo);
        for (int k = 0; k < 4; ++k) {
            // The last pair, s = 249 and k = 3, gives index 999, so the 250 sequences together
            // cover the whole vector.
            glm::vec3* p = &positions[s * 4 + k];
            auto tween = tweens.To<glm::vec3>([p] { return *p; }, [p](const glm::vec3& v) { *p = v; },
                                              glm::vec3(s, k, 2.0f), 0.5f);
            // Tweens 0 and 2 are appended, and 1 and 3 are joined, so each sequence holds two
            // append-and-join pairs.
            if (k % 2 == 0) {
                sequence.Append(tween);
            } else {
                sequence.Join(tween);
            }
        }
    }
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["sequences"] = tweens.ActiveCount();
}

}  // namespace

BENCHMARK(BM_Baseline1000Lerps);
BENCHMARK(BM_Advance1000Tweens);
BENCHMARK(BM_Advance1000TweensWithChecks);
BENCHMARK(BM_Advance1000TweensIn250Sequences);
