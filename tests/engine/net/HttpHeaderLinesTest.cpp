#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HttpHeaderLines.h"

namespace engine {
namespace {

using Headers = HttpHeaderLines::Headers;

TEST(HttpHeaderLines, LinesBecomeTheFinalAnswersHeaders) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        Headers expected;
    };
    const std::vector<Case> cases = {
        {"name and value trimmed",
         {"HTTP/1.1 200 OK\r\n", "Content-Type:  text/plain \r\n", "X-Empty:\r\n", "\r\n"},
         {{"Content-Type", "text/plain"}, {"X-Empty", ""}}},
        {"a colon in the value stays",
         {"HTTP/1.1 200 OK\r\n", "Location: http://a:80/b\r\n"},
         {{"Location", "http://a:80/b"}}},
        {"folded lines continue the last header",
         {"HTTP/1.1 200 OK\r\n", "X-Long: one\r\n", " two\r\n", "\tthree\r\n"},
         {{"X-Long", "one two three"}}},
        {"an interim answer's headers are dropped",
         {"HTTP/1.1 100 Continue\r\n", "X-Interim: 1\r\n", "\r\n", "HTTP/1.1 201 Created\r\n", "X-Final: 2\r\n"},
         {{"X-Final", "2"}}},
        {"no name, no colon or a fold before any header: dropped",
         {"HTTP/1.1 200 OK\r\n", ": nameless\r\n", "garbage\r\n", " folded\r\n", "X-Kept: yes\r\n"},
         {{"X-Kept", "yes"}}},
        {"repeated names kept in order",
         {"HTTP/2 200\r\n", "Set-Cookie: a\r\n", "Set-Cookie: b\r\n"},
         {{"Set-Cookie", "a"}, {"Set-Cookie", "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpHeaderLines lines;
        for (const std::string& line : c.lines) EXPECT_TRUE(lines.Feed(line));
        EXPECT_EQ(lines.headers(), c.expected);
        EXPECT_FALSE(lines.TooLarge());
    }
}

TEST(HttpHeaderLines, HeadersPastTheCapStopTheAnswer) {
    HttpHeaderLines lines;
    ASSERT_TRUE(lines.Feed("HTTP/1.1 200 OK\r\n"));
    const std::string value(1000, 'v');
    std::size_t kept = 0;
    while (lines.Feed("X-Pad: " + value + "\r\n")) ++kept;
    EXPECT_TRUE(lines.TooLarge());
    EXPECT_EQ(lines.headers().size(), kept);
    EXPECT_LE(kept * (value.size() + 6), HttpHeaderLines::MaxBytes);
    EXPECT_GT((kept + 1) * (value.size() + 6), HttpHeaderLines::MaxBytes);
    // Once stopped nothing more is taken, not even a new answer.
    EXPECT_FALSE(lines.Feed(" more\r\n"));
    EXPECT_FALSE(lines.Feed("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(lines.headers().back().second, value);
}

}  // namespace
}  // namespace engine
