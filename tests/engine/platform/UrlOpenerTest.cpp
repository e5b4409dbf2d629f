/*
 * Checks which links may be opened and what happens to them in each mode. With launching off, an
 * accepted link is added to a recorded list and a refused one leaves a warning. With launching on,
 * the link goes to an xdg-open found through PATH and is not recorded. The mode, the list and PATH
 * outlive a test, so each test puts back what it changed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

TEST(UrlOpener, OnlyWebAndMailLinksOfPlainCharactersPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://play.example.com/store?id=ostrivo&hl=en", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:support@example.com?subject=Hello%20there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x\n", false},
        {"https://example.com/a b", false},
        {"https://example.com/\x1b[2J", false},
        {"https://exämple.com", false},
        {"http://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"ftp://example.com", false},
        {"", false},
        {"-https://example.com", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << '"' << c.url << '"';
    }
}

TEST(UrlOpener, HeadlessRecordsAllowedLinksAndRefusesTheRestWithAWarning) {
    ASSERT_FALSE(UrlOpener::launching());
    UrlOpener::ClearRecorded();
    LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://example.com/privacy"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_FALSE(UrlOpener::Open("http://x\n"));
    EXPECT_TRUE(UrlOpener::Open("mailto:help@example.com"));
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://example.com/privacy", "mailto:help@example.com"}));
    EXPECT_EQ(log.Count("url opener: refused"), 2u);
    // What reaches the log cannot break its line.
    EXPECT_TRUE(log.Contains("refused \"http://x\\x0a\""));
    // The list is static, and the launch test below expects it to be empty.
    UrlOpener::ClearRecorded();
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

// A stand-in xdg-open on PATH that writes down the one argument it was given.
TEST(UrlOpener, LaunchPassesTheLinkAsOneArgumentWithNoShellInBetween) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("ostrivo-xdg-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "argument", marker = dir / "pwned";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes the argument count and the first argument to a .part file, then
        // renames it, so the wait loop below cannot read half an answer.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".part' && mv '" << out.string()
               << ".part' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    UrlOpener::SetLaunching(true);

    // A shell would run the $(...) and the backquotes and split at the semicolon. ${IFS} stands in
    // for a space, which IsAllowed refuses.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ")&x=`id`;echo";
    const bool launched = UrlOpener::Open(url);
    // Mode and PATH go back before the ASSERT, which would leave the test at once on failure.
    UrlOpener::SetLaunching(false);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(launched);
    // The launched program finishes in its own time: wait up to 500 x 10 ms, five seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + url);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
