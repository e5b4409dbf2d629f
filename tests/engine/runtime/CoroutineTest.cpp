/*
 * Covers the two kinds of asynchronous work: coroutines, which a Host component starts and owns,
 * and tasks, which run by themselves. Both run at once up to their first wait and go on as frames
 * pass. Progress is written through pointers to the test's local variables, so the counts show
 * exactly how far each one got. The tests then stop, cancel or fail the work and check that it
 * ends, is logged where it failed, and leaves the scheduler.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class Host : public Component {
public:
    // Has no end of its own, so it stops just when its owner is deactivated or destroyed.
    Coroutine Counter(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Coroutine WaitScaled(double s, bool* done) {
        co_await WaitForSeconds(s);
        *done = true;
    }
    Coroutine WaitReal(double s, bool* done) {
        co_await WaitForSecondsRealtime(s);
        *done = true;
    }
    Coroutine Child(int* steps) {
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    // Three steps in all: the child's two, then one here once the child has finished.
    Coroutine Parent(int* steps) {
        co_await Child(steps);
        ++*steps;
    }
    Coroutine Failing() {
        co_await NextFrame();
        throw std::runtime_error("step failed");
    }
};

Task<int> AddLater(int a, int b) {
    co_await WaitForSeconds(0.5);
    co_return a + b;
}

Task<> Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// The condition can never become true, so cancelling the token is the way out of this wait. It
// surfaces as an exception at the co_await.
Task<> Cancellable(CancellationToken token, bool* cancelled) {
    try {
        co_await WaitUntil([] { return false; }, token);
    } catch (const OperationCanceled&) {
        *cancelled = true;
    }
}

using CoroutineTest = testing_support::EngineTest;

TEST_F(CoroutineTest, RunsAtOnceUntilFirstWaitThenOncePerFrame) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    host->StartCoroutine(host->Counter(&ticks));
    EXPECT_EQ(ticks, 1);
    Frames(3);
    // One tick at the start and one for each of three frames.
    EXPECT_EQ(ticks, 4);
}

TEST_F(CoroutineTest, StopsWhenObjectDeactivatedButTasksGoOn) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int coroutineTicks = 0, taskTicks = 0;
    host->StartCoroutine(host->Counter(&coroutineTicks));
    Task<> task = Forever(&taskTicks);
    Frames(1);
    host->gameObject()->SetActive(false);
    Frames(3);
    // The coroutine ticked at the start and in the one frame before deactivation. The task has no
    // owner and ticked in all four frames: 1 + 4 = 5.
    EXPECT_EQ(coroutineTicks, 2);
    EXPECT_EQ(taskTicks, 5);
    host->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(coroutineTicks, 2);  // not restarted
}

TEST_F(CoroutineTest, StopsWhenComponentDestroyed) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    host->StartCoroutine(host->Counter(&ticks));
    Destroy(host);
    Frames(3);
    // Destruction is deferred, so one more tick after the first is allowed, but no third.
    EXPECT_LE(ticks, 2);
    EXPECT_EQ(m_engine.scheduler().Count(), 0u);
}

TEST_F(CoroutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsRun) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool scaled = false, real = false;
    Time::SetTimeScale(0);
    host->StartCoroutine(host->WaitScaled(0.5, &scaled));
    host->StartCoroutine(host->WaitReal(0.5, &real));
    // A full second at scale zero is enough for the real wait of 0.5 s and adds nothing to the
    // scaled one.
    Seconds(1.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Seconds(0.6);
    EXPECT_TRUE(scaled);
}

TEST_F(CoroutineTest, NestedCoroutineRunsInsideParent) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int steps = 0;
    host->StartCoroutine(host->Parent(&steps));
    EXPECT_EQ(steps, 1);
    Frames(1);
    // A single frame finishes the child and lets the parent go on, taking steps from 1 to 3 with
    // no extra frame between them.
    EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineTest, FailingStepIsLoggedWithOwner) {
    LogCapture log;
    auto* host = GameObject::Create("hostname")->AddComponent<Host>();
    host->StartCoroutine(host->Failing());
    Frames(2);
    EXPECT_TRUE(log.Contains("hostname"));
    EXPECT_TRUE(log.Contains("step failed"));
    EXPECT_EQ(m_engine.scheduler().Count(), 0u);
}

TEST_F(CoroutineTest, TaskValueAwaitedByAnotherTask) {
    int result = 0;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures stay in the lambda object.
    auto outer = [](int* out) -> Task<> { *out = co_await AddLater(2, 3); };
    Task<> t = outer(&result);
    Seconds(0.4);
    EXPECT_EQ(result, 0);
    Seconds(0.2);
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(t.IsDone());
}

TEST_F(CoroutineTest, CancellationTimeOutEndsTheWait) {
    CancellationTokenSource source;
    source.CancelAfter(0.3);
    bool cancelled = false;
    Task<> t = Cancellable(source.Token(), &cancelled);
    // The checks at 0.25 s and 0.35 s sit on either side of the 0.3 s limit.
    Seconds(0.25);
    EXPECT_FALSE(cancelled);
    Seconds(0.1);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(t.IsDone());
}

TEST_F(CoroutineTest, TaskFailureIsLoggedNotThrown) {
    LogCapture log;
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("no service");
    };
    Task<> t = failing();
    Frames(2);
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_TRUE(log.Contains("no service"));
}

TEST_F(CoroutineTest, SuspendedTasksAreFreedWithTheEngine) {
    // Leak detection checks this: the frame must be destroyed at shutdown.
    Engine inner;
    int ticks = 0;
    Task<> t = Forever(&ticks);
    inner.RunFrames(2);
    // One tick at the start and two from the inner engine's frames.
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
