/*
 * Drives sequences frame by frame and checks when their tweens, callbacks and intervals run. The
 * fixture owns the manager, a clock and a log: Frames moves both forward, Ramp and On build tweens
 * that write into local floats, and Note builds callbacks that log a name with the current time.
 * Tests build a sequence, run some frames, and then compare the floats and the log. Since entries
 * carry the time of the frame that ran them, the log shows both order and timing.
 */
#include "engine/tween/TweenManager.h"

#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// An eighth is exact in binary, so sums of frames have no rounding error and land exactly on times
// such as 0.5 or 2.5.
constexpr float kDt = 0.125f;

struct SequenceFixture : ::testing::Test {
    TweenManager tweens;
    float now = 0.0f;
    std::vector<std::string> log;

    // A linear 0..1 (or from..to) tween writing into `out`.
    Tweener<float> Ramp(float& out, float duration, float from = 0.0f, float to = 1.0f) {
        // Both ends are fixed when the tween is built, unlike On, which gets its start through the
        // getter. The float is held by reference and must outlive the frames that are run.
        return tweens.Value<float>(from, to, duration, [&out](const float& v) { out = v; }).SetEase(Ease::Linear);
    }
    Tweener<float> On(float& out, float end, float duration) {
        return tweens.To<float>([&out] { return out; }, [&out](const float& v) { out = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before Advance so that callbacks log the time at the end of their
            // frame.
            now += dt;
            tweens.Advance(dt, dt);
        }
    }
    std::function<void()> Note(std::string what) {
        // Five characters are kept: 0.125000 becomes 0.125, but 10.000000 becomes 10.00.
        return [this, what] { log.push_back(what + "@" + std::to_string(now).substr(0, 5)); };
    }
};

TEST_F(SequenceFixture, AppendJoinInsertPlaceTweensInTime) {
    float a = 0, b = 0, c = 0, d = 0;
    // The timeline is a 0 to 1, b 0 to 0.5 (joined to the start of a), c 1 to 2, d 0.25 to 0.75,
    // then an empty stretch to 2.5 with the callback at its end. Insert does not move the end, so
    // the interval still follows c.
    Sequence s = tweens.CreateSequence()
                     .Append(Ramp(a, 1.0f).OnStart(Note("a")))
                     .Join(Ramp(b, 0.5f).OnStart(Note("b")))
                     .Append(Ramp(c, 1.0f).OnStart(Note("c")))
                     .Insert(0.25f, Ramp(d, 0.5f).OnStart(Note("d")))
                     .AppendInterval(0.5f)
                     .AppendCallback(Note("end"))
                     .OnComplete(Note("done"));
    EXPECT_EQ(s.Duration(), 2.5f);
    Frames(4);  // 0.5 s
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    // d began at 0.25 and lasts 0.5, so at 0.5 it is half way.
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(c, 0.0f);  // not reached: never written
    Frames(8);  // 1.5 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(8);  // 2.5 s
    EXPECT_EQ(c, 1.0f);
    // Items at time 0 start in the first frame, hence 0.125. The others start in the frame that
    // reaches their time, and the sequence's own completion comes after its last callback.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0.125", "b@0.125", "d@0.250", "c@1.000", "end@2.500",
                                             "done@2.500"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, OneLongFrameRunsEverythingInTimelineOrder) {
    float a = 0, b = 0;
    tweens.CreateSequence()
        .AppendCallback(Note("first"))
        .Append(Ramp(a, 1.0f).OnComplete(Note("a done")))
        .AppendCallback(Note("middle"))
        .Append(Ramp(b, 1.0f, 5.0f, 9.0f).OnStart(Note("b start")))
        .AppendCallback(Note("last"))
        .OnComplete(Note("done"));
    // One frame jumps far past the 2 second end. The times are all the same, so the log proves
    // order alone: a completes before the callback behind it, and b starts after that.
    Frames(1, 10.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 9.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@10.00", "a done@10.00", "middle@10.00", "b start@10.00",
                                             "last@10.00", "done@10.00"}));
}

TEST_F(SequenceFixture, CallbacksAndIntervals) {
    float x = 0;
    // PrependInterval pushes everything added so far back by 0.5: "first" moves from 0 to 0.5 and
    // "second" from 1 to 1.5. "zero" is inserted afterwards and therefore stays at 0.
    Sequence s = tweens.CreateSequence()
                     .AppendCallback(Note("first"))
                     .Append(Ramp(x, 1.0f))
                     .AppendCallback(Note("second"))
                     .PrependInterval(0.5f)
                     .InsertCallback(0.0f, Note("zero"))
                     .OnStart(Note("start"))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    EXPECT_EQ(s.Duration(), 1.5f);
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.125", "zero@0.125", "first@0.500", "second@1.500",
                                             "complete@1.500", "kill@1.500"}));
}

TEST_F(SequenceFixture, LaterTweensReadTheirStartWhenReached) {
    float v = 0;
    tweens.CreateSequence().Append(On(v, 5.0f, 1.0f)).Append(On(v, 10.0f, 1.0f));
    Frames(12);
    // The second tween takes its start when it is reached, so it goes from 5 to 10 and is at 7.5
    // half way. Had it read v while being built, it would run from 0 and be at 5.
    EXPECT_FLOAT_EQ(v, 7.5f);
    Frames(4);
    EXPECT_EQ(v, 10.0f);
}

TEST_F(SequenceFixture, RestartLoopsReplayFromTheStart) {
    float x = 0;
    int steps = 0;
    tweens.CreateSequence()
        .AppendCallback(Note("zero"))
        .Append(Ramp(x, 1.0f))
        .AppendCallback(Note("end"))
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    Frames(10);  // 1.25 s
    // 1.25 s is a quarter into the second pass, and x has gone back to follow it.
    EXPECT_FLOAT_EQ(x, 0.25f);
    Frames(6);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(steps, 2);
    // At 1.000 one frame finishes the first pass and begins the second, with the end callback
    // before the start callback.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@0.125", "end@1.000", "zero@1.000", "end@2.000"}));
}

TEST_F(SequenceFixture, YoyoLoopsPlayBackward) {
    float x = 0, y = 0;
    tweens.CreateSequence()
        .AppendCallback(Note("zero"))
        .Append(Ramp(x, 1.0f))
        .Append(Ramp(y, 1.0f))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Yoyo);
    Frames(20);  // 2.5 s: half way back through y
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(x, 1.0f);
    Frames(8);  // 3.5 s: half way back through x
    EXPECT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frames(4);
    EXPECT_EQ(x, 0.0f);
    // The callback at the turning point runs once, not once per direction. The one at time 0 runs
    // at the start and again when the way back arrives there.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@0.125", "end@2.000", "zero@4.000"}));
}

TEST_F(SequenceFixture, IncrementalSequencesRestart) {
    float x = 0;
    tweens.CreateSequence().Append(Ramp(x, 1.0f)).SetLoops(3, LoopType::Incremental);
    Frames(18);
    // 18 frames are 2.25 s, so the third pass is at 0.25. Incremental loops add nothing up for a
    // sequence: x does not become 2.25.
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceFixture, NestedSequences) {
    float a = 0, b = 0;
    Sequence inner = tweens.CreateSequence().Append(Ramp(a, 1.0f)).AppendCallback(Note("inner end"));
    Sequence outer = tweens.CreateSequence().AppendInterval(0.5f).Append(inner).Append(Ramp(b, 0.5f));
    // 0.5 interval + 1 for the inner sequence + 0.5 for b = 2. The inner callback therefore falls
    // at 0.5 + 1 = 1.5 on the outer timeline.
    EXPECT_EQ(outer.Duration(), 2.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"inner end@1.500"});
}

TEST_F(SequenceFixture, DelayUnscaledAndProgress) {
    float x = 0;
    Sequence s = tweens.CreateSequence().Append(Ramp(x, 1.0f)).SetDelay(0.5f).SetUpdate(true);
    // The scaled time stands still and the unscaled time moves, which SetUpdate(true) selects.
    // Eight frames give 1 s; less the 0.5 delay, the sequence is half done, so the delay is not
    // part of the percentage.
    for (int i = 0; i < 8; ++i) tweens.Advance(0.0f, kDt);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(s.ElapsedPercentage(), 0.5f);
    EXPECT_EQ(s.Delay(), 0.5f);
}

TEST_F(SequenceFixture, KillByANestedTweensTarget) {
    int boat = 0;
    float x = 0, y = 0;
    Sequence s = tweens.CreateSequence()
                     .Append(Ramp(x, 1.0f).SetTarget(&boat))
                     .AppendCallback(Note("skipped"))
                     .Append(Ramp(y, 1.0f))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    Frames(2);
    EXPECT_TRUE(tweens.IsTweening(&boat));
    // A target set on a nested tween finds the whole sequence, which counts as one. With true it
    // is completed before it is killed, so both callbacks of the sequence run.
    EXPECT_EQ(tweens.Kill(&boat, true), 1);
    // Completing lands every nested tween on its end; the callbacks jumped over are not run.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete@0.250", "kill@0.250"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&boat));
}

TEST_F(SequenceFixture, CompleteWithCallbacksRunsWhatItJumpsOver) {
    float x = 0;
    Sequence s = tweens.CreateSequence()
                     .Append(Ramp(x, 1.0f).OnComplete(Note("x done")))
                     .AppendCallback(Note("callback"));
    Frames(1);
    // The argument makes the difference from the kill above: callbacks between the current time
    // and the end now run, in timeline order.
    s.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"x done@0.125", "callback@0.125"}));
}

TEST_F(SequenceFixture, KillingTheSequenceFromItsOwnCallbackStopsIt) {
    float x = 0, y = 0;
    // Declared before it is built because the callback captures it by reference and needs the
    // finished handle when it runs.
    Sequence s;
    s = tweens.CreateSequence()
            .Append(Ramp(x, 0.5f))
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(Note("after"))
            .Append(Ramp(y, 0.5f))
            .OnComplete(Note("complete"));
    Frames(1, 5.0f);
    // The frame is long enough for the whole sequence, yet the kill stops it at once: x had
    // finished, and nothing behind the callback runs, not even completion.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, NestedTargetDeathKillsTheSequenceSilently) {
    bool alive = true;
    float x = 0;
    Sequence s = tweens.CreateSequence()
                     .Append(Ramp(x, 1.0f).SetTarget(&alive, [&] { return alive; }))
                     .OnKill(Note("kill"));
    Frames(2);
    alive = false;
    Frames(2);
    // x keeps the value from before the target died, since the check comes before the write.
    // OnKill stays silent as well, unlike after an explicit kill.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, RefusedChangesAreLoggedAndChangeNothing) {
    LogCapture capture;
    float x = 0, y = 0;
    Tweener<float> nested = Ramp(x, 1.0f);
    Sequence s = tweens.CreateSequence().Append(nested);
    s.Append(nested);  // already inside
    s.Append(s);       // itself
    Sequence other = tweens.CreateSequence();
    // Refused because nested still belongs to s, so other stays empty with a duration of 0.
    other.Append(nested);
    EXPECT_EQ(other.Duration(), 0.0f);

    Tween endless = Ramp(y, 1.0f).SetLoops(-1);
    s.Append(endless);  // plays once inside
    // The endless tween counts as one play of 1 s, giving 1 + 1 = 2.
    EXPECT_EQ(s.Duration(), 2.0f);

    nested.Kill();  // driven by its sequence
    EXPECT_TRUE(nested.IsActive());

    Frames(1);
    Tween late = Ramp(y, 1.0f);
    s.Append(late);  // started: the timeline is fixed
    EXPECT_EQ(s.Duration(), 2.0f);
    Frames(1);
    // After the refusal late went on running by itself for a frame, so now the tween's own start
    // is the reason it is turned down.
    tweens.CreateSequence().Append(late);  // started too

    // One comes from adding nested to s again, the other from adding it to the second sequence.
    EXPECT_EQ(capture.Count("already inside a sequence"), 2u);
    EXPECT_EQ(capture.Count("cannot contain itself"), 1u);
    EXPECT_EQ(capture.Count("infinite loops cannot be nested"), 1u);
    EXPECT_EQ(capture.Count("the sequence has already started"), 1u);
    EXPECT_EQ(capture.Count("the tween has already started"), 1u);
    EXPECT_TRUE(capture.Contains("inside a sequence, which drives it"));
}

}  // namespace
}  // namespace engine
