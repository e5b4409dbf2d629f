/*
 * Plays sounds on SDL_mixer channels. A path is looked up in the manifest, Chunk makes or fetches
 * its samples, and Play puts them on a free channel and notes the owner in m_channelOwner.
 * Channels are reused once a sound ends, so the channel stored in an instance counts only while
 * m_channelOwner still names that instance. Open starts SDL audio and the mixer before it builds
 * the object, and the destructor shuts both down in reverse order.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/DeferredAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/Synthesizer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kOutputChannels = 2;

}  // namespace

MixerAudio::MixerAudio(SoundManifest manifest) : AudioEngine(std::move(manifest)) {}

std::unique_ptr<MixerAudio> MixerAudio::Open(SoundManifest manifest, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<MixerAudio>();
    };
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are the platform's to handle
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio did not start: ") + SDL_GetError());
    // No format changes allowed: SDL converts, so our chunks are always 16-bit 44.1 kHz stereo.
    if (Mix_OpenAudioDevice(Synthesizer::kSampleRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
        // Read before the shutdown below, which may change the error text.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(manifest)));
    // The owner table takes the count SDL_mixer really allocated; 0 marks a channel that no
    // instance owns.
    audio->m_channelOwner.assign(Mix_AllocateChannels(kFirstChannels), 0);
    return audio;
}

std::unique_ptr<AudioEngine> MixerAudio::CreateDesktop(SoundManifest manifest) {
    std::string error;
    // Kept aside: Open consumes the manifest even when the device does not open.
    SoundManifest spare = manifest;
    if (auto mixer = Open(std::move(manifest), &error)) return mixer;
    Log::Warning("audio: no sound device (" + error + "); sounds are recorded, not played");
    return std::make_unique<RecordingAudio>(std::move(spare));
}

std::unique_ptr<AudioEngine> MixerAudio::CreateDesktopDeferred(SoundManifest manifest) {
    // DeferredAudio keeps one copy to check paths and loops while waiting; the thread opens the
    // device with the other, so the two share no manifest.
    SoundManifest forDevice = manifest;
    return std::make_unique<DeferredAudio>(std::move(manifest), [forDevice]() { return CreateDesktop(forDevice); });
}

MixerAudio::~MixerAudio() {
    // All channels stop before the chunks are freed, so no sample buffer goes away while it is
    // being played.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const SoundSpec& spec) {
    // A null left by an earlier failure is found here too, so a sound that could not be made is
    // neither retried nor logged again.
    if (auto it = m_chunks.find(spec.path); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (spec.IsFile()) {
        if (const auto file = Resources::Resolve(spec.file)) chunk = Mix_LoadWAV(file->c_str());
        // Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90, where a plain cast
        // would give 89.
        if (chunk) Mix_VolumeChunk(chunk, static_cast<int>(spec.volume * MIX_MAX_VOLUME + 0.5f));
    } else {
        const std::vector<std::int16_t> mono = Synthesizer::Render(spec);
        // 44100 mono samples need 44100 * 2 * 2 = 176400 bytes.
        const Uint32 bytes = static_cast<Uint32>(mono.size() * kOutputChannels * sizeof(std::int16_t));
        if (bytes > 0) {
            // The chunk owns the buffer: Mix_FreeChunk frees an "allocated" one with SDL_free.
            auto* buffer = static_cast<std::int16_t*>(SDL_malloc(bytes));
            if (buffer) {
                // Each mono sample goes to both left and right: sample 3 fills slots 6 and 7.
                for (std::size_t i = 0; i < mono.size(); ++i) buffer[2 * i] = buffer[2 * i + 1] = mono[i];
                chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer), bytes);
                if (chunk) {
                    chunk->allocated = 1;
                } else {
                    SDL_free(buffer);
                }
            }
        }
    }
    if (!chunk) Log::Error("audio: cannot make the sound of \"" + spec.path + "\": " + Mix_GetError());
    m_chunks[spec.path] = chunk;
    return chunk;
}

int MixerAudio::Play(Mix_Chunk* chunk, bool loop, int owner) {
    // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0
    // plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(m_channelOwner.size()) < kMaxChannels) {
        // Doubling goes 32, 64, 128, 256; at 256 there is no further growth and a sound that finds
        // no channel is dropped.
        const int more = std::min(kMaxChannels, static_cast<int>(m_channelOwner.size()) * 2);
        m_channelOwner.resize(Mix_AllocateChannels(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Debug("audio: every channel is busy; a sound is dropped");
        return -1;
    }
    if (channel >= static_cast<int>(m_channelOwner.size())) m_channelOwner.resize(channel + 1, 0);
    m_channelOwner[channel] = owner;
    return channel;
}

void MixerAudio::PlayOneShot(const std::string& path) {
    const SoundSpec* spec = Lookup(path);
    if (!spec) return;
    if (Mix_Chunk* chunk = Chunk(*spec)) Play(chunk, false, 0);
}

int MixerAudio::NewInstance(const std::string& path) {
    const SoundSpec* spec = Lookup(path);
    if (!spec) return 0;
    const int id = m_nextId++;
    m_instances[id] = Instance{spec, -1};
    return id;
}

void MixerAudio::StartInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    // Without this a sound still playing from an earlier start would run on with no instance
    // pointing to its channel.
    StopInstance(id);
    if (Mix_Chunk* chunk = Chunk(*it->second.spec)) it->second.channel = Play(chunk, it->second.spec->loop, id);
}

void MixerAudio::StopInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    // Halted only while the channel is still this instance's; otherwise the halt would cut off a
    // sound that took the channel later.
    if (InstancePlaying(id)) Mix_HaltChannel(it->second.channel);
    it->second.channel = -1;
}

void MixerAudio::ReleaseInstance(int id) {
    auto it = m_instances.find(id);
    if (it == m_instances.end()) return;
    // A loop would never end with nothing left to stop it; a one-shot plays out.
    if (it->second.spec->loop) StopInstance(id);
    const int channel = it->second.channel;
    if (channel >= 0 && channel < static_cast<int>(m_channelOwner.size()) && m_channelOwner[channel] == id) {
        // What is still playing now counts as a one-shot, since its id is about to disappear.
        m_channelOwner[channel] = 0;
    }
    m_instances.erase(it);
}

bool MixerAudio::InstancePlaying(int id) const {
    const auto it = m_instances.find(id);
    if (it == m_instances.end()) return false;
    const int channel = it->second.channel;
    // If instance 3 ends on channel 5 and a one-shot takes that channel, the owner becomes 0, so
    // instance 3 reads as stopped although the channel is busy.
    return channel >= 0 && channel < static_cast<int>(m_channelOwner.size()) && m_channelOwner[channel] == id &&
           Mix_Playing(channel) != 0;
}

// Only the master volume changes: sounds keep advancing while muted, and the volume set on each
// chunk is kept.
void MixerAudio::ApplyMute(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace engine
