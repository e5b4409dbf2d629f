/*
 * Raises real signals in the test process and checks that the engine turns them into a single quit
 * notice, and that signal handlers are handed back correctly. A signal is only noted when it
 * arrives; the notice goes out on the next tick. Handlers belong to the whole process, so a
 * watcher must be alive when a signal is raised.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/SignalWatcher.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct QuitCounter : Component {
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

TEST(Signals, TerminationAndInterruptBecomeOneQuitNotice) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Engine engine;
        engine.Module<SignalWatcher>();
        auto* counter = GameObject::Create("app")->AddComponent<QuitCounter>();
        engine.RunFrames(2);
        EXPECT_EQ(counter->quits, 0);
        EXPECT_FALSE(engine.quitRequested());
        // The handler has run by the time raise returns, so the very next tick can find the
        // signal.
        std::raise(signal);
        engine.Tick(1.0 / 60);
        EXPECT_EQ(counter->quits, 1);
        EXPECT_TRUE(engine.quitting());
        EXPECT_TRUE(engine.quitRequested());
        SignalWatcher::DeliverQuit(engine);  // the window closing as well: still one notice
        EXPECT_EQ(counter->quits, 1);
    }
}

int g_ownHandlerCalls = 0;
// A signal handler receives no user data, so it counts in a global.
extern "C" void OwnHandler(int) { ++g_ownHandlerCalls; }

TEST(SignalWatcherHandlers, ThePreviousHandlerIsBackWhenTheLastWatcherGoes) {
    struct sigaction own {};
    own.sa_handler = OwnHandler;
    sigemptyset(&own.sa_mask);
    struct sigaction saved {};
    sigaction(SIGTERM, &own, &saved);
    {
        SignalWatcher outer;
        {
            // The inner watcher ends first; its end must not bring the previous handler back while
            // the outer one lives.
            SignalWatcher inner;
        }
        std::raise(SIGTERM);  // still ours while one watcher lives
        EXPECT_EQ(g_ownHandlerCalls, 0);
        EXPECT_TRUE(SignalWatcher::TakeSignal());
        // Taking a signal consumes it, so a second call finds nothing.
        EXPECT_FALSE(SignalWatcher::TakeSignal());
    }
    std::raise(SIGTERM);
    EXPECT_EQ(g_ownHandlerCalls, 1);
    // Puts back the handling from before the test, so later tests do not inherit this handler.
    sigaction(SIGTERM, &saved, nullptr);
}

}  // namespace
}  // namespace engine
