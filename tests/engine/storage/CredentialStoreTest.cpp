/*
 * Tests the file-backed store for secrets across the life of its file: creation, reopening, failed
 * writes, damage and refusal. The store keeps a main file and a ".bak" copy with the same bytes,
 * both readable by the owner only. On opening it repairs one from the other and moves damaged
 * files aside. Most tests write through one store, disturb the files, open another and compare; a
 * log capture checks that the secret is never printed.
 */
#include "engine/storage/CredentialStore.h"

#include "FailingFileSystem.h"
#include "TempDir.h"
#include "engine/runtime/Log.h"

#include <fstream>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace engine {
namespace {

// Reads in binary so that comparisons are byte for byte. A missing file gives an empty string.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Keeps the setuid, setgid and sticky bits along with the permissions. A file that cannot be read
// by stat gives 0, which fails a comparison with 0600.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info{};
    return ::stat(file.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class CredentialStoreTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
    // Built from m_dir, which must stay declared above it because members are initialized in
    // declaration order.
    std::filesystem::path m_file = m_dir / CredentialStore::FileName;
    const std::string m_secret = "tok-9f86d081884c7d659a2feaa0c55ad015";
};

TEST_F(CredentialStoreTest, FileIsOwnerOnlyWhateverTheUmask) {
    // With a umask of 0 nothing is masked off, so a mode of 0600 can only come from the store
    // itself. The umask belongs to the whole process and is put back afterwards.
    mode_t previous = ::umask(0);
    {
        CredentialStore store(m_file);
        ASSERT_TRUE(store.IsUsable());
        ASSERT_TRUE(store.Set("nakama.authToken", m_secret));
        ASSERT_TRUE(store.Set("nakama.deviceId", "device-1"));
        // A third write: rewriting an existing file must keep the mode as well.
        ASSERT_TRUE(store.Delete("nakama.deviceId"));
    }
    ::umask(previous);
    EXPECT_EQ(ModeOf(m_file), 0600u);
    // Writes go to a temporary file that is renamed into place, so none may be left over.
    EXPECT_FALSE(std::filesystem::exists(FileSystem::TempPathFor(m_file)));

    CredentialStore reopened(m_file);
    EXPECT_EQ(reopened.Get("nakama.authToken"), m_secret);
    EXPECT_EQ(reopened.Get("nakama.deviceId"), std::nullopt);
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(reopened.Delete("never there"));
}

TEST_F(CredentialStoreTest, WidenedModeIsPutBackOnOpen) {
    { CredentialStore(m_file).Set("nakama.refreshToken", m_secret); }
    ASSERT_EQ(::chmod(m_file.c_str(), 0644), 0);
    // Starts before the store is opened, because the mode is repaired and reported in the
    // constructor.
    LogCapture capture;
    CredentialStore store(m_file);
    EXPECT_EQ(ModeOf(m_file), 0600u);
    EXPECT_TRUE(capture.Contains("mode set to 0600"));
    EXPECT_EQ(store.Get("nakama.refreshToken"), m_secret);
    EXPECT_FALSE(capture.Contains(m_secret));
}

TEST_F(CredentialStoreTest, FailedWriteKeepsOldValueAndNeverLogsSecrets) {
    test::FailingFileSystem fs;
    CredentialStore store(m_file, fs);
    ASSERT_TRUE(store.Set("nakama.authToken", "old-" + m_secret));
    const std::string before = Slurp(m_file);

    for (auto step : {test::FailingFileSystem::Step::WriteFile, test::FailingFileSystem::Step::Rename}) {
        // Clears the failure set in the previous round, so that only the current step fails.
        fs.Heal();
        fs.Fail(step);
        LogCapture capture;
        EXPECT_FALSE(store.Set("nakama.authToken", "new-" + m_secret));
        EXPECT_TRUE(capture.Contains("\"nakama.authToken\"")) << "the key is named";
        EXPECT_FALSE(capture.Contains(m_secret)) << "the value is not";
        // The value in memory must also fall back to the old one; otherwise this process would see
        // a value that is gone after a restart.
        EXPECT_EQ(store.Get("nakama.authToken"), "old-" + m_secret);
        EXPECT_EQ(Slurp(m_file), before);
        EXPECT_FALSE(std::filesystem::exists(FileSystem::TempPathFor(m_file)));
    }
}

TEST_F(CredentialStoreTest, InvalidFileIsMovedAsideWithoutQuotingIt) {
    // The stray word and the missing brace make this invalid JSON, with the secret right next to
    // the error. A parser message quoting the nearby text would leak it.
    const std::string broken = "{\"nakama.authToken\": \"" + m_secret + "\" oops";
    { std::ofstream(m_file) << broken; }
    ::chmod(m_file.c_str(), 0600);

    LogCapture capture;
    CredentialStore store(m_file);
    EXPECT_TRUE(store.IsUsable());
    EXPECT_EQ(store.Get("nakama.authToken"), std::nullopt);
    EXPECT_TRUE(capture.Contains("moved aside"));
    EXPECT_FALSE(capture.Contains(m_secret));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) aside.push_back(entry.path());
    // The moved file is the only entry: opening the store creates neither a new file nor a copy
    // until something is set.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("credentials.json.corrupt-"), std::string::npos);
    EXPECT_EQ(Slurp(aside[0]), broken);

    EXPECT_TRUE(store.Set("nakama.deviceId", "fresh"));
    EXPECT_EQ(Slurp(aside[0]), broken) << "the moved copy is never overwritten";
}

TEST_F(CredentialStoreTest, ADamagedFileIsReadFromItsCopy) {
    const std::filesystem::path copy = m_file.string() + ".bak";
    const auto flip = [](const std::filesystem::path& file) {
        std::string bytes = Slurp(file);
        const std::size_t at = bytes.find("9f86");
        // The character 9 is 0x39, and flipping its lowest bit gives 0x38, the character 8. The
        // JSON still parses, so only a check over the contents can notice. The secret must be in
        // the file for find() to succeed.
        bytes[at] ^= 0x01;  // one bit of the secret: still valid JSON
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        bool kept;        // the secret survives
        // How many files should end up renamed with ".corrupt-" in their name.
        std::size_t aside;
    };
    // A damaged file is set aside, a deleted one leaves nothing to set aside. The secret is lost
    // only when neither the file nor the copy is good.
    const std::vector<Case> cases = {
        {"one bit of the file", [&] { flip(m_file); }, true, 1},
        {"the file cut short", [&] { std::filesystem::resize_file(m_file, 10); }, true, 1},
        {"the file deleted", [&] { std::filesystem::remove(m_file); }, true, 0},
        {"the copy damaged", [&] { flip(copy); }, true, 1},
        {"both damaged", [&] { flip(m_file); flip(copy); }, false, 2},
        {"both deleted", [&] { std::filesystem::remove(m_file); std::filesystem::remove(copy); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder left by the previous case, whose set-aside files would otherwise be
        // counted again.
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) std::filesystem::remove(entry.path());
        {
            CredentialStore store(m_file);
            ASSERT_TRUE(store.Set("nakama.authToken", m_secret));
        }
        EXPECT_EQ(Slurp(m_file), Slurp(copy));
        EXPECT_EQ(ModeOf(copy), 0600u);
        c.spoil();
        LogCapture capture;
        CredentialStore store(m_file);
        EXPECT_TRUE(store.IsUsable());
        EXPECT_EQ(store.Get("nakama.authToken"), c.kept ? std::optional<std::string>(m_secret) : std::nullopt);
        EXPECT_FALSE(capture.Contains(m_secret));
        std::size_t aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
            // The comparison adds 1 for a matching name and 0 for any other.
            aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        }
        EXPECT_EQ(aside, c.aside);
        if (c.kept) {
            // Both are whole again, so one more damaged file still loses nothing.
            EXPECT_EQ(Slurp(m_file), Slurp(copy));
            CredentialStore again(m_file);
            EXPECT_EQ(again.Get("nakama.authToken"), m_secret);
        }
        // The store's own check entry is not handed out as if it were a stored credential.
        EXPECT_EQ(store.Get(CredentialStore::CheckKey), std::nullopt);
    }
}

TEST_F(CredentialStoreTest, RefusesWhatIsNotItsOwnRegularFile) {
    // The target holds valid JSON, so the refusal can only come from the link and not from the
    // contents.
    std::filesystem::path elsewhere = m_dir / "elsewhere";
    { std::ofstream(elsewhere) << "{}"; }
    std::filesystem::create_symlink(elsewhere, m_file);
    LogCapture capture;
    CredentialStore store(m_file);
    EXPECT_FALSE(store.IsUsable());
    EXPECT_TRUE(capture.Contains("not a regular file"));
    EXPECT_FALSE(store.Set("k", "v"));
    // The failed Set must not have written through the link.
    EXPECT_EQ(Slurp(elsewhere), "{}");
}

}  // namespace
}  // namespace engine
