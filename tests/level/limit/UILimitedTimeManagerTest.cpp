/*
 * Checks the limit a level can carry, either a countdown in seconds or a budget of moves, together
 * with its panel, its tips and the way it ends the level. Tests set a limit, post the events that
 * boats, boosters and the bar would send, and let time pass. They then read the manager's state
 * and the events it posted back on the recording bus. A fake map holds one small boat and one bomb
 * boat, whose moving and on-board flags decide whether running out counts as a loss. Setting a new
 * limit replaces the old one, which lets one test walk through several levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/limit/UILimitedTimeManager.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

// Wires the manager to a fake map and a recording bus, and counts how often a step level turns
// into a normal one.
class UILimitedTimeManagerTest : public LevelTest {
protected:
    FakeMapLoader m_map;
    UILimitedTimeManager* m_limits = nullptr;
    int m_switchedToNormal = 0;

    void SetUp() override {
        LevelTest::SetUp();
        // These two events are the outward signs of a lost level: the boats are locked and the end
        // popup is asked for. The tests later look them up under lower-case names.
        for (auto id : {Config::LockAllBoatMove, Config::OnPopupEndGameOpen}) m_bus.Listen(id);
        // The stored level counts from zero, so 8 is shown to the player as "Lvl 9".
        ProfileManager::Instance()->SetLevel(8);
        // The bomb boat matters to step levels: once it is gone, the move limit is lifted.
        m_map.boats = {FakeBoat{1, BoatType::Small, 0}, FakeBoat{2, BoatType::BoomBoat, 0}};
        m_limits = engine::GameObject::Create("Limits")->AddComponent<UILimitedTimeManager>();
        m_context->Maps = &m_map;
        m_context->Limits = m_limits;
        // The map and the limits are put into the context before it is handed over, so the manager
        // has the fake boats to ask from the start.
        m_limits->SetContext(m_context);
        // A step level turning normal sets a step limit of 0.
        m_limits->LimitSet().Add([this](UILimitedTimeManager::TypePlay kind, int limit) {
            if (kind == UILimitedTimeManager::TypePlay::Step && limit == 0) ++m_switchedToNormal;
        });
    }
    void Moves(int n) {
        for (int i = 0; i < n; ++i) Post(Config::OnBoatMove);
    }
    // Runs until the time left falls to `left` (the countdown must be running).
    void RunDownTo(float left) {
        // The predicate is tested between steps, so the time left can end slightly below the
        // target. Callers therefore read the real value afterwards or allow a tolerance.
        m_engine.RunUntil([&] { return m_limits->TimeLeft() <= left; }, 600);
    }
};

TEST_F(UILimitedTimeManagerTest, TheCountdownStartsAtTheFirstMoveAndStandsStillUnlessPlaying) {
    m_limits->SetLimitTime(60);
    EXPECT_TRUE(m_limits->IsLimitTime());
    EXPECT_TRUE(m_limits->IsPanelShown());
    EXPECT_EQ(m_limits->LevelText(), "Lvl 9");
    Seconds(5);
    // Five idle seconds cost nothing, because the clock waits for the first move.
    EXPECT_FLOAT_EQ(m_limits->TimeLeft(), 60);
    EXPECT_EQ(m_limits->Text(), "01:00");

    Moves(1);
    Seconds(2);
    EXPECT_NEAR(m_limits->TimeLeft(), 58, 0.05);
    EXPECT_EQ(m_limits->Text(), "00:58");
    // The bar keeps a minimum width of 80 and spreads 560 over the share left: 58 / 60 gives 80 +
    // 541.3, about 621. A full bar is 640.
    EXPECT_NEAR(m_limits->FillWidth(), 80 + 58.0 / 60 * 560, 1);

    // A dialog pauses the level.
    ASSERT_TRUE(LevelGameState::Set(GameState::Paused));
    Seconds(3);
    EXPECT_NEAR(m_limits->TimeLeft(), 58, 0.05);
    // Returning to Playing is enough to resume the clock here, unlike after the buttons are
    // disabled, when a new move is needed.
    LevelGameState::Set(GameState::Playing);
    Seconds(1);
    EXPECT_NEAR(m_limits->TimeLeft(), 57, 0.05);

    // The in-level buttons switched off: still until the next move.
    Post(Config::OnDisableButtonInGame);
    Seconds(2);
    EXPECT_NEAR(m_limits->TimeLeft(), 57, 0.05);
    Moves(1);
    Seconds(1);
    EXPECT_NEAR(m_limits->TimeLeft(), 56, 0.05);
}

TEST_F(UILimitedTimeManagerTest, TheTimeReadsAsMinutesAndSeconds) {
    struct Case {
        float limit;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 reads 00:59, where rounding would give 01:00.
    for (const Case& c : std::vector<Case>{{75, "01:15"}, {5, "00:05"}, {600, "10:00"}, {59.9f, "00:59"}}) {
        m_limits->SetLimitTime(c.limit);
        EXPECT_EQ(m_limits->Text(), c.text) << c.limit;
    }
}

TEST_F(UILimitedTimeManagerTest, AddTimeGivesHalfTheTotalUpToTheTotalAndWaitsForTheNextMove) {
    struct Case {
        float leftBefore;
        float leftAfter;
    };
    // The bonus is half of 60, so 10 becomes 40, while 50 would become 80 and is held at the total
    // of 60.
    for (const Case& c : std::vector<Case>{{10, 40}, {50, 60}}) {
        SCOPED_TRACE(c.leftBefore);
        m_limits->SetLimitTime(60);
        Moves(1);
        RunDownTo(c.leftBefore);
        const float before = m_limits->TimeLeft();
        Post(Config::OnBoosterAddTime);
        EXPECT_NEAR(m_limits->TimeLeft(), std::min(60.0f, before + 30), 1e-4);
        EXPECT_NEAR(m_limits->TimeLeft(), c.leftAfter, 0.05);
        // The booster also stops the clock, so three idle seconds change nothing until a move
        // starts it again.
        EXPECT_FALSE(m_limits->IsCountdownStarted());
        Seconds(3);
        EXPECT_NEAR(m_limits->TimeLeft(), c.leftAfter, 0.05);
        Moves(1);
        Seconds(2);
        EXPECT_NEAR(m_limits->TimeLeft(), c.leftAfter - 2, 0.05);
    }
}

TEST_F(UILimitedTimeManagerTest, RunningOutOfTimeEndsTheLevelOnceUnlessEveryBoatIsOffTheBoard) {
    for (bool boatsOnBoard : {true, false}) {
        SCOPED_TRACE(boatsOnBoard);
        m_bus.posts.clear();
        for (FakeBoat& b : m_map.boats) b.onBoard = boatsOnBoard;
        m_limits->SetLimitTime(12);
        Moves(1);
        // Twelve seconds use up the limit, and four more leave time for the ending to be posted
        // and for a repeated one to show.
        Seconds(16);
        EXPECT_FLOAT_EQ(m_limits->TimeLeft(), 0);
        EXPECT_EQ(m_limits->Text(), "00:00");
        const int expected = boatsOnBoard ? 1 : 0;
        EXPECT_EQ(m_bus.Count("lockallboatmove"), expected);
        // The parentheses build a list of `expected` copies of -1, so it is empty when no boat is
        // left. A loss by time carries -1, while a loss by moves carries 1.
        EXPECT_EQ(m_bus.IntPayloads("onpopupendgameopen"), std::vector<int>(expected, -1));
        // The posts are cleared on each pass but the sounds are not, so the count grows from 1 to
        // 2. The time-over sound plays in both passes, even when the level isn't lost.
        EXPECT_EQ(m_services.CountSound("event:/SFXs/TimeOver"), 1 + (boatsOnBoard ? 0 : 1));
    }
}

TEST_F(UILimitedTimeManagerTest, MovesCountDownAndExtraMovesStopAtTheBudget) {
    struct Case {
        int total;
        int movesMade;
        int added;
        int left;
        const char* text;
    };
    // Rows trace both bounds: 20 - 5 + 10 = 25 is held at 20, 20 - 20 + 10 gives 10, and nine
    // moves from 7 stop at 0 instead of going negative.
    for (const Case& c : std::vector<Case>{{20, 5, 10, 20, "20/20"}, {20, 20, 10, 10, "10/20"}, {7, 9, 0, 0, "0/7"}}) {
        SCOPED_TRACE(c.text);
        m_limits->SetLimitStep(c.total);
        EXPECT_EQ(m_limits->Text(), std::to_string(c.total) + "/" + std::to_string(c.total));
        Moves(c.movesMade);
        Post(Config::AddStepLeft, c.added);
        EXPECT_EQ(m_limits->StepLeft(), c.left);
        EXPECT_EQ(m_limits->Text(), c.text);
        EXPECT_NEAR(m_limits->FillWidth(), 80 + 560.0f * c.left / c.total, 1e-3);
    }
}

// Being out of moves isn't yet a loss, since the last boat may still get off the board. The
// decision is taken on a stop or check event, and only when no boat on the board is moving.
TEST_F(UILimitedTimeManagerTest, OutOfMovesWaitsUntilNoBoatOnTheBoardIsMoving) {
    m_limits->SetLimitStep(2);
    EXPECT_TRUE(m_limits->IsBoomIconShown());
    Moves(2);
    m_map.Find(1)->moving = true;  // the last move is still driving
    Post(Config::OnBoatStopMove);
    Post(Config::CheckEndGame);
    Seconds(3);
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 0);
    EXPECT_EQ(m_bus.Count("onpopupendgameopen"), 0);

    m_map.Find(1)->moving = false;  // it bumped and stopped
    Post(Config::OnBoatStopMove);
    // The lock comes at once, but the popup follows between 1.5 and 2.5 seconds later. The second
    // check falls in that gap and must neither lock again nor ask for another popup.
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 1);
    Post(Config::CheckEndGame);  // the bar draining runs the same check
    Seconds(1.5);
    EXPECT_EQ(m_bus.Count("onpopupendgameopen"), 0);
    Seconds(1);
    EXPECT_EQ(m_bus.IntPayloads("onpopupendgameopen"), std::vector<int>{1});
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 1);
}

// Boat 1 stays on the board throughout, so the limit is lifted because no bomb boat remains, not
// because the board is empty.
TEST_F(UILimitedTimeManagerTest, TheLastBombBoatOutMakesTheLevelNormal) {
    m_limits->SetLimitStep(1);
    Moves(1);
    m_map.Find(2)->moving = true;  // the bomb boat drives out on the last move
    Post(Config::OnBoatStopMove);  // another boat stopping decides nothing while it drives
    m_map.LeaveBoard(2);
    // Leaving the board decides nothing: the boat is still on its way to the bar.
    EXPECT_TRUE(m_limits->IsLimitSStep());
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 0);
    Post(Config::CheckEndGame);  // the bar has taken it in
    EXPECT_FALSE(m_limits->IsLimitSStep());
    EXPECT_FALSE(m_limits->IsPanelShown());
    EXPECT_EQ(m_switchedToNormal, 1);
    // Never lost for moves, however many are made afterwards.
    Moves(5);
    Post(Config::OnBoatStopMove);
    Post(Config::CheckEndGame);
    Seconds(3);
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 0);
    EXPECT_EQ(m_bus.Count("onpopupendgameopen"), 0);
}

TEST_F(UILimitedTimeManagerTest, ALevelHasOneKindOfLimit) {
    m_limits->SetLimitTime(0);
    EXPECT_FALSE(m_limits->IsPanelShown());
    m_limits->SetLimitStep(10);
    EXPECT_TRUE(m_limits->IsLimitSStep());
    EXPECT_FALSE(m_limits->IsLimitTime());
    m_limits->SetLimitTime(0);  // the next level is a normal one
    EXPECT_FALSE(m_limits->IsLimitSStep());
    EXPECT_FALSE(m_limits->IsPanelShown());
    m_limits->SetLimitTime(30);
    m_limits->SetLimitStep(5);  // a step level ignores its time
    Moves(1);
    Seconds(5);
    EXPECT_FALSE(m_limits->IsLimitTime());
    // The time set earlier is kept but doesn't run, even after a move and five seconds.
    EXPECT_FLOAT_EQ(m_limits->TimeLeft(), 30);
}

TEST_F(UILimitedTimeManagerTest, EachKindOfLimitShowsItsTipOnce) {
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    m_limits->SetLimitStep(10);
    EXPECT_EQ(m_limits->TutorialText(), "Look! dinosaurs have bombs! Free all bomb dinosaurs before the bomb explodes!");
    // The tip appears about one second after the limit is set, so the samples at 0.9 s and 1.2 s
    // lie on either side of it.
    Seconds(0.9);
    EXPECT_FALSE(m_limits->IsTutorialShowing());
    Seconds(0.3);
    EXPECT_TRUE(m_limits->IsTutorialShowing());
    Seconds(0.5);
    EXPECT_NEAR(m_limits->TutorialAlpha(), 1, 1e-4);
    Moves(1);  // hides it one second later
    Seconds(0.9);
    EXPECT_TRUE(m_limits->IsTutorialShowing());
    Seconds(0.2);
    EXPECT_FALSE(m_limits->IsTutorialShowing());
    // The shown flag is stored in the preferences, which is what keeps the second step level
    // silent.
    EXPECT_EQ(Pref(Prefs::IS_SHOW_LIMITED_STEP), 1);

    m_limits->SetLimitStep(12);  // the second step level: no tip
    Seconds(2);
    EXPECT_FALSE(m_limits->IsTutorialShowing());

    m_limits->SetLimitTime(40);  // the first timed level: its own tip, gone after 60 s untouched
    EXPECT_EQ(m_limits->TutorialText(), "Look - there's a timer on this level! Free all dinosaurs before the time runs out!");
    Seconds(1.2);
    EXPECT_TRUE(m_limits->IsTutorialShowing());
    // No move is made, so the 40 second countdown never starts and can't end the level first. The
    // tip opens at about 1 s and lasts 60 s: it is still up at 60.2 s and gone at 61.2 s.
    Seconds(59);
    EXPECT_TRUE(m_limits->IsTutorialShowing());
    Seconds(1);
    EXPECT_FALSE(m_limits->IsTutorialShowing());
}

// Builds a small real panel and checks that the state read through getters elsewhere also reaches
// the text, bar and icons.
TEST_F(UILimitedTimeManagerTest, ThePanelWidgetsFollowTheLimit) {
    auto child = [&](const char* name, engine::Transform* parent) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    };
    engine::GameObject* panel = child("LimitTime", m_limits->transform());
    UILimitedTimeManager::Widgets w;
    w.parentLimitTime = panel;
    w.txtLimitTime = child("Text", panel->transform())->AddComponent<engine::Text>();
    engine::GameObject* fill = child("Fill", panel->transform());
    w.imgFillTime = static_cast<engine::RectTransform*>(fill->transform());
    w.fillPicture = fill->AddComponent<engine::Image>();
    w.textLevelLimitTime = child("Level", panel->transform())->AddComponent<engine::Text>();
    w.imgBoomIcon = child("Boom", panel->transform());
    w.iconClock = child("Clock", panel->transform());
    m_limits->SetWidgets(w);

    m_limits->SetLimitTime(75);
    Seconds(4);  // the bar fills in after its 2 s delay
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.txtLimitTime->text(), "01:15");
    EXPECT_EQ(w.textLevelLimitTime->text(), "Lvl 9");
    EXPECT_FLOAT_EQ(w.imgFillTime->sizeDelta().x, 640);
    EXPECT_TRUE(w.iconClock->activeSelf());
    EXPECT_FALSE(w.imgBoomIcon->activeSelf());

    m_limits->SetLimitStep(20);
    Moves(5);
    Frames(1);
    EXPECT_EQ(w.txtLimitTime->text(), "15/20");
    // Five of 20 moves leave a share of 0.75, so the bar is 80 + 420 = 500 wide.
    EXPECT_FLOAT_EQ(w.imgFillTime->sizeDelta().x, 80 + 560 * 0.75f);
    EXPECT_TRUE(w.imgBoomIcon->activeSelf());
    EXPECT_FALSE(w.iconClock->activeSelf());

    m_limits->SetLimitTime(0);
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace ostrivo
