/*
 * Feeds JSON texts to LevelBoatSpeeds::FromJson and checks the two speeds and the error it
 * reports: first the shipped resource, then a table of good and bad records.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Resources.h"
#include "level/LevelBoatSpeeds.h"

namespace ostrivo {
namespace {

TEST(LevelBoatSpeedsTest, TheShippedSpeedsAreTheThemesOwn) {
    const auto text = engine::Resources::LoadText(LevelBoatSpeeds::ResourcePath);
    ASSERT_TRUE(text.has_value());
    std::string error;
    const LevelBoatSpeeds speeds = LevelBoatSpeeds::FromJson(*text, &error);
    EXPECT_EQ(error, "");
    EXPECT_FLOAT_EQ(speeds.For(false), 0.27f);
    EXPECT_FLOAT_EQ(speeds.For(true), 0.22f);
}

TEST(LevelBoatSpeedsTest, ARecordIsReadFieldByFieldAndABadOneLeavesTheDefaults) {
    struct Case {
        const char* text;
        float boat;
        float dino;
        const char* error;  // a fragment, or "" for none
    };
    // A bad value spoils the whole record: in the fifth row the boat's 0.3 is good, yet the bad
    // dino sends both speeds back to 0.27 and 0.22. A field that is merely missing is no error and
    // keeps its own default.
    const Case cases[] = {
        {R"({"boat": 0.3, "dino": 0.2})", 0.3f, 0.2f, ""},
        {R"({"dino": 0.25})", 0.27f, 0.25f, ""},
        {R"({"boat": 0.3, "comment": "x", "extra": 1})", 0.3f, 0.22f, ""},
        {R"({"boat": -1, "dino": 0.2})", 0.27f, 0.22f, "'boat' is not a positive number"},
        {R"({"boat": 0.3, "dino": "fast"})", 0.27f, 0.22f, "'dino' is not a positive number"},
        {R"({"boat": 0})", 0.27f, 0.22f, "'boat'"},
        {R"([0.3, 0.2])", 0.27f, 0.22f, "not a JSON object"},
        {"{ broken", 0.27f, 0.22f, "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string error;
        const LevelBoatSpeeds speeds = LevelBoatSpeeds::FromJson(c.text, &error);
        EXPECT_FLOAT_EQ(speeds.Boat, c.boat) << c.text;
        EXPECT_FLOAT_EQ(speeds.Dino, c.dino) << c.text;
        // An empty fragment needs the equality test, because find("") succeeds on any string.
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        } else {
            EXPECT_EQ(error, "") << c.text;
        }
    }
}

}  // namespace
}  // namespace ostrivo
