/*
 * Checks number shortening, scene changes through the loading scene and the vibration setting in
 * GameUtils. The number test needs no engine, while the others run on a fixture that clears the
 * process-wide hooks, recorded haptics and save settings after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/KSSceneManager.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/SceneID.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/SceneManager.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

TEST(GameUtilsTest, NumberString) {
    struct Case {
        int number;
        const char* text;
    };
    // Negative numbers and those below 1000 stay as they are. The unit is chosen before rounding:
    // 999999 / 1000 is 999.999, which prints as 1000.00K and not as 1.00M. The last value is the
    // largest 32-bit int.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{-5000, "-5000"}, Case{1000, "1.00K"},
                          Case{1500, "1.50K"}, Case{999999, "1000.00K"}, Case{2500000, "2.50M"},
                          Case{1000000000, "1.00B"}, Case{2147483647, "2.15B"}}) {
        EXPECT_EQ(GameUtils::NumberString(c.number), c.text) << c.number;
    }
}

class GameUtilsSceneTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        m_engine.Shutdown();
        GameUtils::Hooks() = {};
        engine::Haptics::ClearRecorded();
        SaveSetting::Reset();
    }
    engine::test::TempDir m_data;
};

TEST_F(GameUtilsSceneTest, LoadMiniGameGoesToTheLevelThroughTheLoadingScene) {
    for (int i = 0; i < 4; ++i) m_engine.scenes().Register(i, "scene" + std::to_string(i), [] {});
    m_engine.scenes().LoadSceneNow(SceneID::MenuHome);
    GameUtils::LoadMiniGame();
    Frames(1);
    EXPECT_EQ(m_engine.scenes().GetActiveScene().buildIndex, SceneID::LoadingScene);
    // The final target is only remembered at this point; the active scene is still the loading
    // scene.
    EXPECT_EQ(KSSceneManager::Instance()->NewTargetScene, SceneID::MainGame);
    GameUtils::LoadMainScene();
    Frames(1);
    EXPECT_EQ(m_engine.scenes().GetActiveScene().buildIndex, SceneID::LoadingScene);
}

TEST_F(GameUtilsSceneTest, VibrateMediumFollowsTheSetting) {
    engine::Haptics::ClearRecorded();
    SaveSetting::Configure(m_data.Path());
    GameManager& manager = *GameManager::Instance();
    manager.GetCurrentVibrationSetting();
    // The setting can only be toggled, so it is read first and switched off if it was on.
    if (manager.IsVibration()) manager.ChangeViabrtionSetting();
    GameUtils::VibrateMedium();
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    manager.ChangeViabrtionSetting();
    GameUtils::VibrateMedium();
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].pattern, "MediumImpact");
}

}  // namespace
}  // namespace ostrivo
