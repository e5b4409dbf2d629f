#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SoundSpec;

// Turns a synthesized sound event into 16-bit mono samples.
class Synthesizer {
public:
    static constexpr int kSampleRate = 44100;

    // Each note lasts exactly the note duration, shaped by the envelope; a rest is silence.
    // Noise is the same on every run for the same event.
    static std::vector<std::int16_t> Render(const SoundSpec& spec, int sampleRate = kSampleRate);
    static std::size_t SamplesPerNote(const SoundSpec& spec, int sampleRate = kSampleRate);
};

}  // namespace engine
