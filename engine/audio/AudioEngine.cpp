/*
 * Holds what the audio engines share: the manifest, the mute flag, the set of live ids and one
 * warning per unknown path.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/runtime/Log.h"

namespace engine {

AudioEngine::AudioEngine(SoundManifest manifest)
    : m_manifest(std::move(manifest)), m_self(std::make_shared<AudioEngine*>(this)) {}

AudioEngine::~AudioEngine() = default;

const SoundSpec* AudioEngine::Lookup(const std::string& path) {
    if (const SoundSpec* spec = m_manifest.Find(path)) return spec;
    if (m_warned.insert(path).second) Log::Warning("audio: unknown sound event \"" + path + "\"");
    return nullptr;
}

SoundInstance AudioEngine::CreateInstance(const std::string& path) {
    const int id = NewInstance(path);
    // Id 0 stays out of the live set, so Alive is false for it.
    if (id > 0) m_live.insert(id);
    return SoundInstance(m_self, id, path);
}

void AudioEngine::SetMuted(bool muted) {
    // Stored before ApplyMute, because DeferredAudio may read muted() while applying it.
    m_muted = muted;
    ApplyMute(muted);
}

}  // namespace engine
