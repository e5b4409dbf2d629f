/*
 * Checks name lookup and number conversion on one sample set, which Sample builds with Add(name,
 * type, value) and both tests only read.
 */
#include "engine/tmx/TmxProperties.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TmxProperties Sample() {
    TmxProperties p;
    p.Add("1", "int", "7");
    p.Add("Speed", "float", "2.75");
    p.Add("label", "string", "north gate");
    p.Add("Count", "string", " 12 ");
    p.Add("plus", "int", "+4");
    p.Add("negative", "float", "-3.9");
    p.Add("huge", "float", "1e20");
    p.Add("partly", "string", "12abc");
    p.Add("empty", "string", "");
    p.Add("flag", "bool", "true");
    p.Add("label", "string", "shadowed");  // same name again: the first stays
    return p;
}

TEST(TmxProperties, NumericLookupIgnoresCaseAndYieldsZeroForAnythingElse) {
    const TmxProperties p = Sample();
    struct Case {
        const char* name;
        int asInt;
        float asFloat;
    };
    // Conversion goes by the text, not the declared type: Count is a string, yet " 12 " gives 12,
    // while "12abc" gives 0 because all of it must be numeric. Fractions are cut toward zero, so
    // -3.9 gives -3. 1e20 does not fit an int and gives 0, but stays usable as a float.
    const Case cases[] = {
        {"1", 7, 7.0f},          {"speed", 2, 2.75f},    {"SPEED", 2, 2.75f},  {"count", 12, 12.0f},
        {"Plus", 4, 4.0f},       {"negative", -3, -3.9f}, {"huge", 0, 1e20f},  {"partly", 0, 0.0f},
        {"empty", 0, 0.0f},      {"flag", 0, 0.0f},       {"label", 0, 0.0f},  {"missing", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.GetInt(c.name), c.asInt) << c.name;
        EXPECT_FLOAT_EQ(p.GetFloat(c.name), c.asFloat) << c.name;
    }
}

TEST(TmxProperties, StringsAndPresence) {
    const TmxProperties p = Sample();
    EXPECT_EQ(p.GetString("LABEL"), "north gate");
    EXPECT_EQ(p.GetString("missing"), "");
    EXPECT_TRUE(p.Has("sPeEd"));
    EXPECT_FALSE(p.Has("spee"));
    EXPECT_TRUE(TmxProperties().Empty());
}

}  // namespace
}  // namespace engine
