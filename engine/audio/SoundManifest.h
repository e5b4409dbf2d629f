#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Seconds, and the sustain level 0..1. Each note rises over `attack`, falls to `sustain` over
// `decay`, and fades out over the last `release` seconds of its duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One sound event: synthesized from notes, or a WAV file of our own under resources/.
struct SoundSpec {
    std::string path;              // "event:/SFXs/Coin"
    Waveform waveform = Waveform::Sine;
    std::vector<float> notes;      // Hz, in order; 0 is a rest
    float noteDuration = 0.1f;     // seconds per note
    Envelope envelope;
    float volume = 0.5f;           // 0..1
    bool loop = false;             // music: plays until stopped
    std::string file;              // resource path of a WAV file, when not synthesized
    double fileSeconds = 0;        // the file's length, read at load

    bool IsFile() const { return !file.empty(); }
    // One pass through the sound, in seconds.
    double Length() const;
};

// resources/Sounds/manifest.json: every sound event path the game plays, and what it sounds
// like (the format is in resources/Sounds/README.md). A bad entry is left out with an error
// naming its path; the others still load.
class SoundManifest {
public:
    static constexpr const char* kDefaultPath = "Sounds/manifest.json";

    static SoundManifest Parse(std::string_view json, std::string_view source = kDefaultPath);
    // The manifest from the game's resources; its errors go to the log.
    static SoundManifest Load(const std::string& resourcePath = kDefaultPath);

    const SoundSpec* Find(const std::string& path) const;
    bool Contains(const std::string& path) const { return Find(path) != nullptr; }
    std::size_t size() const { return m_specs.size(); }
    std::vector<std::string> Paths() const;  // sorted
    const std::vector<std::string>& errors() const { return m_errors; }

    // "A4" -> 440, "C#5", "Db5"; octaves -1 to 9.
    static std::optional<float> NoteFrequency(std::string_view name);

private:
    std::unordered_map<std::string, SoundSpec> m_specs;
    std::vector<std::string> m_errors;
};

}  // namespace engine
