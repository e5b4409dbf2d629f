/*
 * Turns calls on a handle into work on the core behind it, after locking the handle's weak
 * pointer. Control calls pass through Controllable, which refuses killed and nested tweens; option
 * setters pass through Configurable, which accepts nested ones while their root is alive. Control
 * calls that can run user callbacks are wrapped in RunGuarded, while Pause, Play and the setters
 * just write fields. Queries that cannot lock a core return false or zero.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenShortcuts.h"

#include "engine/runtime/Log.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>
#include <string>

namespace engine {
namespace {

// A nested tween belongs to its sequence's timeline; moving it alone would tear the timeline.
detail::TweenCore* Controllable(const std::shared_ptr<detail::TweenCore>& core, const char* operation) {
    if (!core || core->m_killed) return nullptr;
    if (core->m_parent) {
        Log::Warning(std::string("Tween.") + operation + ": the tween is inside a sequence, which drives it; ignored");
        return nullptr;
    }
    return core.get();
}

// Kill marks only the core it is called on, so a nested tween has to ask its root whether it is
// still alive.
detail::TweenCore* Configurable(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->Root().m_killed ? core.get() : nullptr;
}

// Forward time within the current cycle, not mirrored for Yoyo. With duration 2 and 3 loops,
// position 5 gives 1, and the end at 6 gives 2 rather than 0 because LoopAt stays on the last
// loop.
double CycleLocal(const detail::TweenCore& core) {
    if (core.m_duration <= 0.0) return 0.0;
    return core.m_position - core.LoopAt(core.m_position) * core.m_duration;
}

}  // namespace

bool TweenRef::IsActive() const {
    auto core = Lock();
    return core && !core->Root().m_killed;
}

// The flags come from the root, so a nested tween reports its sequence's state even before its own
// turn. Waiting out the delay counts as playing.
bool TweenRef::IsPlaying() const {
    auto core = Lock();
    if (!core) return false;
    const detail::TweenCore& root = core->Root();
    return !root.m_killed && root.m_playing && !root.m_complete;
}

bool TweenRef::IsComplete() const {
    auto core = Lock();
    return core && core->m_complete;
}

float TweenRef::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->FullDuration() : core->m_duration);
}

float TweenRef::Elapsed(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->m_position : CycleLocal(*core));
}

float TweenRef::ElapsedPercentage(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    // Infinite loops have no total to divide by and fall through to the share of the current
    // cycle. With duration 2, 3 loops and position 5, the result is 5/6 with loops and 1/2
    // without.
    if (includeLoops && !core->Infinite()) {
        const double full = core->FullDuration();
        // A zero length would divide by zero, so the completion flag decides between 0 and 1.
        if (full <= 0.0) return core->m_complete ? 1.0f : 0.0f;
        return static_cast<float>(std::clamp(core->m_position / full, 0.0, 1.0));
    }
    if (core->m_duration <= 0.0) return core->m_complete ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(CycleLocal(*core) / core->m_duration, 0.0, 1.0));
}

int TweenRef::CompletedLoops() const {
    auto core = Lock();
    return core ? core->CompletedLoops() : 0;
}

int TweenRef::Loops() const {
    auto core = Lock();
    return core ? core->m_loops : 0;
}

float TweenRef::Delay() const {
    auto core = Lock();
    return core ? static_cast<float>(core->m_delay) : 0.0f;
}

float TweenRef::TimeScale() const {
    auto core = Lock();
    return core ? core->m_timeScale : 0.0f;
}

void TweenRef::Kill(bool complete) {
    auto core = Lock();
    if (detail::TweenCore* c = Controllable(core, "Kill")) {
        detail::RunGuarded(*c, [&] {
            // Complete normally kills the tween itself, and the Kill after it then returns early,
            // so OnKill runs once. With infinite loops Complete does nothing and the second call
            // does the killing.
            if (complete) c->Complete(false);
            c->Kill(true);
        });
    }
}

void TweenRef::Complete(bool withCallbacks) {
    auto core = Lock();
    if (detail::TweenCore* c = Controllable(core, "Complete")) {
        detail::RunGuarded(*c, [&] { c->Complete(withCallbacks); });
    }
}

void TweenRef::Pause() {
    auto core = Lock();
    // Update returns early while this is false, so the delay stops counting too.
    if (detail::TweenCore* c = Controllable(core, "Pause")) c->m_playing = false;
}

void TweenRef::Play() {
    auto core = Lock();
    if (detail::TweenCore* c = Controllable(core, "Play")) c->m_playing = true;
}

void TweenRef::Restart(bool includeDelay) {
    auto core = Lock();
    if (detail::TweenCore* c = Controllable(core, "Restart")) {
        detail::RunGuarded(*c, [&] { c->Restart(includeDelay); });
    }
}

void TweenRef::Goto(float position, bool andPlay) {
    auto core = Lock();
    if (detail::TweenCore* c = Controllable(core, "Goto")) {
        detail::RunGuarded(*c, [&] { c->Goto(position, andPlay); });
    }
}

void TweenRef::DoSetEase(Ease ease, std::optional<float> parameter) {
    if (detail::TweenCore* c = Configurable(Lock())) {
        c->m_ease.ease = ease;
        c->m_ease.parameter = parameter;
        // Evaluate prefers a curve when there is one, so a leftover curve would hide the new ease.
        c->m_ease.curve.reset();
    }
}

void TweenRef::DoSetEaseCurve(const AnimationCurve& curve) {
    if (detail::TweenCore* c = Configurable(Lock())) c->m_ease.curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenRef::DoSetDelay(float seconds) {
    auto core = Lock();
    detail::TweenCore* c = Configurable(core);
    if (!c) return;
    // NestedGoto subtracts the delay from the parent's time, so a later change would shift the
    // tween within a timeline already laid out.
    if (c->m_parent) {
        Log::Warning("Tween.SetDelay: the tween is already placed in a sequence; ignored");
        return;
    }
    c->m_delay = std::max(0.0f, seconds);
}

void TweenRef::DoSetLoops(int loops, LoopType type) {
    auto core = Lock();
    detail::TweenCore* c = Configurable(core);
    if (!c) return;
    if (c->m_parent) {
        Log::Warning("Tween.SetLoops: the tween is already placed in a sequence; ignored");
        return;
    }
    // Any negative count means endless and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3. LoopAt
    // relies on a finite count being at least 1.
    c->m_loops = loops < 0 ? -1 : std::max(1, loops);
    c->m_loopType = type;
}

void TweenRef::DoSetRelative(bool relative) {
    if (detail::TweenCore* c = Configurable(Lock())) c->m_relative = relative;
}

void TweenRef::DoSetUpdate(bool unscaled) {
    if (detail::TweenCore* c = Configurable(Lock())) c->m_unscaled = unscaled;
}

void TweenRef::DoSetTimeScale(float scale) {
    // A negative scale becomes 0, so time stands still instead of running backward.
    if (detail::TweenCore* c = Configurable(Lock())) c->m_timeScale = std::max(0.0f, scale);
}

void TweenRef::DoSetTarget(const void* key, std::function<bool()> alive) {
    if (detail::TweenCore* c = Configurable(Lock())) {
        // Key and test are replaced together: a call without `alive` drops an earlier test, and
        // TargetsAlive then answers true.
        c->m_targetKey = key;
        c->m_targetAlive = std::move(alive);
    }
}

void TweenRef::DoSetCallback(Callback which, std::function<void()> callback) {
    detail::TweenCore* c = Configurable(Lock());
    if (!c) return;
    // Each slot holds one callback, so a second call replaces the first and an empty function
    // clears it.
    switch (which) {
        case Callback::Start: c->m_onStart = std::move(callback); break;
        case Callback::Update: c->m_onUpdate = std::move(callback); break;
        case Callback::StepComplete: c->m_onStepComplete = std::move(callback); break;
        case Callback::Complete: c->m_onComplete = std::move(callback); break;
        case Callback::Kill: c->m_onKill = std::move(callback); break;
    }
}

void detail::SetTargetName(const TweenRef& tween, std::function<std::string()> name) {
    auto core = TweenAccess::Core(tween);
    // The function is stored, not called; FailTween calls it when it has an error to report.
    if (core && !core->Root().m_killed) core->m_targetName = std::move(name);
}

}  // namespace engine
