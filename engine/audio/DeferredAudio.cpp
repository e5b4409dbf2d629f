/*
 * Takes calls for an engine that a thread is still opening, then forwards to it. The thread writes
 * m_result and raises m_done; Poll takes the result over once and brings it up to date with the
 * mute flag and the wanted loops. Each id handed out here maps to an Instance that wraps the
 * opened engine's own instance, so ids stay the same across the takeover.
 */
#include "engine/audio/DeferredAudio.h"

namespace engine {

DeferredAudio::DeferredAudio(SoundManifest manifest, Opener open) : AudioEngine(std::move(manifest)) {
    m_opener = std::thread([this, open = std::move(open)] {
        // m_result must be written before the release store; the acquire load in Poll then makes
        // it visible there without a lock.
        m_result = open();
        m_done.store(true, std::memory_order_release);
    });
}

DeferredAudio::~DeferredAudio() {
    // Destroying a joinable thread would terminate the program, and until it ends the thread still
    // writes to members.
    if (m_opener.joinable()) m_opener.join();
    for (auto& [id, instance] : m_instances) instance.opened.Release();
    m_instances.clear();
    m_opened.reset();
    m_result.reset();
}

bool DeferredAudio::Poll() {
    // A null result leaves this false for good, so one-shots go on being dropped.
    if (m_handedOver) return m_opened != nullptr;
    if (!m_done.load(std::memory_order_acquire)) return false;
    m_opener.join();
    m_handedOver = true;
    m_opened = std::move(m_result);
    if (!m_opened) return false;
    // Mute goes first, so that no loop is heard in a muted game.
    m_opened->SetMuted(muted());
    for (auto& [id, instance] : m_instances) {
        instance.opened = m_opened->CreateInstance(instance.path);
        if (instance.wanted && instance.loop) instance.opened.Start();
    }
    return true;
}

void DeferredAudio::PlayOneShot(const std::string& path) {
    if (Poll()) {
        m_opened->PlayOneShot(path);
    } else {
        Lookup(path);  // warns about an unknown one
    }
}

int DeferredAudio::NewInstance(const std::string& path) {
    // Find rather than Lookup, so that once an engine is open the warning comes from it alone.
    const SoundSpec* spec = manifest().Find(path);
    if (!spec) {
        if (Poll()) {
            m_opened->CreateInstance(path);  // it warns
        } else {
            Lookup(path);
        }
        return 0;
    }
    const int id = m_nextId++;
    Instance& instance = m_instances[id];
    instance.path = path;
    instance.loop = spec->loop;
    if (Poll()) instance.opened = m_opened->CreateInstance(path);
    return id;
}

void DeferredAudio::StartInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    it->second.wanted = true;
    if (Poll()) it->second.opened.Start();
}

void DeferredAudio::StopInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    it->second.wanted = false;
    if (Poll()) it->second.opened.Stop();
}

void DeferredAudio::ReleaseInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    if (Poll()) it->second.opened.Release();
    m_instances.erase(it);
}

bool DeferredAudio::InstancePlaying(int id) const {
    const auto it = m_instances.find(id);
    if (it == m_instances.end()) return false;
    // This method is const and cannot call Poll, so until the takeover it answers from the marks.
    if (m_handedOver) return it->second.opened.IsPlaying();
    return it->second.wanted && it->second.loop;  // a loop waiting for the device counts as playing
}

void DeferredAudio::ApplyMute(bool muted) {
    if (Poll()) m_opened->SetMuted(muted);
}

}  // namespace engine
