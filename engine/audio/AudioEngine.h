#pragma once
#include <memory>
#include <set>
#include <unordered_set>
#include <string>

#include "engine/audio/SoundInstance.h"
#include "engine/audio/SoundManifest.h"

namespace engine {

// Sound events by path ("event:/SFXs/Click"), as the game plays them: fire-and-forget one-shots
// and long-lived instances. A path missing from the manifest is warned about once and plays
// nothing. Main thread only.
class AudioEngine {
public:
    virtual ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Plays once (a looping event too: a one-shot has no handle to stop it with).
    virtual void PlayOneShot(const std::string& path) = 0;
    SoundInstance CreateInstance(const std::string& path);
    bool IsKnown(const std::string& path) const { return m_manifest.Contains(path); }
    // Silences everything without stopping it.
    void SetMuted(bool muted);
    bool muted() const { return m_muted; }
    const SoundManifest& manifest() const { return m_manifest; }

protected:
    explicit AudioEngine(SoundManifest manifest);
    // The event, or null after a warning (once per path).
    const SoundSpec* Lookup(const std::string& path);

    // An id above 0, or 0 when the engine makes no instance for the path.
    virtual int NewInstance(const std::string& path) = 0;
    virtual void StartInstance(int id) = 0;
    virtual void StopInstance(int id) = 0;
    virtual void ReleaseInstance(int id) = 0;
    virtual bool InstancePlaying(int id) const = 0;
    virtual void ApplyMute(bool muted) = 0;

private:
    friend class SoundInstance;
    bool Alive(int id) const { return m_live.count(id) != 0; }

    SoundManifest m_manifest;
    std::unordered_set<int> m_live;  // instances made and not yet released
    std::set<std::string> m_warned;
    bool m_muted = false;
    std::shared_ptr<AudioEngine*> m_self;  // instances hold it weakly, so they outlive us safely
};

}  // namespace engine
