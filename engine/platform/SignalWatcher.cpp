/*
 * Turns SIGINT and SIGTERM into an engine quit in two steps: the handler stores the signal number
 * in an atomic, and a later input step takes it out and tells the engine. A count of living
 * watchers, kept under a mutex, decides when the handlers go in and come out.
 */
#include "engine/platform/SignalWatcher.h"

#include <atomic>
#include <csignal>
#include <mutex>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::atomic<int> g_caught{0};  // the signal number, 0 when none
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");

std::mutex g_mutex;
int g_watchers = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

// Logging or taking a lock is not allowed in a signal handler, so the rest waits for TakeSignal.
extern "C" void OnSignal(int signal) { g_caught.store(signal); }

void Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // One shot: a player pressing Ctrl-C again on a stuck quit still gets out.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

void Restore() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

}  // namespace

SignalWatcher::SignalWatcher() {
    std::lock_guard lock(g_mutex);
    if (g_watchers++ == 0) Install();
}

SignalWatcher::~SignalWatcher() {
    std::lock_guard lock(g_mutex);
    if (--g_watchers == 0) Restore();
}

void SignalWatcher::OnInput() {
    if (TakeSignal()) DeliverQuit(Engine::Current());
}

bool SignalWatcher::TakeSignal() {
    // Reads and clears in one step, so a signal landing in between is not lost.
    const int signal = g_caught.exchange(0);
    if (signal == 0) return false;
    Log::Info(signal == SIGINT ? "quit: interrupted (SIGINT)" : "quit: terminated (SIGTERM)");
    return true;
}

void SignalWatcher::DeliverQuit(Engine& engine) {
    if (!engine.quitting()) engine.NotifyQuit();
    engine.RequestQuit();
}

}  // namespace engine
