#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Signal.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// Tracks of animations of one figure, as the skeletal components play them. Each track has a
// current entry and a queue; a queued entry takes over when the current one's track time reaches
// the queued entry's delay. Listeners run synchronously (SetAnimation fires Start and the old
// entry's End at once; Update fires events and completions) and may change the tracks.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    // The same notices for every entry, after the entry's own listeners.
    Signal<TrackEntry&>& Start() { return m_start; }
    Signal<TrackEntry&>& End() { return m_end; }
    Signal<TrackEntry&>& Complete() { return m_complete; }
    Signal<TrackEntry&, const FigureEvent&>& Event() { return m_event; }

    // Changing the figure clears the tracks.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }
    // Name used in log lines (the owning object's).
    void SetOwnerName(std::string name) { m_owner = std::move(name); }

    // Plays `animation` on the track now, dropping what was queued there. An unknown name is
    // logged and changes nothing; the entry returned is then inert.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queues `animation` after the track's last entry. delay > 0: it starts when the previous
    // entry has played that long; delay <= 0: when the previous run ends (its next loop end when
    // looping), moved earlier by -delay. On an empty track it plays now, after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on a track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // Advances every track by `delta` seconds (times the time scales).
    void Update(float delta);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animation, bool loop, const char* op);
    Track& At(int track);
    void SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry);
    void UpdateTrack(int track, float delta);
    // Moves an entry's play head forward, firing its events and completions in time order.
    void Advance(int track, const std::shared_ptr<TrackEntry>& entry, float step);
    bool StillPlaying(int track, const std::shared_ptr<TrackEntry>& entry) const;
    void FireStart(TrackEntry& e);
    void FireEnd(TrackEntry& e);
    void FireComplete(TrackEntry& e);
    void FireEvent(TrackEntry& e, const FigureEvent& ev);

    Signal<TrackEntry&> m_start;
    Signal<TrackEntry&> m_end;
    Signal<TrackEntry&> m_complete;
    Signal<TrackEntry&, const FigureEvent&> m_event;
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::string m_owner = "figure";
    float m_timeScale = 1;
};

}  // namespace engine
