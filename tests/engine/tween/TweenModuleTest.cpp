/*
 * Checks that the tweens of the shared TweenModule manager move with the engine's frames, and that
 * unscaled ones keep moving at time scale 0.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using TweenModuleTest = testing_support::EngineTest;

TEST_F(TweenModuleTest, TweensAdvanceWithTheFrameAndUnscaledOnesIgnoreTimeScale) {
    Transform* scaled = GameObject::Create("scaled")->transform();
    Transform* unscaled = GameObject::Create("unscaled")->transform();
    TweenManager& tweens = TweenModule::Get();
    DOLocalMove(tweens, *scaled, glm::vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    DOLocalMove(tweens, *unscaled, glm::vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.0f);
    // Half of the 10 units is 5; the tolerance of 0.2 equals 0.02 s of movement.
    EXPECT_NEAR(unscaled->localPosition().x, 5.0f, 0.2f);
}

}  // namespace
}  // namespace engine
