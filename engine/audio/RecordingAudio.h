#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

enum class AudioAction { PlayOneShot, Create, Start, Stop, Release, Mute, Unmute };

struct AudioCall {
    double time = 0;       // the engine's real time (0 with no engine)
    std::string path;      // empty for mute and unmute
    AudioAction action = AudioAction::PlayOneShot;
    int instance = 0;      // the instance's id, 0 for one-shots and mute
    bool known = true;     // the path is in the manifest
};

// Plays nothing and records every call, for headless runs and tests. An instance plays, as
// far as IsPlaying tells, from its start for the sound's length (a loop until stopped), on the
// engine's clock.
class RecordingAudio : public AudioEngine {
public:
    explicit RecordingAudio(SoundManifest manifest = {});
    ~RecordingAudio() override;

    void PlayOneShot(const std::string& path) override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // How many calls of that action were made for the path.
    int Count(const std::string& path, AudioAction action) const;
    static const char* ActionName(AudioAction action);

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
        const SoundSpec* spec = nullptr;
        bool playing = false;
        double startedAt = 0;
    };
    void Record(AudioAction action, const std::string& path, int instance, bool known);

    std::vector<AudioCall> m_calls;
    std::unordered_map<int, Instance> m_instances;
    int m_nextId = 1;
};

}  // namespace engine
