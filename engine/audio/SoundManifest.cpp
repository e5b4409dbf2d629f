/*
 * Turns the JSON list of sound events into range-checked SoundSpec values. Load reads the resource
 * text and passes it to Parse, which runs ParseEntry on each member of "events". The helpers
 * beneath ParseEntry report a fault by throwing EntryError; Parse catches it per entry and stores
 * a message, so one bad entry costs one sound. Find hands out pointers into the manifest's own
 * map, so they must not outlive it.
 */
#include "engine/audio/SoundManifest.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kMaxSeconds = 120;  // one pass of a sound; guards against a typo in a duration
// In Hz, and tested only for notes given as numbers. The highest name NoteFrequency accepts,
// "B#9", gives about 16744 Hz, so named notes stay below it anyway.
constexpr float kMaxFrequency = 20000;

// An entry's fault, with the path it belongs to.
struct EntryError {
    std::string message;
};

float Number(const Json& value, const char* key, float min, float max) {
    if (!value.is_number()) throw EntryError{std::string("\"") + key + "\" must be a number"};
    const double v = value.get<double>();
    // The negated form also refuses NaN, for which both comparisons are false. The test runs on
    // the double, before narrowing to float.
    if (!(v >= min && v <= max)) {
        throw EntryError{std::string("\"") + key + "\" must be between " + std::to_string(min) + " and " + std::to_string(max)};
    }
    return static_cast<float>(v);
}

Waveform ParseWaveform(const Json& value) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "sine") return Waveform::Sine;
        if (name == "square") return Waveform::Square;
        if (name == "triangle") return Waveform::Triangle;
        if (name == "saw") return Waveform::Saw;
        if (name == "noise") return Waveform::Noise;
        throw EntryError{"unknown waveform \"" + name + "\" (sine, square, triangle, saw or noise)"};
    }
    throw EntryError{"\"waveform\" must be a name"};
}

// Numbers and names may be mixed and keep their order: ["A4", 0, 880] gives 440, 0, 880, with the
// 0 as a rest.
std::vector<float> ParseNotes(const Json& value) {
    if (!value.is_array() || value.empty()) throw EntryError{"\"notes\" must be a list of at least one note"};
    std::vector<float> notes;
    for (const Json& n : value) {
        if (n.is_number()) {
            notes.push_back(Number(n, "notes", 0, kMaxFrequency));
        } else if (n.is_string()) {
            const auto f = SoundManifest::NoteFrequency(n.get<std::string>());
            if (!f) throw EntryError{"unknown note \"" + n.get<std::string>() + "\" (like \"C5\", \"F#4\" or \"Bb3\")"};
            notes.push_back(*f);
        } else {
            throw EntryError{"a note must be a frequency or a name like \"C5\""};
        }
    }
    return notes;
}

Envelope ParseEnvelope(const Json& value) {
    if (!value.is_object()) throw EntryError{"\"envelope\" must be an object"};
    Envelope e;
    for (const auto& [key, v] : value.items()) {
        if (key == "attack") {
            e.attack = Number(v, "attack", 0, 60);
        } else if (key == "decay") {
            e.decay = Number(v, "decay", 0, 60);
        } else if (key == "sustain") {
            e.sustain = Number(v, "sustain", 0, 1);
        } else if (key == "release") {
            e.release = Number(v, "release", 0, 60);
        } else {
            throw EntryError{"unknown envelope field \"" + key + "\" (attack, decay, sustain, release)"};
        }
    }
    return e;
}

// Loads the whole file just to measure it, so a WAV that SDL cannot decode already fails while the
// manifest loads.
double WavSeconds(const std::string& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        throw EntryError{std::string("cannot read the sound file: ") + SDL_GetError()};
    }
    SDL_FreeWAV(buffer);
    // SDL_AUDIO_BITSIZE is in bits, hence the division by 8. For 16-bit stereo at 44100 Hz this is
    // 176400 bytes a second, so 352800 bytes last 2 s.
    const double bytesPerSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? length / bytesPerSecond : 0;
}

SoundSpec ParseEntry(const std::string& path, const Json& value) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (path.rfind("event:/", 0) != 0) throw EntryError{"an event path begins with \"event:/\""};
    if (!value.is_object()) throw EntryError{"must be an object"};
    SoundSpec spec;
    spec.path = path;
    // Looked up before the loop because the JSON library walks keys in sorted order: "duration"
    // and "envelope" come before "file" and must already know that it is there.
    const bool isFile = value.contains("file");
    for (const auto& [key, v] : value.items()) {
        if (key == "volume") {
            spec.volume = Number(v, "volume", 0, 1);
        } else if (key == "loop") {
            if (!v.is_boolean()) throw EntryError{"\"loop\" must be true or false"};
            spec.loop = v.get<bool>();
        } else if (key == "file") {
            if (!v.is_string() || !Resources::IsSafeRelativePath(v.get<std::string>())) {
                throw EntryError{"\"file\" must be a path inside resources/"};
            }
            spec.file = v.get<std::string>();
        } else if (key == "waveform" || key == "notes" || key == "duration" || key == "envelope") {
            if (isFile) throw EntryError{"\"" + key + "\" does not go with \"file\""};
            if (key == "waveform") spec.waveform = ParseWaveform(v);
            if (key == "notes") spec.notes = ParseNotes(v);
            if (key == "duration") spec.noteDuration = Number(v, "duration", 0.001f, 60);
            if (key == "envelope") spec.envelope = ParseEnvelope(v);
        } else {
            throw EntryError{"unknown field \"" + key + "\""};
        }
    }
    if (isFile) {
        const auto resolved = Resources::Resolve(spec.file);
        if (!resolved) throw EntryError{"no sound file \"" + spec.file + "\" in resources/"};
        spec.fileSeconds = WavSeconds(resolved->string());
        return spec;
    }
    // The spec has defaults for waveform and duration, yet an entry must name both; only volume,
    // loop and envelope may be left out.
    for (const char* required : {"waveform", "notes", "duration"}) {
        if (!value.contains(required)) throw EntryError{std::string("\"") + required + "\" is missing"};
    }
    // Each field can be within its own range while the product is not: three notes of 60 s make
    // 180 s.
    if (spec.Length() > kMaxSeconds) throw EntryError{"longer than " + std::to_string(static_cast<int>(kMaxSeconds)) + " s"};
    return spec;
}

}  // namespace

double SoundSpec::Length() const {
    if (IsFile()) return fileSeconds;
    return static_cast<double>(noteDuration) * static_cast<double>(notes.size());
}

// Goes through the MIDI note number, where A4 is 69 and each octave has 12 steps. "C#5" is
// semitone 0 + 1 in octave 5, so (5 + 1) * 12 + 1 = 73, four steps above A4, or about 554.4 Hz.
std::optional<float> SoundManifest::NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Indexed from A, but the values count from C, where an octave number begins.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone, ++i;
    } else if (name[i] == 'b') {
        // May reach -1, which needs no special case: "Cb4" becomes 5 * 12 - 1 = 59, the same as
        // "B3".
        --semitone, ++i;
    }
    // Empty for a name such as "A#", which then fails below. "-1" is the one octave of two
    // characters, so "C10" is refused too.
    const std::string_view octaveText = name.substr(i);
    int octave = 0;
    if (octaveText == "-1") {
        octave = -1;
    } else if (octaveText.size() == 1 && octaveText[0] >= '0' && octaveText[0] <= '9') {
        octave = octaveText[0] - '0';
    } else {
        return std::nullopt;
    }
    const int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

SoundManifest SoundManifest::Parse(std::string_view json, std::string_view source) {
    SoundManifest manifest;
    const std::string where(source);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& e) {
        manifest.m_errors.push_back(where + ": not valid JSON: " + e.what());
        return manifest;
    }
    // The order of these tests matters: operator[] throws on a value such as an array, and on an
    // object without the key it would insert a null.
    if (!root.is_object() || !root.contains("events") || !root["events"].is_object()) {
        manifest.m_errors.push_back(where + ": needs an \"events\" object mapping event paths to sounds");
        return manifest;
    }
    for (const auto& [path, value] : root["events"].items()) {
        try {
            // When ParseEntry throws, emplace has not run, so no half-read spec gets into the map.
            manifest.m_specs.emplace(path, ParseEntry(path, value));
        } catch (const EntryError& e) {
            manifest.m_errors.push_back(where + ": \"" + path + "\": " + e.message);
        }
    }
    return manifest;
}

SoundManifest SoundManifest::Load(const std::string& resourcePath) {
    const auto text = Resources::LoadText(resourcePath);
    // A missing file is logged here and gives an empty manifest whose errors() is empty as well.
    if (!text) {
        Log::Error("audio: no sound manifest " + resourcePath + " in " + Resources::Root().string());
        return {};
    }
    SoundManifest manifest = Parse(*text, resourcePath);
    for (const std::string& e : manifest.errors()) Log::Error("audio: " + e);
    return manifest;
}

const SoundSpec* SoundManifest::Find(const std::string& path) const {
    const auto it = m_specs.find(path);
    return it == m_specs.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundManifest::Paths() const {
    std::vector<std::string> out;
    out.reserve(m_specs.size());
    for (const auto& [path, spec] : m_specs) out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
