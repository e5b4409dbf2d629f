/*
 * Checks the easing equations through a few sample points instead of full curves. A table pairs
 * each listed ease with a coarse shape, and one loop tests the ends, the shape and the way from
 * name back to value. Separate tests cover exact end points and the optional third argument, which
 * is the overshoot for OutBack and the number of ramps for Flash.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Decides which sample is tested: In must lag behind linear at a quarter of the time, Out must be
// ahead of it, and InOut must pass 0.5 at half time.
enum class Shape { In, Out, InOut };

struct EaseCase {
    Ease ease;
    Shape shape;
};

// A new ease needs a row here to be tested at all. Linear and Flash count as InOut because they
// too give 0.5 at half time: Flash makes three ramps by default, so 0.5 is 1.5 ramps in, half way
// down the second.
const EaseCase kEases[] = {
    {Ease::Linear, Shape::InOut},
    {Ease::InSine, Shape::In},       {Ease::OutSine, Shape::Out},       {Ease::InOutSine, Shape::InOut},
    {Ease::InQuad, Shape::In},       {Ease::OutQuad, Shape::Out},       {Ease::InOutQuad, Shape::InOut},
    {Ease::InCubic, Shape::In},      {Ease::OutCubic, Shape::Out},      {Ease::InOutCubic, Shape::InOut},
    {Ease::InQuart, Shape::In},      {Ease::OutQuart, Shape::Out},      {Ease::InOutQuart, Shape::InOut},
    {Ease::InQuint, Shape::In},      {Ease::OutQuint, Shape::Out},      {Ease::InOutQuint, Shape::InOut},
    {Ease::InExpo, Shape::In},       {Ease::OutExpo, Shape::Out},       {Ease::InOutExpo, Shape::InOut},
    {Ease::InCirc, Shape::In},       {Ease::OutCirc, Shape::Out},       {Ease::InOutCirc, Shape::InOut},
    {Ease::InBack, Shape::In},       {Ease::OutBack, Shape::Out},       {Ease::InOutBack, Shape::InOut},
    {Ease::InElastic, Shape::In},    {Ease::OutElastic, Shape::Out},    {Ease::InOutElastic, Shape::InOut},
    {Ease::InBounce, Shape::In},     {Ease::OutBounce, Shape::Out},     {Ease::InOutBounce, Shape::InOut},
    {Ease::Flash, Shape::InOut},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHasItsShape) {
    for (const EaseCase& c : kEases) {
        const std::string name(EaseName(c.ease));
        SCOPED_TRACE(name);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
        // Outside 0..1 the time is held at the ends.
        EXPECT_NEAR(EvaluateEase(c.ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 2.0f), 1.0f, 1e-6f);
        const float quarter = EvaluateEase(c.ease, 0.25f);
        switch (c.shape) {
            case Shape::In: EXPECT_LT(quarter, 0.25f); break;
            case Shape::Out: EXPECT_GT(quarter, 0.25f); break;
            case Shape::InOut: EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), 0.5f, 1e-5f); break;
        }
        // EaseName and EaseFromName must stay inverse to each other, so a name missing from either
        // fails here.
        EXPECT_EQ(EaseFromName(name), c.ease);
    }
}

TEST(Ease, ExpoHitsItsEndPointsExactly) {
    // The plain equation misses by 2^-10, which leaves a finished fade at 0.999.
    EXPECT_EQ(EvaluateEase(Ease::InExpo, 0.0f), 0.0f);
    // Compared without tolerance, unlike the table test, since a finished tween should land on its
    // end value itself.
    EXPECT_EQ(EvaluateEase(Ease::OutExpo, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease::InOutExpo, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InOutExpo, 1.0f), 1.0f);
}

TEST(Ease, BackOvershootIsAParameter) {
    auto peak = [](float overshoot) {
        float best = 0.0f;
        // Takes the highest of 101 samples, both ends included, so the result is at least about 1
        // and anything above it is overshoot.
        for (int i = 0; i <= 100; ++i) best = std::max(best, EvaluateEase(Ease::OutBack, i / 100.0f, overshoot));
        return best;
    };
    EXPECT_GT(peak(kDefaultBackOvershoot), 1.05f);
    EXPECT_GT(peak(4.0f), peak(kDefaultBackOvershoot) + 0.1f);
    EXPECT_NEAR(peak(0.0f), 1.0f, 1e-6f);  // no overshoot at all
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 1.0f, 4.0f), 1.0f, 1e-6f);
}

TEST(Ease, FlashRampsBackAndForth) {
    // Three ramps: up, down, up again.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
    // At 2/3 the second ramp has just brought the value back to the start, and the third still
    // lies ahead.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    // An even count ends on the start value.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-6f);
    // With two ramps the top is reached at half time, 0.5 * 2 = 1 ramp in.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-6f);
}

TEST(Ease, UnknownNameIsRefused) {
    // A name must match in full; beginning with a valid name such as OutQuad is not enough.
    EXPECT_FALSE(EaseFromName("OutQuadratic").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
