/*
 * Checks when SoundManager plays, keeps and stops sounds, and when it vibrates, by driving it on a
 * headless engine and reading back what was recorded. A test sets stored preferences or profile
 * flags, calls the manager, then compares the audio calls and haptic records left behind. Those
 * records accumulate, so a test clears them just before the step it measures, or counts on the
 * running total. The sound switch is read from preferences when the manager is made, so a changed
 * stored value needs a new manager, while ChangeSoundSetting flips the live one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundsNameConfig.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using engine::AudioAction;

class SoundManagerTest : public testing_support::EngineTest {
protected:
    // Storage is pointed at the temporary folder before the scene loads, so preferences read from
    // then on come from the test's own data. Haptic records are reached through static calls
    // rather than the engine object, hence the explicit clear.
    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        for (int index : {0, 1, 2, 3}) m_engine.scenes().Register(index, "scene" + std::to_string(index), [] {});
        m_engine.scenes().LoadSceneNow(2);
        engine::Haptics::ClearRecorded();
    }
    // TryInstance is used so that a test which never needed a profile does not have one made here.
    // The profile is destroyed while SaveSetting is still configured, and only then is the storage
    // reset.
    void TearDown() override {
        if (ProfileManager* profile = ProfileManager::TryInstance()) engine::DestroyImmediate(profile->gameObject());
        SaveSetting::Reset();
    }
    // The headless recorder on the game's own manifest.
    engine::RecordingAudio& Audio() {
        // The cast is to a reference, so a different audio backend throws std::bad_cast instead of
        // yielding a null pointer.
        return dynamic_cast<engine::RecordingAudio&>(m_engine.Module<engine::AudioModule>().audio());
    }
    engine::Preferences& Prefs() { return *SaveSetting::Prefs(); }
    SoundManager& Sound() { return *SoundManager::Instance(); }
    int Count(const std::string& path, AudioAction action) { return Audio().Count(path, action); }
    // Collects kept-instance starts and one-shots in call order, so comparing the whole list also
    // catches an extra or repeated sound.
    std::vector<std::string> Started() {
        std::vector<std::string> paths;
        for (const engine::AudioCall& call : Audio().calls()) {
            if (call.action == AudioAction::Start || call.action == AudioAction::PlayOneShot) paths.push_back(call.path);
        }
        return paths;
    }

    engine::test::TempDir m_data;
};

TEST_F(SoundManagerTest, TheSwitchIsReadWhenTheManagerIsMadeSoAStartUpSoundHonoursIt) {
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        bool on;
    };
    // Only a stored 1 means on, and a missing value counts as on: -1 skips the write and gives on,
    // while 7 is written and gives off.
    for (const Case& c : {Case{"never stored", -1, true}, Case{"stored on", 1, true}, Case{"stored off", 0, false},
                          Case{"anything but 1", 7, false}}) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        if (c.stored >= 0) Prefs().SetInt(KSPlayerPrefsDefine::SOUND_STATUS, c.stored);
        // The old manager has already read its switch, so it is destroyed at once and the next
        // Sound() call makes one that reads this case's value.
        if (SoundManager* old = SoundManager::TryInstance()) engine::DestroyImmediate(old->gameObject());
        Audio().ClearCalls();

        // Before any frame runs.
        Sound().PlaySound(SoundsNameConfig::SOUND_CLOUND_OUT);
        EXPECT_EQ(Sound().IsSoundOn(), c.on);
        EXPECT_EQ(Count(SoundsNameConfig::SOUND_CLOUND_OUT, AudioAction::PlayOneShot), c.on ? 1 : 0);
        // Running a frame must not change the switch that was read at creation.
        Frames(1);
        EXPECT_EQ(Sound().IsSoundOn(), c.on);
    }
}

TEST_F(SoundManagerTest, OneShotsAndKeptInstancesFollowTheSwitchUnlessForcedAndStopRegardless) {
    const std::string coin = SoundsNameConfig::COIN;
    const std::string engineSound = SoundsNameConfig::MEDIUM_BOAT_RUNNING_PATHS;
    // Started while the switch is still on, so that a kept instance exists when it goes off.
    Sound().PlaySoundInstance(engineSound);
    EXPECT_FALSE(Sound().ChangeSoundSetting());  // now off

    Sound().PlaySound(coin);
    Sound().PlaySoundInstance(SoundsNameConfig::TIME_OVER);
    EXPECT_EQ(Count(coin, AudioAction::PlayOneShot), 0);
    EXPECT_FALSE(Sound().HasSoundInstance(SoundsNameConfig::TIME_OVER));
    // The second argument forces the sound past the switch, which is still off.
    Sound().PlaySound(coin, true);
    EXPECT_EQ(Count(coin, AudioAction::PlayOneShot), 1);

    // Turning the switch off stops nothing; StopSound still ends a kept instance.
    EXPECT_TRUE(Sound().HasSoundInstance(engineSound));
    Sound().StopSound(engineSound);
    EXPECT_EQ(Count(engineSound, AudioAction::Stop), 1);
    EXPECT_EQ(Count(engineSound, AudioAction::Release), 1);
    EXPECT_FALSE(Sound().HasSoundInstance(engineSound));
    Sound().StopSound(engineSound);  // nothing kept: nothing to do
    // The count is still 1 because the recorder was not cleared: a second Stop would have made it
    // 2.
    EXPECT_EQ(Count(engineSound, AudioAction::Stop), 1);

    // One instance per path: a second start restarts it, one stop ends it.
    Sound().PlaySoundInstance(SoundsNameConfig::BG_HOME_SOUND_PATH, true);
    // Both starts are forced since the switch is off. The kept instance is reused, giving one
    // Create but two Starts.
    Sound().PlaySoundInstance(SoundsNameConfig::BG_HOME_SOUND_PATH, true);
    EXPECT_EQ(Count(SoundsNameConfig::BG_HOME_SOUND_PATH, AudioAction::Create), 1);
    EXPECT_EQ(Count(SoundsNameConfig::BG_HOME_SOUND_PATH, AudioAction::Start), 2);
    Sound().StopSound(SoundsNameConfig::BG_HOME_SOUND_PATH);
    EXPECT_FALSE(Sound().HasSoundInstance(SoundsNameConfig::BG_HOME_SOUND_PATH));

    EXPECT_TRUE(Sound().ChangeSoundSetting());
    // The toggle is written to preferences as well as returned. The default of -1 keeps a missing
    // key from passing for a stored 0.
    EXPECT_EQ(Prefs().GetInt(KSPlayerPrefsDefine::SOUND_STATUS.key, -1), 1);
    EXPECT_FALSE(Sound().ChangeSoundSetting());
    EXPECT_EQ(Prefs().GetInt(KSPlayerPrefsDefine::SOUND_STATUS.key, -1), 0);
}

TEST_F(SoundManagerTest, LevelMusicByPlayTypeThemeAndBothSwitches) {
    struct Case {
        const char* name;
        bool soundOn, musicOn, dino;
        GamePlayType type;
        bool force;
        const char* plays;  // null: nothing
    };
    // The theme matters only for normal play: the timed case has the dinosaur flag set and still
    // expects the time-limit track. Force overrides the sound switch but not the music switch, so
    // "sound off, forced" plays and "music off, forced" stays silent.
    const std::vector<Case> cases = {
        {"normal, boat theme", true, true, false, GamePlayType::Normal, false, SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH},
        {"normal, dinosaur theme", true, true, true, GamePlayType::Normal, false, SoundsNameConfig::BG_DINO_GAME_SOUND_PATH},
        {"timed", true, true, true, GamePlayType::Time, false, SoundsNameConfig::BG_LIMIT_TIME_SOUND_PATH},
        {"step-limited", true, true, false, GamePlayType::Step, false, SoundsNameConfig::BG_LIMIT_STEP_SOUND_PATH},
        {"sound off", false, true, false, GamePlayType::Normal, false, nullptr},
        {"sound off, forced", false, true, false, GamePlayType::Normal, true, SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH},
        {"music off", true, false, false, GamePlayType::Normal, false, nullptr},
        {"music off, forced", true, false, false, GamePlayType::Step, true, nullptr},
        {"not a play type", true, true, false, static_cast<GamePlayType>(3), false, nullptr},
    };
    ProfileManager& profile = *ProfileManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ChangeSoundSetting flips rather than sets, so it is called only when the current state
        // differs from the wanted one.
        if (Sound().IsSoundOn() != c.soundOn) Sound().ChangeSoundSetting();
        profile.SetIsMusicOn(c.musicOn);
        profile.SetIsUseSpine2D(c.dino);
        Audio().ClearCalls();
        Sound().PlaySoundBackground(c.type, c.force);
        EXPECT_EQ(Started(), c.plays ? std::vector<std::string>{c.plays} : std::vector<std::string>{});
        // Ends this case's music so that no kept instance carries over into the next case.
        Sound().StopSoundBackground();
    }
}

TEST_F(SoundManagerTest, StopSoundBackgroundStopsTheFourLevelMusicsInOrderAndLeavesTheHomeMusic) {
    Sound().PlaySoundInstance(SoundsNameConfig::BG_HOME_SOUND_PATH);
    // The start order differs from the expected stop order, forwards and reversed, so stopping in
    // order of starting, or the reverse, would fail the comparison below.
    for (const char* path : {SoundsNameConfig::BG_LIMIT_STEP_SOUND_PATH, SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH,
                             SoundsNameConfig::BG_LIMIT_TIME_SOUND_PATH, SoundsNameConfig::BG_DINO_GAME_SOUND_PATH}) {
        Sound().PlaySoundInstance(path);
    }
    Audio().ClearCalls();
    Sound().StopSoundBackground();
    std::vector<std::string> stopped;
    for (const engine::AudioCall& call : Audio().calls()) {
        if (call.action == AudioAction::Stop) stopped.push_back(call.path);
    }
    EXPECT_EQ(stopped, (std::vector<std::string>{SoundsNameConfig::BG_DINO_GAME_SOUND_PATH,
                                                 SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH,
                                                 SoundsNameConfig::BG_LIMIT_TIME_SOUND_PATH,
                                                 SoundsNameConfig::BG_LIMIT_STEP_SOUND_PATH}));
    EXPECT_TRUE(Sound().HasSoundInstance(SoundsNameConfig::BG_HOME_SOUND_PATH));
}

TEST_F(SoundManagerTest, ButtonSoundGivesAShortTickCutOffOnTheSecondPhysicsStepThenTheClick) {
    struct Case {
        const char* name;
        bool vibration, sound;
        bool tick, click;
    };
    for (const Case& c : {Case{"both on", true, true, true, true}, Case{"vibration off", false, true, false, true},
                          Case{"sound off", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Prefs().SetInt(KSPlayerPrefsDefine::VIBRATION_STATUS, c.vibration ? 1 : 0);
        // Called for its effect, after the write, so the game manager takes up the vibration value
        // just stored; the result is not used.
        GameManager::Instance()->GetCurrentVibrationSetting();
        if (Sound().IsSoundOn() != c.sound) Sound().ChangeSoundSetting();
        engine::Haptics::ClearRecorded();
        Audio().ClearCalls();

        Sound().PlayButtonSoundEx();
        EXPECT_EQ(Count(SoundManager::BUTTON_SOUND, AudioAction::PlayOneShot), c.click ? 1 : 0);
        std::vector<engine::HapticRecord> haptics = engine::Haptics::Recorded();
        // Asserted rather than expected, because haptics[0] is indexed next and must exist.
        ASSERT_EQ(haptics.size(), c.tick ? 1u : 0u);
        if (c.tick) {
            EXPECT_EQ(haptics[0].pattern, "Constant");
            EXPECT_FLOAT_EQ(haptics[0].amplitude, 0.8f);
            EXPECT_FLOAT_EQ(haptics[0].frequency, 1.0f);
            ASSERT_EQ(haptics[0].durations.size(), 1u);
            EXPECT_FLOAT_EQ(haptics[0].durations[0], 0.007f);
        }
        // Two physics steps: the first counts down, the second stops the motor.
        Frames(1, 0.02);
        // Still one record after the first step: the tick has not been cut off yet. With vibration
        // off the count stays 0 throughout, so no stray Stop is sent either.
        EXPECT_EQ(engine::Haptics::Recorded().size(), c.tick ? 1u : 0u);
        Frames(1, 0.02);
        // The local vector is a snapshot, so it is fetched again to see the Stop added by the
        // second step.
        haptics = engine::Haptics::Recorded();
        ASSERT_EQ(haptics.size(), c.tick ? 2u : 0u);
        if (c.tick) {
            EXPECT_EQ(haptics[1].pattern, "Stop");
        }

        // The plain button sound has no tick.
        engine::Haptics::ClearRecorded();
        Sound().PlayButtonSound();
        EXPECT_TRUE(engine::Haptics::Recorded().empty());
        // Audio calls were not cleared after the first click, so the total is 1 + 1 = 2 with sound
        // on.
        EXPECT_EQ(Count(SoundManager::BUTTON_SOUND, AudioAction::PlayOneShot), c.click ? 2 : 0);
    }
}

TEST_F(SoundManagerTest, EveryPathOfTheGameIsInTheManifestAndPlaysHeadless) {
    Audio().ClearCalls();
    for (std::string_view path : SoundsNameConfig::AllPaths()) Sound().PlaySound(std::string(path));
    // Without this check, an empty record would let the loop below pass without testing anything.
    ASSERT_FALSE(Audio().calls().empty());
    for (const engine::AudioCall& call : Audio().calls()) EXPECT_TRUE(call.known) << call.path;
}

}  // namespace
}  // namespace ostrivo
