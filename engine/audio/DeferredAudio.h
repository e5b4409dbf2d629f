#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundInstance.h"

namespace engine {

// Audio whose device opens on a thread of its own, so that the first frame does not wait for the
// sound card. Until the opened engine takes over (Poll, which the audio module calls each frame,
// and every call here) one-shots are dropped and instances only remember whether they should be
// playing; a loop started meanwhile (the music) starts as soon as the device is there.
class DeferredAudio : public AudioEngine {
public:
    using Opener = std::function<std::unique_ptr<AudioEngine>()>;
    // `open` runs on the thread; what it returns plays from then on (nothing when null).
    DeferredAudio(SoundManifest manifest, Opener open);
    ~DeferredAudio() override;

    void PlayOneShot(const std::string& path) override;
    // True once the opened engine has taken over.
    bool Poll();
    AudioEngine* opened() const { return m_opened.get(); }

protected:
    int NewInstance(const std::string& path) override;
    void StartInstance(int id) override;
    void StopInstance(int id) override;
    void ReleaseInstance(int id) override;
    bool InstancePlaying(int id) const override;
    void ApplyMute(bool muted) override;

private:
    struct Instance {
        std::string path;
        bool loop = false;
        bool wanted = false;  // started and not stopped since
        SoundInstance opened;
    };
    std::unordered_map<int, Instance> m_instances;
    int m_nextId = 1;
    std::unique_ptr<AudioEngine> m_result;  // the thread's, until it is done
    std::atomic<bool> m_done{false};
    std::thread m_opener;
    std::unique_ptr<AudioEngine> m_opened;
    bool m_handedOver = false;
};

}  // namespace engine
