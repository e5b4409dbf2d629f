/*
 * Checks the solution format in both directions. A record with each kind of shark path goes to
 * JSON and back and must keep its values, and a table of faulty texts must be refused with the
 * exact message, which starts with the name handed to the parser.
 */
#include "tools/levelgen/SolutionFile.h"

#include <gtest/gtest.h>

namespace ostrivo::levelgen {
namespace {

TEST(SolutionFile, SharksAndTapTimesReadBackAsWritten) {
    SolutionRecord record;
    record.Taps = {2, 1, 3, 4};
    record.Seconds = 31.5f;
    record.MaxBar = 2;
    // Close to the top of the unsigned 64-bit range: a detour through a double or a signed integer
    // would change it.
    record.Seed = 18446744073709551557ull;
    record.Times = {1.0f, 5.25f, 9.5f, 14.125f};
    // One straight path and one with a bend. Cell 0, 5 becomes pixel 12, 132, since 5 * 24 + 12 =
    // 132.
    record.Sharks = {{{{0, 5}, {6, 5}}}, {{{3, 1}, {3, 9}, {5, 9}}}};
    std::string error;
    const std::optional<SolutionRecord> back = SolutionFile::FromJson(SolutionFile::ToJson(record), "x", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Taps, record.Taps);
    EXPECT_EQ(back->Seed, record.Seed);
    EXPECT_EQ(back->Times, record.Times);
    EXPECT_EQ(back->Sharks, record.Sharks);
    // The game reads the same waypoints in map pixels: cell centres of 24-pixel cells.
    EXPECT_NE(SolutionFile::ToJson(record).find("[{\"waypoints\":[[12,132],[156,132]]}"), std::string::npos);
}

TEST(SolutionFile, RefusesBrokenSharksAndTimes) {
    // Each text breaks one rule. Pixel 40 lies between the centres 36 and 60; the slanting leg
    // joins two valid centres but changes both coordinates; -12 fits the spacing but lies off the
    // board.
    const struct {
        const char* label;
        const char* text;
        const char* error;
    } cases[] = {
        {"times short", R"({"taps": [1, 2], "times": [1.0]})", "x: \"times\" is not a list of one time a tap"},
        {"times falling", R"({"taps": [1, 2], "times": [3.0, 2.0]})", "x: \"times\" holds something that is not a rising number of seconds"},
        {"sharks not a list", R"({"taps": [1], "sharks": 3})", "x: a shark's \"waypoints\" are not cell centres joined by straight legs"},
        {"one waypoint", R"({"taps": [1], "sharks": [{"waypoints": [[12, 12]]}]})", "x: a shark's \"waypoints\" are not cell centres joined by straight legs"},
        {"off a cell centre", R"({"taps": [1], "sharks": [{"waypoints": [[12, 12], [40, 12]]}]})", "x: a shark's \"waypoints\" are not cell centres joined by straight legs"},
        {"a slanting leg", R"({"taps": [1], "sharks": [{"waypoints": [[12, 12], [36, 36]]}]})", "x: a shark's \"waypoints\" are not cell centres joined by straight legs"},
        {"negative", R"({"taps": [1], "sharks": [{"waypoints": [[-12, 12], [12, 12]]}]})", "x: a shark's \"waypoints\" are not cell centres joined by straight legs"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SolutionFile::FromJson(c.text, "x", error)) << c.label;
        EXPECT_EQ(error, c.error) << c.label;
    }
}

}  // namespace
}  // namespace ostrivo::levelgen
