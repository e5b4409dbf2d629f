#include "engine/services/ServiceTimers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ServiceTimers;

class ServiceTimersTest : public testing_support::EngineTest {
protected:
    ServiceTimers& timers() { return ServiceTimers::Current(); }
};

TEST_F(ServiceTimersTest, AnswersComeInDueOrderAtTheFirstFrameThatReachesThem) {
    std::vector<std::pair<int, int>> seen;  // (answer, frame)
    // Frame lengths and delays exact in binary, so the frame of each answer is exact too.
    timers().After(0.5, false, [&] { seen.push_back({2, m_engine.time().frameCount}); });
    timers().After(0.25, false, [&] { seen.push_back({1, m_engine.time().frameCount}); });
    timers().After(0.5, false, [&] { seen.push_back({3, m_engine.time().frameCount}); });
    timers().After(0.3, false, [&] { seen.push_back({4, m_engine.time().frameCount}); });
    // Frames of 0.125 s reach 0.25 s at frame 2 and 0.5 s at frame 4. The answers were scheduled
    // out of due order, so the result shows sorting by time.
    Frames(10, 0.125);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(1, 2));
    EXPECT_EQ(seen[1], std::make_pair(4, 3));   // 0.3 s falls inside frame 3 (0.375 s)
    EXPECT_EQ(seen[2], std::make_pair(2, 4));   // ties keep their scheduling order
    EXPECT_EQ(seen[3], std::make_pair(3, 4));
}

TEST_F(ServiceTimersTest, AZeroDelayIsNeverAnsweredInsideTheCall) {
    bool answered = false;
    // Callers can therefore store the returned task or set up state before the answer arrives,
    // even with no delay.
    timers().After(0, false, [&] { answered = true; });
    EXPECT_FALSE(answered);
    Frames(1);
    EXPECT_TRUE(answered);
}

TEST_F(ServiceTimersTest, AnAnswerScheduledByAnAnswerWaitsForTheNextFrame) {
    int frameOfSecond = 0;
    timers().After(0, false, [&] {
        // Due at once, but scheduled while the first frame is handing out answers. It waits for
        // frame 2, so answers that keep scheduling others cannot hold up a frame forever.
        timers().After(0, false, [&] { frameOfSecond = m_engine.time().frameCount; });
    });
    Frames(1);
    EXPECT_EQ(frameOfSecond, 0);
    Frames(1);
    EXPECT_EQ(frameOfSecond, 2);
}

TEST_F(ServiceTimersTest, WorkerAnswersRunOnAnotherThreadWhileTheFrameWaits) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id updateThread, deliverThread;
    int deliveredFrame = 0;
    // With the worker flag set, the first callback runs on the engine's thread and the second on
    // the worker.
    timers().After(0.5, true, [&] { updateThread = std::this_thread::get_id(); },
                   [&] {
                       deliverThread = std::this_thread::get_id();
                       // These plain variables are written on the worker and read by the test
                       // without a lock; that works because the frame does not end before the
                       // delivery has.
                       deliveredFrame = m_engine.time().frameCount;
                   });
    Frames(6, 0.125);
    EXPECT_EQ(deliveredFrame, 4);  // the frame waited for it: nothing nondeterministic
    EXPECT_EQ(updateThread, main);
    EXPECT_NE(deliverThread, main);
    EXPECT_EQ(deliverThread, timers().WorkerId());
}

TEST_F(ServiceTimersTest, CancelledAndFailingAnswers) {
    engine::LogCapture capture;
    bool cancelledRan = false, laterRan = false;
    auto id = timers().After(0.1, false, [&] { cancelledRan = true; });
    timers().After(0.1, false, [] { throw std::runtime_error("sdk blew up"); });
    // The first callback may be empty. An exception that escaped a std::thread would end the
    // process, so the worker has to catch and log this one.
    timers().After(0.1, true, {}, [] { throw std::runtime_error("worker blew up"); });
    timers().After(0.2, false, [&] { laterRan = true; });
    timers().Cancel(id);
    // 20 frames of 0.05 s make 1 s, well past the last answer at 0.2 s, so the cancelled one had
    // time to run if it was still queued.
    Frames(20, 0.05);
    EXPECT_FALSE(cancelledRan);
    EXPECT_TRUE(laterRan);  // a failing answer is logged and the others still come
    EXPECT_TRUE(capture.Contains("sdk blew up"));
    EXPECT_TRUE(capture.Contains("worker blew up"));
}

TEST(ServiceTimersLifetime, PendingAnswersAreDroppedWithTheEngine) {
    bool ran = false;
    {
        engine::Engine engine;
        // Not yet due when the engine goes away. Neither callback may run during the teardown.
        ServiceTimers::Current().After(0.1, true, [&] { ran = true; }, [&] { ran = true; });
        // Due in the one frame below, so the worker has had something to deliver before the engine
        // is destroyed.
        ServiceTimers::Current().After(0, true, {}, [] {});
        engine.RunFrames(1);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
