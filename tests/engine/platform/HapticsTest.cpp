/*
 * Plays haptics through the static interface and reads back the record it keeps, checking order,
 * shape and time stamps, and that unknown preset numbers leave only a warning. The record outlives
 * a single test, so the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/runtime/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class HapticsRecord : public testing_support::EngineTest {
protected:
    void SetUp() override { Haptics::ClearRecorded(); }
    void TearDown() override { Haptics::ClearRecorded(); }
};

TEST_F(HapticsRecord, EveryCallIsRecordedInOrderWithItsShapeAndTime) {
    Haptics::PlayPreset(HapticPreset::LightImpact);
    Seconds(0.5);
    Haptics::PlayConstant(0.8f, 1.0f, 0.007f);
    // Goes through the integer form of the call, which must record the same name as the enum form
    // would.
    Haptics::PlayPreset(static_cast<int>(HapticPreset::HeavyImpact));
    Haptics::PlayPattern({0.1f, 0.05f, 0.2f}, 1.5f);
    Haptics::Stop();

    const std::vector<HapticRecord> r = Haptics::Recorded();
    // An assertion, because the indexing below needs five entries.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].pattern, "LightImpact");
    EXPECT_DOUBLE_EQ(r[0].time, 0);
    EXPECT_EQ(r[1].pattern, "Constant");
    EXPECT_FLOAT_EQ(r[1].amplitude, 0.8f);
    EXPECT_FLOAT_EQ(r[1].frequency, 1.0f);
    EXPECT_EQ(r[1].durations, std::vector<float>{0.007f});
    EXPECT_NEAR(r[1].time, 0.5, 1e-9);
    EXPECT_EQ(r[2].pattern, "HeavyImpact");
    EXPECT_EQ(r[3].pattern, "Pattern");
    EXPECT_EQ(r[3].durations, (std::vector<float>{0.1f, 0.05f, 0.2f}));
    EXPECT_FLOAT_EQ(r[3].amplitude, 1.0f);  // clamped
    EXPECT_EQ(r[4].pattern, "Stop");
}

TEST_F(HapticsRecord, UnknownPresetNumberIsIgnoredWithAWarning) {
    LogCapture log;
    // Tries one number too high and one below zero, so both ends of the range are covered.
    Haptics::PlayPreset(9);
    Haptics::PlayPreset(-1);
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_EQ(log.Count("haptics: no preset"), 2u);
}

}  // namespace
}  // namespace engine
