/*
 * Presses the pause popup's buttons and checks what is posted to the event bus, how long the scene
 * change is held back and whether the popup closes. The fixture enters the Paused state, opens the
 * popup and then stops scaled time, so the waits in the tests advance the transitions in unscaled
 * seconds. Both tests press again during one showing to prove that the first press locks out the
 * later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "level/MainGameController.h"
#include "level/ui/UIPopupPause.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

class UIPopupPauseTest : public LevelUiTest {
protected:
    UIPopupPause* m_pause = nullptr;

    void SetUp() override {
        LevelUiTest::SetUp();
        for (auto id : {Config::OnDisableTutorial, Config::OnCloundClose, Config::ExtendSlotIngame, Config::OnLoadCurrentLevel}) {
            m_bus.Listen(id);
        }
        MainGameController::SetMainGameState(GameState::Paused);
        m_pause = Open<UIPopupPause>(OstrivoConfig::UI_POPUP_PAUSE);
        ASSERT_NE(m_pause, nullptr);
        Frames(1);
        engine::Time::SetTimeScale(0);  // transitions run on unscaled time
    }
};

TEST_F(UIPopupPauseTest, ReplayCountsAnAttemptAndRestartsWithAFreshBarAfterTheClouds) {
    // Starting at 1 makes the ignored second press visible: one counted replay gives 2, two would
    // give 3.
    Profile().SetCurrentReplayCount(1);
    m_pause->OnButtonReplay();
    m_pause->OnButtonReplay();
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableTutorial)), 1);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnCloundClose)), 1);
    // IntPayloads reports -999 for a post that carried no integer.
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{-999}) << "no payload: 5 slots";
    EXPECT_EQ(Profile().CurrentReplayCount(), 2);
    EXPECT_EQ(Pref(KSPlayerPrefsDefine::IS_REPLAY_LEVEL), 1);

    // The two waits bracket the delay: nothing is loaded at 0.65 s, and the load has happened by
    // 0.75 s.
    Seconds(0.65);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnLoadCurrentLevel)), 0);
    Seconds(0.1);
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::OnLoadCurrentLevel)), std::vector<int>{-999}) << "a fresh start";
    EXPECT_EQ(m_ui.interstitials, 1);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_PAUSE));
}

TEST_F(UIPopupPauseTest, HomeGoesAfterTheCloudsWithAnInterstitialAndOnePressPerShowing) {
    m_pause->OnButtonHome();
    m_pause->OnButtonReplay();
    m_pause->OnButtonBack();
    EXPECT_EQ(m_bus.Count(std::string(Config::OnCloundClose)), 1);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused) << "back was not taken";
    Seconds(1.35);
    EXPECT_EQ(m_ui.homeLoads, 0);
    Seconds(0.1);
    EXPECT_EQ(m_ui.homeLoads, 1);
    EXPECT_EQ(m_ui.interstitials, 1);
    // If no interstitial was recorded, the first find returns end(), which is not less than the
    // other position, so the check fails then too.
    EXPECT_LT(std::find(m_ui.calls.begin(), m_ui.calls.end(), "interstitial"),
              std::find(m_ui.calls.begin(), m_ui.calls.end(), "LoadHomeScene"));
    EXPECT_EQ(m_bus.Count(std::string(Config::OnLoadCurrentLevel)), 0);

    // A new showing takes presses again.
    m_pause->ClosePopUp(false, false);
    Open<UIPopupPause>(OstrivoConfig::UI_POPUP_PAUSE);
    m_pause->OnButtonBack();
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_PAUSE));
}

}  // namespace
}  // namespace ostrivo
