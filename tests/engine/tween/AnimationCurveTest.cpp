#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsOutsideThem) {
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.0f, -1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.3f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, HermiteUsesTheTangents) {
    // Matching slopes on a straight line give the line.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);
    // Flat tangents: the smoothstep 3s^2 - 2s^3.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f), 0.5f);
    // Tangents are per second, so they scale with the segment's length: slope 4 leaving 0 over a
    // 0.5 s segment climbs above the straight line early on.
    AnimationCurve steep({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(steep.Evaluate(0.05f), 0.05f * 4.0f, 0.05f);
}

TEST(AnimationCurve, InfiniteTangentSteps) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesSameTime) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({0.5f, 3.0f});
    curve.AddKey({0.5f, 4.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 4.0f);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
}

}  // namespace
}  // namespace engine
