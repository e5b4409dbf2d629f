/*
 * Keeps tweens and callbacks in a list sorted by start time and plays them as one tween. Insert,
 * InsertCallback and AddInterval build the list until the sequence starts; Render then moves the
 * nested tweens from one time to another, forwards or backwards, and fires the callbacks passed on
 * the way. Callbacks are user code that can end the sequence, so the passes check for that after
 * each item.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/runtime/Log.h"

#include <algorithm>
#include <string>

namespace engine::detail {

// The length starts at 0 and grows as items are placed.
SequenceCore::SequenceCore(TweenManager& manager) : TweenCore(manager, 0.0) {
    m_ease.ease = Ease::Linear;
}

// Adding to a killed sequence is refused silently, adding to a started one with a logged error.
bool SequenceCore::CanChange(std::string_view operation) const {
    if (m_killed) return false;
    if (m_started) {
        Log::Error("Sequence." + std::string(operation) + ": the sequence has already started; ignored");
        return false;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item behind those with the same start, so equal starts play in the order
    // they were added.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                               [](double start, const Item& it) { return start < it.start; });
    const double end = item.End();
    m_items.insert(at, std::move(item));
    m_duration = std::max(m_duration, end);
}

// The checks come before any change, so a refused tween and the sequence are left as they were.
bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween, std::string_view operation) {
    if (!CanChange(operation)) return false;
    const std::string what = "Sequence." + std::string(operation) + ": ";
    if (!tween || tween->m_killed) {
        Log::Error(what + "the tween is no longer active; ignored");
        return false;
    }
    if (tween->m_manager != m_manager) {
        Log::Error(what + "the tween belongs to another tween manager; ignored");
        return false;
    }
    // Tested before the parent check and before linking, since a cycle of parents would make the
    // recursive walks endless.
    if (IsAncestorOrSelf(tween.get())) {
        Log::Error(what + "a sequence cannot contain itself; ignored");
        return false;
    }
    if (tween->m_parent) {
        Log::Error(what + "the tween is already inside a sequence; ignored");
        return false;
    }
    if (tween->m_started) {
        Log::Error(what + "the tween has already started; ignored");
        return false;
    }
    if (tween->Infinite()) {
        Log::Warning(what + "infinite loops cannot be nested; the tween plays once");
        // Set before Place asks for the item's end, which feeds the sequence's length.
        tween->m_loops = 1;
    }
    tween->m_parent = this;
    m_lastTweenStart = std::max(0.0, at);
    Place({m_lastTweenStart, std::move(tween), {}});
    return true;
}

// Leaves m_lastTweenStart alone, so a Join after a callback still lines up with the last tween.
bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("callback")) return false;
    Place({std::max(0.0, at), nullptr, std::move(callback)});
    return true;
}

// An interval is not stored as an item; it only changes times. Prepending 0.5 to items at 0 and 1
// with length 2 gives 0.5, 1.5 and length 2.5. Negative intervals count as 0.
bool SequenceCore::AddInterval(double seconds, bool prepend) {
    if (!CanChange(prepend ? "PrependInterval" : "AppendInterval")) return false;
    seconds = std::max(0.0, seconds);
    if (prepend) {
        for (Item& item : m_items) item.start += seconds;
        // Moved along with the items so that a later Join still finds the last tween's start.
        m_lastTweenStart += seconds;
    }
    m_duration += seconds;
    return true;
}

bool SequenceCore::Targets(const void* key) const {
    if (TweenCore::Targets(key)) return true;
    for (const Item& item : m_items) {
        if (item.tween && item.tween->Targets(key)) return true;
    }
    return false;
}

// One dead target anywhere inside, nested sequences included, makes the whole sequence count as
// not alive.
bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const Item& item : m_items) {
        if (item.tween && !item.tween->TargetsAlive()) return false;
    }
    return true;
}

double SequenceCore::EasedTime(double cycleTime) const {
    // Without easing the time is returned untouched, which keeps rounding out of the exact
    // comparisons with item starts in Render.
    if (m_duration <= 0.0 || (m_ease.ease == Ease::Linear && !m_ease.curve)) return cycleTime;
    const double eased = m_duration * EasedFraction(cycleTime);
    // An overshooting ease cannot leave the timeline.
    return std::clamp(eased, 0.0, m_duration);
}

// Items cannot be added once the sequence has started, so m_items stays put while callbacks run.
void SequenceCore::Render(int, double from, double to, bool includeFrom, bool callbacks) {
    // Taken before any item runs, so that Live can tell afterwards whether the root is still the
    // one this pass began with.
    const unsigned gen = Root().m_generation;
    const double a = EasedTime(from);
    const double b = EasedTime(to);
    if (b >= a) {
        for (Item& item : m_items) {
            // The list is sorted, so nothing after this item can be due.
            if (item.start > b) break;
            if (!item.tween) {
                // The start of the step is left out unless includeFrom is set: steps 0 to 1 and 1
                // to 2 fire a callback at 1 only once, in the first.
                const bool due = item.start > a || (includeFrom && item.start == a);
                if (due && callbacks && item.callback) item.callback();
            } else {
                const double end = item.End();
                if (a < end || (includeFrom && a == item.start)) {
                    // An earlier callback of this pass may have destroyed the target at once.
                    if (!item.tween->TargetsAlive()) {
                        Root().Kill(false);
                        return;
                    }
                    // Capped at the item's end, so a step past it still lands the tween on its
                    // final value: an item from 1 to 2 gets local time 1 in a step from 1.5 to 3.
                    item.tween->NestedGoto(std::min(b, end) - item.start, callbacks);
                }
            }
            if (!Live(gen)) return;
        }
    } else {
        // Backwards, the items are undone last to first. A step from 2 to 1 fires a callback at 1
        // but not one at 2.
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
            Item& item = *it;
            if (item.start >= a) continue;
            if (!item.tween) {
                if (item.start >= b && callbacks && item.callback) item.callback();
            } else if (b < item.End()) {
                if (!item.tween->TargetsAlive()) {
                    Root().Kill(false);
                    return;
                }
                // A step back to before the item's start rewinds it to its own 0.
                item.tween->NestedGoto(std::max(b - item.start, 0.0), callbacks);
            }
            if (!Live(gen)) return;
        }
    }
}

void SequenceCore::BeginCycle(bool) { ResetToStart(); }

void SequenceCore::ResetToStart() {
    const unsigned gen = Root().m_generation;
    // Last to first, so when several tweens drive the same value, the earliest one writes its
    // start value last and wins.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        // A tween that never started has changed nothing and has no start state to return to.
        if (!it->tween || !it->tween->m_started) continue;
        // Rewinds with callbacks switched off. The marks below are set only after this call and
        // only while the root is still live.
        it->tween->NestedGoto(0.0, false);
        if (!Live(gen)) return;
        it->tween->m_cycleJump = true;
        it->tween->m_complete = false;
    }
}

}  // namespace engine::detail
