#pragma once
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class TweenManager;
class Sequence;
namespace detail {
class TweenCore;
struct TweenAccess;
}

enum class LoopType {
    Restart,      // each cycle starts again from the start value
    Yoyo,         // every other cycle plays backward
    Incremental,  // each cycle goes on from where the last ended (sequences restart instead)
};

// A cheap handle to a tween or sequence held by a TweenManager. Once the tween is killed (or its
// manager is gone) the handle is inert: queries read "not active" and calls do nothing.
class TweenRef {
public:
    TweenRef() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds, the delay excluded. With loops: infinity for infinite loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1; with infinite loops, within the current cycle.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float TimeScale() const;

    // Control. A tween inside a sequence is driven by its sequence: these calls warn and do nothing.
    // Kill(true) completes the tween first (OnComplete runs), then kills it (OnKill runs).
    void Kill(bool complete = false);
    // Jumps to the end; nothing for infinite loops. `withCallbacks`: a sequence also runs the
    // callbacks and nested tween callbacks it jumps over.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // Back to the start values and playing; the delay runs again unless `includeDelay` is false.
    void Restart(bool includeDelay = true);
    // Moves to `position` seconds (delay excluded, loops included) without running a sequence's
    // callbacks; pauses unless `andPlay`. Reaching the end completes the tween.
    void Goto(float position, bool andPlay = false);

protected:
    explicit TweenRef(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void DoSetEase(Ease ease, std::optional<float> parameter);
    void DoSetEaseCurve(const AnimationCurve& curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetRelative(bool relative);
    void DoSetUpdate(bool unscaled);
    void DoSetTimeScale(float scale);
    void DoSetTarget(const void* key, std::function<bool()> alive);
    void DoSetCallback(Callback which, std::function<void()> callback);

    std::shared_ptr<detail::TweenCore> Lock() const { return m_core.lock(); }

    std::weak_ptr<detail::TweenCore> m_core;

    friend class Tween;
    friend class Sequence;
    friend class TweenManager;
    friend struct detail::TweenAccess;
};

// The chainable options, shared by every handle type.
template <class Self>
class TweenOptions : public TweenRef {
public:
    // Default: OutQuad for tweens, Linear for sequences. `parameter`: the back eases' overshoot,
    // Flash's number of ramps.
    Self& SetEase(Ease ease) { DoSetEase(ease, std::nullopt); return Me(); }
    Self& SetEase(Ease ease, float parameter) { DoSetEase(ease, parameter); return Me(); }
    // Eases along a curve, normalised time mapped onto the curve's key times.
    Self& SetEase(const AnimationCurve& curve) { DoSetEaseCurve(curve); return Me(); }
    // Waits before the first cycle. Inside a sequence it shifts the tween's place (set it before adding).
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return Me(); }
    // -1 for ever (not allowed inside a sequence: it plays once there).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { DoSetLoops(loops, type); return Me(); }
    // The end value is an offset from the start value (paths: the waypoints are).
    Self& SetRelative(bool relative = true) { DoSetRelative(relative); return Me(); }
    // Unscaled tweens advance by real frame time, so they run while the game's time scale is 0.
    Self& SetUpdate(bool unscaled) { DoSetUpdate(unscaled); return Me(); }
    Self& SetTimeScale(float scale) { DoSetTimeScale(scale); return Me(); }
    // The key for kill-by-target and IsTweening. `alive`, when given, is asked before every step;
    // once it answers false the tween is killed without running any callback.
    Self& SetTarget(const void* key, std::function<bool()> alive = {}) {
        DoSetTarget(key, std::move(alive));
        return Me();
    }
    Self& SetTarget(const void* key, std::weak_ptr<const void> life) {
        DoSetTarget(key, [life = std::move(life)] { return !life.expired(); });
        return Me();
    }
    Self& OnStart(std::function<void()> f) { DoSetCallback(Callback::Start, std::move(f)); return Me(); }
    Self& OnUpdate(std::function<void()> f) { DoSetCallback(Callback::Update, std::move(f)); return Me(); }
    Self& OnStepComplete(std::function<void()> f) { DoSetCallback(Callback::StepComplete, std::move(f)); return Me(); }
    Self& OnComplete(std::function<void()> f) { DoSetCallback(Callback::Complete, std::move(f)); return Me(); }
    Self& OnKill(std::function<void()> f) { DoSetCallback(Callback::Kill, std::move(f)); return Me(); }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : TweenRef(std::move(core)) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// Any tween, type erased; every handle converts to it.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    Tween(const TweenRef& other) : TweenOptions(other.m_core) {}  // NOLINT: handles convert freely

private:
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
    friend class TweenManager;
};

}  // namespace engine
