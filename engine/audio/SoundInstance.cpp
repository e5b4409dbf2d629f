/*
 * Forwards start, stop, release and playing queries to the audio engine, but only after Engine()
 * finds a non-zero id, a shared cell that still exists and an engine that reports the id as alive.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

SoundInstance::SoundInstance(std::weak_ptr<AudioEngine*> engine, int id, std::string path)
    : m_engine(std::move(engine)), m_id(id), m_path(std::move(path)) {}

AudioEngine* SoundInstance::Engine() const {
    if (m_id == 0) return nullptr;
    const auto self = m_engine.lock();
    return self && (*self)->Alive(m_id) ? *self : nullptr;
}

void SoundInstance::Start() {
    if (AudioEngine* e = Engine()) e->StartInstance(m_id);
}

void SoundInstance::Stop() {
    if (AudioEngine* e = Engine()) e->StopInstance(m_id);
}

void SoundInstance::Release() {
    if (AudioEngine* e = Engine()) {
        e->ReleaseInstance(m_id);
        e->m_live.erase(m_id);
    }
    // Clears only this copy's id; other copies keep theirs and rely on the Alive check in
    // Engine().
    m_id = 0;
}

bool SoundInstance::IsPlaying() const {
    const AudioEngine* e = Engine();
    return e && e->InstancePlaying(m_id);
}

bool SoundInstance::valid() const { return Engine() != nullptr; }

}  // namespace engine
