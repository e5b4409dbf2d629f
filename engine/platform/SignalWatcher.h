#pragma once
#include "engine/runtime/EngineModule.h"

namespace engine {

class Engine;

// Turns SIGINT and SIGTERM into the same quit notice as closing the window: components hear
// OnApplicationQuit and the engine stops after the frame. Works headless. The handlers only set
// a flag; the notice goes out from the frame's input step. A second signal of the same kind,
// while the first is still being handled, ends the program the default way.
class SignalWatcher : public EngineModule {
public:
    SignalWatcher();   // installs the handlers (shared by every watcher alive)
    ~SignalWatcher() override;  // the last one gone puts the previous handlers back
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    void OnInput() override;

    // Takes a caught signal (true once per signal).
    static bool TakeSignal();
    // The quit notice, once per engine, then a request to stop.
    static void DeliverQuit(Engine& engine);
};

}  // namespace engine
