/*
 * Runs a tween's clock and its life from delay to kill. Update feeds in frame time, NestedGoto
 * takes time from a parent, and Complete and Goto jump; all four end in MoveTo, which cuts the
 * move at cycle borders, renders each piece and fires callbacks. A callback may kill, restart or
 * move the same tween, so the code notes the root's generation beforehand and stops if Live says
 * it has changed. Startup runs once, before the first move, and Restart does not repeat it.
 */
#include "engine/tween/TweenCore.h"

#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine::detail {

void FailTween(TweenCore& core, std::string_view what) {
    TweenCore& root = core.Root();
    std::string on;
    try {
        // The name function is user code as well; if it throws, the error is logged without a
        // name.
        if (core.m_targetName) on = core.m_targetName();
        if (!on.empty()) on = " on '" + on + "'";
    } catch (...) {
        on.clear();
    }
    Log::Error("Tween" + on + ": a callback failed (" + std::string(what) + "); the tween is killed");
    // The whole sequence goes down with a failing nested tween, and OnKill is skipped.
    root.Kill(false);
}

float EaseSettings::Evaluate(float t) const {
    if (curve) {
        const float start = curve->StartTime();
        // Maps 0..1 onto the key times: with keys from 1 to 3, t = 0.5 reads the curve at 2.
        return curve->Evaluate(start + std::clamp(t, 0.0f, 1.0f) * (curve->EndTime() - start));
    }
    return EvaluateEase(ease, t, parameter);
}

TweenCore::TweenCore(TweenManager& manager, double duration)
    : m_manager(&manager), m_duration(std::max(0.0, duration)) {}

double TweenCore::FullDuration() const {
    if (m_duration <= 0.0) return 0.0;
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return m_duration * m_loops;
}

int TweenCore::LoopAt(double position) const {
    if (m_duration <= 0.0) return 0;
    const double loop = std::floor(position / m_duration);
    // A border belongs to the next loop except at the very end. With duration 2 and 3 loops,
    // position 4 is loop 2, and position 6 is held at loop 2 as well.
    if (!Infinite()) return static_cast<int>(std::min(loop, static_cast<double>(m_loops - 1)));
    // The cap keeps the conversion within int and leaves room for loop + 1.
    return static_cast<int>(std::min(loop, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

int TweenCore::CompletedLoops() const {
    if (m_complete) return Infinite() ? 0 : m_loops;
    if (m_duration <= 0.0) return 0;
    return static_cast<int>(std::floor(m_position / m_duration));
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->m_parent) core = core->m_parent;
    return *core;
}

const TweenCore& TweenCore::Root() const {
    const TweenCore* core = this;
    while (core->m_parent) core = core->m_parent;
    return *core;
}

bool TweenCore::IsAncestorOrSelf(const TweenCore* other) const {
    for (const TweenCore* core = this; core; core = core->m_parent) {
        if (core == other) return true;
    }
    return false;
}

bool TweenCore::Targets(const void* key) const { return key != nullptr && m_targetKey == key; }

bool TweenCore::TargetsAlive() const { return !m_targetAlive || m_targetAlive(); }

float TweenCore::EasedFraction(double cycleTime) const {
    if (m_duration <= 0.0) return m_ease.Evaluate(1.0f);
    return m_ease.Evaluate(static_cast<float>(cycleTime / m_duration));
}

// Asks the root because a nested tween's callback may act on the sequence. Kill, Complete, Restart
// and Goto each raise the generation.
bool TweenCore::Live(unsigned gen) const {
    const TweenCore& root = Root();
    return !root.m_killed && root.m_generation == gen;
}

double TweenCore::CycleTime(int loop, double local) const {
    // Odd Yoyo loops run backward: with duration 2, local time 0.5 in loop 1 becomes 1.5.
    if (m_loopType == LoopType::Yoyo && (loop % 2) != 0) return m_duration - local;
    return local;
}

void TweenCore::Start(bool callbacks) {
    // Set before any user code runs, so a jump made from OnStart does not start the tween twice.
    m_started = true;
    Startup();
    if (callbacks && m_onStart) m_onStart();
}

// `own` allows this tween's callbacks, `inner` is handed on to Render. With duration 2, going from
// 1 to 5 renders 1 to 2, 0 to 2 and 0 to 1 (Restart loops). A false result means a callback took
// over, and the caller must leave the state alone.
bool TweenCore::MoveTo(double target, bool own, bool inner) {
    const unsigned gen = Root().m_generation;
    const double full = FullDuration();
    const double d = m_duration;
    target = std::clamp(target, 0.0, full);
    const double prev = m_position;

    if (d <= 0.0) {
        Render(0, 0.0, 0.0, m_cycleJump, inner);
        m_cycleJump = false;
    } else {
        int loop = LoopAt(prev);
        double local = prev - loop * d;
        const int endLoop = LoopAt(target);
        if (target >= prev) {
            while (loop < endLoop) {
                Render(loop, CycleTime(loop, local), CycleTime(loop, d), m_cycleJump, inner);
                m_cycleJump = false;
                if (!Live(gen)) return false;
                // Stored before the callback, which then reads the border as the elapsed time.
                m_position = (loop + 1) * d;
                if (own && m_onStepComplete) {
                    m_onStepComplete();
                    if (!Live(gen)) return false;
                }
                ++loop;
                local = 0.0;
                // Yoyo continues from where it stands; other types rewind, and the flag makes the
                // next Render include its starting point.
                if (m_loopType != LoopType::Yoyo) {
                    BeginCycle(inner);
                    if (!Live(gen)) return false;
                    m_cycleJump = true;
                }
            }
            Render(loop, CycleTime(loop, local), CycleTime(loop, target - loop * d), m_cycleJump, inner);
            m_cycleJump = false;
        } else {
            // Going backward enters each earlier loop at its end, without step callbacks or
            // BeginCycle.
            while (loop > endLoop) {
                Render(loop, CycleTime(loop, local), CycleTime(loop, 0.0), false, inner);
                if (!Live(gen)) return false;
                --loop;
                local = d;
            }
            Render(loop, CycleTime(loop, local), CycleTime(loop, target - loop * d), false, inner);
        }
    }
    if (!Live(gen)) return false;

    m_position = target;
    if (own && m_onUpdate) {
        m_onUpdate();
        if (!Live(gen)) return false;
    }
    // The flag makes completion fire once; moving back below the end clears it, so a nested tween
    // can complete again.
    if (!Infinite() && target >= full && !m_complete) {
        m_complete = true;
        if (own && m_onStepComplete) {
            m_onStepComplete();
            if (!Live(gen)) return false;
        }
        if (own && m_onComplete) {
            m_onComplete();
            if (!Live(gen)) return false;
        }
    } else if (target < full) {
        m_complete = false;
    }
    return true;
}

void TweenCore::Update(double dt) {
    if (m_killed || !m_playing || m_complete) return;
    dt *= m_timeScale;
    // Written as a negation so that NaN becomes 0 too.
    if (!(dt > 0.0)) dt = 0.0;
    if (!m_delayDone) {
        m_elapsedDelay += dt;
        if (m_elapsedDelay < m_delay) return;
        // Time left over from the delay goes into the first move: delay 1, 0.9 elapsed and a step
        // of 0.3 leave 0.2.
        dt = m_elapsedDelay - m_delay;
        m_elapsedDelay = m_delay;
        m_delayDone = true;
    }
    const unsigned gen = m_generation;
    if (!m_started) {
        Start(true);
        if (!Live(gen)) return;
    }
    if (MoveTo(m_position + dt, true, true) && m_complete) Kill(true);
}

void TweenCore::NestedGoto(double positionInParent, bool callbacks) {
    double position = positionInParent - m_delay;
    if (position < 0.0) {
        // Still in its delay, an unstarted tween leaves its target untouched; a started one was
        // rewound and goes to its beginning.
        if (!m_started) return;
        position = 0.0;
    }
    if (!m_started) {
        const unsigned gen = Root().m_generation;
        Start(callbacks);
        if (!Live(gen)) return;
    }
    MoveTo(position, callbacks, callbacks);
}

void TweenCore::Kill(bool callbacks) {
    if (m_killed) return;
    // Set before OnKill, so a Kill from inside that callback returns at once.
    m_killed = true;
    ++m_generation;
    if (callbacks && m_onKill) m_onKill();
}

namespace {

struct JumpScope {
    explicit JumpScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag on every way out, exceptions included.
    ~JumpScope() { m_flag = false; }
    bool& m_flag;
};

}  // namespace

void TweenCore::Complete(bool innerCallbacks) {
    // An endless tween has no end to jump to, and a jump requested from a callback of a running
    // jump is ignored.
    if (m_killed || m_complete || Infinite() || m_jumping) return;
    JumpScope scope(m_jumping);
    const unsigned gen = ++m_generation;
    m_delayDone = true;
    m_elapsedDelay = m_delay;
    if (!m_started) {
        Start(true);
        if (!Live(gen)) return;
    }
    if (MoveTo(FullDuration(), true, innerCallbacks) && m_complete) Kill(true);
}

void TweenCore::Restart(bool includeDelay) {
    if (m_killed) return;
    ++m_generation;
    if (m_started) ResetToStart();
    m_position = 0.0;
    m_complete = false;
    m_cycleJump = true;
    m_playing = true;
    // Without `includeDelay` the delay state stays as it is, so an unfinished delay carries on.
    if (includeDelay) {
        m_elapsedDelay = 0.0;
        m_delayDone = false;
    }
}

void TweenCore::Goto(double position, bool andPlay) {
    if (m_killed || m_jumping) return;
    JumpScope scope(m_jumping);
    const unsigned gen = ++m_generation;
    m_delayDone = true;
    m_elapsedDelay = m_delay;
    m_playing = andPlay;
    if (!m_started) {
        Start(true);
        if (!Live(gen)) return;
    }
    position = std::clamp(position, 0.0, FullDuration());
    // Going back means resetting and replaying forward: from 5 to 1 it renders 0 to 1, and
    // OnStepComplete runs again for cycles passed on the way.
    if (position < m_position) {
        ResetToStart();
        m_position = 0.0;
        m_cycleJump = true;
        m_complete = false;
    }
    if (MoveTo(position, true, false) && m_complete) Kill(true);
}

}  // namespace engine::detail
