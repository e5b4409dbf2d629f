/*
 * Checks which lines pass the log's switch and level, and how its file is created, continued, put
 * aside and closed. A LogCapture or the file itself shows what got through. The switch, level and
 * file are shared by the whole process, so each test restores them.
 */
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

TEST(Log, SwitchedOffDropsAllButErrors) {
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Info("hidden");
    Log::Error("shown");
    Log::SetEnabled(true);
    Log::Warning("visible again");
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_FALSE(capture.Contains("shown"));  // errors bypass sinks when off, straight to stderr
    EXPECT_TRUE(capture.Contains("visible again"));
}

TEST(Log, MinLevelFilters) {
    LogCapture capture;
    LogLevel before = Log::MinLevel();
    Log::SetMinLevel(LogLevel::Warning);
    Log::Info("quiet");
    Log::Warning("loud");
    Log::SetMinLevel(before);
    EXPECT_EQ(capture.Count("quiet"), 0u);
    EXPECT_EQ(capture.Count("loud"), 1u);
}

TEST(Log, KeepsWhatPassesInAFileOnlyTheUserCanRead) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "ostrivo.log";
    // Opens the path afresh on each call, so it shows whichever file has that name now.
    const auto read = [&] {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    LogLevel before = Log::MinLevel();
    Log::SetMinLevel(LogLevel::Warning);
    // Under this mask a file created with the usual 0666 would end up as 0644, so finding 0600
    // shows the log narrows the mode itself.
    const mode_t umaskBefore = ::umask(022);
    ASSERT_TRUE(Log::SetFile(file));
    Log::Info("a quiet line");
    Log::Warning("user_data was moved aside");
    Log::Error("the disk is full");
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(read().find("a quiet line"), std::string::npos);
    EXPECT_NE(read().find("[warning] user_data was moved aside"), std::string::npos);
    EXPECT_NE(read().find("[error] the disk is full"), std::string::npos);

    // A new run appends; a log grown past its limit is put aside first.
    ASSERT_TRUE(Log::SetFile(file));
    Log::Warning("second run");
    EXPECT_NE(read().find("moved aside"), std::string::npos);
    // Growing the file to one byte past the limit saves writing that much text. The next SetFile
    // then moves it, with the second run's line, to ostrivo.log.1.
    std::filesystem::resize_file(file, Log::MaxFileSize + 1);
    ASSERT_TRUE(Log::SetFile(file));
    Log::Warning("third run");
    EXPECT_EQ(read().find("second run"), std::string::npos);
    EXPECT_NE(read().find("third run"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "ostrivo.log.1"));

    // An empty path closes the file; later lines no longer reach it.
    Log::SetFile({});
    Log::Warning("after closing");
    EXPECT_EQ(read().find("after closing"), std::string::npos);
    Log::SetMinLevel(before);
    EXPECT_FALSE(Log::SetFile(dir / "no-such-folder" / "ostrivo.log"));
    ::umask(umaskBefore);
}

}  // namespace
}  // namespace engine
