/*
 * Exercises the DO... shortcuts twice: first on small fake objects that only store what is set,
 * then on real engine transforms. In the first part the expected values follow from the fakes'
 * fields and quarter-second frames alone. The second part adds parenting, euler angles read back
 * from a real transform, object names in logged errors and objects destroyed while their tweens
 * are running. Both parts step their own TweenManager member, so nothing moves until a test
 * advances it.
 */
#include "engine/tween/TweenShortcuts.h"

#include <gtest/gtest.h>

namespace fake {

// Stand-ins with the members the shortcuts look for.
struct Transform {
    // World and local values are stored independently with no parent between them, so a tween on
    // one never shows up in the other.
    glm::vec3 world{0.0f};
    glm::vec3 local{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 localEuler{0.0f};
    glm::vec3 scale{1.0f};
    // Read by the predicate below; clearing it makes the object count as dead while its memory
    // stays valid for the checks.
    bool alive = true;

    glm::vec3 position() const { return world; }
    void SetPosition(glm::vec3 v) { world = v; }
    glm::vec3 localPosition() const { return local; }
    void SetLocalPosition(glm::vec3 v) { local = v; }
    glm::vec3 eulerAngles() const { return euler; }
    void SetEulerAngles(glm::vec3 v) { euler = v; }
    glm::vec3 localEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(glm::vec3 v) { localEuler = v; }
    glm::vec3 localScale() const { return scale; }
    void SetLocalScale(glm::vec3 v) { scale = v; }
};

// Uses the object's address as target, the same one tests pass to IsTweening and Kill. The
// predicate holds a reference, so the fake has to outlive its tweens.
engine::TweenTargetInfo TweenTargetOf(const Transform& t) {
    return {&t, [&t] { return t.alive; }, {}};
}

struct Image {
    glm::vec4 tint{0.2f, 0.4f, 0.6f, 1.0f};
    glm::vec4 color() const { return tint; }
    void SetColor(glm::vec4 c) { tint = c; }
};

struct CanvasGroup {
    float value = 0.0f;
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
};

struct Rect {
    glm::vec2 size{57.0f, 20.0f};
    glm::vec2 sizeDelta() const { return size; }
    void SetSizeDelta(glm::vec2 s) { size = s; }
};

}  // namespace fake

namespace engine {
namespace {

struct TweenShortcuts : ::testing::Test {
    TweenManager tweens;
    fake::Transform transform;
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 1.25 s gives 5.5,
        // thus five frames.
        for (int i = 0; i < static_cast<int>(s * 4.0f + 0.5f); ++i) tweens.Advance(0.25f, 0.25f);
    }
};

TEST_F(TweenShortcuts, AxisMovesCombineAndKeepTheOtherAxes) {
    transform.world = {1.0f, 2.0f, 3.0f};
    DOMoveX(tweens, transform, 5.0f, 1.0f);
    // Both this and the x move write world, so each has to leave the other's axis alone. Half way
    // z is 3 - 6 / 2 = 0; y is not tweened and keeps its 2.
    DOMoveZ(tweens, transform, -3.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveY(tweens, transform, 4.0f, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(transform.world.z, 0.0f);
    EXPECT_EQ(transform.local, glm::vec3(0.0f, 4.0f, 0.0f));
    Seconds(0.5f);
    EXPECT_EQ(transform.world, glm::vec3(5.0f, 2.0f, -3.0f));
}

TEST_F(TweenShortcuts, TheObjectIsTheTarget) {
    DOMove(tweens, transform, glm::vec3(1.0f), 1.0f);
    DOScale(tweens, transform, 2.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&transform));
    EXPECT_EQ(tweens.Kill(&transform, true), 2);
    EXPECT_EQ(transform.world, glm::vec3(1.0f));
    EXPECT_EQ(transform.scale, glm::vec3(2.0f));
    EXPECT_FALSE(tweens.IsTweening(&transform));
}

TEST_F(TweenShortcuts, AnObjectThatDiesTakesItsTweensWithIt) {
    DOLocalMove(tweens, transform, glm::vec3(4.0f), 1.0f).SetEase(Ease::Linear);
    Seconds(0.25f);
    transform.alive = false;
    Seconds(0.5f);
    // One frame of four brought it to 1. The two frames after the death change nothing.
    EXPECT_EQ(transform.local, glm::vec3(1.0f));
    EXPECT_FALSE(tweens.IsTweening(&transform));
}

TEST_F(TweenShortcuts, RotationsTurnTheShortWayOrSpin) {
    transform.euler = {0.0f, 0.0f, 270.0f};
    DORotate(tweens, transform, glm::vec3(0.0f), 1.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(transform.euler.z, 360.0f);  // +90, not -270

    DOLocalRotate(tweens, transform, glm::vec3(0.0f, 0.0f, 360.0f), 0.5f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Five frames are 2.5 cycles of half a second, so 2.5 * 360 = 900 degrees without wrapping.
    Seconds(1.25f);
    EXPECT_FLOAT_EQ(transform.localEuler.z, 900.0f);
}

TEST_F(TweenShortcuts, FadesKeepTheColour) {
    fake::Image image;
    fake::CanvasGroup group;
    DOFade(tweens, image, 0.0f, 1.0f);
    DOFade(tweens, group, 1.0f, 0.5f);
    Seconds(1.0f);
    // Only alpha may change; the group, which has no colour, is faded through its own alpha
    // instead.
    EXPECT_EQ(image.tint, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(group.value, 1.0f);
}

TEST_F(TweenShortcuts, SizeAndWidth) {
    fake::Rect bar;
    DOWidth(tweens, bar, 185.0f, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // Half way from 57 to 185 is 121, and the height stays as it was.
    EXPECT_FLOAT_EQ(bar.size.x, 121.0f);
    EXPECT_EQ(bar.size.y, 20.0f);
    Seconds(0.25f);
    DOSizeDelta(tweens, bar, glm::vec2(10.0f, 10.0f), 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(bar.size, glm::vec2(10.0f));
}

TEST_F(TweenShortcuts, PathsShakesAndPunches) {
    transform.world = {0.0f, 0.0f, 0.0f};
    DOPath(tweens, transform, {{1, 0, 1}, {2, 0, 0}}, 1.0f);
    // Set before the first advance, so the shake swings around this point and must come back to
    // it. The path writes world and does not disturb it.
    transform.local = {5.0f, 5.0f, 0.0f};
    DOShakePosition(tweens, transform, 0.5f, glm::vec3(1.0f, 1.0f, 0.0f));
    DOPunchScale(tweens, transform, glm::vec3(0.25f), 0.5f);
    DOShakeRotation(tweens, transform, 0.5f, glm::vec3(0.0f, 0.0f, 5.0f));
    Seconds(0.25f);
    EXPECT_NE(transform.local, glm::vec3(5.0f, 5.0f, 0.0f));
    // The shake has no strength along z, so this axis must match exactly even in the middle of the
    // swing.
    EXPECT_EQ(transform.local.z, 0.0f);
    // Brings the total to one second: the path reaches its last point, and the half-second shakes
    // and the punch have long returned to their origins.
    Seconds(0.75f);
    EXPECT_EQ(transform.world, glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(transform.local, glm::vec3(5.0f, 5.0f, 0.0f));
    EXPECT_EQ(transform.scale, glm::vec3(1.0f));
    EXPECT_EQ(transform.localEuler, glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine

// The same calls on the engine's own objects.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Transform.h"
#include "tests/support/EngineFixture.h"

#include <stdexcept>

namespace engine {
namespace {

// Step advances only this manager. Engine frames, which carry out things such as destruction, are
// run separately through the base fixture.
struct TransformTweens : testing_support::EngineTest {
    TweenManager tweens;
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) tweens.Advance(0.25f, 0.25f);
    }
};

TEST_F(TransformTweens, MoveScaleAndTurnARealTransform) {
    Transform* parent = GameObject::Create("map")->transform();
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    Transform* boat = GameObject::Create("boat", parent)->transform();
    // The target is in world space. With the parent at x = 10 the local position has to come out
    // as 12 - 10 = 2.
    DOMove(tweens, *boat, glm::vec3(12.0f, 0.0f, 4.0f), 1.0f);
    DOScale(tweens, *boat, 0.5f, 1.0f);
    DOLocalRotate(tweens, *boat, glm::vec3(0.0f, -90.0f, 0.0f), 1.0f);
    Step(4);
    EXPECT_EQ(boat->position(), glm::vec3(12.0f, 0.0f, 4.0f));
    EXPECT_EQ(boat->localPosition(), glm::vec3(2.0f, 0.0f, 4.0f));
    EXPECT_EQ(boat->localScale(), glm::vec3(0.5f));
    EXPECT_EQ(boat->localEulerAngles().y, 270.0f);  // headings read back exact

    // From 270 to 0 the short way is +90.
    DOLocalRotate(tweens, *boat, glm::vec3(0.0f), 1.0f).SetEase(Ease::Linear);
    // Half of the +90 turn gives 270 + 45 = 315; going the long way would give 135.
    Step(2);
    EXPECT_FLOAT_EQ(boat->localEulerAngles().y, 315.0f);
    EXPECT_TRUE(tweens.IsTweening(boat));
}

TEST_F(TransformTweens, AFailingCallbackIsLoggedWithTheObjectsName) {
    LogCapture capture;
    Transform* buoy = GameObject::Create("buoy 7")->transform();
    // Lasts exactly one step, so the single Step below completes it and runs the throwing
    // callback.
    DOMoveY(tweens, *buoy, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("sank"); });
    Step(1);
    EXPECT_TRUE(capture.Contains("on 'buoy 7'"));
    EXPECT_TRUE(capture.Contains("sank"));
    EXPECT_FALSE(tweens.IsTweening(buoy));
}

TEST_F(TransformTweens, ADestroyedObjectsTweensStopWithoutTouchingIt) {
    GameObject* go = GameObject::Create("boat");
    Transform* boat = go->transform();
    int completions = 0;
    DOLocalMove(tweens, *boat, glm::vec3(4.0f), 1.0f).OnComplete([&] { ++completions; });
    // The object dies at 0.25 s, while the sequence is still in its interval and the scale has not
    // begun. The dead target of a nested tween must end the whole sequence, and without its kill
    // callback, as completions counts that too.
    Sequence s = tweens.CreateSequence()
                     .AppendInterval(0.5f)
                     .Append(DOScale(tweens, *boat, 2.0f, 1.0f))
                     .OnKill([&] { ++completions; });
    Step(1);
    Destroy(go);
    Frames(1);  // destroyed at the end of the frame
    // Two seconds, more than the 1.5 s the sequence would need, so any tween left over would have
    // had time to write or complete.
    Step(8);    // under AddressSanitizer a write here would be a use after free
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
