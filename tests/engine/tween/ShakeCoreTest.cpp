/*
 * Plays one-second shakes and punches frame by frame and checks the shape of the recorded motion
 * rather than exact curves. Samples builds an effect around a local value, advances the manager 64
 * times and returns what the value was after each frame; Shake and Punch wrap it with fixed
 * durations and types. The tests then look at windows of those samples, using the fact that the
 * last one lies exactly at the end of the effect.
 */
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// A power of two, so 64 steps add up to exactly 1.0 and the last frame lands on the end without
// rounding.
constexpr float kDt = 1.0f / 64.0f;

// Every value a one-second effect goes through, one per frame, its last frame included.
template <class V, class Make>
std::vector<V> Samples(TweenManager& tweens, V origin, Make make) {
    V value = origin;
    // The getter and setter refer to the local value, so the effect has to finish within the 64
    // frames below; a longer one would still hold them after the return.
    make(tweens, [&value] { return value; }, [&value](const V& v) { value = v; }).SetEase(Ease::Linear);
    std::vector<V> samples;
    for (int i = 0; i < 64; ++i) {
        tweens.Advance(kDt, kDt);
        samples.push_back(value);
    }
    return samples;
}

std::vector<glm::vec3> Shake(TweenManager& tweens, glm::vec3 origin, glm::vec3 strength, ShakeOptions options = {}) {
    return Samples<glm::vec3>(tweens, origin, [&](TweenManager& m, auto get, auto set) {
        return m.Shake<glm::vec3>(get, set, 1.0f, strength, options);
    });
}

// Covers the half-open range from..to, so a caller can leave out the last sample, which sits on
// the origin.
float LargestOffset(const std::vector<glm::vec3>& samples, glm::vec3 origin, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = from; i < to; ++i) largest = std::max(largest, glm::distance(samples[i], origin));
    return largest;
}

TEST(Shake, ReturnsToItsOriginAndFadesOut) {
    TweenManager tweens;
    const glm::vec3 origin(1, 2, 3);
    const auto samples = Shake(tweens, origin, glm::vec3(2.0f));
    EXPECT_EQ(samples.back(), origin);
    const float early = LargestOffset(samples, origin, 0, 16);
    // Sample i is taken at (i + 1) / 64 s, so this window runs from 49/64 to 63/64 s.
    const float late = LargestOffset(samples, origin, 48, 63);
    EXPECT_GT(early, 1.0f);
    EXPECT_LE(early, 2.0f + 1e-4f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(Shake, WithoutFadeOutTheLateSwingsStayLarge) {
    TweenManager tweens;
    ShakeOptions options;
    options.fadeOut = false;
    const auto samples = Shake(tweens, glm::vec3(0.0f), glm::vec3(2.0f), options);
    EXPECT_GT(LargestOffset(samples, glm::vec3(0.0f), 48, 60), 1.0f);
    EXPECT_EQ(samples.back(), glm::vec3(0.0f));
}

TEST(Shake, AnAxisWithoutStrengthStaysPut) {
    TweenManager tweens;
    const glm::vec3 origin(4, 1, 7);
    const auto samples = Shake(tweens, origin, glm::vec3(0.0f, 2.5f, 0.0f));
    float reach = 0.0f;
    for (const glm::vec3& s : samples) {
        EXPECT_EQ(s.x, origin.x);
        EXPECT_EQ(s.z, origin.z);
        reach = std::max(reach, std::abs(s.y - origin.y));
    }
    EXPECT_GT(reach, 0.5f);
}

TEST(Shake, NoRandomnessSwingsBackAndForthOnOneLine) {
    TweenManager tweens;
    ShakeOptions options;
    options.randomness = 0.0f;
    const auto samples = Shake(tweens, glm::vec3(0.0f), glm::vec3(1.0f), options);
    // Assumes the fourth frame is off the origin, as a zero vector has no direction. Samples on
    // either side of the origin along this axis give a cross product near zero.
    const glm::vec3 axis = glm::normalize(samples[3]);
    for (const glm::vec3& s : samples) EXPECT_LT(glm::length(glm::cross(axis, s)), 1e-4f);
}

TEST(Shake, SeededShakesRepeat) {
    TweenManager first(7);
    TweenManager second(7);
    TweenManager third(8);
    const auto a = Shake(first, glm::vec3(0.0f), glm::vec3(1.0f));
    EXPECT_EQ(a, Shake(second, glm::vec3(0.0f), glm::vec3(1.0f)));
    EXPECT_NE(a, Shake(third, glm::vec3(0.0f), glm::vec3(1.0f)));
    ShakeOptions fixed;
    fixed.seed = 42u;
    // These managers have different seeds and have each played a shake already, so equality here
    // means the seed in the options alone decides the motion.
    EXPECT_EQ(Shake(first, glm::vec3(0.0f), glm::vec3(1.0f), fixed), Shake(third, glm::vec3(0.0f), glm::vec3(1.0f), fixed));
}

// The punch is purely along y from a y of 0, so y is the offset itself and x must stay at 3.
std::vector<glm::vec2> Punch(float elasticity) {
    TweenManager tweens;
    PunchOptions options;
    options.vibrato = 6;
    options.elasticity = elasticity;
    return Samples<glm::vec2>(tweens, glm::vec2(3.0f, 0.0f), [&](TweenManager& m, auto get, auto set) {
        return m.Punch<glm::vec2>(get, set, glm::vec2(0.0f, 10.0f), 1.0f, options);
    });
}

TEST(Punch, GoesTowardThePunchAndSettlesBack) {
    for (float elasticity : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(elasticity);
        const auto samples = Punch(elasticity);
        EXPECT_GT(samples[2].y, 0.0f);
        float highest = 0.0f;
        float lowest = 0.0f;
        for (const glm::vec2& s : samples) {
            EXPECT_EQ(s.x, 3.0f);
            highest = std::max(highest, s.y);
            lowest = std::min(lowest, s.y);
        }
        EXPECT_GT(highest, 9.0f);
        EXPECT_LE(highest, 10.0f);
        // Elasticity decides how far back past the origin the swings go.
        if (elasticity == 0.0f) {
            EXPECT_EQ(lowest, 0.0f);
        }
        if (elasticity == 1.0f) {
            EXPECT_LT(lowest, -5.0f);
        }
        EXPECT_EQ(samples.back(), glm::vec2(3.0f, 0.0f));
    }
}

}  // namespace
}  // namespace engine
