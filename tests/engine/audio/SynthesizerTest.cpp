#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/SoundManifest.h"
#include "engine/audio/Synthesizer.h"

namespace engine {
namespace {

SoundSpec Tone(Waveform w, std::vector<float> notes, float duration) {
    SoundSpec s;
    s.path = "event:/SFXs/Test";
    s.waveform = w;
    s.notes = std::move(notes);
    s.noteDuration = duration;
    s.volume = 0.5f;
    return s;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(Synthesizer, EveryNoteLastsItsDurationAndSounds) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(w));
        const SoundSpec spec = Tone(w, {523.25f, 659.25f}, 0.25f);
        const auto samples = Synthesizer::Render(spec);
        ASSERT_EQ(samples.size(), 2u * 11025u);
        // Loud in the middle of each note (volume 0.5 of full scale, sustain 0.7), silent at the ends.
        EXPECT_GT(Peak(samples, 3000, 8000), 8000);
        EXPECT_GT(Peak(samples, 14000, 19000), 8000);
        EXPECT_LT(std::abs(int{samples.front()}), 50);
        EXPECT_LT(std::abs(int{samples.back()}), 200);
        EXPECT_LE(Peak(samples, 0, samples.size()), 16384);
    }
}

TEST(Synthesizer, SinePlaysAtThePitchAsked) {
    const auto samples = Synthesizer::Render(Tone(Waveform::Sine, {*SoundManifest::NoteFrequency("A4")}, 1.0f));
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings, 880, 4);  // two per cycle
}

TEST(Synthesizer, RestIsSilenceAndNoiseRepeatsPerEvent) {
    const auto withRest = Synthesizer::Render(Tone(Waveform::Square, {440, 0, 440}, 0.1f));
    ASSERT_EQ(withRest.size(), 3u * 4410u);
    EXPECT_EQ(Peak(withRest, 4410, 8820), 0);
    EXPECT_GT(Peak(withRest, 8820, 13230), 0);

    const SoundSpec crash = Tone(Waveform::Noise, {1}, 0.1f);
    EXPECT_EQ(Synthesizer::Render(crash), Synthesizer::Render(crash));
}

TEST(Synthesizer, EnvelopeThatDoesNotFitShrinksInsteadOfClicking) {
    SoundSpec s = Tone(Waveform::Sine, {440}, 0.02f);
    s.envelope = {0.05f, 0.05f, 0.5f, 0.05f};  // 0.15 s of phases in a 0.02 s note
    const auto samples = Synthesizer::Render(s);
    ASSERT_EQ(samples.size(), 882u);
    EXPECT_GT(Peak(samples, 0, samples.size()), 2000);
    EXPECT_LT(std::abs(int{samples[1]}), 500);
    EXPECT_LT(std::abs(int{samples.back()}), 500);
}

}  // namespace
}  // namespace engine
