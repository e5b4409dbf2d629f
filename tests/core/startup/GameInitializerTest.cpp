/*
 * Runs whole launches, from the splash scene to the home or level scene, in an engine that steps
 * in fixed 0.01 s frames. A Script gives the services' answers as game times, and Launch turns it
 * into hooks, a save file and preferences before it loads scene 0. While frames run, Launch
 * records scene changes, polls, ads and events, and the tests compare these with counts and times
 * worked out by hand. Hooks and save settings are global, so each Launch sets them at its start
 * and clears them at its end, and two must not be alive at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/GameInitializer.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/startup/KSSceneManager.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/SceneID.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {
namespace {

// The upper timing bounds below are counted in these frames; a 0.2 s wait is nominally 20 of them.
constexpr double kFrame = 0.01;

// One launch: its own engine and data folder, scene 0 with the initializer, the other scenes
// empty, and services answering from a script of game times (nullopt: never).
struct Script {
    // Unlike the two times below, this one cannot be left out, so no script can describe consent
    // that never comes.
    double consentAt = 0;
    std::optional<double> remoteAt;
    std::optional<double> appOpenLoadedAt;
    bool appOpenAtStartup = false;
    bool returning = false;  // a save at level 5 is there
    // Flagged has an effect only together with `returning`, as a new player has no earlier launch.
    // Damaged applies with or without a save, and Gone writes nothing.
    enum class Prefs { Flagged, Gone, Damaged } prefs = Prefs::Flagged;  // as left by the earlier launch
};

// Order matters at both ends: storage, scenes and hooks are in place before scene 0 is loaded, and
// the engine is shut down while the hooks and the data folder still exist. The hooks capture
// `this`, so they are cleared before the members are destroyed.
class Launch {
public:
    explicit Launch(const Script& s) {
        GameUtils::Hooks() = {};
        SaveSetting::Configure(m_data.Path());
        m_engine.scenes().Register(SceneID::SplashScreen, "SplashScreen", [this] {
            KSSceneManager::Instance();
            m_initializer = engine::GameObject::Create("GameInitializer")->AddComponent<GameInitializer>();
        });
        for (int index : {1, 2, 3}) m_engine.scenes().Register(index, "scene" + std::to_string(index), [] {});
        // Subscribed before scene 0 is loaded, so trace[0] is the splash scene and trace[1] the
        // scene it hands over to.
        m_engine.scenes().AddActiveSceneChanged([this](engine::SceneInfo, engine::SceneInfo to) {
            trace.push_back({to.buildIndex, engine::Time::timeAsDouble()});
        });
        // Written before scene 0 loads, so that the launch finds it. Fields other than the level
        // and the avatar keep their defaults, which a later test uses to tell this profile from a
        // starter one.
        if (s.returning) {
            UserDataModel saved;
            saved.Level = 5;
            saved.AvatarID = 3;
            SaveSetting::Store()->Write(ProfileManager::SaveFileName, engine::ToJsonText(saved));
        }
        // Puts plain text under the preferences file name before this constructor first asks for
        // Prefs().
        if (s.prefs == Script::Prefs::Damaged) {
            std::ofstream(m_data.Path() / engine::Preferences::FileName, std::ios::binary) << "SQLite format 3, or not";
        } else if (s.prefs == Script::Prefs::Flagged && s.returning) {
            SaveSetting::Prefs()->SetInt(KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
        }
        GameHooks& h = GameUtils::Hooks();
        // The times are copied into the lambdas because some tests pass a temporary script; a
        // reference to `s` would dangle after the constructor returns.
        h.IsConsentCompleted = [at = s.consentAt] { return engine::Time::timeAsDouble() >= at; };
        h.IsLoadRemoteCompleted = [this, at = s.remoteAt] {
            ++remotePolls;
            // Without a time the answer stays false, but the poll has still been counted.
            return at && engine::Time::timeAsDouble() >= *at;
        };
        h.IsAppOpenAdsLoaded = [this, at = s.appOpenLoadedAt] {
            ++appOpenPolls;
            return at && engine::Time::timeAsDouble() >= *at;
        };
        h.ShowAppOpenAds = [this] { appOpenShownAt.push_back(engine::Time::timeAsDouble()); };
        h.LogEventAccumulated = [this](std::string_view name) { events.emplace_back(name); };
        // Set before scene 0 loads, so that the start-up sequence already sees the script's
        // choice.
        GameManager::Instance()->RemoteConfigData().AppOpenEnableGameOpen = s.appOpenAtStartup;
        m_engine.scenes().LoadSceneNow(SceneID::SplashScreen);
    }
    ~Launch() {
        m_engine.Shutdown();
        GameUtils::Hooks() = {};
        SaveSetting::Reset();
    }

    // Runs until scene 0 hands over; `each` sees every frame while the initializer lives.
    void RunUntilHandOver(const std::function<void(GameInitializer&)>& each = {}) {
        m_engine.RunUntil(
            [&] {
                // `each` runs before the scene check. The reference is tested first because the
                // initializer goes away with scene 0.
                if (m_initializer && each) each(*m_initializer);
                return m_engine.scenes().GetActiveScene().buildIndex != 0;
            },
            30.0, kFrame);
    }
    // Adding 0.5 rounds to the nearest frame; a quotient such as 12 / 0.01 could otherwise land
    // just below 1200 and lose a frame when truncated.
    void RunSeconds(double seconds) { m_engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // Without a second scene this gives -1, which matches no expected time or scene, so the
    // comparison fails instead of reading past the end of the trace.
    double HandOverTime() const { return trace.size() >= 2 ? trace[1].time : -1; }
    int HandOverScene() const { return trace.size() >= 2 ? trace[1].index : -1; }

    struct Visit {
        int index;
        double time;
    };
    std::vector<Visit> trace;
    int remotePolls = 0;
    int appOpenPolls = 0;
    std::vector<double> appOpenShownAt;
    std::vector<std::string> events;

private:
    engine::Engine m_engine;
    engine::test::TempDir m_data;
    engine::Ref<GameInitializer> m_initializer;
};

// The 32-bit counter after n polls, summed as the game sums it.
float Counter(int polls) {
    // The sum is compared exactly, so it has to round as the game's does: 25 additions of 0.2f in
    // single precision give about 4.9999995, while 25 * 0.2f rounds to exactly 5.
    float sum = 0;
    for (int i = 0; i < polls; ++i) sum += 0.2f;
    return sum;
}

TEST(GameInitializerTest, ReturningPlayerWaitsForEachServiceUpToItsLimit) {
    // Service times sit between polls, so they hold whether a 0.2 s wait lasts 20 frames or 21.
    struct Case {
        const char* name;
        Script script;
        int consentPolls;
        int remotePolls;
        int appOpenPolls;
        bool appOpenShown;
    };
    // Each wait lets 0.2 s pass and then polls. With consent at 0.95 the polls fall at 0.2, 0.4,
    // 0.6, 0.8 and 1.0, so the fifth succeeds. With remote at 1.95 the consent poll takes the
    // first 0.2 s and nine remote polls run from 0.4 to 2.0; with 21-frame waits the eighth falls
    // at 1.89 and the ninth at 2.10, so the count holds. With the ad at 2.97, consent and remote
    // end at 0.4 and the thirteenth ad poll comes at 3.0.
    const std::vector<Case> cases = {
        {"remote never, no app-open at start-up", {0, std::nullopt, std::nullopt, false, true}, 1, 26, 0, false},
        {"remote late", {0, 1.95, std::nullopt, false, true}, 1, 9, 0, false},
        {"remote on time", {0, 0.0, std::nullopt, false, true}, 1, 1, 0, false},
        {"remote never, app-open never", {0, std::nullopt, std::nullopt, true, true}, 1, 26, 25, false},
        {"remote on time, app-open loaded late", {0, 0.0, 2.97, true, true}, 1, 1, 13, true},
        {"consent late", {0.95, 0.0, std::nullopt, false, true}, 5, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch run(c.script);
        int consentPolls = 0;
        // Replaces the constructor's hook with a counting one. No frame has run since scene 0 was
        // loaded, so the first consent poll is counted too.
        GameUtils::Hooks().IsConsentCompleted = [&, at = c.script.consentAt] {
            ++consentPolls;
            return engine::Time::timeAsDouble() >= at;
        };
        // Counter never gives -1, so the test fails if the callback below is never called.
        float counter = -1;
        std::vector<int> percents;
        run.RunUntilHandOver([&](GameInitializer& g) {
            counter = g.m_timeWaiting;
            // Stores changes rather than frames, so the list is the sequence of percentages shown.
            if (percents.empty() || percents.back() != g.CurrentPercentLoadGame) percents.push_back(g.CurrentPercentLoadGame);
        });
        EXPECT_EQ(run.HandOverScene(), SceneID::MenuHome);
        EXPECT_EQ(consentPolls, c.consentPolls);
        EXPECT_EQ(run.remotePolls, c.remotePolls);
        EXPECT_EQ(run.appOpenPolls, c.appOpenPolls);
        // Remote and app-open polls add to one counter that is not restarted between the two
        // waits, and consent polls are not part of it. With neither service answering it is
        // Counter(51), from 26 + 25.
        EXPECT_EQ(counter, Counter(c.remotePolls + c.appOpenPolls));
        EXPECT_EQ(run.appOpenShownAt.size(), c.appOpenShown ? 1u : 0u);
        EXPECT_EQ(percents, (std::vector<int>{0, 25, 90}));
        // Every wait ends on the first frame at or after its time: at most a frame late each.
        const int polls = c.consentPolls + c.remotePolls + c.appOpenPolls;
        // For "remote never, no app-open at start-up", 27 polls give 5.4 s, the skipped ad wait
        // costs one frame, and 2 s plus 0.25 s of loading bring the total to 7.66 s. The upper
        // bound then lies 31 frames later, at 7.97 s.
        const double nominal = 0.2 * polls + (c.script.appOpenAtStartup ? 0 : kFrame) + 2 + 0.25;
        EXPECT_GE(run.HandOverTime(), nominal - 1e-6);
        EXPECT_LE(run.HandOverTime(), nominal + (polls + 4) * kFrame + 1e-6);
        EXPECT_EQ(run.events, std::vector<std::string>{"game_open"});
        // The start-up override is live in the home scene.
        EXPECT_EQ(GameManager::Instance()->RemoteConfigData().TenLevelFirstType, 9);
        EXPECT_EQ(GameManager::Instance()->RemoteConfigData().DailyRewardLevelShow, 20);
    }
}

TEST(GameInitializerTest, FirstLaunchGoesToTheLevelWithTheStarterProfileSavedBeforeTheFlag) {
    std::vector<int> percents;
    Launch run({0, std::nullopt, std::nullopt, /*appOpenAtStartup=*/true, /*returning=*/false});
    // Filled once, on the first frame where the flag reads 1, so it shows the disk at that moment
    // and not at the end of the launch.
    std::optional<UserDataModel> savedWhenFlagged;
    engine::Preferences& prefs = *SaveSetting::Prefs();
    run.RunUntilHandOver([&](GameInitializer& g) {
        if (percents.empty() || percents.back() != g.CurrentPercentLoadGame) percents.push_back(g.CurrentPercentLoadGame);
        if (!savedWhenFlagged && KSPlayerPrefsDefine::GetInt(prefs, KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME) == 1) {
            savedWhenFlagged = UserDataModel{};  // stays at Level 1 when nothing was on disk
            auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
            if (read.Ok()) engine::FromJsonText(read.text, *savedWhenFlagged);
        }
    });
    EXPECT_EQ(run.HandOverScene(), SceneID::MainGame);
    // 25 is set first, but the first-launch path sets 60 before that frame is drawn.
    EXPECT_EQ(percents, (std::vector<int>{0, 60, 90}));
    EXPECT_EQ(run.appOpenPolls, 0) << "no app-open ad on first launch";
    EXPECT_EQ(run.events, (std::vector<std::string>{"game_open", "first_game_open"}));
    ASSERT_TRUE(savedWhenFlagged.has_value());
    EXPECT_EQ(savedWhenFlagged->Level, 0) << "the flag was stored before the starter profile reached the disk";
    EXPECT_EQ(savedWhenFlagged->BoatID, 100001);
    EXPECT_EQ(KSPlayerPrefsDefine::GetInt(prefs, KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME), 1);
    // consent 0.2, remote 5.2, 2 s, load 0.25
    EXPECT_GE(run.HandOverTime(), 7.65 - 1e-6);
    // The 30 frames allow one for each of the 27 polls and three for the remaining steps.
    EXPECT_LE(run.HandOverTime(), 7.65 + 30 * kFrame);
}

TEST(GameInitializerTest, TheSaveNotThePreferencesSaysWhoThePlayerIs) {
    using Prefs = Script::Prefs;
    struct Case {
        const char* name;
        bool saved;
        Prefs prefs;
        int scene;
        int level;  // on disk afterwards
    };
    const std::vector<Case> cases = {
        {"returning, flag stored", true, Prefs::Flagged, SceneID::MenuHome, 5},
        {"returning, preferences gone", true, Prefs::Gone, SceneID::MenuHome, 5},
        {"returning, preferences damaged", true, Prefs::Damaged, SceneID::MenuHome, 5},
        {"new player, damaged preferences", false, Prefs::Damaged, SceneID::MainGame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        // Remote answers at its first poll, which spares each case the 26 polls of an unanswered
        // wait.
        script.remoteAt = 0.0;
        script.returning = c.saved;
        script.prefs = c.prefs;
        Launch run(script);
        run.RunUntilHandOver();
        EXPECT_EQ(run.HandOverScene(), c.scene);
        // Profile changes may still be waiting to be written at hand-over, so they are flushed
        // before the file is read back.
        ProfileManager::Instance()->FlushPendingSave();
        auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
        ASSERT_TRUE(read.Ok());
        UserDataModel saved;
        ASSERT_TRUE(engine::FromJsonText(read.text, saved));
        EXPECT_EQ(saved.Level, c.level) << "a returning player is never set up as a new one";
        // The starter profile brings one shuffle, while the save written by Launch leaves the
        // count at 0, so this tells a loaded profile from a newly set-up one.
        EXPECT_EQ(saved.ShuffleCount, c.saved ? 0 : 1);
    }
}

TEST(GameInitializerTest, TheServerAvatarFollowsTheProfileWhenTheGameServerAnswers) {
    struct Case {
        const char* name;
        std::optional<double> initializedAt;
        std::optional<double> accountAt;
        std::optional<int> serverAvatarOffset;  // the server's avatar_id minus the profile's; none: no entry
        bool updated;
        double lastPoll;  // the waits give up after 5 s of real time each
    };
    // The account wait starts when initialisation succeeds, so without an account polling ends at
    // 1.0 + 5 = 6.0. Without initialisation the account is not polled after the first wait gives
    // up, and polling ends at 5.0.
    const std::vector<Case> cases = {
        {"never initialised", std::nullopt, std::nullopt, 0, false, 5.0},
        {"no account", 1.0, std::nullopt, 0, false, 6.0},
        {"same avatar", 0.5, 1.0, 0, false, 1.0},
        {"other avatar", 0.5, 1.0, 3, true, 1.0},
        {"no avatar entry", 0.5, 1.0, std::nullopt, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch run({0, 0.0, std::nullopt, false, true});
        GameHooks& h = GameUtils::Hooks();
        double lastPoll = 0;
        h.IsGameServerInitialized = [&, at = c.initializedAt] {
            // Both hooks write the same variable, so it ends as the real time of the last poll of
            // either wait.
            lastPoll = engine::Time::realtimeAsDouble();
            return at && lastPoll >= *at;
        };
        h.HasGameServerAccount = [&, at = c.accountAt] {
            lastPoll = engine::Time::realtimeAsDouble();
            return at && lastPoll >= *at;
        };
        int metadataReads = 0;
        h.GetUserMetadata = [&, offset = c.serverAvatarOffset] {
            ++metadataReads;
            // The frame entry is present in each case, so "no avatar entry" means a missing key
            // and not empty metadata.
            std::map<std::string, std::string> metadata{{"frame_id", "2"}};
            const int avatar = ProfileManager::Instance()->UserData().AvatarID;
            if (offset) metadata["avatar_id"] = std::to_string(avatar + *offset);
            return metadata;
        };
        std::vector<std::map<std::string, std::string>> updates;
        h.UpdateUserMetadata = [&](std::map<std::string, std::string> m) { updates.push_back(std::move(m)); };
        // Twelve seconds outlast both 5 s waits together, and the run continues past the hand-over
        // to the home scene.
        run.RunSeconds(12);
        const int avatar = ProfileManager::Instance()->UserData().AvatarID;
        EXPECT_GE(avatar, 0);
        EXPECT_NEAR(lastPoll, c.lastPoll, 3 * kFrame);
        // Metadata is read once, after an account has appeared; a wait that gives up must not
        // reach it.
        EXPECT_EQ(metadataReads, c.accountAt ? 1 : 0);
        ASSERT_EQ(updates.size(), c.updated ? 1u : 0u);
        if (c.updated) {
            // The update carries the avatar alone; frame_id is not sent back.
            EXPECT_EQ(updates[0], (std::map<std::string, std::string>{{"avatar_id", std::to_string(avatar)}}));
        }
        // The server's value never comes back into the profile.
        EXPECT_EQ(ProfileManager::Instance()->UserData().AvatarID, avatar);
    }
}

}  // namespace
}  // namespace ostrivo
