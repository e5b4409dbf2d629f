#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;

namespace engine {

// The desktop's sound through SDL2_mixer: each event is synthesized (or its file loaded) into a
// 16-bit 44.1 kHz stereo chunk on first use and kept; looping events loop. Channels grow when
// all are busy, up to a limit; past it a new one-shot is dropped.
class MixerAudio : public AudioEngine {
public:
    // Opens the sound device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<MixerAudio> Open(SoundManifest manifest, std::string* error = nullptr);
    // The mixer, or the recorder (with one warning) when no device opens, as on a build machine.
    static std::unique_ptr<AudioEngine> CreateDesktop(SoundManifest manifest);
    // The same with the device opened on a thread of its own (DeferredAudio), so that the first
    // frame does not wait for the sound card.
    static std::unique_ptr<AudioEngine> CreateDesktopDeferred(SoundManifest manifest);
    ~MixerAudio() override;

    void PlayOneShot(const std::string& path) override;

    std::size_t cachedSounds() const { return m_chunks.size(); }
    int channels() const { return static_cast<int>(m_channelOwner.size()); }

protected:
    int NewInstance(const std::string& path) override;
    void StartInstance(int id) override;
    void StopInstance(int id) override;
    void ReleaseInstance(int id) override;
    bool InstancePlaying(int id) const override;
    void ApplyMute(bool muted) override;

private:
    explicit MixerAudio(SoundManifest manifest);
    Mix_Chunk* Chunk(const SoundSpec& spec);
    // The channel it plays on, or -1.
    int Play(Mix_Chunk* chunk, bool loop, int owner);

    struct Instance {
        const SoundSpec* spec = nullptr;
        int channel = -1;
    };
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;  // null when it could not be made
    std::unordered_map<int, Instance> m_instances;
    std::vector<int> m_channelOwner;  // per channel: the instance that last played there, 0 a one-shot
    int m_nextId = 1;
};

}  // namespace engine
