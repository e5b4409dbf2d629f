/*
 * Logs calls in m_calls with their time instead of making sound. Next to the log it keeps a table
 * of instances, from which InstancePlaying answers, while Count searches the log. Whether a sound
 * has ended is worked out on demand from its start time, so nothing needs updating each frame.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {

double Now() {
    Engine* engine = Engine::TryCurrent();
    // With no engine the clock stands at 0, so a sound started then, if its length is above 0,
    // counts as playing until it is stopped.
    return engine ? engine->time().realtime : 0.0;
}

}  // namespace

RecordingAudio::RecordingAudio(SoundManifest manifest) : AudioEngine(std::move(manifest)) {}
RecordingAudio::~RecordingAudio() = default;

const char* RecordingAudio::ActionName(AudioAction action) {
    switch (action) {
        case AudioAction::PlayOneShot: return "PlayOneShot";
        case AudioAction::Create: return "Create";
        case AudioAction::Start: return "Start";
        case AudioAction::Stop: return "Stop";
        case AudioAction::Release: return "Release";
        case AudioAction::Mute: return "Mute";
        case AudioAction::Unmute: return "Unmute";
    }
    // Reached just for a value outside the enum.
    return "?";
}

void RecordingAudio::Record(AudioAction action, const std::string& path, int instance, bool known) {
    m_calls.push_back({Now(), path, action, instance, known});
}

int RecordingAudio::Count(const std::string& path, AudioAction action) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const AudioCall& c : m_calls) n += c.path == path && c.action == action;
    return n;
}

void RecordingAudio::PlayOneShot(const std::string& path) {
    const SoundSpec* spec = Lookup(path);
    Record(AudioAction::PlayOneShot, path, 0, spec != nullptr);
}

int RecordingAudio::NewInstance(const std::string& path) {
    // Unknown paths get an instance too, so a test sees what the game tried to do with it.
    const SoundSpec* spec = Lookup(path);
    // The id is above 0 even for an unknown path, so CreateInstance lists it as live.
    const int id = m_nextId++;
    m_instances[id] = Instance{path, spec, false, 0};
    Record(AudioAction::Create, path, id, spec != nullptr);
    return id;
}

void RecordingAudio::StartInstance(int id) {
    auto it = m_instances.find(id);
    // An id that was never made or is already released leaves no record.
    if (it == m_instances.end()) return;
    // An unknown path never counts as playing, which is also what lets InstancePlaying dereference
    // spec without a null check.
    it->second.playing = it->second.spec != nullptr;
    it->second.startedAt = Now();
    Record(AudioAction::Start, it->second.path, id, it->second.spec != nullptr);
}

void RecordingAudio::StopInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    it->second.playing = false;
    // Recorded even when the instance was not playing.
    Record(AudioAction::Stop, it->second.path, id, it->second.spec != nullptr);
}

void RecordingAudio::ReleaseInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    // Recorded before the erase, which destroys the path passed here.
    Record(AudioAction::Release, it->second.path, id, it->second.spec != nullptr);
    m_instances.erase(it);
}

bool RecordingAudio::InstancePlaying(int id) const {
    const auto it = m_instances.find(id);
    if (it == m_instances.end() || !it->second.playing) return false;
    const SoundSpec& spec = *it->second.spec;
    // Started at 10.0 with a length of 0.5, a single sound plays at 10.4 and has ended at 10.5.
    return spec.loop || Now() < it->second.startedAt + spec.Length();
}

void RecordingAudio::ApplyMute(bool muted) { Record(muted ? AudioAction::Mute : AudioAction::Unmute, "", 0, true); }

}  // namespace engine
