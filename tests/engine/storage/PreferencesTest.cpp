/*
 * Runs the preference store against real SQLite files in a temporary folder, checking both what
 * callers see in memory and what a second store finds on disk. Setters take effect in memory at
 * once and Flush or Save brings them to the file, so several tests write through one store and
 * open another on m_file to learn what was written. Failures are provoked from outside the store,
 * by a killed process, a foreign lock, a changed file mode or overwritten bytes. LogCapture is
 * created before the failing call so that it sees the message.
 */
#include "engine/storage/Preferences.h"

#include "TempDir.h"
#include "engine/runtime/Log.h"

#include <csignal>
#include <sqlite3.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Binary mode keeps the bytes exact for comparing and rewriting database files. A file that cannot
// be opened gives an empty string.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PreferencesTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
    // Declared after m_dir because its initializer uses the folder; swapping the two would read
    // m_dir before it is built.
    std::filesystem::path m_file = m_dir / Preferences::FileName;
};

TEST_F(PreferencesTest, FlushedSetsSurviveAKillAndLaterOnesAreSeenAtOnce) {
    // The child does the writing so that it can die without cleanup. SIGKILL and _exit both skip
    // the destructors, so the child's copy of m_dir does not delete the folder the parent is about
    // to read.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructor, no Save, no close: the kill comes straight after the flush returns.
        auto* prefs = new Preferences(m_file);
        // The chain stops at the first call that returns false. The child reports through its exit
        // code, 3 for a failed step, because a gtest failure recorded there would not reach the
        // parent.
        bool ok = prefs->SetInt("first_time_join_game", 1) && prefs->SetFloat("volume", 0.25f) &&
                  prefs->SetString("daily_reward_day", "03/14/2025 09:00:00_2") && prefs->SetInt("coins", 7) &&
                  prefs->SetInt("coins", 8) && prefs->SetInt("gone", 1) && prefs->DeleteKey("gone") && prefs->Flush();
        // Readers see what is not on disk yet.
        ok = ok && prefs->SetInt("coins", 9) && prefs->GetInt("coins") == 9 && prefs->HasKey("coins") &&
             !prefs->HasKey("gone");
        if (!ok) ::_exit(3);
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit means the child never died by the signal; the printed code then tells a failed
    // step (3) from a kill that returned (4).
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Preferences prefs(m_file);
    ASSERT_TRUE(prefs.IsOpen());
    EXPECT_EQ(prefs.GetInt("first_time_join_game"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("daily_reward_day"), "03/14/2025 09:00:00_2");
    EXPECT_GE(prefs.GetInt("coins"), 8);  // 9 only if its batch made it before the kill
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, ABatchTheDiskRefusesIsKeptAndWrittenLater) {
    Preferences prefs(m_file);
    ASSERT_TRUE(prefs.SetInt("coin_earner", 50));
    ASSERT_TRUE(prefs.Flush());

    // Another process holds the write lock past the store's patience, as a full disk refuses.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture capture;
    // All three calls succeed although the file is locked, since they change memory first. Their
    // order matters: 100 replaces the 50 on disk, DeleteAll wipes it, and star_earner comes after
    // the wipe and must survive it.
    ASSERT_TRUE(prefs.SetInt("coin_earner", 100));
    ASSERT_TRUE(prefs.DeleteAll());
    ASSERT_TRUE(prefs.SetInt("star_earner", 2));
    EXPECT_FALSE(prefs.Flush());
    // The second failure repeats the same fault, so it must return false again without adding a
    // second log line.
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(capture.Count("cannot write"), 1u) << "logged once, with the reason";
    EXPECT_TRUE(capture.Contains("locked"));
    EXPECT_EQ(prefs.GetInt("star_earner"), 2) << "the value in memory stays the truth";
    EXPECT_FALSE(prefs.HasKey("coin_earner"));

    // The lock has to go before the next Flush, which then writes the batch kept from the failed
    // attempts.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(prefs.Flush());
    // Opened while prefs is still alive: a separate store has to take its values from the file, so
    // it proves the delete of the flushed 50 arrived too.
    Preferences reopened(m_file);
    EXPECT_EQ(reopened.GetInt("star_earner"), 2);
    EXPECT_FALSE(reopened.HasKey("coin_earner"));
}

TEST_F(PreferencesTest, TheDatabaseAndItsLogAreTheUsersOnly) {
    // With an empty umask the modes seen below are the ones really asked for. A strict umask such
    // as 077 would turn 0666 into 0600 and hide a store that asks for too much.
    const mode_t umaskBefore = ::umask(0);
    {
        Preferences prefs(m_file);
        ASSERT_TRUE(prefs.SetInt("coins", 1));
        ASSERT_TRUE(prefs.Flush());
        // Checked while the store is open, because SQLite normally removes the -wal and -shm files
        // when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat info{};
            const std::string file = m_file.string() + suffix;
            ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
            EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
        }
    }
    ::umask(umaskBefore);
    ASSERT_EQ(::chmod(m_file.c_str(), 0644), 0);
    Preferences reopened(m_file);
    struct stat info{};
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a widened file is put back";
    EXPECT_EQ(reopened.GetInt("coins"), 1);
}

TEST_F(PreferencesTest, ValuesKeepTheirType) {
    Preferences prefs(m_file);
    ASSERT_TRUE(prefs.IsOpen());
    ASSERT_TRUE(prefs.SetInt("i", -42));
    ASSERT_TRUE(prefs.SetFloat("f", 0.1f));
    ASSERT_TRUE(prefs.SetString("s", "12"));

    EXPECT_EQ(prefs.GetInt("i", 5), -42);
    EXPECT_EQ(prefs.GetFloat("f", 5), 0.1f) << "a float comes back bit for bit";
    EXPECT_EQ(prefs.GetString("s", "x"), "12");
    // Another type's getter sees no value and gives its default.
    EXPECT_EQ(prefs.GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", 9), 9);
    EXPECT_EQ(prefs.GetInt("s", 9), 9) << "a numeric text is not an int";
    EXPECT_TRUE(prefs.HasKey("i"));

    // Setting a key with another type replaces the old value; no int remains beside the text.
    ASSERT_TRUE(prefs.SetString("i", "now text"));
    EXPECT_EQ(prefs.GetInt("i", 1), 1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST_F(PreferencesTest, MissingKeysGiveDefaultsAndDeletesRemove) {
    {
        Preferences prefs(m_file);
        EXPECT_FALSE(prefs.HasKey("sound_status"));
        EXPECT_EQ(prefs.GetInt("sound_status", 1), 1);
        EXPECT_EQ(prefs.GetString("nakama.display_name"), "");
        ASSERT_TRUE(prefs.SetInt("a", 1));
        ASSERT_TRUE(prefs.SetInt("b", 2));
        ASSERT_TRUE(prefs.SetString("c", "3"));
        ASSERT_TRUE(prefs.DeleteKey("a"));
        // Deleting an absent key counts as success, so callers need no HasKey check first.
        EXPECT_TRUE(prefs.DeleteKey("never set"));
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.Save());
    }
    Preferences reopened(m_file);
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetInt("b"), 2);
    ASSERT_TRUE(reopened.DeleteAll());
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
}

TEST_F(PreferencesTest, KeysAndValuesAreDataNotSql) {
    Preferences prefs(m_file);
    const std::string key = "x'); DELETE FROM prefs; --";
    // The length is given because a nul sits inside: without it the string would end after 14
    // characters. The 30 covers the 29 written characters and the literal's own terminator, so the
    // value also ends in a nul.
    const std::string value = std::string("it's \"quoted\"\n\0and past a nul", 30);
    ASSERT_TRUE(prefs.SetInt("kept", 1));
    ASSERT_TRUE(prefs.SetString(key, value));
    EXPECT_EQ(prefs.GetString(key), value);
    EXPECT_EQ(prefs.GetInt("kept"), 1);
    EXPECT_FALSE(prefs.HasKey("x"));
}

TEST_F(PreferencesTest, UnusableFilesAreLoggedAndReadAsDefaults) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::string contents;  // written first when not empty
    };
    const std::string garbage(8192, 'z');
    const Case cases[] = {
        {"folder missing", m_dir / "missing" / "prefs.sqlite", ""},
        {"a folder in the way", m_dir.Path(), ""},
        {"not a database", m_dir / "garbage.sqlite", garbage},
    };
    for (const Case& c : cases) {
        if (!c.contents.empty()) std::ofstream(c.file, std::ios::binary) << c.contents;
        LogCapture capture;
        Preferences prefs(c.file);
        EXPECT_FALSE(prefs.IsOpen()) << c.what;
        // The message must carry the path, so that a log line can be matched to its file.
        EXPECT_TRUE(capture.Contains("Preferences: " + c.file.string())) << c.what;
        EXPECT_EQ(prefs.GetInt("k", 3), 3) << c.what;
        EXPECT_EQ(prefs.GetString("k", "d"), "d") << c.what;
        // Without an open database the setters refuse instead of keeping values in memory that
        // could never be saved.
        EXPECT_FALSE(prefs.SetInt("k", 1)) << c.what;
        EXPECT_FALSE(prefs.DeleteAll()) << c.what;
        EXPECT_FALSE(prefs.Save()) << c.what;
        // A file that is not a database may belong to something else, so opening it must not alter
        // a byte.
        if (!c.contents.empty()) {
            EXPECT_EQ(Slurp(c.file), c.contents) << c.what << ": left as it was";
        }
    }
}

TEST_F(PreferencesTest, DamagedDatabaseIsRefused) {
    {
        Preferences prefs(m_file);
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(prefs.SetString("key" + std::to_string(i), std::string(100, 'v')));
        ASSERT_TRUE(prefs.Save());
    }
    // A leftover write-ahead log could supply good copies of the pages damaged below. Removing a
    // file that is already gone is no error.
    std::filesystem::remove(m_dir / "prefs.sqlite-wal");
    std::filesystem::remove(m_dir / "prefs.sqlite-shm");
    // Scribble over the second page (a table or index page), keeping the header intact.
    std::string bytes = Slurp(m_file);
    // The 200 values of 100 bytes come to 20000 bytes, so more than three 4096-byte pages are
    // expected and the second page, bytes 4096 to 8191, surely exists.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    std::ofstream(m_file, std::ios::binary | std::ios::trunc) << bytes;

    LogCapture capture;
    Preferences prefs(m_file);
    // The header is still valid, so the damage has to be found by looking past it while opening,
    // not at a later read.
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_TRUE(capture.Contains("damaged"));
    EXPECT_EQ(prefs.GetString("key1", "default"), "default");
    EXPECT_FALSE(prefs.SetString("key1", "x"));
}

}  // namespace
}  // namespace engine
