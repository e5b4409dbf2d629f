#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioEngine;

// A handle on one long-lived sound (music, loops, sounds stopped later). Copies share the same
// sound. After Release, or once its audio engine is gone, every call does nothing and
// IsPlaying is false.
class SoundInstance {
public:
    SoundInstance() = default;

    // Starts from the beginning, also when already playing.
    void Start();
    // Stops at once, no fade-out.
    void Stop();
    // Frees it: a one-shot sound plays to its end, a loop stops.
    void Release();
    bool IsPlaying() const;
    bool valid() const;
    const std::string& path() const { return m_path; }

private:
    friend class AudioEngine;
    SoundInstance(std::weak_ptr<AudioEngine*> engine, int id, std::string path);
    AudioEngine* Engine() const;

    std::weak_ptr<AudioEngine*> m_engine;
    int m_id = 0;
    std::string m_path;
};

}  // namespace engine
