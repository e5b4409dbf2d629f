/*
 * Tests the audio engine that makes no sound but lists each call with the simulated time, together
 * with the sound handles and the module that holds the current engine. Whether an instance plays
 * follows from the time since its last start and the length in the manifest, so the tests move the
 * clock with Seconds and never wait. Copies of a handle share one instance: releasing through one
 * ends them all.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/runtime/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

SoundManifest TestManifest() {
    return SoundManifest::Parse(R"({"events": {
        "event:/SFXs/Coin": {"waveform": "square", "notes": ["B5", "E6"], "duration": 0.1},
        "event:/Musics/bg_home": {"waveform": "sine", "notes": ["C4"], "duration": 0.5, "loop": true}}})");
}

class Recorder : public testing_support::EngineTest {
protected:
    // Separate from the recorder the module starts with, so only the calls a test makes on it are
    // listed.
    RecordingAudio m_audio{TestManifest()};
};

TEST_F(Recorder, RecordsEveryCallWithItsTimeInOrder) {
    m_audio.PlayOneShot("event:/SFXs/Coin");
    Seconds(1);
    SoundInstance music = m_audio.CreateInstance("event:/Musics/bg_home");
    music.Start();
    m_audio.SetMuted(true);
    music.Stop();
    music.Release();

    const std::vector<AudioCall>& calls = m_audio.calls();
    // Fatal on purpose: the loop below indexes the six expected actions by the number of calls.
    ASSERT_EQ(calls.size(), 6u);
    const AudioAction expected[] = {AudioAction::PlayOneShot, AudioAction::Create, AudioAction::Start,
                                    AudioAction::Mute, AudioAction::Stop, AudioAction::Release};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].action, expected[i]) << i << ": " << RecordingAudio::ActionName(calls[i].action);
    }
    EXPECT_EQ(calls[0].path, "event:/SFXs/Coin");
    EXPECT_DOUBLE_EQ(calls[0].time, 0);
    EXPECT_NEAR(calls[1].time, 1.0, 1e-9);
    // The instance ties a Start to its Create, which the path alone could not do with two
    // instances of one event.
    EXPECT_EQ(calls[2].instance, calls[1].instance);
    // Muting concerns the whole engine, so its record has no path.
    EXPECT_EQ(calls[3].path, "");
    EXPECT_EQ(m_audio.Count("event:/Musics/bg_home", AudioAction::Start), 1);
    EXPECT_TRUE(m_audio.muted());
}

TEST_F(Recorder, InstancePlaysForItsLengthLoopsUntilStoppedAndDiesWithRelease) {
    // The duration is per note: two notes of 0.1 s.
    SoundInstance coin = m_audio.CreateInstance("event:/SFXs/Coin");  // 0.2 s
    SoundInstance copy = coin;
    EXPECT_FALSE(coin.IsPlaying());
    coin.Start();
    EXPECT_TRUE(copy.IsPlaying());
    Seconds(0.1);
    coin.Start();  // restarts: another 0.2 s from here
    Seconds(0.15);
    // 0.25 s after the first start the sound would be over, but only 0.15 s have passed since the
    // restart.
    EXPECT_TRUE(coin.IsPlaying());
    Seconds(0.1);
    // Now 0.25 s since the restart, past the 0.2 s length.
    EXPECT_FALSE(coin.IsPlaying());

    SoundInstance music = m_audio.CreateInstance("event:/Musics/bg_home");
    music.Start();
    // Ten times the loop's 0.5 s.
    Seconds(5);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.Start();
    SoundInstance sameMusic = music;
    music.Release();
    EXPECT_FALSE(music.valid());
    EXPECT_FALSE(sameMusic.valid());
    EXPECT_FALSE(sameMusic.IsPlaying());
    // The release went through the other handle, so the calls below show that this copy knows of
    // it too: they are not even recorded.
    const std::size_t before = m_audio.calls().size();
    sameMusic.Start();  // a released instance does nothing
    sameMusic.Release();
    EXPECT_EQ(m_audio.calls().size(), before);
}

TEST_F(Recorder, UnknownPathWarnsOnceAndIsRecordedButNeverPlays) {
    LogCapture log;
    m_audio.PlayOneShot("event:/SFXs/Nope");
    m_audio.PlayOneShot("event:/SFXs/Nope");
    SoundInstance nope = m_audio.CreateInstance("event:/SFXs/Nope");
    nope.Start();
    m_audio.PlayOneShot("event:/SFXs/Other");
    EXPECT_EQ(log.Count("audio: unknown sound event \"event:/SFXs/Nope\""), 1u);
    // The shorter text matches the warnings for both paths, one for each.
    EXPECT_EQ(log.Count("audio: unknown sound event"), 2u);
    EXPECT_FALSE(nope.IsPlaying());
    EXPECT_FALSE(m_audio.IsKnown("event:/SFXs/Nope"));
    EXPECT_TRUE(m_audio.IsKnown("event:/SFXs/Coin"));
    // The warning comes once, but both calls are recorded.
    EXPECT_EQ(m_audio.Count("event:/SFXs/Nope", AudioAction::PlayOneShot), 2);
    EXPECT_FALSE(m_audio.calls().front().known);
}

TEST(SoundInstanceHandle, OutlivesItsAudioEngineSafely) {
    // Declared outside the inner block, so the handle is still there when its engine is destroyed
    // at the closing brace. It must notice that and do nothing, not reach into the engine.
    SoundInstance kept;
    {
        RecordingAudio audio(TestManifest());
        kept = audio.CreateInstance("event:/Musics/bg_home");
        kept.Start();
        EXPECT_TRUE(kept.valid());
    }
    EXPECT_FALSE(kept.valid());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Stop();
    kept.Release();
}

TEST_F(Recorder, ModuleStartsAsTheRecorderOnTheGamesManifestAndCanBeReplaced) {
    AudioEngine& current = AudioModule::Current();
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&current), nullptr);
    // This path is not in the test manifest, so finding it shows that the module read the game's
    // own.
    EXPECT_TRUE(current.IsKnown("event:/Master/button_sound"));
    auto own = std::make_unique<RecordingAudio>(TestManifest());
    RecordingAudio* raw = own.get();
    m_engine.Module<AudioModule>().Use(std::move(own));
    // Current is asked again because Use has put another engine in place; the reference taken
    // above must not be used after that.
    AudioModule::Current().PlayOneShot("event:/SFXs/Coin");
    EXPECT_EQ(raw->Count("event:/SFXs/Coin", AudioAction::PlayOneShot), 1);
}

}  // namespace
}  // namespace engine
