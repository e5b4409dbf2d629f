#include "engine/audio/AudioModule.h"

#include "engine/audio/DeferredAudio.h"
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

void AudioModule::Use(std::unique_ptr<AudioEngine> audio) {
    m_deferred = dynamic_cast<DeferredAudio*>(audio.get());
    m_audio = std::move(audio);
}

void AudioModule::OnEndOfFrame() {
    if (m_deferred && m_deferred->Poll()) m_deferred = nullptr;
}

AudioEngine& AudioModule::Current() { return Engine::Current().Module<AudioModule>().audio(); }

}  // namespace engine
