/*
 * Checks the shipped layouts and the end-game figures by themselves, without playing a level. The
 * parameterized test builds each layout path, runs it for a few frames and fails on an error line
 * in the captured log, while the second test loads figures by name and looks up their animations.
 * Both rest on the registrations made in LevelUiTest::SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Log.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/LayoutLoader.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/ui/LevelUiRegistry.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;

class LevelUiLayoutsTest : public LevelUiTest, public ::testing::WithParamInterface<const char*> {};

// Every layout the level screen and its dialogs ship builds without a single error line.
TEST_P(LevelUiLayoutsTest, LoadsWithNoError) {
    // Capturing starts before the build, so errors from loading and from the first frames are both
    // seen.
    engine::LogCapture log;
    std::string error;
    engine::GameObject* root = engine::LayoutLoader::Instantiate(GetParam(), nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
    // Components that do their work after the build get three frames to log an error before the
    // lines are read.
    Frames(3);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

// Each path added here becomes a separate test run of its own.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelUiLayoutsTest,
                         ::testing::Values(UIInGame::LayoutPath, UILimitedTimeManager::LayoutPath, OstrivoConfig::UI_POPUP_ENG_GAME,
                                           OstrivoConfig::UI_POPUP_PAUSE, OstrivoConfig::UI_POPUP_TIME_UP,
                                           OstrivoConfig::UI_POPUP_TAKE_REWARD, OstrivoConfig::UI_POPUP_USE_BOOSTER));

// The win and loss views each have their own figure, with every animation the dialog plays on it.
TEST_F(LevelUiTest, EndGameFiguresReadWithTheAnimationsTheDialogPlays) {
    struct Case {
        const char* figure;
        std::vector<std::string> animations;
    };
    const Case cases[] = {
        {"EndGame", {"xuat_hien2", "idle2", "animation"}},
        {"EndGameLose", {"xuat_hien", "idle", "idle_continue2", "idle_revival"}},
    };
    for (const Case& c : cases) {
        auto figure = LevelUiFigure(c.figure);
        ASSERT_NE(figure, nullptr) << c.figure;
        // EXPECT lets one run name each missing animation, while a missing figure stops the test
        // because it is dereferenced here.
        for (const std::string& a : c.animations) EXPECT_NE(figure->FindAnimation(a), nullptr) << c.figure << " " << a;
    }
}

}  // namespace
}  // namespace ostrivo
