/*
 * Drives a TweenManager by hand with fixed time steps and checks values, callbacks and handle
 * state after chosen numbers of frames. The fixture's Linear tween reads and writes the shared
 * value member, Note appends names to the shared log, and Frames moves time on, so most
 * expectations can be worked out as elapsed quarters of a second. The tests go from plain playback
 * through delays, loops and time scaling to killing, failing callbacks, dead targets and handles
 * that outlive their manager.
 */
#include "engine/tween/TweenManager.h"

#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Frames of 0.25 s keep every sample exact in binary.
constexpr float kDt = 0.25f;

// One manager, one animated float and one callback log, fresh for each test because the framework
// builds a new fixture every time.
struct TweenTest : ::testing::Test {
    TweenManager tweens;
    float value = 0.0f;
    std::vector<std::string> log;

    // Both closures go through this, so several tweens made here in one test share the same value.
    // A test that needs independent values makes its own locals.
    Tweener<float> Linear(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Scaled and unscaled time are passed separately; giving 0 for the first plays the part of a
    // paused game.
    void Frames(int n, float scaled = kDt, float unscaled = kDt) {
        for (int i = 0; i < n; ++i) tweens.Advance(scaled, unscaled);
    }
    // The name is copied into the closure, which may run long after the argument is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, TweenReachesItsEndExactlyWithCallbacksInOrder) {
    Tweener<float> t = Linear(10.0f, 1.0f)
                           .OnStart(Note("start"))
                           .OnUpdate(Note("update"))
                           .OnStepComplete(Note("step"))
                           .OnComplete(Note("complete"))
                           .OnKill(Note("kill"));
    EXPECT_EQ(t.Duration(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
    Frames(3);
    EXPECT_EQ(value, 10.0f);
    // Four quarter-second frames give four updates, and the last one is still reported before
    // step, complete and kill, which makes the eight entries counted below.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "update", "update", "step", "complete",
                                             "kill"}));
    // The finished tween is let go; its handle is inert.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    t.Kill(true);
    t.Restart();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurvesCanEase) {
    tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, 8.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f);  // 1 - (1 - 0.5)^2 = 0.75

    float curved = 0.0f;
    tweens.Value<float>(0.0f, 2.0f, 1.0f, [&](const float& v) { curved = v; })
        .SetEase(AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    Frames(2);
    EXPECT_FLOAT_EQ(curved, 3.0f);  // the curve's 1.5 at the middle, times the change of 2
    Frames(2);
    EXPECT_FLOAT_EQ(curved, 2.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 5.0f;
    // The 3 is an offset here: 5 + 3 = 8.
    Linear(3.0f, 1.0f).SetRelative();
    Frames(4);
    EXPECT_EQ(value, 8.0f);

    // From: the target jumps to the given start at once and plays back to where it was.
    value = 10.0f;
    // The explicit start replaces the 99 given as end, so the tween runs from 2 back to the
    // current 10 and is at 6 half way.
    Linear(99.0f, 1.0f).From(2.0f);
    EXPECT_EQ(value, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(2);
    EXPECT_EQ(value, 10.0f);

    // From() uses the end value given; relative, as an offset from the current value.
    value = 1.0f;
    // Starts at 1 + 4 = 5 and returns to 1.
    Linear(4.0f, 1.0f).From(true);
    EXPECT_EQ(value, 5.0f);
    Frames(4);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    Linear(10.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
    Frames(1);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(log.size(), 1u);  // started exactly at 0.5 s, no time played yet
    EXPECT_EQ(value, 6.0f);
    // Half of the one second from 6 to 10 gives 8, which would be 5 had the start been read as 0
    // when the tween was made.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frames(2);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    // 0.7 is no multiple of the frame: the frames end at 0.25, 0.5 and 0.75 s, so the call comes
    // in the third.
    Tween call = tweens.DelayedCall(0.7f, [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

// One row of the loop table: how to loop, how many frames to play, and the value and active state
// expected afterwards.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;
    float expected;
    bool active;
};

TEST_F(TweenTest, LoopsAsATable) {
    // Each cycle lasts four frames. Five frames of yoyo are 1.25 s, a quarter into the way back,
    // hence 0.75. 42 frames are 10.5 s: ten whole cycles and a half, so yoyo is on a forward cycle
    // at 0.5, while incremental has added ten and stands at 10.5.
    const LoopCase cases[] = {
        {"restart mid second loop", 2, LoopType::Restart, 5, 0.25f, true},
        {"restart ends on end", 2, LoopType::Restart, 8, 1.0f, false},
        {"yoyo mid way back", 2, LoopType::Yoyo, 5, 0.75f, true},
        {"yoyo ends on start", 2, LoopType::Yoyo, 8, 0.0f, false},
        {"yoyo odd count ends on end", 3, LoopType::Yoyo, 12, 1.0f, false},
        {"incremental goes on", 3, LoopType::Incremental, 9, 2.25f, true},
        {"incremental ends at three", 3, LoopType::Incremental, 12, 3.0f, false},
        {"infinite restart", -1, LoopType::Restart, 42, 0.5f, true},
        {"infinite yoyo", -1, LoopType::Yoyo, 42, 0.5f, true},
        {"infinite incremental", -1, LoopType::Incremental, 42, 10.5f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int steps = 0;
        Tween t = Linear(1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Frames(c.frames);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(t.IsActive(), c.active);
        // Integer division counts the whole cycles played, for example 42 / 4 = 10; the cycle in
        // progress does not count.
        EXPECT_EQ(steps, c.frames / 4);
        // Endless rows would otherwise keep writing value in the next row and counting into a
        // steps variable that no longer exists.
        tweens.KillAll();
        Frames(1);
    }
}

TEST_F(TweenTest, InfiniteLoopsReportTheirCycle) {
    Tween t = Linear(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // 41 frames are 10.25 s, so ten cycles are done and the eleventh is a quarter through.
    Frames(41);
    EXPECT_EQ(t.CompletedLoops(), 10);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Passing false leaves the loops out and gives the length of one cycle.
    EXPECT_EQ(t.Duration(false), 1.0f);
    t.Complete();  // has no end to jump to
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    bool called = false;
    tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { scaled = v; }).SetEase(Ease::Linear);
    tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    tweens.DelayedCall(0.5f, [&] { called = true; });                  // real time by default
    // The false puts this call on scaled time, so it stands still during the four paused frames
    // and ends only after the two that follow.
    Tween frozen = tweens.DelayedCall(0.5f, [] {}, false);
    Frames(4, 0.0f, kDt);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(frozen.IsActive());
    Frames(2, kDt, kDt);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FALSE(frozen.IsActive());
}

TEST_F(TweenTest, TimeScalePerTween) {
    Tween t = Linear(1.0f, 1.0f).SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Applies from the next frame on and does not rescale time already played: 0.5 + 0.25 * 0.5 =
    // 0.625.
    t.SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.625f);
}

TEST_F(TweenTest, KillLeavesTheValueAndKillCompleteJumpsToTheEnd) {
    float a = 0.0f;
    float b = 0.0f;
    Tween ta = tweens.Value<float>(0.0f, 4.0f, 1.0f, [&](const float& v) { a = v; })
                   .SetEase(Ease::Linear)
                   .OnComplete(Note("a complete"))
                   .OnKill(Note("a kill"));
    Tween tb = tweens.Value<float>(0.0f, 4.0f, 1.0f, [&](const float& v) { b = v; })
                   .SetEase(Ease::Linear)
                   .OnComplete(Note("b complete"))
                   .OnKill(Note("b kill"));
    Frames(1);
    ta.Kill();
    // The completion callback comes before the kill callback and both run inside this call,
    // without waiting for a frame.
    tb.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Frames(2);
    EXPECT_EQ(a, 1.0f);

    // An endless tween killed with complete just stops: there is no end to complete on.
    Tween spin = Linear(1.0f, 1.0f).SetLoops(-1).OnComplete(Note("spin complete"));
    Frames(1);
    spin.Kill(true);
    EXPECT_FALSE(spin.IsActive());
    // The last entry is unchanged, so the endless tween's completion callback did not run.
    EXPECT_EQ(log.back(), "b kill");
}

TEST_F(TweenTest, KillByTargetAndIsTweening) {
    int boat = 0;
    int buoy = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Makes a setter bound to the caller's float, which must outlive the tween.
    auto set = [](float& f) { return [&f](const float& v) { f = v; }; };
    tweens.Value<float>(0.0f, 1.0f, 1.0f, set(x)).SetEase(Ease::Linear).SetTarget(&boat);
    tweens.Value<float>(0.0f, 1.0f, 1.0f, set(y)).SetEase(Ease::Linear).SetTarget(&boat).OnComplete(Note("y done"));
    tweens.Value<float>(0.0f, 1.0f, 1.0f, set(z)).SetEase(Ease::Linear).SetTarget(&buoy);
    EXPECT_TRUE(tweens.IsTweening(&boat));  // made this frame, not advanced yet
    Frames(1);
    // The return value counts the tweens killed. With true they jump to their ends first, so x and
    // y read 1 although only a quarter was played.
    EXPECT_EQ(tweens.Kill(&boat, true), 2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"y done"});
    EXPECT_FALSE(tweens.IsTweening(&boat));
    EXPECT_TRUE(tweens.IsTweening(&buoy));
    EXPECT_EQ(tweens.Kill(&boat), 0);

    Tween paused = tweens.Value<float>(0.0f, 1.0f, 1.0f, set(x)).SetTarget(&boat);
    paused.Pause();
    EXPECT_TRUE(tweens.IsTweening(&boat));
    // The second argument asks for playing tweens only, which leaves out the paused one.
    EXPECT_FALSE(tweens.IsTweening(&boat, true));

    // The buoy's tween and the paused one are left; a paused tween still counts as active. z keeps
    // the 0.25 of its single frame.
    EXPECT_EQ(tweens.KillAll(), 2);
    Frames(1);
    EXPECT_FLOAT_EQ(z, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillingAndCreatingInsideCallbacksIsSafe) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Declared before the callbacks that capture them by reference. An empty handle reports
    // inactive, which is what lets the first update create C.
    Tween tb;
    Tween tc;
    // A kills B during the pass, before B's turn; A then kills itself.
    tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { a = v; })
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            tb.Kill();
            // On the second frame a is 0.5, so this kills the tween whose callback is running as
            // well as C.
            if (a >= 0.5f) tweens.KillAll();
            if (!tc.IsActive() && a < 0.5f) {
                // Made only on the first frame, where a is 0.25; at 0.5 the condition no longer
                // holds, so nothing new appears after KillAll.
                tc = tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { c = v; }).SetEase(Ease::Linear);
            }
        })
        .OnComplete(Note("a complete"));
    tb = tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { b = v; }).OnKill(Note("b kill"));
    Frames(1);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.0f);  // never written after its kill
    EXPECT_EQ(c, 0.0f);  // made during the pass: first advanced next frame
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"b kill"});
    Frames(1);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(c, 0.0f);  // killed by KillAll before its turn
    EXPECT_FALSE(tc.IsActive());
    Frames(4);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"b kill"});
}

TEST_F(TweenTest, CompleteFromOnUpdateIsNotUndoneByTheStepInProgress) {
    Tween t;
    // The callback captures t by reference and first runs in Frames, after the assignment, so it
    // sees the live handle. A step of 0.25 alone would leave value at 0.25; it has to stay at the
    // completed 1.
    t = Linear(1.0f, 1.0f).OnUpdate([&] { t.Complete(); }).OnComplete(Note("complete"));
    Frames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenWhoseTargetDiedIsKilledSilently) {
    // Two ways to tell that a target lives are covered: a predicate for the first tween and a weak
    // pointer for the second.
    auto life = std::make_shared<int>(0);
    bool alive = true;
    int writes = 0;
    Tween a = tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float&) { ++writes; })
                  .SetTarget(&alive, [&] { return alive; })
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Tween b = tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float&) { ++writes; })
                  .SetTarget(life.get(), std::weak_ptr<const void>(life))
                  .OnKill(Note("kill"));
    Frames(1);
    EXPECT_EQ(writes, 2);
    alive = false;
    life.reset();
    // Neither tween may write in this frame, and neither the completion nor the kill callbacks may
    // run, so the log stays empty.
    Frames(1);
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&alive));
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    LogCapture capture;
    float other = 0.0f;
    Tween bad = Linear(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); }).OnKill(Note("bad kill"));
    tweens.Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { other = v; }).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(capture.Contains("boom"));
    // Two frames were played but the message appears once, because the tween is gone after its
    // first throw. Its kill callback is not run either.
    EXPECT_EQ(capture.Count("boom"), 1u);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other, 0.5f);

    // Also when the throw comes from a call made outside the frame.
    Tween t = Linear(5.0f, 1.0f).OnComplete([] { throw std::logic_error("late"); });
    // Completing runs the callback within this call; the exception is logged there and does not
    // reach the caller.
    t.Kill(true);
    EXPECT_TRUE(capture.Contains("late"));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PausePlayRestartGoto) {
    Tween t = Linear(4.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    // 0.75 s less the 0.5 s delay leaves a quarter of the tween, so 4 * 0.25 = 1.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);

    // Restart: start values back at once, the delay runs again, OnStart does not.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    // These two frames are used up by the repeated delay; the third is the first to move the
    // value.
    Frames(2);
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1.0f);

    // The position is counted without the delay, so 0.75 gives 3. Goto leaves the tween paused
    // unless its second argument is true.
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.25f, true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    t.Goto(5.0f);  // past the end: completes
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(log.back(), "complete");
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AnglesTurnTheShortWayOrBeyond360) {
    value = 350.0f;
    // From 350 to 10 the short way is +20, and the value is not wrapped: it passes 360 and ends at
    // 370.
    Linear(10.0f, 1.0f).SetRotateMode(RotateMode::Fast);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 360.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 370.0f);

    glm::vec3 euler(0.0f);
    // Without a rotate mode the angles are plain numbers, so both turns are played and half way is
    // 360.
    tweens.Value<glm::vec3>(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 720.0f), 1.0f, [&](const glm::vec3& v) { euler = v; })
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(euler.z, 360.0f);

    // A spin that adds a turn every cycle, for ever.
    value = 90.0f;
    Linear(360.0f, 0.5f).SetRelative().SetLoops(-1, LoopType::Incremental);
    // 1.25 s at 0.5 s a cycle is 2.5 turns, or 900 degrees on top of the starting 90.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 90.0f + 900.0f);
}

TEST_F(TweenTest, VectorsAndColours) {
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    tweens.To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(1, 1, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    glm::vec2 size(57.0f, 10.0f);
    tweens.To<glm::vec2>([&] { return size; }, [&](const glm::vec2& s) { size = s; }, glm::vec2(185.0f, 10.0f), 0.5f)
        .SetEase(Ease::Linear);
    // The colour is a quarter through its second, while the size is half way: 57 + 128 / 2 = 121.
    Frames(1);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    EXPECT_FLOAT_EQ(size.x, 121.0f);
    Frames(3);
    EXPECT_EQ(colour, glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(size, glm::vec2(185.0f, 10.0f));
}

TEST(TweenHandle, OutlivesItsManager) {
    Tween t;
    {
        TweenManager tweens;
        t = tweens.Value<float>(0.0f, 1.0f, 1.0f, [](const float&) {});
        EXPECT_TRUE(t.IsActive());
    }
    // The handle does not keep the tween alive. Calls through it do nothing and Elapsed reads 0,
    // just as an empty handle accepts Complete.
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.Play();
    EXPECT_EQ(t.Elapsed(), 0.0f);
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Complete();
}

}  // namespace
}  // namespace engine
