#include "engine/audio/AudioModule.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/runtime/Engine.h"

namespace engine {

AudioModule::AudioModule() = default;
AudioModule::~AudioModule() = default;

AudioEngine& AudioModule::audio() {
    // Made on first use, so a module set up for the mixer never reads the manifest twice.
    if (!m_audio) m_audio = std::make_unique<RecordingAudio>(SoundManifest::Load());
    return *m_audio;
}

void AudioModule::Use(std::unique_ptr<AudioEngine> audio) { m_audio = std::move(audio); }

AudioEngine& AudioModule::Current() { return Engine::Current().Module<AudioModule>().audio(); }

}  // namespace engine
