/*
 * Renders the notes of a SoundSpec one after another into a single sample buffer. Render computes
 * a waveform value per sample from a running phase, scales it by the volume and by Level, and
 * rounds it to 16 bits. A spec without notes gives an empty buffer.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/SoundManifest.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Envelope level at time t of a note lasting `length`, all in seconds. When attack, decay and
// release do not fit in the note, they shrink together.
double Level(const Envelope& env, double t, double length) {
    double a = env.attack, d = env.decay, r = env.release;
    const double phases = a + d + r;
    // With the default envelope, 0.105 s of phases in a 0.1 s note gives k of about 0.952, so
    // attack shrinks to about 0.0048 s.
    if (phases > length && phases > 0) {
        const double k = length / phases;
        a *= k, d *= k, r *= k;
    }
    double level;
    // A phase of zero length is never entered, so neither division below can be by zero.
    if (t < a) {
        level = t / a;
    } else if (t < a + d) {
        level = 1.0 - (1.0 - env.sustain) * (t - a) / d;
    } else {
        level = env.sustain;
    }
    if (r > 0 && t > length - r) level *= std::max(0.0, (length - t) / r);
    return level;
}

}  // namespace

std::size_t Synthesizer::SamplesPerNote(const SoundSpec& spec, int sampleRate) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(spec.noteDuration) * sampleRate));
}

std::vector<std::int16_t> Synthesizer::Render(const SoundSpec& spec, int sampleRate) {
    const std::size_t perNote = SamplesPerNote(spec, sampleRate);
    std::vector<std::int16_t> out(perNote * spec.notes.size(), 0);
    // Taken from the rounded sample count, so the release ends with the last sample written.
    const double length = static_cast<double>(perNote) / sampleRate;
    const double amplitude = std::clamp(static_cast<double>(spec.volume), 0.0, 1.0) * 32767.0;
    // The low bit is set because the xorshift steps below would stay at zero forever if they
    // started there.
    std::uint32_t noise = static_cast<std::uint32_t>(std::hash<std::string>{}(spec.path)) | 1u;

    std::size_t at = 0;
    for (const float frequency : spec.notes) {
        double phase = 0;  // cycles, 0..1
        const double step = static_cast<double>(frequency) / sampleRate;
        for (std::size_t i = 0; i < perNote; ++i, ++at) {
            // The buffer is already zero, so a rest only advances the index. For noise, this is
            // all the frequency decides.
            if (frequency <= 0) continue;
            double wave = 0;
            switch (spec.waveform) {
                case Waveform::Sine: wave = std::sin(kTwoPi * phase); break;
                case Waveform::Square: wave = phase < 0.5 ? 1.0 : -1.0; break;
                case Waveform::Triangle: wave = 1.0 - 4.0 * std::abs(phase - 0.5); break;
                case Waveform::Saw: wave = 2.0 * phase - 1.0; break;
                case Waveform::Noise:
                    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                    wave = static_cast<double>(noise) / 2147483647.5 - 1.0;
                    break;
            }
            const double t = static_cast<double>(i) / sampleRate;
            out[at] = static_cast<std::int16_t>(std::lround(amplitude * wave * Level(spec.envelope, t, length)));
            phase += step;
            phase -= std::floor(phase);
        }
    }
    return out;
}

}  // namespace engine
