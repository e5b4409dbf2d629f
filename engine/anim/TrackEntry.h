#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Signal.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// One animation playing (or queued) on a track of an AnimationState. Handed out as a shared
// pointer, so listeners can be added after SetAnimation returns. An entry asked for an animation
// the figure lacks is inert: valid() is false, it never plays and never fires.
class TrackEntry {
public:
    // Fired when the entry becomes current on its track.
    Signal<TrackEntry&>& Start() { return m_start; }
    // Fired when it is replaced or its track is cleared; it plays no more after that.
    Signal<TrackEntry&>& End() { return m_end; }
    // Fired each time a run ends: once for a single run, at every loop for a looping one.
    Signal<TrackEntry&>& Complete() { return m_complete; }
    // Fired when the play head passes one of the animation's named events.
    Signal<TrackEntry&, const FigureEvent&>& Event() { return m_event; }

    bool valid() const { return m_animation != nullptr; }
    const std::string& animationName() const { return m_animationName; }
    const FigureAnimation* animation() const { return m_animation; }
    int trackIndex() const { return m_trackIndex; }

    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    // While current: seconds (in this entry's time) before it starts to advance. While queued:
    // how far the previous entry's track time must get before this one takes over.
    float delay() const { return m_delay; }
    void SetDelay(float delay) { m_delay = delay; }
    float trackTime() const { return m_trackTime; }
    void SetTrackTime(float time) { m_trackTime = time; }
    // Where one run ends; the animation's duration unless changed.
    float animationEnd() const { return m_animationEnd; }
    void SetAnimationEnd(float end) { m_animationEnd = end; }
    float duration() const { return m_animation ? m_animation->duration : 0; }

    // The time within the current run (wraps when looping, holds at the end otherwise).
    float animationTime() const {
        if (m_animationEnd <= 0) return 0;
        if (m_loop) return std::fmod(m_trackTime, m_animationEnd);
        return std::min(m_trackTime, m_animationEnd);
    }
    // 0..1 through the current run.
    float phase() const { return m_animationEnd > 0 ? animationTime() / m_animationEnd : 1.0f; }
    bool IsComplete() const { return m_trackTime >= m_animationEnd; }
    bool ended() const { return m_ended; }

private:
    friend class AnimationState;

    Signal<TrackEntry&> m_start;
    Signal<TrackEntry&> m_end;
    Signal<TrackEntry&> m_complete;
    Signal<TrackEntry&, const FigureEvent&> m_event;
    std::string m_animationName;
    std::shared_ptr<const SkeletonData> m_data;  // keeps m_animation alive
    const FigureAnimation* m_animation = nullptr;
    int m_trackIndex = 0;
    bool m_loop = false;
    float m_timeScale = 1;
    float m_delay = 0;
    float m_trackTime = 0;
    float m_animationEnd = 0;
    bool m_advanced = false;  // the first advance also fires events at time 0
    bool m_ended = false;
};

}  // namespace engine
