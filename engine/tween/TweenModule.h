#pragma once
#include "engine/runtime/EngineModule.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The tween manager in the frame: tweens advance after LateUpdate, scaled or unscaled as each
// tween asks.
class TweenModule : public EngineModule {
public:
    TweenManager& manager() { return m_manager; }
    void OnAfterLateUpdate() override;

    // The running engine's tween manager.
    static TweenManager& Get();

private:
    TweenManager m_manager;
};

}  // namespace engine
