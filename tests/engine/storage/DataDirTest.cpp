/*
 * Checks how the data folder is chosen and how it is made on disk. Resolve is handed the flag
 * value and a lookup function in place of the environment, so these tests never change the
 * process's real variables. The tests that touch the disk work below a temporary folder and judge
 * the outcome by stat or by the captured log.
 */
#include "engine/storage/DataDir.h"

#include "TempDir.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// The lookup owns the map, so it stays valid after this call returns. A name not in the map gives
// nullopt and a name mapped to "" gives an empty string, so a case can tell unset from empty.
DataDir::EnvLookup Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataDir, ResolvesInOrderOfPrecedence) {
    struct Case {
        const char* what;
        std::string flag;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    const std::map<std::string, std::string> all = {
        {"OSTRIVO_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const Case cases[] = {
        {"flag wins", "/flag/dir", all, "/flag/dir"},
        {"then OSTRIVO_DATA_DIR", "", all, "/env/dir"},
        {"then XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/ostrivo"},
        {"empty values count as unset", "", {{"OSTRIVO_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/ostrivo"},
        {"then the home folder", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/ostrivo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataDir::Resolve(c.flag, Env(c.env)), c.expected) << c.what;
    }
}

TEST(DataDir, WithoutHomeFallsBackToTheUserDatabase) {
    const passwd* user = ::getpwuid(::getuid());
    std::filesystem::path expected;
    // Without a usable home in the user database the expected path stays empty, and Create must
    // then refuse it.
    if (user && user->pw_dir && user->pw_dir[0] != '\0') {
        expected = std::filesystem::path(user->pw_dir) / ".local" / "share" / "ostrivo";
    }
    EXPECT_EQ(DataDir::Resolve("", Env({})), expected);
    if (expected.empty()) {
        EXPECT_FALSE(DataDir::Create(expected));
    }
}

TEST(DataDir, PrepareCreatesMissingFoldersPrivate) {
    test::TempDir temp;
    std::filesystem::path wanted = temp / "xdg";
    auto dir = DataDir::Prepare("", Env({{"XDG_DATA_HOME", wanted.string()}}));
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, wanted / "ostrivo");
    // The parent had to be made too, so both levels must come out as 0700.
    for (const std::filesystem::path& made : {wanted, wanted / "ostrivo"}) {
        struct stat info{};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(DataDir::Create(*dir)) << "an existing folder is fine";
}

TEST(DataDir, CreateFailsOnAFileInTheWay) {
    test::TempDir temp;
    std::filesystem::path file = temp / "taken";
    { std::FILE* f = std::fopen(file.c_str(), "w"); std::fclose(f); }
    LogCapture capture;
    // First a path below a regular file, then the file itself.
    EXPECT_FALSE(DataDir::Create(file / "ostrivo"));
    EXPECT_FALSE(DataDir::Create(file));
    EXPECT_TRUE(capture.Contains("DataDir"));
}

}  // namespace
}  // namespace engine
