/*
 * Checks how one text value reads as a bool, a 64-bit integer and a double, using a table in which
 * std::nullopt means that the text has no reading of that type.
 */
#include "engine/services/RemoteValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using engine::RemoteValue;

TEST(RemoteValue, TypedReadsFollowTheServiceRules) {
    struct Case {
        const char* text;
        std::optional<bool> asBool;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
    };
    // The three readings are independent. "1" has all of them, "12.5" is only a double, and the
    // twenty-digit number is too big for 64 bits, so it has no integer reading but still reads as
    // 1e20. Blanks around a number and a single plus sign are accepted; a decimal comma, trailing
    // letters, nan and inf are not.
    const Case cases[] = {
        {"", false, std::nullopt, std::nullopt},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"On", true, std::nullopt, std::nullopt},
        {"n", false, std::nullopt, std::nullopt},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"12.5", std::nullopt, std::nullopt, 12.5},
        {" 42 ", std::nullopt, 42, 42.0},
        {"+7", std::nullopt, 7, 7.0},
        {"+-7", std::nullopt, std::nullopt, std::nullopt},
        {"-3", std::nullopt, -3, -3.0},
        {"3000000000", std::nullopt, 3000000000LL, 3e9},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
        {"0,5", std::nullopt, std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt, 1000.0},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        RemoteValue value{c.text, RemoteValue::Source::Remote};
        // The text is quoted in the failure message so that empty or padded cases can be told
        // apart.
        EXPECT_EQ(value.AsBool(), c.asBool) << '"' << c.text << '"';
        EXPECT_EQ(value.AsLong(), c.asLong) << '"' << c.text << '"';
        EXPECT_EQ(value.AsDouble(), c.asDouble) << '"' << c.text << '"';
    }
}

}  // namespace
