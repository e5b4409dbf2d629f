/*
 * Plays skeleton animations on numbered tracks and reports their progress through signals.
 * SetAnimation and AddAnimation build an entry in MakeEntry and put it on the track or in its
 * queue; Update then moves the current entries forward through Advance and hands over to queued
 * ones when their time comes. Listeners run in the middle of these steps and can replace entries
 * or grow m_tracks, so code with more to do after firing looks the track up again or checks
 * StillPlaying first.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr int kMaxTracks = 32;
// Bounds the work of one update: a tiny looping animation under a stalled frame, or entries that
// hand over to each other without time passing.
constexpr int kMaxLoopsPerUpdate = 1000;
constexpr int kMaxHandOversPerUpdate = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Cleared before the swap, so End listeners still see the old figure in data().
    ClearTracks();
    m_data = std::move(data);
}

// Grows the list on demand, so `track` must already be range-checked. Growing moves the tracks: a
// reference from here must not be kept across a listener call.
AnimationState::Track& AnimationState::At(int track) {
    if (track >= static_cast<int>(m_tracks.size())) m_tracks.resize(static_cast<std::size_t>(track) + 1);
    return m_tracks[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animation, bool loop, const char* op) {
    auto entry = std::make_shared<TrackEntry>();
    entry->m_animationName = animation;
    entry->m_trackIndex = track;
    entry->m_loop = loop;
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning(m_owner + ": " + op + " on track " + std::to_string(track) + " ignored (tracks are 0.." +
                     std::to_string(kMaxTracks - 1) + ")");
        // Never null: the caller gets an entry without an animation, which valid() lets
        // SetAnimation and AddAnimation keep off the tracks.
        return entry;
    }
    const FigureAnimation* anim = m_data ? m_data->FindAnimation(animation) : nullptr;
    if (!anim) {
        Log::Warning(m_owner + ": " + op + ": animation '" + animation + "' not found in figure '" +
                     (m_data ? m_data->name() : std::string("(none)")) + "', ignored");
        return entry;
    }
    // m_animation points into the figure data, so the entry shares ownership of it and outlives a
    // SetData.
    entry->m_data = m_data;
    entry->m_animation = anim;
    entry->m_animationEnd = anim->duration;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = MakeEntry(track, animation, loop, "SetAnimation");
    if (!entry->valid()) return entry;
    // Emptied before SetCurrent, so anything an End or Start listener queues is kept.
    At(track).queue.clear();
    SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    auto entry = MakeEntry(track, animation, loop, "AddAnimation");
    if (!entry->valid()) return entry;
    Track& t = At(track);
    const std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        entry->m_delay = std::max(delay, 0.0f);
        SetCurrent(track, entry);
        return entry;
    }
    if (delay <= 0) {
        const float d = last->m_animationEnd;
        if (d > 0) {
            // A loop of 2 s at track time 5 is in its third run, so the base is 2 * (1 + 2) = 6; a
            // delay of -0.5 makes it 5.5.
            if (last->m_loop) delay += d * (1 + std::floor(last->m_trackTime / d));
            else delay += std::max(d, last->m_trackTime);
        } else {
            delay += last->m_trackTime;
        }
    }
    // For a queued entry the delay is a point on the previous entry's track time; for one put
    // straight on an empty track it is a wait counted down before it plays.
    entry->m_delay = std::max(delay, 0.0f);
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return;
    Track& t = m_tracks[static_cast<std::size_t>(track)];
    t.queue.clear();
    // Taken off the track before End fires, so the listener sees an empty track and whatever it
    // starts there stays.
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current.reset();
    if (old) FireEnd(*old);
}

void AnimationState::ClearTracks() {
    // An End listener may start something new; that stays.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<std::size_t>(track)].current;
}

void AnimationState::SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry) {
    // Held by value, because the track no longer owns the old entry once the new one is in place,
    // and End has yet to fire.
    std::shared_ptr<TrackEntry> old = At(track).current;
    At(track).current = entry;
    if (old) FireEnd(*old);
    // An End listener may already have put something else on the track.
    if (StillPlaying(track, entry)) FireStart(*entry);
}

bool AnimationState::StillPlaying(int track, const std::shared_ptr<TrackEntry>& entry) const {
    return !entry->m_ended && track < static_cast<int>(m_tracks.size()) &&
           m_tracks[static_cast<std::size_t>(track)].current == entry;
}

void AnimationState::Update(float delta) {
    const float scaled = delta * m_timeScale;
    // Written as a negation so that NaN is refused as well.
    if (!(scaled >= 0) || !std::isfinite(scaled)) return;  // time does not run backwards
    // The size is read again on each pass, since a listener may add tracks.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) UpdateTrack(i, scaled);
}

void AnimationState::UpdateTrack(int track, float remaining) {
    for (int handOver = 0; handOver < kMaxHandOversPerUpdate; ++handOver) {
        if (track >= static_cast<int>(m_tracks.size())) return;
        // This copy keeps the entry alive through the step even if a listener takes it off the
        // track.
        const std::shared_ptr<TrackEntry> cur = m_tracks[static_cast<std::size_t>(track)].current;
        if (!cur) return;
        const float scale = cur->m_timeScale;
        if (cur->m_delay > 0) {
            if (!(scale > 0)) return;
            // The wait runs on the entry's own time scale: a delay of 1 at scale 2 uses up 0.5 s
            // of the update.
            const float need = cur->m_delay / scale;
            if (remaining < need) {
                cur->m_delay -= remaining * scale;
                return;
            }
            remaining -= need;
            cur->m_delay = 0;
        }
        const auto& queue = m_tracks[static_cast<std::size_t>(track)].queue;
        const std::shared_ptr<TrackEntry> next = queue.empty() ? nullptr : queue.front();
        const float advance = remaining * std::max(scale, 0.0f);
        if (next && cur->m_trackTime + advance >= next->m_delay) {
            // With track time 1.8, a hand-over at 2 and 0.5 s left at scale 1, the old entry plays
            // 0.2 s and the next one gets the other 0.3 s.
            const float step = std::max(0.0f, next->m_delay - cur->m_trackTime);
            Advance(track, cur, step);
            if (!StillPlaying(track, cur)) return;  // a listener took the track over
            Track& t = m_tracks[static_cast<std::size_t>(track)];
            // A listener may have cleared or refilled the queue during Advance; `next` is then no
            // longer due, and the rest of this update is dropped for the track.
            if (t.queue.empty() || t.queue.front() != next) return;
            if (scale > 0) remaining = std::max(0.0f, remaining - step / scale);
            t.queue.pop_front();
            // The delay was measured on the previous entry; left in place, it would make this one
            // wait a second time.
            next->m_delay = 0;
            SetCurrent(track, next);
            continue;
        }
        Advance(track, cur, advance);
        return;
    }
}

void AnimationState::Advance(int track, const std::shared_ptr<TrackEntry>& entry, float step) {
    TrackEntry& e = *entry;
    const float before = e.m_trackTime;
    const float after = before + step;
    // The first advance includes its starting point, so events at time 0 fire; later ones leave it
    // out, as the previous advance already covered it.
    const bool first = !e.m_advanced;
    e.m_advanced = true;
    e.m_trackTime = after;
    const auto& events = e.m_animation->events;
    const float d = e.m_animationEnd;

    // Fires the events of the run starting at `start` that lie in [lo, hi] (lo left out unless
    // includeLo); false when a listener stopped this entry.
    auto fireRun = [&](float start, float lo, float hi, bool includeLo) -> bool {
        for (const FigureEvent& ev : events) {
            if (ev.time > d) continue;
            const float at = start + ev.time;
            // Stopping here relies on the events being sorted by time.
            if (at > hi) break;
            if (at < lo || (at == lo && !includeLo)) continue;
            FireEvent(e, ev);
            if (!StillPlaying(track, entry)) return false;
        }
        return true;
    };

    if (d <= 0) {
        // A zero-length animation completes once, on its first advance.
        if (!first) return;
        if (!fireRun(0, 0, 0, true)) return;
        FireComplete(e);
        return;
    }
    if (!e.m_loop) {
        // A finished entry keeps gaining track time, which queued entries wait on, but fires
        // nothing more.
        if (before >= d && !first) return;
        if (!fireRun(0, before, std::min(after, d), first)) return;
        if ((before < d || first) && after >= d) FireComplete(e);
        return;
    }
    // With d = 2, going from 1.5 to 4.5 visits runs 0 to 2: events in (1.5, 2], a completion,
    // those in [2, 4], a completion, then those in [4, 4.5].
    const double k0 = std::floor(before / d);
    const double k1 = std::floor(after / d);
    int runs = 0;
    for (double k = k0; k <= k1 && runs < kMaxLoopsPerUpdate; k += 1, ++runs) {
        const float start = static_cast<float>(k * d);
        const float end = static_cast<float>((k + 1) * d);
        const float lo = std::max(before, start);
        const float hi = std::min(after, end);
        const bool includeLo = start > before || (first && lo == before);
        if (!fireRun(start, lo, hi, includeLo)) return;
        // Open at `before` and closed at `after`, so a loop end that an update lands on exactly is
        // completed by that update and not again by the next.
        if (end > before && end <= after) {
            FireComplete(e);
            if (!StillPlaying(track, entry)) return;
        }
    }
}

void AnimationState::FireStart(TrackEntry& e) {
    Engine::Guard(m_owner, [&] { e.m_start.Invoke(e); });
    Engine::Guard(m_owner, [&] { m_start.Invoke(e); });
}

void AnimationState::FireEnd(TrackEntry& e) {
    if (e.m_ended) return;
    // Set before the listeners run: a listener that clears the track cannot cause a second End,
    // and StillPlaying is already false for this entry.
    e.m_ended = true;
    Engine::Guard(m_owner, [&] { e.m_end.Invoke(e); });
    Engine::Guard(m_owner, [&] { m_end.Invoke(e); });
}

void AnimationState::FireComplete(TrackEntry& e) {
    Engine::Guard(m_owner, [&] { e.m_complete.Invoke(e); });
    Engine::Guard(m_owner, [&] { m_complete.Invoke(e); });
}

void AnimationState::FireEvent(TrackEntry& e, const FigureEvent& ev) {
    Engine::Guard(m_owner, [&] { e.m_event.Invoke(e, ev); });
    Engine::Guard(m_owner, [&] { m_event.Invoke(e, ev); });
}

}  // namespace engine
