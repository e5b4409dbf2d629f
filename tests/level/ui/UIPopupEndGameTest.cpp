/*
 * Plays the end-of-level dialog through wins, losses and its buttons, and checks the view shown,
 * the saved progress, the posted events and the calls to outside services. Win and Lose follow a
 * fixed order: a win calls Setup before it is shown, while a loss sets its continue state before
 * and its reason text after. The dialog object outlives Close and keeps the count of wins of one
 * visit; destroying it begins a new visit. Profile, preferences and recorded calls carry over
 * between the cases of a test, so the loops set or clear what they depend on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "level/ui/UIPopupEndGame.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

class UIPopupEndGameTest : public LevelUiTest {
protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        // Off unless a test asks for it, because the tutorial flow can take the next button away
        // from a win.
        Remote().IsUseTollgroveFolow = false;
        for (auto id : {Config::OnCloundClose, Config::OnLoadCurrentLevel, Config::ExtendSlotIngame,
                        Config::OnEnableButtonInGame, Config::AddStepLeft}) {
            m_bus.Listen(id);
        }
        Seconds(0.3);  // past the first 0.2 s, in which saves are dropped
    }

    // Goes through the overload that takes the context and an appear type: wins grow in, losses
    // stand at full size at once.
    UIPopupEndGame* OpenDialog(bool grow) {
        return LevelDialogs::Open<UIPopupEndGame>(m_context, OstrivoConfig::UI_POPUP_ENG_GAME, true,
                                                  grow ? PopUpAppearType::ScaleSmallToBig : PopUpAppearType::None);
    }
    // As the level controller shows a win.
    UIPopupEndGame* Win() {
        UIPopupEndGame* dialog = OpenDialog(true);
        dialog->Setup();
        dialog->DisPlayEndGame(nullptr, true, nullptr);
        return dialog;
    }
    // As the level controller shows a loss.
    UIPopupEndGame* Lose(StateContinue state, int reason) {
        UIPopupEndGame* dialog = OpenDialog(false);
        // Set before the dialog is shown, because the state decides whether a loss offers replay
        // only or a continue.
        dialog->SetStateContinue(state, 1);
        dialog->DisPlayEndGame(nullptr, false, nullptr);
        dialog->DisplayContentRevival(reason);
        return dialog;
    }
    // Also reads labels in views that are hidden at the moment. The path and the Text component
    // have to exist, as no step is checked.
    static std::string Text(UIPopupEndGame* dialog, const char* path) {
        return dialog->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // Leaves the object alive, so the next Win or Lose in the same test continues the same visit.
    static void Close(UIPopupEndGame* dialog) { dialog->ClosePopUp(false, false); }
};

TEST_F(UIPopupEndGameTest, FourViews) {
    struct Case {
        const char* name;
        bool win;
        bool tollgrove;
        StateContinue state;
        int view;
    };
    // The first two rows differ only in the tutorial flow: index 3 lies below its level of 20, so
    // the next button is dropped and the plain win view appears. The state is used for losses
    // alone.
    const Case cases[] = {
        {"win with next", true, false, StateContinue::ContinueRevival, UIPopupEndGame::ViewWinNext},
        {"win, tutorial flow without next", true, true, StateContinue::ContinueRevival, UIPopupEndGame::ViewWin},
        {"loss offering replay only", false, false, StateContinue::Replay, UIPopupEndGame::ViewLose},
        {"loss offering a continue", false, false, StateContinue::ContinueRevival, UIPopupEndGame::ViewContinue},
    };
    for (const Case& c : cases) {
        Profile().SetLevel(3);
        Remote().IsUseTollgroveFolow = c.tollgrove;
        Remote().NextAfterTutTG = 20;
        m_ui.calls.clear();
        UIPopupEndGame* dialog = c.win ? Win() : Lose(c.state, 0);
        EXPECT_EQ(dialog->ShownView(), c.view) << c.name;
        EXPECT_EQ(dialog->IsNextButtonShown(), c.view == UIPopupEndGame::ViewWinNext) << c.name;
        EXPECT_TRUE(m_ui.Called("stop music")) << c.name;
        EXPECT_TRUE(m_ui.Called("stop event:/SFXs/Boat_machine_2")) << c.name;
        Close(dialog);
        engine::DestroyImmediate(dialog->gameObject());  // a new scene visit for the next case
    }
}

TEST_F(UIPopupEndGameTest, ContinueTitleAndTextFollowTheReasonAndTheTheme) {
    // Reason 1 is out of moves, 0 is out of space, and -1 leaves both texts as they were.
    UIPopupEndGame* dialog = Lose(StateContinue::ContinueRevival, 1);
    EXPECT_EQ(Text(dialog, "Panel/ViewContinue/TextContentTitle"), "OUT OF MOVE");
    EXPECT_EQ(Text(dialog, "Panel/ViewContinue/TextContentRevival"), "Escape all bomb boat before out of move. Remember this!");
    Profile().SetIsUseSpine2D(true);
    // The theme changed after the dialog was opened, so the dinosaur text shows that it is read on
    // each call.
    dialog->DisplayContentRevival(0);
    EXPECT_EQ(Text(dialog, "Panel/ViewContinue/TextContentTitle"), "OUT OF SPACE");
    EXPECT_EQ(Text(dialog, "Panel/ViewContinue/TextContentRevival"), "Remember to match the dinosaurs in pairs");
    dialog->DisplayContentRevival(-1);
    EXPECT_EQ(Text(dialog, "Panel/ViewContinue/TextContentTitle"), "OUT OF SPACE") << "out of time changes nothing";
}

TEST_F(UIPopupEndGameTest, PendingRewardsAddUpOverWinsAndLossesAddNothing) {
    // Starting amounts above zero show that a win adds to what is pending and does not overwrite
    // it. Each win is worth 50 coins and 1 star: 30, 80, 130 and 2, 3, 4, with the loss between
    // them changing neither.
    SetPref(Prefs::COIN_EARNER, 30);
    SetPref(Prefs::STAR_EARNER, 2);
    UIPopupEndGame* dialog = Win();
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 80);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 3);
    Close(dialog);

    Lose(StateContinue::ContinueRevival, 0);
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 80);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 3);
    Close(dialog);

    Win();
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 130);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 4);
    EXPECT_EQ(Pref(Prefs::CAN_OPEN_BUTTON_TOOL), 1);
}

TEST_F(UIPopupEndGameTest, WinRaisesTheLevelAndSavesIt) {
    // Index 0 is the first level. The win raises it to 1, which the texts give as level 2 because
    // they count from one.
    Profile().SetLevel(0);
    Profile().SetCurrentReplayCount(2);
    SetPref(Prefs::IS_PASSED_LEVEL_OVER, 1);
    Seconds(0.3);
    UIPopupEndGame* dialog = Win();
    EXPECT_EQ(Profile().Level(), 1);
    EXPECT_EQ(Profile().CurrentReplayCount(), 0);
    EXPECT_EQ(Text(dialog, "Panel/ViewWinNext/TextLevelReach"), "You reach level 2");
    // Both win views get the text, although only one of them is shown.
    EXPECT_EQ(Text(dialog, "Panel/ViewWin/TextLevel"), "You reach level 2");
    EXPECT_EQ(Pref(Prefs::IS_PASSED_LEVEL_OVER), 0);
    EXPECT_EQ(Pref(Prefs::FIRST_TIME_PLAY_LEVEL1), 1);
    EXPECT_TRUE(m_ui.Called("checkpoint 1"));
    EXPECT_TRUE(m_ui.Called("daily complete_level 1 saved"));
    EXPECT_TRUE(m_ui.Called("achievement complete_level_in_a_row 1"));

    // Written to the save file, not only held in memory.
    Seconds(0.5);
    // The value in memory is spoiled on purpose; after the load, a level of 1 can only have come
    // from the file.
    Profile().UserData().Level = 99;
    Profile().LoadUserData();
    EXPECT_EQ(Profile().Level(), 1);
}

TEST_F(UIPopupEndGameTest, NextButtonLeavesAfterTheWinStreakOfTheVisit) {
    struct Case {
        const char* name;
        bool tollgrove;
        int nextAfterTut;
        int firstWinLevel;
        int winsWithNext;  // then only home remains
    };
    // In the tutorial flow the level before the win is what counts: 20 gives the next button and
    // 19 does not. A setting of -1 removes it even at index 30.
    const Case cases[] = {
        {"early levels", false, 20, 3, 4},
        {"later levels", false, 20, 10, 49},
        {"tutorial flow from its level", true, 20, 20, 49},
        {"tutorial flow below its level", true, 20, 19, 0},
        {"tutorial flow switched off", true, -1, 30, 0},
    };
    for (const Case& c : cases) {
        Remote().IsUseTollgroveFolow = c.tollgrove;
        Remote().NextAfterTutTG = c.nextAfterTut;
        Profile().SetLevel(c.firstWinLevel);
        UIPopupEndGame* dialog = nullptr;
        // Runs one win more than the row allows, so the last pass must lack the button. With 4,
        // wins 1 to 4 show it and win 5 does not; with 0, the first win already goes without.
        for (int win = 1; win <= c.winsWithNext + 1; ++win) {
            dialog = Win();
            EXPECT_EQ(dialog->IsNextButtonShown(), win <= c.winsWithNext) << c.name << " win " << win;
            Close(dialog);
        }
        // Going home and back: a new dialog object counts again.
        engine::DestroyImmediate(dialog->gameObject());
        // The streak above raised the level with each win, so it is put back to let the new visit
        // begin where the first one did.
        Profile().SetLevel(c.firstWinLevel);
        dialog = Win();
        EXPECT_EQ(dialog->IsNextButtonShown(), c.winsWithNext > 0) << c.name << " after a trip home";
        Close(dialog);
        engine::DestroyImmediate(dialog->gameObject());
    }
}

TEST_F(UIPopupEndGameTest, ContinueButtonsByOwnedBoosterAndCoins) {
    struct Case {
        int revives;
        int coins;
        int button;
        bool coinCounter;
    };
    // Button 0 uses an owned booster, 1 watches an ad and 2 pays coins. An owned booster comes
    // first, then coins from 1000 up, then the ad: 999 gives button 1 and exactly 1000 gives
    // button 2. The coin counter appears with button 2 only.
    for (Case c : {Case{2, 0, 0, false}, Case{0, 999, 1, false}, Case{0, 1000, 2, true}, Case{0, 5000, 2, true}}) {
        Profile().SetReviveCount(c.revives);
        Profile().SetCoin(c.coins);
        UIPopupEndGame* dialog = Lose(StateContinue::ContinueRevival, 0);
        // Checks all three buttons, so a second one left visible from the previous row would be
        // caught.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog->IsContinueButtonShown(i), i == c.button) << c.coins << " " << i;
        EXPECT_EQ(dialog->IsCoinCounterShown(), c.coinCounter);
        if (c.button == 0) {
            EXPECT_EQ(Text(dialog, "Panel/ViewContinue/BtnContinueBooster/BoosterBadge/TextCountOfSlot"), "2");
        }
        if (c.coinCounter) {
            EXPECT_EQ(Text(dialog, "CoinCounter/TextCoinValue"), std::to_string(c.coins));
        }
        Close(dialog);
    }
}

TEST_F(UIPopupEndGameTest, ScoreIsSubmittedAtMostOncePerFiveMinutes) {
    // A fixed clock makes the limit exact to the second: the first win submits, the one after 299
    // s does not, and the one at 300 s does.
    engine::FixedWallClock clock(engine::DateTime{2026, 3, 1, 10, 0, 0});
    const std::string key(Prefs::LAST_TIME_SUBMIT_SCORE_ALL_TIME_LEADERBOARD);

    Close(Win());
    EXPECT_EQ(m_ui.scoreSubmissions, 1);
    EXPECT_TRUE(m_ui.Called("UpdateScore " + std::to_string(Profile().Level()) + " leaderboard_all_time"));
    EXPECT_EQ(SaveSetting::Prefs()->GetString(key), std::to_string(engine::WallClock::UnixSeconds()))
        << "a refused submission still stores its time";

    clock.Advance(std::chrono::seconds(299));
    Close(Win());
    EXPECT_EQ(m_ui.scoreSubmissions, 1);
    // This win passes only if the blocked one before it left the stored time alone; had that one
    // stored its time, just a single second would have gone by.
    clock.Advance(std::chrono::seconds(1));
    Close(Win());
    EXPECT_EQ(m_ui.scoreSubmissions, 2);

    // The win above has just stored the current time, so a readable value would block the next
    // one. Replacing it with text that is no number shows that such a value is treated as no
    // limit.
    SaveSetting::Prefs()->SetString(key, "not a time");
    Close(Win());
    EXPECT_EQ(m_ui.scoreSubmissions, 3) << "an unreadable time does not stop submissions";
}

TEST_F(UIPopupEndGameTest, NextReplayAndHomeCloseTheCloudsThenActAfterUnscaledDelays) {
    enum class Press { Next, Replay, Home };
    struct Case {
        const char* name;
        Press press;
        double delay;
    };
    for (Case c : {Case{"next", Press::Next, 0.7}, Case{"replay", Press::Replay, 0.7}, Case{"home", Press::Home, 1.4}}) {
        m_bus.posts.clear();
        m_ui.calls.clear();
        // Reset so that the 1 expected below has to come from this press.
        SetPref(Prefs::IS_REPLAY_LEVEL, 0);
        UIPopupEndGame* dialog = c.press == Press::Replay ? Lose(StateContinue::Replay, 0) : Win();
        Frames(1);
        // Opening the dialog records calls of its own, such as stopping the music, and the home
        // case compares the complete list. The counters are separate and need their own reset.
        m_ui.calls.clear();
        m_ui.interstitials = 0;
        m_ui.homeLoads = 0;
        engine::Time::SetTimeScale(0);  // the delays run on unscaled time
        auto press = [&] {
            if (c.press == Press::Next) dialog->OnButtonNext();
            if (c.press == Press::Replay) dialog->OnButtonReplay();
            if (c.press == Press::Home) dialog->OnButtonHome();
        };
        press();
        press();  // only the first press of a showing counts
        EXPECT_EQ(m_bus.Count(std::string(Config::OnCloundClose)), 1) << c.name;
        // The checks stand 0.05 s on either side of the delay: for 0.7 s, nothing may have
        // happened at 0.65 s and everything must have at 0.75 s.
        Seconds(c.delay - 0.05);
        EXPECT_EQ(m_ui.interstitials, 0) << c.name;
        EXPECT_EQ(m_bus.Count(std::string(Config::OnLoadCurrentLevel)), 0) << c.name;
        EXPECT_EQ(m_ui.homeLoads, 0) << c.name;
        Seconds(0.1);
        EXPECT_EQ(m_ui.interstitials, 1) << c.name;
        if (c.press == Press::Home) {
            EXPECT_EQ(m_ui.homeLoads, 1);
            // The order counts here: the home scene is requested before the interstitial is shown.
            EXPECT_EQ(m_ui.calls, (std::vector<std::string>{"LoadHomeScene", "interstitial"}));
            EXPECT_EQ(m_bus.Count(std::string(Config::OnLoadCurrentLevel)), 0);
        } else {
            EXPECT_EQ(Pref(Prefs::IS_REPLAY_LEVEL), 1) << c.name;
            EXPECT_EQ(m_bus.IntPayloads(std::string(Config::OnLoadCurrentLevel)), std::vector<int>{-999}) << "no payload";
            EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{-999}) << "no payload";
            EXPECT_EQ(m_bus.Count(std::string(Config::OnEnableButtonInGame)), 1) << c.name;
            EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_ENG_GAME)) << c.name;
        }
        // Back to normal before the next case opens its dialog and runs its first frame.
        engine::Time::SetTimeScale(1);
        Close(dialog);
    }
}

TEST_F(UIPopupEndGameTest, RevivalContinuePaysWithABoosterCoinsOrAnAd) {
    struct Case {
        const char* name;
        int revives;
        int coins;
        bool adPays;
        bool continues;
    };
    // An owned booster is used before coins, so the 5000 stay untouched. Exactly 1000 coins are
    // spent down to 0, while 999 is one short and leads to the ad. When the ad does not pay, the
    // dialog stays open and the level stays ended.
    const Case cases[] = {
        {"owned booster", 1, 5000, true, true},
        {"coins", 0, 1000, true, true},
        {"ad", 0, 999, true, true},
        {"ad not available", 0, 999, false, false},
    };
    for (const Case& c : cases) {
        Profile().SetReviveCount(c.revives);
        Profile().SetCoin(c.coins);
        m_ui.adPays = c.adPays;
        m_ui.calls.clear();
        m_bus.posts.clear();
        UIPopupEndGame* dialog = Lose(StateContinue::ContinueRevival, 0);
        // Nothing in this test ends the level by play, so the state is set by hand; Playing
        // afterwards then proves that the continue resumed it.
        LevelGameState::Set(GameState::Ended);
        dialog->OnButtonContinueRevival();
        EXPECT_EQ(m_bus.IntPayloads(std::string(Config::OnLoadCurrentLevel)),
                  c.continues ? std::vector<int>{3} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)),
                  c.continues ? std::vector<int>{-3} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(m_bus.IntPayloads(std::string(Config::AddStepLeft)), std::vector<int>{10}) << c.name;
        EXPECT_EQ(MainGameController::MainGameState(), c.continues ? GameState::Playing : GameState::Ended) << c.name;
        EXPECT_EQ(IsOpen(OstrivoConfig::UI_POPUP_ENG_GAME), !c.continues) << c.name;
        EXPECT_EQ(Profile().ReviveCount(), 0) << c.name;
        EXPECT_EQ(Profile().Coin(), c.name == std::string("coins") ? 0 : c.coins) << c.name;
        // A continue paid by an ad counts as no achievement. One paid with coins does, but only
        // the owned booster is also logged as a spend.
        EXPECT_EQ(m_ui.Called("achievement revival 1 saved"), c.revives > 0 || c.coins >= 1000) << c.name;
        EXPECT_EQ(m_ui.Called("spend 3 1 main_game 0"), c.revives > 0) << c.name;
        // Only the row with the refused ad arrives here with the dialog still open.
        if (IsOpen(OstrivoConfig::UI_POPUP_ENG_GAME)) Close(dialog);
    }
}

TEST_F(UIPopupEndGameTest, AdRewardNeverOffersCoinsNorBoostersNotYetInTheGame) {
    // A fixed seed makes the reward draws the same on each run.
    engine::Random::InitState(7);
    Profile().SetLevel(40);
    // The reward is drawn anew for each win, so one dialog proves little; 40 draws give an
    // excluded type ample chance to turn up.
    for (int i = 0; i < 40; ++i) {
        UIPopupEndGame* dialog = Win();
        const TypeBoosterIngame type = dialog->RewardType();
        EXPECT_NE(type, TypeBoosterIngame::Coin);
        EXPECT_NE(type, TypeBoosterIngame::Shuffle);
        EXPECT_NE(type, TypeBoosterIngame::Remove);
        EXPECT_TRUE(dialog->IsRewardButtonShown());
        Close(dialog);
    }
    // Once in the game, shuffle is offered only from its unlock level on (the level before the win).
    LevelUiFeatures::Shuffle = true;
    Remote().LevelToShowShuffle = 13;
    bool shuffleSeen = false;
    for (int level : {12, 13}) {
        for (int i = 0; i < 60; ++i) {
            // Set on each pass because the win raises the level, and the reward goes by the level
            // before it: with 13 configured, index 12 must not offer shuffle and index 13 may.
            Profile().SetLevel(level);
            UIPopupEndGame* dialog = Win();
            if (level == 12) {
                EXPECT_NE(dialog->RewardType(), TypeBoosterIngame::Shuffle);
            }
            // One hit in 60 draws is enough at 13, since the draw is random, while at 12 each draw
            // is checked.
            shuffleSeen |= level == 13 && dialog->RewardType() == TypeBoosterIngame::Shuffle;
            Close(dialog);
        }
    }
    EXPECT_TRUE(shuffleSeen);
}

TEST_F(UIPopupEndGameTest, AdRewardCreditsTheBoosterAndOffersAnotherOnceTaken) {
    MakeScreen();
    Frames(1);
    UIPopupEndGame* dialog = Win();
    const TypeBoosterIngame type = dialog->RewardType();
    // The type is drawn at random, so the stock is read first and compared as a difference of one.
    const int before = ButtonBoosterBehaviour::OwnedCount(type);
    dialog->OnButtonAds();
    EXPECT_EQ(m_ui.rewardedPlacements, std::vector<std::string>{"result_reward_ads"});
    EXPECT_EQ(ButtonBoosterBehaviour::OwnedCount(type), before + 1);
    EXPECT_TRUE(m_ui.Called("earn " + std::to_string(static_cast<int>(type)) + " 1 ads 0"));
    // The offer disappears as soon as the ad has paid and returns only after the reward dialog has
    // closed, so one offer cannot be claimed twice.
    EXPECT_FALSE(dialog->IsRewardButtonShown());
    auto* reward = Dialog<UIPopUpTakeReward>(OstrivoConfig::UI_POPUP_TAKE_REWARD);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsRewardEndgame());

    Frames(1);
    reward->OnButtonGet();
    // Past the one and a half seconds that the reward dialog takes to close after Get. The
    // end-game dialog beneath it has to stay open.
    Seconds(1.6);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_TAKE_REWARD));
    EXPECT_TRUE(dialog->IsRewardButtonShown()) << "another ad, another booster";
    EXPECT_TRUE(IsOpen(OstrivoConfig::UI_POPUP_ENG_GAME));
}

}  // namespace
}  // namespace ostrivo
