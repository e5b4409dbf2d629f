/*
 * Opens the time-up popup the way the level does and checks which way of buying time it offers,
 * what that way costs and where the player ends up. The dialog is opened from the Paused state, so
 * a return to Playing shows that a purchase resumed the level. Owned time is offered before coins,
 * and coins before an ad. Declining leads to the home scene after a delay measured in unscaled
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "level/MainGameController.h"
#include "level/ui/UIPopupTimeUp.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

class UIPopupTimeUpTest : public LevelUiTest {
protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        for (auto id : {Config::OnBoosterAddTime, Config::RemoveBoatTutorial, Config::OnCloundClose}) m_bus.Listen(id);
    }
    // As the level controller opens it.
    UIPopupTimeUp* OpenTimeUp() {
        // Set on each opening, because an earlier case in the same test may have left the state at
        // Playing.
        MainGameController::SetMainGameState(GameState::Paused);
        m_fake->popups = &m_scenePopups;  // the scene's popup manager
        m_fake->OpenTimeUp();
        return Dialog<UIPopupTimeUp>(OstrivoConfig::UI_POPUP_TIME_UP);
    }
};

TEST_F(UIPopupTimeUpTest, OffersOwnedTimeElseCoinsElseAnAd) {
    struct Case {
        int owned;
        int coins;
        int button;
    };
    // Buttons are 0 for owned time, 1 for coins and 2 for an ad. Owned time wins even with 9000
    // coins, and the pair 1500 and 1499 marks the exact price: one coin short falls through to the
    // ad.
    for (Case c : {Case{1, 0, 0}, Case{3, 9000, 0}, Case{0, 1500, 1}, Case{0, 1499, 2}}) {
        Profile().SetMoreTimeCount(c.owned);
        Profile().SetCoin(c.coins);
        UIPopupTimeUp* dialog = OpenTimeUp();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ShownButton(), c.button) << c.owned << " " << c.coins;
        EXPECT_EQ(m_services.CountSound("event:/SFXs/PopupLoseTime"), 1);
        EXPECT_TRUE(m_ui.Called("stop event:/SFXs/Boat_machine_2"));
        // The list is emptied so that the next case again counts exactly one opening sound.
        m_services.sounds.clear();
        dialog->ClosePopUp(false, false);
    }
}

TEST_F(UIPopupTimeUpTest, EveryPaidWayGivesTimeBackAndResumes) {
    enum class Way { Owned, Coins, Ad, AdFails };
    struct Case {
        const char* name;
        Way way;
        bool resumes;
    };
    for (Case c : {Case{"owned", Way::Owned, true}, Case{"coins", Way::Coins, true}, Case{"ad", Way::Ad, true},
                   Case{"ad fails", Way::AdFails, false}}) {
        m_bus.posts.clear();
        Profile().SetMoreTimeCount(c.way == Way::Owned ? 1 : 0);
        // 100 coins is below the price, so the other ways must leave it untouched, while the coin
        // case starts with the exact price and ends at 0.
        Profile().SetCoin(c.way == Way::Coins ? 1500 : 100);
        m_ui.adPays = c.way != Way::AdFails;
        UIPopupTimeUp* dialog = OpenTimeUp();
        if (c.way == Way::Owned) dialog->OnButtonOutTimeCount();
        if (c.way == Way::Coins) dialog->OnButtonOutTimeCoin();
        if (c.way == Way::Ad || c.way == Way::AdFails) dialog->OnButtonOutTimeAds();
        EXPECT_EQ(m_bus.Count(std::string(Config::OnBoosterAddTime)), c.resumes ? 1 : 0) << c.name;
        EXPECT_EQ(m_bus.Count(std::string(Config::RemoveBoatTutorial)), c.resumes ? 1 : 0) << c.name;
        EXPECT_EQ(MainGameController::MainGameState(), c.resumes ? GameState::Playing : GameState::Paused) << c.name;
        EXPECT_EQ(IsOpen(OstrivoConfig::UI_POPUP_TIME_UP), !c.resumes) << c.name;
        // Holds for all four ways: the owned case spends its single unit, and an ad's reward is
        // used at once instead of being kept.
        EXPECT_EQ(Profile().MoreTimeCount(), 0) << c.name;
        EXPECT_EQ(Profile().Coin(), c.way == Way::Coins ? 0 : 100) << c.name;
        if (c.way == Way::Ad || c.way == Way::AdFails) {
            EXPECT_EQ(m_ui.rewardedPlacements.back(), "result_continue");
        }
        // A failed ad leaves the dialog open and the game paused.
        if (IsOpen(OstrivoConfig::UI_POPUP_TIME_UP)) dialog->ClosePopUp(false, false);
    }
}

TEST_F(UIPopupTimeUpTest, NoThanksGoesHomeAfterTheClouds) {
    Profile().SetMoreTimeCount(0);
    UIPopupTimeUp* dialog = OpenTimeUp();
    Frames(1);
    engine::Time::SetTimeScale(0);
    dialog->OnButtonNoThanks();
    EXPECT_EQ(m_bus.Count(std::string(Config::OnCloundClose)), 1);
    EXPECT_EQ(m_services.CountEvent("game_result_action"), 1);
    // Home is not loaded at 1.35 s and is loaded by 1.45 s, so the delay lies between the two.
    Seconds(1.35);
    EXPECT_EQ(m_ui.homeLoads, 0);
    Seconds(0.1);
    EXPECT_EQ(m_ui.homeLoads, 1);
    EXPECT_EQ(m_ui.interstitials, 1);
}

}  // namespace
}  // namespace ostrivo
