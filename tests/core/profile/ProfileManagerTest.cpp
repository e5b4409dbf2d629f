/*
 * Tests ProfileManager over saves in a temporary folder, with a file system that can be told to
 * fail. One group follows save requests: which are dropped, when an accepted one reaches the disk
 * and what pause, quit and a failed write do. Another spoils files between launches and checks
 * what is loaded, moved aside or left alone. The rest covers accessors, lists, level dealing, date
 * checks and the starter set. SaveSetting is shared static state, so it is configured before a
 * profile loads and reset after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/FailingFileSystem.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

class ProfileManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        SaveSetting::Configure(m_data.Path(), &m_disk);
        for (int index : {0, 1, 2, 3}) m_engine.scenes().Register(index, "scene" + std::to_string(index), [] {});
        // Scene 2 is not the level scene, which is 3, so non-forced requests are accepted unless a
        // test loads another scene.
        m_engine.scenes().LoadSceneNow(2);
    }
    // The store was given the address of m_disk, so it is let go here, before the fixture's
    // members are destroyed.
    void TearDown() override { SaveSetting::Reset(); }

    // Runs frames until the game clock reaches `t`.
    void RunTo(double t) {
        while (engine::Time::timeAsDouble() + 1e-9 < t) Frames(1);
    }
    // Reads the file back through the store instead of asking the profile, so a test sees what the
    // next launch would. Empty when the read fails, as it does for a missing file, or when the
    // text is not a record.
    std::optional<UserDataModel> Saved() {
        auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
        if (!read.Ok()) return std::nullopt;
        UserDataModel record;
        if (!engine::FromJsonText(read.text, record)) return std::nullopt;
        return record;
    }
    void StoreText(const std::string& text) { ASSERT_TRUE(SaveSetting::Store()->Write(ProfileManager::SaveFileName, text)); }
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            if (entry.path().filename().string().starts_with("user_data.corrupt-")) found.push_back(entry.path());
        }
        return found;
    }
    // Loads through BoatInitialize on the shared instance. A test that wants a certain save has to
    // call StoreText before this.
    ProfileManager& Loaded() {
        ProfileManager& profile = *ProfileManager::Instance();
        profile.BoatInitialize();
        return profile;
    }

    engine::test::TempDir m_data;
    engine::test::FailingFileSystem m_disk;
};

// Times are seconds of the game clock. An accepted request is written 0.2 s later with the whole
// record as it then stands: star 5 requested at 1.0 and coin 40 at 1.1 are both absent at 1.15 and
// both in the file at 1.25. A request made while a write is pending does not add a second write.
TEST_F(ProfileManagerTest, SaveRequestsAreThrottledAndKeptOutOfTheLevelScene) {
    struct Step {
        double at;
        std::function<void(ProfileManager&)> act;
    };
    struct Check {
        double at;
        std::optional<int> savedStar;  // empty: no file yet
        // Compared only when given, so a case can leave the coins out.
        std::optional<int> savedCoin = std::nullopt;
    };
    struct Case {
        const char* name;
        int scene;
        std::vector<Step> steps;
        std::vector<Check> checks;
    };
    auto star = [](int v) { return [v](ProfileManager& p) { p.SetStar(v); }; };      // forced
    auto coin = [](int v) { return [v](ProfileManager& p) { p.SetCoin(v); }; };      // non-forced
    // The level scene case shows that a dropped request loses no data: coin 40 at 1.0 leaves no
    // file, but the forced star at 1.5 writes the record with both. Where a check expects 0, that
    // is the starting value, not a missing one.
    const std::vector<Case> cases{
        {"two requests 0.1 s apart make one write 0.2 s after the first, with both changes",
         2,
         {{1.0, star(5)}, {1.1, coin(40)}},
         {{1.15, std::nullopt}, {1.25, 5, 40}, {2.0, 5, 40}}},
        {"requests in the first 0.2 s of the game clock are dropped",
         2,
         {{0.05, star(5)}},
         {{1.0, std::nullopt}}},
        {"a change after the write waits for the next accepted request",
         2,
         {{1.0, star(5)}, {1.3, [](ProfileManager& p) { p.UserData().PirateFound = 1; }}, {1.5, coin(9)}},
         {{1.25, 5, 0}, {1.6, 5, 0}, {1.75, 5, 9}}},
        {"in the level scene a non-forced request is dropped and a forced one writes",
         3,
         {{1.0, coin(40)}, {1.5, star(2)}},
         {{1.4, std::nullopt}, {1.75, 2, 40}}},
        {"outside the level scene a non-forced request writes",
         1,
         {{1.0, coin(40)}},
         {{1.25, 0, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine running;  // a fresh clock and a fresh manager per case
        for (int index : {0, 1, 2, 3}) running.scenes().Register(index, "scene", [] {});
        running.scenes().LoadSceneNow(c.scene);
        // A save left by an earlier case would break the checks that expect no file yet.
        SaveSetting::Store()->Delete(ProfileManager::SaveFileName);
        UserDataModel start;
        ProfileManager& profile = *ProfileManager::Instance();
        profile.SetUserData(start);

        // Lives outside the loop over the checks, so a step runs once and later checks go on from
        // there.
        std::size_t next = 0;
        for (const Check& check : c.checks) {
            // Steps that are due run before the tick, in the first frame that has reached their
            // time. The 1e-9 allows for the rounding that builds up when 1/60 is added many times.
            while (running.time().time + 1e-9 < check.at) {
                while (next < c.steps.size() && c.steps[next].at <= running.time().time + 1e-9) c.steps[next++].act(profile);
                running.Tick(1.0 / 60.0);
            }
            SCOPED_TRACE("at " + std::to_string(check.at));
            const auto saved = Saved();
            // Stops the test on a mismatch, because *check.savedStar is read below whenever a file
            // was found.
            ASSERT_EQ(saved.has_value(), check.savedStar.has_value());
            if (saved) {
                EXPECT_EQ(saved->Star, *check.savedStar);
                if (check.savedCoin) {
                    EXPECT_EQ(saved->Coin, *check.savedCoin);
                }
            }
        }
        SaveSetting::Store()->Delete(ProfileManager::SaveFileName);
    }
}

TEST_F(ProfileManagerTest, PauseAndQuitWriteWhatWasDroppedOrPending) {
    ProfileManager& profile = Loaded();
    RunTo(0.1);
    profile.SetStar(7);  // in the first 0.2 s: dropped
    RunTo(1.0);
    EXPECT_FALSE(Saved().has_value());
    // The dropped request still left the star changed in memory. Pause writes such a change at
    // once, without a new request.
    m_engine.NotifyPause(true);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->Star, 7);

    m_engine.scenes().LoadSceneNow(3);
    profile.SetCoin(30);  // non-forced in the level: dropped
    // The level scene holds back the non-forced request but not the write made at quit.
    m_engine.NotifyQuit();
    EXPECT_EQ(Saved()->Coin, 30);

    RunTo(2.0);
    profile.SetStar(8);  // accepted, its write still pending when the process goes
    // No frame has run since the request, so the star in the file can only come from the pause.
    m_engine.NotifyPause(true);
    EXPECT_EQ(Saved()->Star, 8);
}

TEST_F(ProfileManagerTest, AFailedWriteNeverLosesTheLastGoodSaveAndIsTriedAgain) {
    ProfileManager& profile = Loaded();
    RunTo(1.0);
    profile.SetStar(3);
    RunTo(1.5);
    ASSERT_EQ(Saved()->Star, 3);

    engine::LogCapture log;
    // From here until Heal the writes fail while reads still work, which is how Saved can be
    // compared afterwards.
    m_disk.Fail(engine::test::FailingFileSystem::Step::WriteFile);
    profile.SetStar(4);
    RunTo(2.0);
    profile.SetStar(5);  // still failing: not logged again
    RunTo(2.5);
    m_disk.Heal();
    // Two writes failed, for star 4 and for star 5, and one line is logged for both.
    EXPECT_EQ(log.Count("the save file could not be written"), 1u);
    EXPECT_TRUE(log.Contains("No space left on device")) << "with the reason";
    EXPECT_EQ(Saved()->Star, 3);  // the old file, intact
    EXPECT_EQ(profile.Star(), 5) << "the profile in memory stays the truth";

    // The failed change is still owed, so pause writes it without a further SetStar.
    m_engine.NotifyPause(true);
    EXPECT_EQ(Saved()->Star, 5);
}

// The programs write saves on the store's thread: what is written, the one logged failure and
// the write that pause makes afterwards are as when the frame writes.
TEST_F(ProfileManagerTest, SavesWrittenInTheBackgroundKeepTheSamePromises) {
    // The setting is static, so a destructor turns it off even when an ASSERT leaves the test
    // early. Otherwise the tests that follow would write in the background too.
    struct InBackground {
        InBackground() { ProfileManager::WriteSavesInBackground(true); }
        ~InBackground() { ProfileManager::WriteSavesInBackground(false); }
    } inBackground;
    ProfileManager& profile = Loaded();
    RunTo(1.0);
    profile.SetStar(3);
    RunTo(1.5);
    ASSERT_TRUE(Saved().has_value()) << "a read waits for the write handed over";
    EXPECT_EQ(Saved()->Star, 3);

    engine::LogCapture log;
    m_disk.Fail(engine::test::FailingFileSystem::Step::WriteFile);
    profile.SetStar(4);
    RunTo(2.0);
    // The wait ends the work on the store's thread, and the frame after it lets the manager learn
    // the outcome. If either were left out, star 5 could be requested before the first failure is
    // known, and the count of logged lines would depend on timing.
    SaveSetting::Store()->WaitForBackgroundWrites();
    Frames(1);  // the outcome comes back to the frame's thread
    profile.SetStar(5);
    RunTo(2.5);
    SaveSetting::Store()->WaitForBackgroundWrites();
    Frames(1);
    EXPECT_EQ(log.Count("the save file could not be written"), 1u);
    EXPECT_TRUE(log.Contains("No space left on device")) << "with the reason";
    m_disk.Heal();
    EXPECT_EQ(Saved()->Star, 3);  // the old file, intact

    m_engine.NotifyPause(true);
    EXPECT_EQ(Saved()->Star, 5) << "the failed write is owed and pause makes it";
    RunTo(3.0);
    profile.SetStar(6);
    RunTo(3.5);
    EXPECT_EQ(Saved()->Star, 6);
    // The first write that succeeds after a failure is logged as well, so the log shows when the
    // trouble ended.
    EXPECT_TRUE(log.Contains("the save file is written again"));
}

TEST_F(ProfileManagerTest, AnUnusableSaveGivesANewPlayerAndIsKeptAside) {
    // The clock is held so that FirstTimePlayGame can be compared as text.
    engine::FixedWallClock clock({2026, 5, 4, 9, 30, 0});
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases{
        {"not valid JSON", [&] { StoreText("{\"Level\": 12,"); }},
        {"not a record", [&] { StoreText("[12]"); }},
        {"not decryptable", [&] { std::ofstream(m_data / "user_data", std::ios::binary) << "OSEF\x01garbage"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files kept aside by the earlier case go first, so that the single one expected below
        // belongs to this case.
        for (const fs::path& p : MovedAside()) fs::remove(p);
        SaveSetting::Store()->Delete(ProfileManager::SaveFileName);
        c.spoil();
        // The raw bytes on disk before the load, to be compared with the file that is moved aside.
        const std::string spoiled = [&] {
            std::ifstream in(m_data / "user_data", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();

        ProfileManager fresh;  // not in a scene: requests write at once, but the first 0.2 s drop them
        // This first access is what loads the save, so LastLoad and IsNewRecord are asked after
        // it.
        const UserDataModel& data = fresh.UserData();
        EXPECT_EQ(fresh.LastLoad(), ProfileManager::LoadOutcome::Reset);
        EXPECT_TRUE(fresh.IsNewRecord());
        EXPECT_EQ(data.Level, 1);
        EXPECT_GE(data.AvatarID, 0);
        EXPECT_LE(data.AvatarID, 8);
        // The date and time take 19 characters, so substr(19) is whatever follows the seconds.
        // Taking it from the clock keeps the check free of a given zone.
        EXPECT_EQ(data.FirstTimePlayGame, "2026-05-04T09:30:00" + engine::WallClock::Now().ToIso8601().substr(19));
        const auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), spoiled);
        fresh.HoldNewRecordUntilSetUp();  // as start-up's first launch does
        // While the record is held, the flush reports success though it writes nothing.
        // ConfigNewUser ends the hold, and the next flush makes the file.
        EXPECT_TRUE(fresh.FlushPendingSave());
        EXPECT_FALSE(Saved()) << "a new record is first written once it is set up";
        fresh.ConfigNewUser();
        EXPECT_TRUE(fresh.FlushPendingSave());
        EXPECT_EQ(MovedAside().size(), 1u);  // the new record did not go over it
        // The avatar drawn at the load, 0 to 8, is the one that is saved; the set-up does not draw
        // again.
        EXPECT_EQ(Saved()->AvatarID, data.AvatarID);
    }
}

// One launch after another over the same data folder, with the files spoiled in between.
class DamagedFilesTest : public testing_support::EngineTest {
public:  // the cases' spoilers reach in
    void TearDown() override { SaveSetting::Reset(); }

    // A returning player at level 5, the save written twice so that its backup holds level 5 too.
    void SavePlayerAtLevel5() {
        SaveSetting::Configure(m_data.Path(), &m_disk);
        UserDataModel record;
        record.Level = 5;
        record.Coin = 120;
        ASSERT_TRUE(SaveSetting::Store()->Write(ProfileManager::SaveFileName, engine::ToJsonText(record)));
        ASSERT_TRUE(SaveSetting::Store()->Write(ProfileManager::SaveFileName, engine::ToJsonText(record)));
        // Letting go of the store makes the next Configure stand for a new launch.
        SaveSetting::Reset();
    }
    fs::path File(const std::string& name) const { return m_data.Path() / name; }
    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Spill(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Changes one bit and keeps the size. Counted from the end, 1 is the last byte, so fromEnd has
    // to lie between 1 and the size of the file.
    static void FlipByte(const fs::path& file, std::size_t fromEnd) {
        std::string bytes = Slurp(file);
        bytes[bytes.size() - fromEnd] ^= 0x20;
        Spill(file, bytes);
    }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            // A folder has no bytes to read, so a marker stands for it. One case puts a folder
            // where the save belongs.
            files[entry.path().filename().string()] = entry.is_regular_file() ? Slurp(entry.path()) : "<folder>";
        }
        return files;
    }
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> found;
        for (const auto& [name, bytes] : Snapshot()) {
            // Looks for the mark anywhere in the name, so backups and the key file are counted as
            // well as the save.
            if (name.find(".corrupt-") != std::string::npos) found.push_back(name);
        }
        return found;
    }

    engine::test::TempDir m_data;
    engine::test::FailingFileSystem m_disk;
    bool m_readOtherFirst = false;  // as the debug settings are, in a debug build
};

TEST_F(DamagedFilesTest, EachDamagedFileEndsAsDescribedAndKeepsThePlayersFiles) {
    using Outcome = ProfileManager::LoadOutcome;
    const std::string credentials = engine::CredentialStore::FileName;
    struct Case {
        const char* name;
        std::function<void(DamagedFilesTest&)> spoil;
        Outcome outcome;
        int level;                // after the load
        // One damaged file gives 1, and the save with its backup gives 2. With debug_data read
        // first under a lost key it is 3, and with the key file and its copy damaged as well it is
        // 4. Damaged preferences do not count: that case expects 0.
        std::size_t movedAside;   // files kept aside, never deleted
        bool told;                // the player hears of a reset
    };
    // A reset comes only when neither the save nor its backup can be opened, either because both
    // are damaged or because the key is lost or wrong. One good copy, of the save or of the key
    // file, is enough to keep level 5, and then the player is told nothing.
    const std::vector<Case> cases{
        {"preferences gone", [](auto& t) { fs::remove(t.File(engine::Preferences::FileName)); }, Outcome::Returning, 5, 0, false},
        {"preferences damaged", [](auto& t) { Spill(t.File(engine::Preferences::FileName), "not a database at all"); },
         Outcome::Returning, 5, 0, false},
        {"the save damaged, its backup good", [](auto& t) { FlipByte(t.File("user_data"), 3); }, Outcome::FromBackup, 5, 1, false},
        {"the save and its backup damaged",
         [](auto& t) {
             FlipByte(t.File("user_data"), 3);
             FlipByte(t.File("user_data.bak"), 3);
         },
         Outcome::Reset, 1, 2, true},
        {"key file and its copy deleted",
         [&](auto& t) {
             fs::remove(t.File(credentials));
             fs::remove(t.File(credentials + ".bak"));
         },
         Outcome::Reset, 1, 2, true},
        {"key file and its copy deleted, another file read first",
         [&](auto& t) {
             // debug_data is written while the good key is still there, so it cannot be opened
             // once the key is gone. Reading it first means that the lost key is met before the
             // save is touched.
             SaveSetting::Configure(t.m_data.Path());
             ASSERT_TRUE(SaveSetting::Store()->Write("debug_data", "{}"));
             SaveSetting::Reset();
             fs::remove(t.File(credentials));
             fs::remove(t.File(credentials + ".bak"));
             t.m_readOtherFirst = true;
         },
         Outcome::Reset, 1, 3, true},
        {"key file damaged, its copy good", [&](auto& t) { FlipByte(t.File(credentials), 5); }, Outcome::Returning, 5, 1, false},
        {"key file and its copy damaged",
         [&](auto& t) {
             FlipByte(t.File(credentials), 5);
             Spill(t.File(credentials + ".bak"), "{\"filestore.key\": \"12");
         },
         Outcome::Reset, 1, 4, true},
        {"key file holding another key",
         [&](auto& t) {
             // Makes a well-formed key file with a different key under another name, then renames
             // it and its copy over the real ones. The key file then reads without trouble, but
             // the save does not open with it.
             engine::CredentialStore other(t.File("elsewhere.json"));
             ASSERT_TRUE(other.Set(engine::EncryptedFileStore::DefaultKeyName, std::string(64, 'a')));
             fs::rename(t.File("elsewhere.json"), t.File(credentials));
             fs::rename(t.File("elsewhere.json.bak"), t.File(credentials + ".bak"));
         },
         Outcome::Reset, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, since files kept aside by the one before would add
        // to the count.
        for (const auto& entry : fs::directory_iterator(m_data.Path())) fs::remove_all(entry.path());
        engine::LogCapture log;
        SavePlayerAtLevel5();
        {
            // Preferences exist from the earlier launch.
            engine::Preferences prefs(File(engine::Preferences::FileName));
            prefs.SetInt(KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
        }
        // Taken after the spoiling and before the load, so it holds the damaged bytes that the
        // files moved aside must still have.
        const std::map<std::string, std::string> before = [&] {
            c.spoil(*this);
            return Snapshot();
        }();
        SaveSetting::Configure(m_data.Path(), &m_disk);
        // The exchange clears the flag as it reads it, so it holds only for the case that set it.
        if (std::exchange(m_readOtherFirst, false)) SaveSetting::Store()->Read("debug_data");
        ProfileManager profile;
        profile.LoadUserData();
        EXPECT_EQ(profile.LastLoad(), c.outcome);
        EXPECT_EQ(profile.UserData().Level, c.level);
        EXPECT_EQ(profile.IsNewRecord(), c.outcome == Outcome::Reset);
        EXPECT_EQ(!profile.TakePlayerNotice().empty(), c.told);
        EXPECT_TRUE(profile.TakePlayerNotice().empty()) << "told once";
        EXPECT_EQ(MovedAside().size(), c.movedAside);
        // What was moved aside holds exactly the bytes it had.
        for (const std::string& aside : MovedAside()) {
            // Cuts the name back to the file it came from: a name that starts with
            // user_data.bak.corrupt- gives user_data.bak.
            const std::string original = aside.substr(0, aside.find(".corrupt-"));
            ASSERT_TRUE(before.count(original)) << aside;
            EXPECT_EQ(Snapshot()[aside], before.at(original)) << aside;
        }
        if (c.outcome == Outcome::Reset) {
            EXPECT_TRUE(log.Contains("moved aside"));
            profile.ConfigNewUser();
            // Later writes work, under a key that opens them on the next launch.
            ASSERT_TRUE(profile.FlushPendingSave());
            // Configuring again makes the next profile depend on the key as it is on disk, so a
            // key that was held only in memory would show up here.
            SaveSetting::Reset();
            SaveSetting::Configure(m_data.Path(), &m_disk);
            ProfileManager next;
            next.LoadUserData();
            EXPECT_EQ(next.LastLoad(), Outcome::Returning);
            // ConfigNewUser stores level 0, and LoadUserData alone leaves it so. A profile started
            // through BoatInitialize would go on at 1.
            EXPECT_EQ(next.UserData().Level, 0);
        }
        SaveSetting::Reset();
    }
}

// Unreadable is not the same as Reset: the save may be whole and only the reading failed. Nothing
// is moved aside, no new player is set up and saving is refused, so the player's file is still
// there for a later launch.
TEST_F(DamagedFilesTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(DamagedFilesTest&)> spoil;
    };
    const std::vector<Case> cases{
        {"the disk fails to read it", [](auto& t) { t.m_disk.Fail(engine::test::FailingFileSystem::Step::ReadFile); }},
        {"a folder where the save should be",
         [](auto& t) {
             fs::remove(t.File("user_data"));
             // The backup goes too, or the load could have something to fall back on.
             fs::remove(t.File("user_data.bak"));
             fs::create_directory(t.File("user_data"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(m_data.Path())) fs::remove_all(entry.path());
        m_disk.Heal();
        SavePlayerAtLevel5();
        c.spoil(*this);
        const auto before = Snapshot();
        SaveSetting::Configure(m_data.Path(), &m_disk);
        engine::LogCapture log;
        ProfileManager profile;
        profile.LoadUserData();
        EXPECT_EQ(profile.LastLoad(), ProfileManager::LoadOutcome::Unreadable);
        // The message names the full path of the save that could not be read.
        EXPECT_NE(profile.LoadProblem().find(File("user_data").string()), std::string::npos) << profile.LoadProblem();
        EXPECT_FALSE(profile.IsNewRecord());
        profile.ConfigNewUser();  // refused
        profile.SetCoin(999);
        EXPECT_FALSE(profile.SaveNow());
        // In the first case only reading fails, so a write that was let through would reach the
        // disk and show in the snapshot.
        profile.FlushPendingSave();
        m_disk.Heal();
        EXPECT_EQ(Snapshot(), before) << "nothing in the data folder changed";
        SaveSetting::Reset();
    }
}

TEST_F(ProfileManagerTest, SavedNumbersAreBroughtIntoRange) {
    // The values are the ends of a 32-bit int and one other large number, and each lands on the
    // limit for its field. Coins may be negative, so their lower limit is -MaxAmount and not 0.
    // Star is in range and stays 4.
    StoreText(R"({"Level": 2147483647, "CurrentLevel": 1, "Coin": -2147483648, "ShuffleCount": 2000000000, "Star": 4})");
    engine::LogCapture log;
    ProfileManager& profile = Loaded();
    EXPECT_EQ(profile.Level(), UserDataModel::MaxLevel);
    EXPECT_EQ(profile.Coin(), -UserDataModel::MaxAmount);
    EXPECT_EQ(profile.ShuffleCount(), UserDataModel::MaxAmount);
    EXPECT_EQ(profile.Star(), 4);
    EXPECT_TRUE(log.Contains("the saved Level was out of range"));
}

TEST_F(ProfileManagerTest, StoredRecordsLoadFieldByField) {
    // Three fields are wrong in different ways: a negative number, a text where a number belongs
    // and a name the record does not have. None of them may cost the player the good fields beside
    // them.
    StoreText(R"({"Level": -3, "Coin": 77, "Star": "many", "MapID": 2, "Unknown": [1, 2]})");
    ProfileManager& profile = Loaded();
    EXPECT_EQ(profile.Level(), 1);  // a negative level reads as 1
    EXPECT_EQ(profile.Coin(), 77);
    EXPECT_EQ(profile.Star(), 0);  // wrongly typed: its default, the rest kept
    EXPECT_EQ(profile.MapID(), 2);
    profile.FlushPendingSave();
    RunTo(1.0);
    profile.SetCoin(78);
    RunTo(1.5);
    auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
    EXPECT_EQ(read.text.find("Unknown"), std::string::npos);  // the next write drops unknown keys
    EXPECT_EQ(Saved()->Coin, 78);
}

TEST_F(ProfileManagerTest, ALevelLeftAtZeroContinuesAtOne) {
    // Level 0 is what ConfigNewUser stores, so a save can hold it at the next launch.
    StoreText(R"({"Level": 0, "CurrentLevel": 1})");
    ProfileManager& profile = Loaded();
    EXPECT_EQ(profile.Level(), 1);
    profile.FlushPendingSave();  // the start-up repair is a forced request
    EXPECT_EQ(Saved()->Level, 1);
}

// Save mode and event of each accessor, observed from outside: a forced request writes even in
// the level scene, a non-forced one only outside it, "none" never.
TEST_F(ProfileManagerTest, AccessorsSaveByTheirModeAndPostTheirEvents) {
    enum Mode { Forced, NonForced, None };
    struct Case {
        const char* name;
        std::function<void(ProfileManager&)> change;
        Mode mode;
        std::string event;  // "" none; "coin" CoinChanged
    };
    const std::vector<Case> cases{
        {"Level", [](ProfileManager& p) { p.SetLevel(9); }, Forced, ""},
        {"CurrentLevel", [](ProfileManager& p) { p.SetCurrentLevel(4); }, Forced, ""},
        {"Star", [](ProfileManager& p) { p.SetStar(9); }, Forced, "onstarupdate"},
        {"Coin", [](ProfileManager& p) { p.SetCoin(9); }, NonForced, "coin"},
        {"IsRated", [](ProfileManager& p) { p.SetIsRated(true); }, NonForced, ""},
        {"Name", [](ProfileManager& p) { p.SetName("Mira"); }, NonForced, ""},
        {"ShuffleCount", [](ProfileManager& p) { p.SetShuffleCount(3); }, Forced, ""},
        {"UseNewGamePlayVer2", [](ProfileManager& p) { p.SetUseNewGamePlayVer2(true); }, Forced, ""},
        {"ListCurrentDecorItemUnlocked", [](ProfileManager& p) { p.SetListCurrentDecorItemUnlocked({1, 2}); }, Forced, ""},
        {"CurrentDecorateId", [](ProfileManager& p) { p.SetCurrentDecorateId(5); }, None, ""},
        {"AchievementUserValue", [](ProfileManager& p) { p.SetAchievementUserValue("{}"); }, None, ""},
        {"CurrencyCoinEarn", [](ProfileManager& p) { p.CurrencyCoinEarn(50, "level", 0); }, Forced, "coin"},
        {"AddItemBoat", [](ProfileManager& p) { p.AddItemBoat(100002); }, Forced, ""},
        {"RemoveDecorItem", [](ProfileManager& p) { p.RemoveDecorItem(); }, Forced, ""},
    };
    // CurrencyCoinEarn, AddItemBoat and RemoveDecorItem act on the current value instead of
    // setting one, so the check that repeats the same value leaves them out.
    for (const Case& c : cases) {
        // Two scenes tell the three modes apart: a write in both means Forced, a write in scene 2
        // alone NonForced, and no write in either None.
        for (int scene : {3, 2}) {
            SCOPED_TRACE(std::string(c.name) + " in scene " + std::to_string(scene));
            engine::Engine running;
            for (int index : {0, 1, 2, 3}) running.scenes().Register(index, "scene", [] {});
            running.scenes().LoadSceneNow(scene);
            SaveSetting::Store()->Delete(ProfileManager::SaveFileName);
            ProfileManager& profile = *ProfileManager::Instance();
            profile.SetUserData(UserDataModel{});
            std::vector<std::string> posts;
            EventBus()->RegisterListener(EventInGameConfig::OnStarUpdate,
                                         EventDispatcher::Callback::Unique([&](const std::any&) { posts.push_back("onstarupdate"); }));
            EventBus()->RegisterListener(KSEventID::CoinChanged,
                                         EventDispatcher::Callback::Unique([&](const std::any&) { posts.push_back("coin"); }));
            // Takes the clock past its first 0.2 s, in which requests are dropped.
            running.RunFrames(60);

            c.change(profile);
            // Long enough for an accepted request to reach the disk, so a missing file means there
            // was no request or it was dropped.
            running.RunFrames(30);
            const bool written = Saved().has_value();
            EXPECT_EQ(written, c.mode == Forced || (c.mode == NonForced && scene != 3));
            EXPECT_EQ(posts, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});

            // The same value again changes nothing: no post, no request.
            if (std::string(c.name) != "CurrencyCoinEarn" && std::string(c.name) != "AddItemBoat" &&
                std::string(c.name) != "RemoveDecorItem") {
                // Removes the file from the first change, so a file found below could only come
                // from a second request.
                SaveSetting::Store()->Delete(ProfileManager::SaveFileName);
                running.RunFrames(30);
                c.change(profile);
                running.RunFrames(30);
                EXPECT_FALSE(Saved().has_value());
                // The count still holds the single post from the first change.
                EXPECT_EQ(posts.size(), c.event.empty() ? 0u : 1u);
            }
        }
    }
}

TEST_F(ProfileManagerTest, CoinsAreNotBoundedBySpending) {
    ProfileManager& profile = Loaded();
    profile.SetUserData([] {
        UserDataModel d;
        d.Coin = 60;
        d.Level = 4;
        return d;
    }());
    int posts = 0;
    EventBus()->RegisterListener(KSEventID::CoinChanged, EventDispatcher::Callback::Unique([&](const std::any&) { ++posts; }));
    RunTo(1.0);
    // 60 minus 100 gives -40: spending does not stop at the balance, and the result is posted and
    // saved like any other change.
    profile.CurrencyCoinSpend(100, "booster_shuffle", 0);
    EXPECT_EQ(profile.Coin(), -40);
    EXPECT_EQ(posts, 1);
    RunTo(1.5);
    EXPECT_EQ(Saved()->Coin, -40);
}

TEST_F(ProfileManagerTest, OwnedItemsDecorationAndChallengeLists) {
    ProfileManager& profile = Loaded();
    profile.AddItemBoat(100002);
    // Adding does not look for the id first, so the list holds it twice, and the lookup is still
    // true.
    profile.AddItemBoat(100002);
    EXPECT_EQ(profile.UserData().ListBoatUnlocked, (std::vector<int>{100002, 100002}));
    EXPECT_TRUE(profile.IsBoatUnlocked(100002));
    // Boats and maps have separate lists, so owning a boat says nothing about a map with the same
    // number.
    EXPECT_FALSE(profile.IsMapUnlocked(100002));
    profile.AddDecorItem(3);
    EXPECT_TRUE(profile.IsDecorItemUnlocked(3));
    profile.RemoveDecorItem();
    EXPECT_FALSE(profile.IsDecorItemUnlocked(3));
    profile.AddLevelHard(5);
    profile.AddLevelHard(5);
    profile.AddLevelHardest(5);
    EXPECT_EQ(profile.CountLevelChallengeUnPassed(), 2);
    EXPECT_TRUE(profile.IsLevelHardPassed(5));
}

TEST_F(ProfileManagerTest, LevelsPastTheLastMapComeFromABag) {
    // A fixed seed makes the draws repeat from run to run. The checks compare sets, so they do not
    // depend on the order dealt.
    engine::Random::InitState(3);
    ProfileManager& profile = Loaded();
    std::multiset<int> dealt;
    // The upper bound is not included: 20 and 23 deal 20, 21 and 22, each once, before the bag is
    // refilled. The fourth call refills it with three levels and takes one, which leaves 2.
    for (int i = 0; i < 3; ++i) dealt.insert(profile.GetNextLevelOverLimit(20, 23));
    EXPECT_EQ(dealt, (std::multiset<int>{20, 21, 22}));
    EXPECT_TRUE(profile.UserData().ListLevelOverlimit.empty());
    const int fourth = profile.GetNextLevelOverLimit(20, 23);  // refilled
    EXPECT_TRUE(fourth >= 20 && fourth < 23);
    EXPECT_EQ(profile.UserData().ListLevelOverlimit.size(), 2u);

    // Too few maps: every map from the first.
    profile.UserData().ListLevelOverlimit.clear();
    std::multiset<int> few;
    // The start, 20, lies past the 5 maps there are, so the range becomes 0 to 4.
    for (int i = 0; i < 5; ++i) few.insert(profile.GetNextLevelOverLimit(20, 5));
    EXPECT_EQ(few, (std::multiset<int>{0, 1, 2, 3, 4}));

    // A bag from a build with more maps never hands out a map that is gone.
    profile.UserData().ListLevelOverlimit = {40, 22, 31};
    // 40 and 31 are not below 30, so they are passed over and 22 is the one left.
    EXPECT_EQ(profile.GetNextLevelOverLimit(20, 30), 22);
}

TEST_F(ProfileManagerTest, DoneTodayChecksCompareCalendarDates) {
    // With today on 1 January, yesterday lies in another year, and the same day a year ago has the
    // same number within its year.
    engine::FixedWallClock clock({2027, 1, 1, 8, 0, 0});
    ProfileManager& profile = Loaded();
    engine::Preferences& prefs = *SaveSetting::Prefs();
    struct Case {
        std::string stored;
        bool freeCoin;  // the rate check has no "now" fallback for unreadable text
        bool rateBox;
    };
    // A stored time counts as done when its calendar date is today or later. 2027-01-02 counts,
    // while 22:00 on 31 December does not, though it is only ten hours back. Unreadable text is
    // taken as now by the free coin and daily reward checks, which gives true, and the rate check
    // gives false for it.
    const std::vector<Case> cases{
        {"", false, false},
        {"2027-01-01T07:59:00", true, true},
        {"2027-01-01T23:00:00", true, true},
        {"2026-12-31T22:00:00", false, false},  // last year's day 365 is not "today"
        {"2027-01-02T00:10:00", true, true},
        {"2026-01-01T08:00:00", false, false},  // same day of the year, a year ago
        {"1/1/2027 6:00:00 AM", true, true},     // the general date-and-time form
        {"not a date", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.SetString(KSPlayerPrefsDefine::DAILY_GET_FREE_COIN, c.stored);
        prefs.SetString(KSPlayerPrefsDefine::DAILY_REWARD_SHOW, c.stored);
        prefs.SetString(KSPlayerPrefsDefine::DAILY_SHOW_RATE_US, c.stored);
        EXPECT_EQ(profile.IsTodayShowFreeCoinAuto(), c.freeCoin);
        // Shares the freeCoin column, as the two checks treat each row alike.
        EXPECT_EQ(profile.IsTodayShowDailyRewardAuto(), c.freeCoin);
        EXPECT_EQ(profile.IsTodayShowRateBox(), c.rateBox);
    }
}

TEST_F(ProfileManagerTest, ANewPlayerStartsWithTheStarterSet) {
    ProfileManager& profile = Loaded();
    // The value comes from the remote config, so it has to be there before ConfigNewUser copies it
    // into the record.
    GameManager::Instance()->RemoteConfigData().TenLevelFirstType = 4;
    RunTo(1.0);
    profile.ConfigNewUser();
    ASSERT_TRUE(profile.FlushPendingSave());
    // Taken from the file, so the starter set is checked as the next launch would find it.
    const UserDataModel saved = *Saved();
    EXPECT_EQ(saved.Level, 0);
    EXPECT_EQ(saved.BoatID, 100001);
    EXPECT_EQ(saved.SharkID, 100001);
    EXPECT_EQ(saved.TrailID, 100001);
    for (int count : {saved.ShuffleCount, saved.RemoveBoatCount, saved.AddSlotCount, saved.ReviveCount, saved.MoreTimeCount}) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_TRUE(saved.IsUseSpine2D);
    EXPECT_EQ(saved.ListBoatUnlocked, std::vector<int>{100001});
    EXPECT_EQ(saved.ListMapUnlocked, std::vector<int>{0});
    EXPECT_EQ(saved.ListSharkUnlocked, std::vector<int>{100001});
    EXPECT_EQ(saved.ListTrailUnlocked, std::vector<int>{100001});
    EXPECT_EQ(saved.TenLevelFirstType, 4);
}

}  // namespace
}  // namespace ostrivo
