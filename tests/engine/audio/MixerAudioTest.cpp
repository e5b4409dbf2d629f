/*
 * Tests the SDL_mixer engine, looking both at its sound handles and at SDL_mixer's own channel
 * count, so a sound that runs on after its handle has died is noticed. SDL reads the driver's name
 * from the environment when the device opens, so the variable is set before that and unset
 * afterwards, leaving later tests in the process unaffected.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

SoundManifest TestManifest() {
    return SoundManifest::Parse(R"({"events": {
        "event:/SFXs/Coin": {"waveform": "square", "notes": ["B5", "E6"], "duration": 0.05},
        "event:/Musics/bg_home": {"waveform": "sine", "notes": ["C4", "E4"], "duration": 0.5, "loop": true}}})");
}

// SDL's dummy sound driver: a real mixer with no sound card.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        m_audio = MixerAudio::Open(TestManifest(), &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use m_audio
        // without checking it.
        ASSERT_NE(m_audio, nullptr) << error;
    }
    void TearDown() override {
        m_audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<MixerAudio> m_audio;
};

TEST_F(Mixer, InstancesStartRestartStopAndRelease) {
    SoundInstance music = m_audio->CreateInstance("event:/Musics/bg_home");
    EXPECT_TRUE(music.valid());
    EXPECT_FALSE(music.IsPlaying());
    music.Start();
    EXPECT_TRUE(music.IsPlaying());
    music.Start();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(m_audio->cachedSounds(), 1u);  // made once, on first use
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.Start();
    // A copy refers to the same instance, so releasing through one handle makes the other invalid
    // too.
    SoundInstance copy = music;
    music.Release();  // a loop has nobody left to stop it: it stops
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FALSE(copy.valid());
    // With -1 SDL_mixer counts the playing channels, so 0 shows the loop has really stopped.
    EXPECT_EQ(Mix_Playing(-1), 0);

    SoundInstance coin = m_audio->CreateInstance("event:/SFXs/Coin");
    coin.Start();
    coin.Release();  // a one-shot plays out
    // The coin lasts two notes of 0.05 s, so it is still sounding right after the release.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Mixer, OneShotsShareTheCachedSoundAndChannelsGrowWhenBusy) {
    SoundInstance music = m_audio->CreateInstance("event:/Musics/bg_home");
    music.Start();
    const int first = m_audio->channels();
    // Five more sounds than there are channels, one of which the music holds, so the mixer has to
    // add some.
    for (int i = 0; i < first + 5; ++i) m_audio->PlayOneShot("event:/SFXs/Coin");
    // One for the music and one for the coin, however often the coin is played.
    EXPECT_EQ(m_audio->cachedSounds(), 2u);
    EXPECT_GT(m_audio->channels(), first);
    EXPECT_TRUE(music.IsPlaying());  // the one-shots took other channels
    m_audio->SetMuted(true);
    EXPECT_TRUE(music.IsPlaying());  // muted, not stopped
}

TEST_F(Mixer, UnknownPathWarnsOnceAndGivesNoInstance) {
    LogCapture log;
    m_audio->PlayOneShot("event:/SFXs/Nope");
    SoundInstance nope = m_audio->CreateInstance("event:/SFXs/Nope");
    nope.Start();
    EXPECT_FALSE(nope.valid());
    EXPECT_FALSE(nope.IsPlaying());
    // Playing and creating share the record of paths already warned about, so the second use adds
    // no line.
    EXPECT_EQ(log.Count("audio: unknown sound event \"event:/SFXs/Nope\""), 1u);
    EXPECT_EQ(m_audio->cachedSounds(), 0u);
}

TEST(MixerFallback, NoSoundDeviceMeansTheRecorderAndOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    std::unique_ptr<AudioEngine> audio = MixerAudio::CreateDesktop(TestManifest());
    // Unset before the first ASSERT, which could leave the test early with the variable still set.
    unsetenv("SDL_AUDIODRIVER");
    auto* recorder = dynamic_cast<RecordingAudio*>(audio.get());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(log.Count("audio: no sound device"), 1u);
    // The fallback gets the same manifest, so the known events stay known.
    EXPECT_TRUE(audio->IsKnown("event:/SFXs/Coin"));
    audio->PlayOneShot("event:/SFXs/Coin");
    EXPECT_EQ(recorder->Count("event:/SFXs/Coin", AudioAction::PlayOneShot), 1);
}

}  // namespace
}  // namespace engine
