#include <gtest/gtest.h>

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
    UrlOpener::ClearRecorded();
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

}  // namespace
}  // namespace engine
