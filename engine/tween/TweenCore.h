#pragma once
// Internal to engine/tween: the state behind the Tween handles. Game code uses Tween.h.
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class TweenManager;
}

namespace engine::detail {

struct EaseSettings {
    Ease ease = Ease::OutQuad;
    std::optional<float> parameter;
    std::shared_ptr<const AnimationCurve> curve;

    float Evaluate(float t) const;
};

// One timeline: a tweener or a sequence. Positions are in seconds, the delay excluded, loops
// included. Control calls bump m_generation; a step in progress notices a callback that killed,
// restarted or moved its tween and stops there instead of overwriting what the callback did.
class TweenCore {
public:
    TweenCore(TweenManager& manager, double duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    TweenManager* m_manager;
    TweenCore* m_parent = nullptr;  // the sequence that drives this one
    double m_duration;              // one cycle
    double m_delay = 0.0;
    int m_loops = 1;                // -1: for ever
    LoopType m_loopType = LoopType::Restart;
    float m_timeScale = 1.0f;
    bool m_unscaled = false;
    bool m_relative = false;
    EaseSettings m_ease;
    const void* m_targetKey = nullptr;
    std::function<bool()> m_targetAlive;
    std::function<std::string()> m_targetName;  // for the log, when a callback fails
    std::function<void()> m_onStart;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onStepComplete;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;

    // State.
    bool m_playing = true;
    bool m_started = false;
    bool m_delayDone = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_cycleJump = true;  // the current cycle began by jumping to its start: its time-0 callbacks are due
    double m_elapsedDelay = 0.0;
    double m_position = 0.0;
    unsigned m_generation = 0;
    bool m_jumping = false;  // inside Complete or Goto: a second one from its OnUpdate would recurse

    // Timeline.
    bool Infinite() const { return m_loops < 0; }
    double FullDuration() const;
    double SpanInParent() const { return m_delay + FullDuration(); }
    int LoopAt(double position) const;
    int CompletedLoops() const;
    TweenCore& Root();
    const TweenCore& Root() const;
    bool IsAncestorOrSelf(const TweenCore* other) const;

    // Driving.
    void Update(double dt);  // a top-level tween, once per frame
    void NestedGoto(double positionInParent, bool callbacks);

    // Control, on a top-level tween.
    void Kill(bool callbacks);
    void Complete(bool innerCallbacks);
    void Restart(bool includeDelay);
    void Goto(double position, bool andPlay);

    virtual bool Targets(const void* key) const;
    virtual bool TargetsAlive() const;

protected:
    // Captures start values when the tween first plays.
    virtual void Startup() {}
    // Shows the state at cycle time `to` of cycle `loop` (yoyo already folded in); a sequence sweeps
    // from `from`, firing its callbacks on the way. `includeFrom`: a callback exactly at `from` is due.
    virtual void Render(int loop, double from, double to, bool includeFrom, bool callbacks) = 0;
    // A restart loop begins: a sequence puts its children back at their start.
    virtual void BeginCycle(bool /*callbacks*/) {}
    // Back to the state at position 0.
    virtual void ResetToStart() = 0;

    float EasedFraction(double cycleTime) const;
    // True while the root is neither killed nor taken over since generation `gen`.
    bool Live(unsigned gen) const;

private:
    void Start(bool callbacks);
    // Moves the play head; false when a callback took the tween over on the way.
    bool MoveTo(double position, bool ownCallbacks, bool innerCallbacks);
    double CycleTime(int loop, double local) const;
};

}  // namespace engine::detail

#include <exception>
#include <string_view>

namespace engine::detail {

// Reaches the core behind a handle, for engine/tween's own helpers.
struct TweenAccess {
    static std::shared_ptr<TweenCore> Core(const TweenRef& tween) { return tween.m_core.lock(); }
};

// Logs a failure inside a tween (a callback, getter or setter threw) and kills its top-level
// tween without running any more of its callbacks.
void FailTween(TweenCore& core, std::string_view what);

template <class Fn>
void RunGuarded(TweenCore& core, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        FailTween(core, e.what());
    } catch (...) {
        FailTween(core, "unknown exception");
    }
}

}  // namespace engine::detail
