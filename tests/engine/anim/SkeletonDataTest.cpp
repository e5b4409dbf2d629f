/*
 * Checks how figure text becomes data, both from JSON written in the tests and from figures loaded
 * by name. Parse reports a failure through a false result and a message in the caller's string,
 * whereas Load reports it through the log. Load also remembers its results, misses included, in a
 * cache shared by all callers, so a test that counts the lines logged for a miss has to empty that
 * cache first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

TEST(SkeletonData, ReadsAnimationsEventsSkinsAndParts) {
    std::string error;
    // Covers colours written as a hex string and as a list of numbers, each with its own way to
    // give alpha, and events listed out of time order. The unknown key at the end must not make
    // the parse fail.
    auto data = SkeletonData::Parse(R"({
        "size": 2,
        "skins": {"default": "#ff0000", "Blue": [0, 0, 1, 0.5]},
        "parts": [ {"shape": "rect", "x": 0.5, "y": -1, "w": 2, "h": 0.5, "angle": 30, "color": "#00ff0080", "tint": true} ],
        "animations": {"run": {"duration": 0.4, "bob": 0.1, "scaleFrom": 0,
                               "events": [ {"name": "b", "time": 0.3}, {"name": "a", "time": 0.1} ]}},
        "somethingNew": true })",
                                    "dino", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->name(), "dino");
    EXPECT_FLOAT_EQ(data->size(), 2);
    // The text has no "defaultSkin" key, yet the skin called "default" is chosen although it is
    // not the only one.
    EXPECT_EQ(data->defaultSkin(), "default");
    // A lookup gives a pointer that is null for an unknown name, so it is checked before it is
    // followed.
    ASSERT_NE(data->FindSkin("Blue"), nullptr);
    EXPECT_EQ(data->FindSkin("Blue")->color, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(data->FindSkin("default")->color, glm::vec4(1, 0, 0, 1));
    ASSERT_EQ(data->parts().size(), 1u);
    const FigurePart& p = data->parts()[0];
    EXPECT_EQ(p.shape, FigurePart::Shape::Rect);
    EXPECT_EQ(p.centre, glm::vec2(0.5f, -1));
    EXPECT_FLOAT_EQ(p.angle, 30);
    EXPECT_TRUE(p.tint);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(p.color.a, 128.0f / 255.0f, 1e-6f);
    const FigureAnimation* run = data->FindAnimation("run");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->duration, 0.4f);
    ASSERT_EQ(run->events.size(), 2u);
    // The text lists b at 0.3 before a at 0.1, so the parser has sorted them.
    EXPECT_EQ(run->events[0].name, "a");  // in time order
    EXPECT_FLOAT_EQ(run->motion.scaleFrom, 0);
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
}

TEST(SkeletonData, BadFilesSayWhatIsWrong) {
    struct Case {
        const char* text;
        // Only a piece of the message, so the wording around it can change without breaking the
        // test.
        const char* fragment;
    };
    // The two bad colours fail for different reasons: "#ff00" has the wrong number of digits,
    // "#gg0000" the right number but not hex ones. A figure size of 0 is refused as well, as it
    // must be positive, while the duration and the radius are tried with -1.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "top level must be an object"},
        {R"({"animations": {"idle": {}}})", "animation 'idle': 'duration' is missing"},
        {R"({"animations": {"idle": {"duration": -1}}})", "'duration' must not be negative"},
        {R"({"animations": {"idle": {"duration": "long"}}})", "'duration' must be a number"},
        {R"({"animations": {"idle": {"duration": 1, "events": [ {"name": "x", "time": 2} ]}}})",
         "event 'x' lies outside the animation"},
        {R"({"animations": {"idle": {"duration": 1, "events": [ {"time": 0.5} ]}}})", "an event needs a name"},
        {R"({"skins": {"red": "#ff00"}})", "bad colour '#ff00'"},
        {R"({"skins": {"red": "#gg0000"}})", "bad colour '#gg0000'"},
        {R"({"skins": {"red": "#ff0000"}, "defaultSkin": "blue"})", "default skin 'blue' is not a skin"},
        {R"({"parts": [ {"shape": "star"} ]})", "parts[0]: unknown shape 'star'"},
        {R"({"parts": [ {"radius": -1} ]})", "parts[0]: sizes must not be negative"},
        {R"({"size": 0})", "'size' must be positive"},
        {R"({"animations": []})", "'animations' must be an object"},
    };
    for (const Case& c : cases) {
        // The checks in this loop share the same lines, so the trace shows which text failed.
        SCOPED_TRACE(c.text);
        // Made anew for each case, so a message left from the one before cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(c.text, "bad", error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// Reads the game's own figure files, so renaming or removing an animation or skin listed here
// fails this test.
TEST(SkeletonData, ShippedFiguresHaveWhatTheGamePlays) {
    struct Case {
        const char* figure;
        std::vector<const char*> animations;
        std::vector<const char*> skins;
    };
    const Case cases[] = {
        {"octopus", {"animation", "idle"}, {"default"}},
        {"star", {"star", "idle_star", "star2", "idle_star2"}, {"default"}},
        {"chest", {"idle", "animation", "open"}, {"default", "bag"}},
        {"dino", {"idle2", "idle3", "run", "hit", "pop_up", "pop_down"}, {"default", "Red", "DarkPurple", "LightGreen"}},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        auto data = SkeletonData::Load(c.figure);
        // A figure that does not load ends the test here, and the figures after it are not
        // checked.
        ASSERT_TRUE(data);
        for (const char* a : c.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
        for (const char* s : c.skins) EXPECT_NE(data->FindSkin(s), nullptr) << s;
        // This compares pointers, so an equal copy would not pass.
        EXPECT_EQ(SkeletonData::Load(c.figure), data);  // read once, shared
    }
    // A figure that loads but logs something on the way fails too.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SkeletonData, MissingOrUnsafeFigureIsLoggedOnce) {
    // If an earlier test in this process had already missed the same name, the miss would be
    // remembered and the count below would be 0 instead of 1.
    SkeletonData::ClearCache();
    LogCapture log;
    EXPECT_FALSE(SkeletonData::Load("no_such_figure"));
    EXPECT_FALSE(SkeletonData::Load("no_such_figure"));
    EXPECT_EQ(log.Count("figure 'Figures/no_such_figure.json' not found"), 1u);
    // A name that climbs out of the figures folder is turned down with a message of its own, not
    // reported as not found.
    EXPECT_FALSE(SkeletonData::Load("../secrets"));
    EXPECT_TRUE(log.Contains("figure name refused: '../secrets'"));
}

}  // namespace
}  // namespace engine
