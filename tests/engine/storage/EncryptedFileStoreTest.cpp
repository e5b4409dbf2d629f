/*
 * Runs the encrypted store against a real temporary folder and checks both what it returns and
 * which files it leaves. The fixture's store works through a file system that can be told to fail,
 * while helpers read and overwrite files behind the store's back to play damage. Most scenarios
 * write twice first, because the second write turns the first text into the backup that later
 * reads fall back on. Damaged files must be moved aside with their bytes intact, so many checks
 * count or read those copies. Further stores built on the same folder and credentials play a later
 * run of the program.
 */
#include "engine/storage/EncryptedFileStore.h"

#include "FailingFileSystem.h"
#include "TempDir.h"
#include "engine/runtime/Log.h"
#include "engine/storage/CredentialStore.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

namespace engine {
namespace {

using Step = test::FailingFileSystem::Step;

// A file that cannot be opened gives an empty string, just as an empty file does, so existence has
// to be checked separately.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the raw bytes directly, with no encryption and no backup, which is how the tests damage
// a file.
void Spill(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class EncryptedFileStoreTest : public ::testing::Test {
protected:
    // Every file of the folder, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator has no fixed order, so the names are sorted to let tests compare
        // whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Copies of `name` or of its backup that were moved aside.
    std::vector<std::string> MovedAside(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& file : Files()) {
            // The dot after the name keeps a longer name such as "user_data2" out, while
            // "user_data.bak.corrupt-1" still matches, so copies of the backup count too.
            if (file.rfind(name + ".", 0) == 0 && file.find(".corrupt-") != std::string::npos) found.push_back(file);
        }
        return found;
    }

    // Members are built in this order and destroyed in reverse: the store needs the folder path,
    // file system and credentials first, and goes away before them. The credentials file lies
    // beside the data folder, not in it, so Files() lists only what is inside the data folder.
    test::TempDir m_dir;
    std::filesystem::path m_folder = m_dir / "data";
    test::FailingFileSystem m_fs;
    CredentialStore m_credentials{m_dir / CredentialStore::FileName};
    EncryptedFileStore m_store{m_folder, m_credentials, m_fs};
    const std::string m_profile = R"({"Level":12,"Coin":340,"Name":"Mira"})";
};

TEST_F(EncryptedFileStoreTest, RoundTripsWithAFreshKeyAndNonce) {
    ASSERT_TRUE(m_store.Write("user_data", m_profile));
    const std::string first = Slurp(m_folder / "user_data");
    // The file starts with four letters and a version byte; the tampering cases below rely on the
    // same layout.
    EXPECT_EQ(first.substr(0, 5), std::string("OSEF\x01", 5));
    // The player's name must not be readable in the stored bytes.
    EXPECT_EQ(first.find("Mira"), std::string::npos);

    std::optional<std::string> key = m_credentials.Get(EncryptedFileStore::DefaultKeyName);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 64u);

    ASSERT_TRUE(m_store.Write("user_data", m_profile));
    EXPECT_NE(Slurp(m_folder / "user_data"), first) << "a new nonce each write";

    struct stat info{};
    ASSERT_EQ(::stat((m_folder / "user_data").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another store on the same install (a later run) reads it with the kept key.
    CredentialStore credentials(m_dir / CredentialStore::FileName);
    // This store uses the default file system and its own credentials object, so it can decrypt
    // only with the key that was saved to disk.
    EncryptedFileStore later(m_folder, credentials);
    auto read = later.Read("user_data");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.text, m_profile);
    EXPECT_FALSE(read.fromBackup);
    // Two writes leave the current file and one backup, with no temporary file beside them.
    EXPECT_EQ(Files(), (std::vector<std::string>{"user_data", "user_data.bak"}));

    EXPECT_TRUE(later.Write("empty", ""));
    EXPECT_EQ(later.Read("empty").text, "");
}

TEST_F(EncryptedFileStoreTest, TamperedFileIsMovedAsideAndTheBackupUsed) {
    ASSERT_TRUE(m_store.Write("debug_data", R"({"IsSkipAds":true})"));
    // A valid file made with the same key under another name. Its own bytes are undamaged, so
    // rejecting it in the place of "user_data" requires the contents to be tied to the name.
    const std::string stranger = Slurp(m_folder / "debug_data");

    struct Case {
        const char* what;
        std::function<std::string(std::string)> tamper;
    };
    // Each change aims at one part of the file: byte 4 is the version, byte 6 lies in the nonce,
    // byte 20 in the tag, and the third byte from the end in the ciphertext.
    const Case cases[] = {
        {"a flipped ciphertext byte", [](std::string b) { b[b.size() - 3] ^= 0x01; return b; }},
        {"a flipped tag byte", [](std::string b) { b[20] ^= 0x80; return b; }},
        {"a flipped nonce byte", [](std::string b) { b[6] ^= 0x10; return b; }},
        {"an unknown version", [](std::string b) { b[4] = 9; return b; }},
        {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"emptied", [](std::string) { return std::string(); }},
        {"another file's contents", [&](std::string) { return stranger; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two writes put "old good" in the backup and "newest" in the current file. From the
        // second round on, the first write finds no current file, because the round before had it
        // moved aside.
        ASSERT_TRUE(m_store.Write("user_data", "old good"));
        ASSERT_TRUE(m_store.Write("user_data", "newest"));
        const std::string tampered = c.tamper(Slurp(m_folder / "user_data"));
        Spill(m_folder / "user_data", tampered);
        // Copies pile up from case to case, so each case compares with the count before it: the
        // third case starts with two and must end with three.
        const std::size_t asideBefore = MovedAside("user_data").size();

        LogCapture capture;
        auto read = m_store.Read("user_data");
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.text, "old good");
        EXPECT_TRUE(read.fromBackup);
        EXPECT_TRUE(capture.Contains("moved aside"));
        // Falling back does not put the backup in the current file's place; that stays empty until
        // the next write.
        EXPECT_FALSE(std::filesystem::exists(m_folder / "user_data"));
        std::vector<std::string> aside = MovedAside("user_data");
        ASSERT_EQ(aside.size(), asideBefore + 1) << "an earlier copy moved aside is never replaced";
        bool kept = false;
        // The new copy's name is not known here, so every copy is searched for the tampered bytes.
        for (const std::string& file : aside) kept = kept || Slurp(m_folder / file) == tampered;
        EXPECT_TRUE(kept) << "the tampered bytes are kept as they were";
    }
}

TEST_F(EncryptedFileStoreTest, ValidatorRejectionFallsBackAndBothBadIsCorrupt) {
    ASSERT_TRUE(m_store.Write("user_data", "{\"Level\":3}"));
    // This text is encrypted correctly, so only a validator can reject it.
    ASSERT_TRUE(m_store.Write("user_data", "not json"));
    auto isObject = [](std::string_view text) { return !text.empty() && text.front() == '{'; };

    auto read = m_store.Read("user_data", isObject);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.text, "{\"Level\":3}");
    EXPECT_TRUE(read.fromBackup);

    // The read before moved "not json" aside and used the backup. This validator refuses the
    // backup as well, so a second copy is moved aside, which makes two, and nothing is left to
    // read.
    auto none = m_store.Read("user_data", [](std::string_view) { return false; });
    EXPECT_EQ(none.status, EncryptedFileStore::ReadStatus::Corrupt);
    EXPECT_EQ(MovedAside("user_data").size(), 2u);
    EXPECT_FALSE(m_store.Exists("user_data"));
    // Corrupt is reported by the read that finds the damage; later reads see no file at all.
    EXPECT_EQ(m_store.Read("user_data").status, EncryptedFileStore::ReadStatus::Missing);

    ASSERT_TRUE(m_store.Write("user_data", "{\"Level\":1}"));
    EXPECT_EQ(m_store.Read("user_data", isObject).text, "{\"Level\":1}");
}

TEST_F(EncryptedFileStoreTest, CorruptCurrentFileIsNeitherOverwrittenNorMadeTheBackup) {
    ASSERT_TRUE(m_store.Write("user_data", "first"));
    ASSERT_TRUE(m_store.Write("user_data", "second"));
    Spill(m_folder / "user_data", "garbage that never decrypts");

    // The write has to look at the current file before replacing it. The garbage is moved aside
    // instead of becoming the backup, which would have pushed out "first", the last good copy.
    ASSERT_TRUE(m_store.Write("user_data", "third"));
    EXPECT_EQ(m_store.Read("user_data").text, "third");
    ASSERT_EQ(MovedAside("user_data").size(), 1u);
    EXPECT_EQ(Slurp(m_folder / MovedAside("user_data")[0]), "garbage that never decrypts");
    // Damages "third" so that the read must use the backup. "second" is gone, since the garbage
    // was written over it.
    Spill(m_folder / "user_data", "");
    EXPECT_EQ(m_store.Read("user_data").text, "first") << "the backup is still the last good copy";
}

TEST_F(EncryptedFileStoreTest, InjectedWriteFailureKeepsTheOldFile) {
    struct Case {
        const char* what;
        Step step;
    };
    const Case cases[] = {
        {"writing the temporary file", Step::WriteFile},
        {"renaming", Step::Rename},
        {"syncing the folder", Step::SyncDir},
        {"reading the current file", Step::ReadFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure set by the previous case would otherwise break the two preparing writes.
        m_fs.Heal();
        ASSERT_TRUE(m_store.Write("user_data", "previous"));
        ASSERT_TRUE(m_store.Write("user_data", "kept"));
        const std::string before = Slurp(m_folder / "user_data");
        m_fs.Fail(c.step);

        LogCapture capture;
        EXPECT_FALSE(m_store.Write("user_data", "lost"));
        EXPECT_TRUE(capture.Contains("EncryptedFileStore: cannot"));
        m_fs.Heal();
        // A folder sync comes after the new file may already be in place, so for that step the
        // test does not fix which text remains.
        if (c.step != Step::SyncDir) {
            EXPECT_EQ(Slurp(m_folder / "user_data"), before);
            EXPECT_EQ(m_store.Read("user_data").text, "kept");
        }
        for (const std::string& file : Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
        // A failed read says nothing about the contents, so the current file must not be treated
        // as corrupt.
        EXPECT_TRUE(MovedAside("user_data").empty());
    }
}

TEST_F(EncryptedFileStoreTest, EveryStepOfOneSaveMayFailAndTheLastGoodSaveIsKept) {
    // Each round starts from the same state, Level 5 with Level 4 as backup. The folder is emptied
    // so that the save takes the same steps every time and step n means the same call in each
    // round.
    const auto prepare = [&] {
        m_fs.Heal();
        std::filesystem::remove_all(m_folder);
        EXPECT_TRUE(m_store.Write("user_data", R"({"Level":4})"));
        EXPECT_TRUE(m_store.Write("user_data", R"({"Level":5})"));
    };
    // How many steps one save over a save and its backup takes.
    prepare();
    // A dry run: zero resets the counter and fails nothing, so the count afterwards is the length
    // of one full save.
    m_fs.FailNth(0);
    ASSERT_TRUE(m_store.Write("user_data", R"({"Level":6})"));
    const int steps = m_fs.Steps();
    // Guards the loop below, which would prove little if hardly any steps were counted.
    ASSERT_GE(steps, 5);
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + " of " + std::to_string(steps) + " fails");
        prepare();
        m_fs.FailNth(n);
        const bool saved = m_store.Write("user_data", R"({"Level":6})");
        m_fs.Heal();
        // A save may succeed although one of its steps failed, but it must then leave no error
        // text behind.
        EXPECT_FALSE(saved && !m_store.LastWriteError().empty());
        const auto read = m_store.Read("user_data");
        ASSERT_TRUE(read.Ok()) << "every failure leaves a readable save";
        if (saved) {
            EXPECT_EQ(read.text, R"({"Level":6})");
        } else {
            // A failure before the new file is in place leaves Level 5 and one after it may leave
            // Level 6. Either is a whole save; the backup's Level 4 would mean that the current
            // one was lost.
            EXPECT_TRUE(read.text == R"({"Level":5})" || read.text == R"({"Level":6})") << read.text;
        }
        EXPECT_TRUE(MovedAside("user_data").empty());
        // Tried again, it goes through.
        ASSERT_TRUE(m_store.Write("user_data", R"({"Level":7})"));
        EXPECT_EQ(m_store.Read("user_data").text, R"({"Level":7})");
        for (const std::string& file : Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
    }
}

TEST_F(EncryptedFileStoreTest, BackupIsCopiedWhereLinksAreRefused) {
    ASSERT_TRUE(m_store.Write("user_data", "one"));
    // The refusal lasts for the whole write, so the backup of "one" has to be made without a link.
    m_fs.Fail(Step::Link);
    ASSERT_TRUE(m_store.Write("user_data", "two"));
    m_fs.Heal();
    Spill(m_folder / "user_data", "x");
    EXPECT_EQ(m_store.Read("user_data").text, "one");
}

TEST_F(EncryptedFileStoreTest, BadNamesAreRejectedAndNothingLeavesTheFolder) {
    ASSERT_TRUE(m_store.Write("user_data", "inside"));
    const std::vector<std::string> outside = {"data", CredentialStore::FileName};
    // Besides path tricks, the list holds names that would clash with the store's own ".bak",
    // ".tmp" and ".corrupt-" files. The explicit length 5 keeps the NUL and the letter after it in
    // the string, and the last entry is wrong only by its length.
    const std::string bad[] = {"",          ".",           "..",         "../escape", "a/b",
                               "/etc/passwd", ".hidden",   "a\\b",       "x..y",      "user_data.bak",
                               "a.tmp",     "a.corrupt-1", "line\nbreak", std::string("nul\0x", 5),
                               std::string(201, 'n')};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        LogCapture capture;
        EXPECT_FALSE(EncryptedFileStore::IsValidName(name));
        EXPECT_FALSE(m_store.Write(name, "x"));
        // Failed, not Missing, so a caller can tell a refused name from a file that does not
        // exist.
        EXPECT_EQ(m_store.Read(name).status, EncryptedFileStore::ReadStatus::Failed);
        EXPECT_FALSE(m_store.Delete(name));
        EXPECT_FALSE(m_store.Exists(name));
        EXPECT_TRUE(capture.Contains("invalid file name"));
    }
    std::vector<std::string> parent;
    // A name like "../escape" would land in the parent folder, so its listing must show nothing
    // but the credentials, their backup and the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
        parent.push_back(entry.path().filename().string());
    }
    std::sort(parent.begin(), parent.end());
    EXPECT_EQ(parent, (std::vector<std::string>{CredentialStore::FileName, std::string(CredentialStore::FileName) + ".bak", "data"}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"user_data"}));

    for (const char* good : {"user_data", "RemoteConfigData", "GameConfigVersion.json", "local_leaderboard_cached_data"}) {
        EXPECT_TRUE(EncryptedFileStore::IsValidName(good)) << good;
    }
}

TEST_F(EncryptedFileStoreTest, ALostKeyMovesEveryEncryptedFileAsideAndANewOneIsMade) {
    struct Case {
        const char* name;
        std::function<void(CredentialStore&)> loseKey;
    };
    const std::vector<Case> cases = {
        {"no key in the credential store", [](CredentialStore& c) { c.Delete(EncryptedFileStore::DefaultKeyName); }},
        {"a key that is not one", [](CredentialStore& c) { c.Set(EncryptedFileStore::DefaultKeyName, "not-hex"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the folder and the credentials start anew, so the second case does not inherit
        // files or a key from the first.
        std::filesystem::remove_all(m_folder);
        std::filesystem::remove(m_dir / "lost.json");
        std::filesystem::remove(m_dir / "lost.json.bak");
        CredentialStore credentials(m_dir / "lost.json");
        {
            EncryptedFileStore first(m_folder, credentials);
            ASSERT_TRUE(first.Write("user_data", "saved"));
            // The second write gives "user_data" a backup, so two of its files are moved aside
            // later, against one for "RemoteConfigData".
            ASSERT_TRUE(first.Write("user_data", "saved again"));
            ASSERT_TRUE(first.Write("RemoteConfigData", "{}"));
        }
        // A plain file that the store did not write; the sweep after a lost key has to leave it
        // alone.
        Spill(m_folder / "notes.txt", "not ours");
        const std::string before = Slurp(m_folder / "user_data");
        const std::string key = *credentials.Get(EncryptedFileStore::DefaultKeyName);
        c.loseKey(credentials);

        EncryptedFileStore store(m_folder, credentials);
        LogCapture capture;
        // Reading one name is enough to move aside every file encrypted with the lost key,
        // including names that were not asked for.
        const auto read = store.Read("user_data");
        EXPECT_EQ(read.status, EncryptedFileStore::ReadStatus::Corrupt);
        EXPECT_TRUE(read.keyReplaced);
        // Kept aside with their bytes, each named in the log; what is not ours stays.
        for (const char* name : {"user_data", "RemoteConfigData"}) {
            EXPECT_FALSE(std::filesystem::exists(m_folder / name)) << name;
            ASSERT_EQ(MovedAside(name).size(), std::string(name) == "user_data" ? 2u : 1u) << name;
            EXPECT_TRUE(capture.Contains(MovedAside(name)[0])) << name;
        }
        // The names are sorted and "user_data.bak" comes before "user_data.corrupt-", so the last
        // one is the copy of the current file.
        EXPECT_EQ(Slurp(m_folder / MovedAside("user_data").back()), before);
        EXPECT_EQ(Slurp(m_folder / "notes.txt"), "not ours");
        // The log names files but must never show the old key.
        EXPECT_FALSE(capture.Contains(key));

        // Later writes work, and the next run reads them with the new key.
        ASSERT_TRUE(store.Write("user_data", "a new game"));
        EncryptedFileStore later(m_folder, credentials);
        EXPECT_EQ(later.Read("user_data").text, "a new game");
        EXPECT_NE(credentials.Get(EncryptedFileStore::DefaultKeyName), key);
    }
}

TEST_F(EncryptedFileStoreTest, AnUnusableCredentialStoreTouchesNothing) {
    ASSERT_TRUE(m_store.Write("user_data", "saved"));
    const std::string before = Slurp(m_folder / "user_data");
    // A folder where the credentials file should be makes the credential store unusable. That
    // differs from a lost key: the key may still exist, so nothing may be moved aside or encrypted
    // anew.
    std::filesystem::create_directory(m_dir / "not-a-file.json");
    CredentialStore unusable(m_dir / "not-a-file.json");
    ASSERT_FALSE(unusable.IsUsable());
    EncryptedFileStore store(m_folder, unusable);
    const auto read = store.Read("user_data");
    EXPECT_EQ(read.status, EncryptedFileStore::ReadStatus::Failed);
    EXPECT_NE(read.problem.find("not-a-file.json"), std::string::npos) << read.problem;
    EXPECT_FALSE(store.Write("user_data", "x"));
    EXPECT_FALSE(store.LastWriteError().empty());
    // The refused write did not even make a backup.
    EXPECT_EQ(Files(), (std::vector<std::string>{"user_data"}));
    EXPECT_EQ(Slurp(m_folder / "user_data"), before);
}

TEST_F(EncryptedFileStoreTest, DeleteRemovesFileAndBackupOnly) {
    ASSERT_TRUE(m_store.Write("user_data", "a"));
    ASSERT_TRUE(m_store.Write("user_data", "b"));
    // Leaves one copy moved aside: the read finds "bad", moves it away and uses the backup. The
    // next write then restores a current file, so Delete has a file, a backup and a copy that it
    // must spare.
    Spill(m_folder / "user_data", "bad");
    ASSERT_TRUE(m_store.Read("user_data").Ok());
    ASSERT_TRUE(m_store.Write("user_data", "c"));
    ASSERT_TRUE(m_store.Write("leaderboard_cached_data", "d"));

    EXPECT_TRUE(m_store.Delete("user_data"));
    EXPECT_FALSE(m_store.Exists("user_data"));
    EXPECT_EQ(m_store.Read("user_data").status, EncryptedFileStore::ReadStatus::Missing);
    EXPECT_EQ(MovedAside("user_data").size(), 1u);
    EXPECT_TRUE(m_store.Exists("leaderboard_cached_data"));
    // Deleting a valid name that has no file counts as success, unlike deleting an invalid name.
    EXPECT_TRUE(m_store.Delete("never_written"));
}

// Handed to the store's thread: the caller goes on at once, every later call sees the writes made
// in order, a failure reaches `done` with its reason, `done` may retry, and the store's end waits.
TEST_F(EncryptedFileStoreTest, BackgroundWritesAreSeenByEveryLaterCallInOrder) {
    std::mutex mutex;
    std::vector<std::string> finished;
    auto note = [&](std::string what) {
        // The label is copied, because the parameter is gone by the time the callback runs. The
        // list is shared with the store's thread, hence the mutex.
        return [&, what](bool ok, const std::string& error) {
            std::lock_guard lock(mutex);
            finished.push_back(what + (ok ? " ok" : " failed: " + error));
        };
    };
    m_store.WriteInBackground("user_data", "one", note("one"));
    m_store.WriteInBackground("user_data", "two", note("two"));
    m_store.WriteInBackground("caches", "three", note("three"));
    // There is no wait before this read, so the read itself has to take the queued writes into
    // account.
    EXPECT_EQ(m_store.Read("user_data").text, "two");
    EXPECT_TRUE(m_store.Exists("caches"));
    m_store.WaitForBackgroundWrites();
    // Read without the lock, which is right only because waiting covers the callbacks as well as
    // the writes.
    EXPECT_EQ(finished, (std::vector<std::string>{"one ok", "two ok", "three ok"}));

    finished.clear();
    // The failing file system has no lock of its own, so it is changed only while no background
    // write is running.
    m_fs.Fail(Step::WriteFile);
    m_store.WriteInBackground("user_data", "lost", note("lost"));
    m_store.WaitForBackgroundWrites();
    m_fs.Heal();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].rfind("lost failed: cannot", 0), 0u) << finished[0];
    EXPECT_EQ(m_store.Read("user_data").text, "two") << "the old file is kept";

    // A retry from `done` runs on the store's thread without waiting for itself.
    m_fs.Fail(Step::WriteFile);
    m_store.WriteInBackground("user_data", "retried", [&](bool ok, const std::string&) {
        m_fs.Heal();
        if (!ok) m_store.Write("user_data", "retried");
    });
    EXPECT_EQ(m_store.Read("user_data").text, "retried");

    {
        EncryptedFileStore second{m_folder, m_credentials, m_fs};
        // No callback and no wait: only the end of this scope makes sure that the text is on disk
        // before the next read.
        second.WriteInBackground("user_data", "at the end");
    }
    EXPECT_EQ(m_store.Read("user_data").text, "at the end") << "the store's end waits for its writes";
}

}  // namespace
}  // namespace engine
