#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seeded random numbers, the same sequence for the same seed on every machine.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // [min, max) for ints; an empty range gives min.
    static int Range(int min, int maxExclusive);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static std::mt19937& Generator();
};

}  // namespace engine
