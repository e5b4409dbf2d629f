#pragma once

namespace engine {

// A part of the engine that plugs into the frame (physics, tweens, HTTP, drawing). Each hook runs
// at its fixed place in the frame, in the order the modules were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnInput() {}             // 1: feeds input events, before the frame reads them
    virtual void OnInputRead() {}         // 1: right after the frame read input (pointer picking)
    virtual void OnPhysicsStep() {}       // 2: each fixed step, after FixedUpdate
    virtual void OnAfterLateUpdate() {}   // 4: after LateUpdate (tweens)
    virtual void OnEndOfFrame() {}        // 5: after the main-thread queue (HTTP completions)
    virtual void OnRender() {}            // 6: after deferred destruction
    virtual void OnSceneUnloaded(int /*buildIndex*/) {}
};

}  // namespace engine
