#include <gtest/gtest.h>

#include <string>

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "level/ui/LevelUiRegistry.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;

class LevelUiLayoutsTest : public LevelUiTest, public ::testing::WithParamInterface<const char*> {};

// Every layout the level screen and its dialogs ship builds without a single error line.
TEST_P(LevelUiLayoutsTest, LoadsWithNoError) {
    engine::LogCapture log;
    std::string error;
    engine::GameObject* root = engine::LayoutLoader::Instantiate(GetParam(), nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
    Frames(3);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelUiLayoutsTest,
                         ::testing::Values(UIInGame::LayoutPath, OstrivoConfig::UI_POPUP_ENG_GAME,
                                           OstrivoConfig::UI_POPUP_PAUSE, OstrivoConfig::UI_POPUP_TIME_UP,
                                           OstrivoConfig::UI_POPUP_TAKE_REWARD, OstrivoConfig::UI_POPUP_USE_BOOSTER));

TEST_F(LevelUiTest, EndGameFigureReads) { EXPECT_NE(LevelUiFigure("EndGame"), nullptr); }

}  // namespace
}  // namespace ostrivo
