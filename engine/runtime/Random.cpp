#include "engine/runtime/Random.h"

#include <mutex>

namespace engine {
namespace {
std::mt19937 g_generator(12345u);
}  // namespace

void Random::InitState(std::uint32_t seed) { g_generator.seed(seed); }

std::mt19937& Random::Generator() { return g_generator; }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform; the distribution is ours so it is the same everywhere.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = g_generator();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(g_generator()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
