/*
 * Kills a process in the middle of its saving, again and again on one data folder, and checks
 * after each kill that the save still loads and is no older than the newest one known to be
 * complete. The child sends its level and coins through a pipe only after SaveNow has succeeded,
 * and the parent keeps the last line it read as the lower bound. That bound carries over from kill
 * to kill, because each child plays on from the files the previous one left. The checks load
 * copies of the folder, so they do not disturb that chain.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// What a won level writes: the pending coins in the preferences, the next level in the save.
constexpr const char* kPendingCoins = "coin_earner";

// The child: plays level after level with saves going (the delayed writes of the frame loop and
// a forced one per level), and reports on `report` each level once its save is complete.
[[noreturn]] void PlayUntilKilled(const fs::path& data, int report) {
    {
        engine::Engine engine;
        for (int index : {0, 1, 2, 3}) engine.scenes().Register(index, "scene" + std::to_string(index), [] {});
        engine.scenes().LoadSceneNow(2);
        SaveSetting::Configure(data);
        ProfileManager& profile = *ProfileManager::Instance();
        profile.LoadUserData();
        // _exit ends the child without running the exit handlers it inherited from the test
        // process. The codes 3, 4 and 5 tell the parent which step failed.
        if (profile.IsSaveUnreadable()) ::_exit(3);
        if (profile.IsNewRecord()) profile.ConfigNewUser();
        engine::Preferences& prefs = *SaveSetting::Prefs();
        for (;;) {
            // Coins and level only ever grow, which is what lets the parent compare with "at
            // least" after a restart.
            prefs.SetInt(kPendingCoins, prefs.GetInt(kPendingCoins) + 50);
            profile.SetLevel(profile.Level() + 1);  // a forced request: written 0.2 s later
            profile.SetCoin(profile.Coin() + 7);
            // 15 frames of 1/60 s are 0.25 s on the engine's clock, past the 0.2 s delay, so the
            // delayed write falls due before the forced one.
            engine.RunFrames(15, 1.0 / 60.0);
            if (!profile.SaveNow()) ::_exit(4);
            const std::string line = std::to_string(profile.Level()) + " " + std::to_string(prefs.GetInt(kPendingCoins)) + "\n";
            // A line this short goes into the pipe in one piece, and stays readable there after
            // the child is killed.
            if (::write(report, line.data(), line.size()) < 0) ::_exit(5);
        }
    }
}

struct Reported {
    // -1 means that no completed save has been reported yet.
    int level = -1;
    int coins = 0;
};

// Reads what the child reported until `deadline`; the last complete line counts.
Reported ReadUntil(int fd, std::chrono::steady_clock::time_point deadline, Reported last) {
    // Holds an unfinished line between reads, since a read may end anywhere.
    std::string pending;
    char buffer[256];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        // Returns as soon as there is data, so the time left is worked out afresh on each turn; 0
        // is a timeout.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // 0 is the end of the pipe, which comes only once every write end is closed, the parent's
        // own copy included.
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        // Takes whole lines from the front, newer ones overwriting older: "12 600\n13 6" stores 12
        // and 600 and keeps "13 6" for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::sscanf(pending.c_str(), "%d %d", &last.level, &last.coins);
        }
    }
    return last;
}

// The folder copied, so that reading a copy cannot change the player's files.
fs::path Scratch(const fs::path& data, const fs::path& where) {
    // Files of the previous copy would otherwise survive beside the new ones.
    fs::remove_all(where);
    fs::copy(data, where, fs::copy_options::recursive);
    return where;
}

TEST(CrashConsistencyTest, KillsAtRandomMomentsNeverLoseACompletedSave) {
    const char* configured = std::getenv("OSTRIVO_KILLS");
    const int kills = configured ? std::atoi(configured) : 100;
    // atoi gives 0 for text that is no number, so a mistyped setting fails here instead of running
    // no kills.
    ASSERT_GT(kills, 0);
    engine::test::TempDir root;
    const fs::path data = root / "data";
    fs::create_directory(data);
    // The fixed seed repeats the same delays in every run; where in its work the child is hit
    // still depends on scheduling.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> killAfterMs(1, 150);
    Reported last;
    int restartsWithSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayUntilKilled(data, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        last = ReadUntil(pipeFds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random)), last);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        last = ReadUntil(pipeFds[0], std::chrono::steady_clock::now(), last);  // lines sent just before the kill
        ::close(pipeFds[0]);
        // The child's loop has no normal end, so anything but death by a signal means it left
        // through one of its _exit calls.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        // The restart: the profile loads, and is never older than the last completed save.
        for (const auto& entry : fs::directory_iterator(data)) {
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
        {
            engine::Engine restart;
            SaveSetting::Configure(Scratch(data, root / "restart"));
            ProfileManager profile;
            profile.LoadUserData();
            if (last.level >= 0) {
                ++restartsWithSave;
                ASSERT_EQ(profile.LastLoad(), ProfileManager::LoadOutcome::Returning);
                // The save may be ahead of the report, as when the kill falls between SaveNow and
                // the write to the pipe.
                EXPECT_GE(profile.UserData().Level, last.level) << "progress went backwards";
                EXPECT_GE(SaveSetting::Prefs()->GetInt(kPendingCoins), last.coins);
            } else {
                // With nothing reported either outcome is right: the child may have died before
                // its first save or just after it.
                ASSERT_TRUE(profile.LastLoad() == ProfileManager::LoadOutcome::NewPlayer ||
                            profile.LastLoad() == ProfileManager::LoadOutcome::Returning);
            }
            SaveSetting::Reset();
        }
        // The backup decrypts too, and holds a record.
        if (fs::exists(data / "user_data.bak")) {
            const fs::path copy = Scratch(data, root / "backup");
            // With the main file gone from the copy, the read has only the backup to succeed from,
            // which fromBackup confirms below.
            fs::remove(copy / "user_data");
            engine::CredentialStore credentials(copy / engine::CredentialStore::FileName);
            engine::EncryptedFileStore store(copy, credentials);
            const auto read = store.Read("user_data", [](std::string_view text) {
                UserDataModel record;
                return engine::FromJsonText(text, record);
            });
            ASSERT_TRUE(read.Ok()) << read.problem;
            EXPECT_TRUE(read.fromBackup);
        }
    }
    // Once a line has been read, every later restart counts. With 100 kills the total must reach
    // 51, so the first report has to arrive by the fiftieth kill.
    EXPECT_GT(restartsWithSave, kills / 2) << "most kills must come after a completed save to test anything";
}

}  // namespace
}  // namespace ostrivo
