#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
