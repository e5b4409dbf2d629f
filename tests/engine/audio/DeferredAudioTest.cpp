// The device opens on a thread while the game goes on: what was asked meanwhile must come out
// right once the opened engine takes over.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/AudioModule.h"
#include "engine/audio/DeferredAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// One event loops and one does not, because the two are treated differently while the device is
// still opening.
SoundManifest TestManifest() {
    return SoundManifest::Parse(R"({"events": {
        "event:/SFXs/Coin": {"waveform": "square", "notes": ["B5", "E6"], "duration": 0.05},
        "event:/Musics/bg_home": {"waveform": "sine", "notes": ["C4", "E4"], "duration": 0.5, "loop": true}}})");
}

// An opener held until the test lets it finish, handing over a recorder.
struct HeldOpener {
    std::mutex mutex;
    std::condition_variable cv;
    bool go = false;
    // Not owned: the recorder belongs to whoever receives it from the opener. Read it only after
    // Poll has returned true, when the opener is done writing it.
    RecordingAudio* made = nullptr;

    DeferredAudio::Opener Opener() {
        // The lambda holds a pointer to this object, which must therefore live until the opener
        // has returned.
        return [this]() -> std::unique_ptr<AudioEngine> {
            std::unique_lock lock(mutex);
            // The flag is looked at before sleeping, so a Release that came earlier is not missed,
            // and a stray wake-up just waits on.
            cv.wait(lock, [this] { return go; });
            auto recorder = std::make_unique<RecordingAudio>(TestManifest());
            made = recorder.get();
            return recorder;
        };
    }
    void Release() {
        std::lock_guard lock(mutex);
        // Set under the lock, so it cannot change between the opener's look at the flag and its
        // sleep, which would lose the wake-up.
        go = true;
        cv.notify_all();
    }
};

TEST(DeferredAudio, WaitingLoopsStartOnceOpenAndOneShotsMeanwhileAreDropped) {
    HeldOpener held;
    DeferredAudio audio(TestManifest(), held.Opener());
    SoundInstance music = audio.CreateInstance("event:/Musics/bg_home");
    SoundInstance stopped = audio.CreateInstance("event:/Musics/bg_home");
    SoundInstance coin = audio.CreateInstance("event:/SFXs/Coin");
    music.Start();
    stopped.Start();
    // Takes back the Start above, so this loop must stay silent after the handover.
    stopped.Stop();
    coin.Start();
    audio.PlayOneShot("event:/SFXs/Coin");
    audio.SetMuted(true);
    // Cannot come true by chance of timing, as the opener is held until Release.
    EXPECT_FALSE(audio.Poll());
    EXPECT_TRUE(music.IsPlaying()) << "a loop waiting for the device counts as playing";
    EXPECT_FALSE(stopped.IsPlaying());

    // Release only lets the thread go on; the new engine takes over in the Poll that finds it
    // ready, hence the polling below.
    held.Release();
    while (!audio.Poll()) std::this_thread::yield();
    RecordingAudio* opened = held.made;
    ASSERT_EQ(audio.opened(), opened);
    // Both loops are created again in the opened engine, but only the one not stopped is started.
    EXPECT_EQ(opened->Count("event:/Musics/bg_home", AudioAction::Create), 2);
    EXPECT_EQ(opened->Count("event:/Musics/bg_home", AudioAction::Start), 1);  // the one still wanted
    EXPECT_EQ(opened->Count("event:/SFXs/Coin", AudioAction::Start), 0);      // too late to be worth it
    EXPECT_EQ(opened->Count("event:/SFXs/Coin", AudioAction::PlayOneShot), 0);
    EXPECT_TRUE(opened->muted());
    EXPECT_TRUE(music.IsPlaying());

    // From now on everything goes straight through.
    audio.PlayOneShot("event:/SFXs/Coin");
    // A handle made before the opening now drives the opened engine, so the starts go from 1 to 2.
    stopped.Start();
    music.Release();
    EXPECT_EQ(opened->Count("event:/SFXs/Coin", AudioAction::PlayOneShot), 1);
    EXPECT_EQ(opened->Count("event:/Musics/bg_home", AudioAction::Start), 2);
    EXPECT_EQ(opened->Count("event:/Musics/bg_home", AudioAction::Release), 1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(DeferredAudio, TheModuleHandsOverAtTheEndOfAFrame) {
    Engine engine;
    HeldOpener held;
    auto deferred = std::make_unique<DeferredAudio>(TestManifest(), held.Opener());
    // Ownership moves into the module below, so a plain pointer is kept to watch the handover.
    DeferredAudio* audio = deferred.get();
    engine.Module<AudioModule>().Use(std::move(deferred));
    engine.RunFrames(2);
    EXPECT_EQ(audio->opened(), nullptr);
    held.Release();
    // The test never calls Poll here; running frames must do it. The limit turns a handover that
    // never comes into a failure, not a hang.
    for (int i = 0; i < 100000 && !audio->opened(); ++i) {
        engine.RunFrames(1);
        std::this_thread::yield();
    }
    EXPECT_NE(audio->opened(), nullptr);
}

TEST(DeferredAudio, NoDeviceMeansSilence) {
    DeferredAudio audio(TestManifest(), []() -> std::unique_ptr<AudioEngine> { return nullptr; });
    SoundInstance music = audio.CreateInstance("event:/Musics/bg_home");
    music.Start();
    // The loop counts as playing while the device is awaited, and stops counting once a Poll
    // learns that the opener gave nothing.
    for (int i = 0; i < 100000 && music.IsPlaying(); ++i) {
        audio.Poll();
        std::this_thread::yield();
    }
    EXPECT_FALSE(music.IsPlaying());
    audio.PlayOneShot("event:/SFXs/Coin");
    EXPECT_EQ(audio.opened(), nullptr);
}

}  // namespace
}  // namespace engine
