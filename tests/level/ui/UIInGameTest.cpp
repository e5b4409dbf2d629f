/*
 * Drives the level screen built from its own layout: tests press buttons, post events and change
 * the profile's level, then read back visible nodes, recorded posts and service calls. Enter sets
 * the level before it builds the screen and runs one frame, so start-up already sees that level; a
 * test that changes the level afterwards calls ResetTarget to have it applied. Profile levels
 * count from zero, while the label and the remote unlock levels count from one, so index 4 reads
 * "LEVEL 5". The main camera and the remote values are in place before a screen is made.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "level/MainGameController.h"
#include "level/map/LevelHooks.h"
#include "level/ui/ButtonBehaviour.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "level/ui/UIPopupPause.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

// Paths are relative to the screen's root, with a slash between names. Gives null when nothing is
// found there.
engine::GameObject* Node(UIInGame* screen, const char* path) {
    engine::Transform* t = screen->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A node under an inactive parent counts as hidden, and so does a missing one, so the paths have
// to be kept in step with the layout.
bool Shown(UIInGame* screen, const char* path) {
    engine::GameObject* go = Node(screen, path);
    return go && go->activeInHierarchy();
}

// The ASSERT leaves only this helper; the calling test runs on after a null node.
void Press(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::Button>()->Press();
}

class UIInGameTest : public LevelUiTest {
protected:
    engine::Camera* m_camera = nullptr;

    void SetUp() override {
        LevelUiTest::SetUp();
        m_camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        m_camera->SetMain();
        // Fixed here so that expectations do not hang on the config's defaults. Against zero-based
        // levels, 3 means the banner first shows at index 2, 13 brings the shuffle button at index
        // 12, and 19 the remove button at index 18.
        Remote().BannerLevelShow = 3;
        Remote().LevelToShowShuffle = 13;
        Remote().LevelToShowOctopus = 19;
        Remote().LevelShowTutWay = 12;
        for (auto id : {Config::ChangeContentTutorial, Config::ChangeTutorialPos, Config::ExtendSlotIngame,
                        Config::OnDisableButtonInGame, Config::OnBoosterAddTime}) {
            m_bus.Listen(id);
        }
    }

    // The screen of a scene entered at this level index, past its first frame.
    UIInGame* Enter(int level) {
        Profile().SetLevel(level);
        UIInGame* screen = MakeScreen();
        Frames(1);
        return screen;
    }

    // Goes through all recorded posts and keeps the newest, so a later tip replaces an earlier
    // one. No value means that no tip was posted, which is not the same as a tip with empty text.
    std::optional<std::string> LastTip() const {
        std::optional<std::string> tip;
        for (const auto& post : m_bus.posts) {
            if (post.id == Config::ChangeContentTutorial) tip = PayloadOr<std::string>(post.payload, "");
        }
        return tip;
    }
};

TEST_F(UIInGameTest, BoatSpeedFollowsTheThemeWhenEnabledAndAtEveryCloudClose) {
    Profile().SetIsUseSpine2D(true);
    UIInGame* screen = Enter(3);
    EXPECT_FLOAT_EQ(OstrivoConfig::BoatMoveSpeed, 0.22f);

    // The flag is flipped while the screen is alive, so 0.27 has to come from the cloud-close post
    // and not from entering a level.
    Profile().SetIsUseSpine2D(false);
    Post(Config::OnCloundClose);
    EXPECT_FLOAT_EQ(OstrivoConfig::BoatMoveSpeed, 0.27f);
    EXPECT_TRUE(screen->IsCloudDown());
    Post(Config::OnCloundOpen);
    EXPECT_FALSE(screen->IsCloudDown());
}

TEST_F(UIInGameTest, CameraZoomsOutThenSettlesOnTheSizeOfTheMapWidth) {
    struct Case {
        int width;
        float size;
    };
    UIInGame* screen = Enter(3);
    for (Case c : {Case{3, 54}, Case{4, 46}, Case{5, 44}, Case{6, 37}}) {
        // Starting from 40 on each pass makes the jump to 53 visible; otherwise a size left by the
        // previous width could hide it. The final size falls as the map gets wider, from 54 at
        // width 3 to 37 at width 6, so the first case settles outward from 53 and the others
        // inward.
        m_camera->SetOrthographicSize(40);
        screen->SetMapMetrics(c.width, 1);
        Post(Config::OnNewGameStart);
        EXPECT_FLOAT_EQ(m_camera->orthographicSize(), 53) << c.width;
        Seconds(0.4);
        EXPECT_FLOAT_EQ(m_camera->orthographicSize(), 53) << "waits half a second first";
        // With the 0.4 s above this makes 2.7 s since the post, by which time both the wait and
        // the move have to be over.
        Seconds(2.3);
        EXPECT_NEAR(m_camera->orthographicSize(), c.size, 1e-3) << c.width;
    }
}

TEST_F(UIInGameTest, BannerHiddenBelowTheRemoteLevelAndShownWithTheBoardResizedFromIt) {
    struct Case {
        int level;
        bool shown;
    };
    // The remote level is 3, so index 1 (level 2) is the last one without a banner and index 2
    // (level 3) the first with it. Showing and hiding exclude each other, and the board is resized
    // just when the banner shows.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{9, true}}) {
        m_ui.calls.clear();
        UIInGame* screen = Enter(c.level);
        EXPECT_EQ(m_ui.Called("ShowBanner"), c.shown) << c.level;
        EXPECT_EQ(m_ui.Called("ResizeBoard"), c.shown) << c.level;
        EXPECT_EQ(m_ui.Called("HideBanner"), !c.shown) << c.level;
        // Removed at once, so that no earlier screen is alive when the next level is entered and
        // its calls are recorded.
        engine::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(UIInGameTest, BoosterButtonsAndTipsByUnlockLevel) {
    // The fixture starts with both switches off; without them the unlock levels would show
    // nothing.
    LevelUiFeatures::Shuffle = true;
    LevelUiFeatures::Remove = true;
    struct Case {
        int level;
        bool shuffle, remove;
        const char* tip;  // the tip that stands last, null for none
        bool tipMoved;
    };
    // Rows stand on both sides of each unlock: 11 and 12 for shuffle, 17 and 18 for remove. A tip
    // belongs to one exact level, while a button stays from its unlock on, so at 40 both buttons
    // show and no tip is posted.
    const Case cases[] = {
        {0, false, false, nullptr, false},
        {1, false, false, OstrivoConfig::TextReverse, false},
        {2, false, false, OstrivoConfig::TextTapToControl, false},
        {11, false, false, OstrivoConfig::TextMakeWay, false},
        {12, true, false, OstrivoConfig::TextShuffle, true},
        {17, true, false, nullptr, false},
        {18, true, true, OstrivoConfig::TextOctopus, true},
        {40, true, true, nullptr, false},
    };
    UIInGame* screen = Enter(0);
    for (const Case& c : cases) {
        // One screen serves all rows, so ResetTarget has to work from the current level alone, and
        // the posts are cleared to keep an earlier row's tip from being read as this one's.
        m_bus.posts.clear();
        Profile().SetLevel(c.level);
        screen->ResetTarget();
        EXPECT_EQ(Shown(screen, "BottomBar/BtnShuffle"), c.shuffle) << c.level;
        EXPECT_EQ(Shown(screen, "BottomBar/BtnRemove"), c.remove) << c.level;
        EXPECT_TRUE(Shown(screen, "BottomBar/BtnAddSlot")) << c.level;
        EXPECT_EQ(LastTip(), c.tip ? std::optional<std::string>(c.tip) : std::nullopt) << c.level;
        // Of the tips in the table, just those for shuffle and remove also move the tutorial's
        // position, and they do it once.
        EXPECT_EQ(m_bus.Count(std::string(Config::ChangeTutorialPos)), c.tipMoved ? 1 : 0) << c.level;
    }
}

TEST_F(UIInGameTest, ButtonsOfLaterFeaturesStayHiddenAtEveryLevel) {
    // Index 40 is past both unlock levels, so it is the switches, turned off by the fixture, that
    // keep these buttons hidden.
    UIInGame* screen = Enter(40);
    screen->ResetTarget();
    EXPECT_FALSE(Shown(screen, "TopBar/BtnShop"));
    EXPECT_FALSE(Shown(screen, "BottomBar/BtnDailyReward"));
    EXPECT_FALSE(Shown(screen, "BottomBar/BtnShuffle"));
    EXPECT_FALSE(Shown(screen, "BottomBar/BtnRemove"));
    EXPECT_TRUE(Shown(screen, "BottomBar/BtnAddSlot"));
    EXPECT_FALSE(LastTip().has_value()) << "no shuffle or remove tip either";

    // Their handlers do nothing while hidden.
    screen->OnButtonShop();
    screen->OnButtonDailyReward();
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
}

// The level label and the add-time button take turns: a limit of 0 means an untimed level and
// shows the label, while 90 shows the button and hides the label.
TEST_F(UIInGameTest, AddTimeButtonOnlyOnTimedLevels) {
    UIInGame* screen = Enter(5);
    screen->SetLimitTime(0);
    EXPECT_FALSE(Shown(screen, "TimeBooster/BtnAddTime"));
    EXPECT_TRUE(screen->IsLevelLabelShown());
    screen->SetLimitTime(90);
    EXPECT_TRUE(Shown(screen, "TimeBooster/BtnAddTime"));
    EXPECT_FALSE(screen->IsLevelLabelShown());
}

TEST_F(UIInGameTest, MapLoaderReachesTheScreenThroughTheLevelHooks) {
    // Made before the screen is entered, so that the limit has somewhere to arrive; the checks on
    // it below show that the screen passes the 45 on.
    auto* limits = engine::GameObject::Create("Limits")->AddComponent<UILimitedTimeManager>();
    UIInGame* screen = Enter(6);
    // A reference to the shared hooks, not a copy, so the last check can see them emptied after
    // the screen is destroyed.
    LevelHooks& hooks = LevelHooks::Current();
    LevelHooks::Call(hooks.ResetTarget);
    // Type and limit are given before SetupTarget. The music recorded afterwards is 1 for this
    // timed level and 0 in the untimed label test below.
    LevelHooks::Call(hooks.SetCurrentGamePlayType, GamePlayType::Time);
    LevelHooks::Call(hooks.SetLimitTime, 45);
    LevelHooks::Call(hooks.SetupTarget, false);
    EXPECT_EQ(screen->CurrentGamePlayType, GamePlayType::Time);
    EXPECT_TRUE(Shown(screen, "TimeBooster/BtnAddTime"));
    EXPECT_FALSE(screen->IsLevelLabelShown());
    EXPECT_EQ(screen->LevelText(), "LEVEL 7");
    EXPECT_TRUE(m_ui.Called("music 1")) << "the timed level's music";
    EXPECT_TRUE(limits->IsLimitTime()) << "the limit reaches the scene's limits through the screen";
    EXPECT_FLOAT_EQ(limits->TotalTime(), 45);

    engine::DestroyImmediate(screen->gameObject());
    EXPECT_FALSE(hooks.SetupTarget) << "the hooks go with the screen";
}

TEST_F(UIInGameTest, FirstLevelKeepsItsButtonsUntilTheTutorialIsInTheGame) {
    // With the tutorial switched off, entering the first level must not post the event that
    // disables buttons. The same entry is repeated below with the switch on.
    Enter(0);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 0);

    LevelUiFeatures::Tutorial = true;
    UIInGame* screen = Enter(0);
    EXPECT_GE(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 1);
    screen->ResetTarget();
    EXPECT_FALSE(Shown(screen, "BottomBar/BtnAddSlot")) << "the tutorial level has no add-slot button";
    // The button fades, so its alpha is read only after 0.6 s, when it has to be practically zero.
    Seconds(0.6);
    auto* pause = Node(screen, "TopBar/BtnPause")->GetComponent<ButtonBehaviour>();
    EXPECT_FALSE(pause->IsButtonOn());
    EXPECT_NEAR(pause->ImageAlpha(), 0, 1e-3);
}

TEST_F(UIInGameTest, LevelLabelAndTotalOfBoatsStillToFree) {
    UIInGame* screen = Enter(4);
    engine::GameObject* go = engine::GameObject::Create("Controller");
    // Inactive before the component is added, so that frames do not run this controller. The test
    // needs it merely as the holder of a boat count of 7.
    go->SetActive(false);
    auto* controller = go->AddComponent<MainGameController>();
    controller->SetLevelBoatCount(7);
    screen->SetMainGameController(controller);

    screen->SetupTarget(false);
    EXPECT_EQ(screen->LevelText(), "LEVEL 5");
    EXPECT_TRUE(m_ui.Called("music 0"));
    EXPECT_FALSE(Shown(screen, "TargetPanel"));

    // The level controller's call reaches the screen.
    LevelSeams::Services().DisplayBoatTarget();
    EXPECT_EQ(screen->TotalText(), "TOTAL:7");
}

TEST_F(UIInGameTest, EmotionIconPopsOverTheBoatAndGoesBackToThePool) {
    UIInGame* screen = Enter(3);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    Post(Config::OnCreateIconCrash, boat->transform());
    engine::GameObject* parent = Node(screen, "EmotionParent");
    // ASSERT, because front() on an empty child list would be undefined. Exactly one child also
    // means that a single post makes a single icon.
    ASSERT_EQ(parent->transform()->children().size(), 1u);
    engine::GameObject* icon = parent->transform()->children().front()->gameObject();
    EXPECT_TRUE(icon->activeSelf());
    auto pictureOf = [](engine::GameObject* go) { return go->transform()->Find("Bubble/Icon")->gameObject()->GetComponent<engine::Image>()->sprite()->name(); };
    const std::string picture = pictureOf(icon);
    // There are two crash pictures and either may be chosen, so both names are accepted.
    EXPECT_TRUE(picture == "emotion_crash_0" || picture == "emotion_crash_1") << picture;

    // After 2 s the icon is switched off but not destroyed, which keeps this pointer usable. The
    // next post has to wake the same object, so the test looks at it again and not at a new child.
    Seconds(2);
    EXPECT_FALSE(icon->activeSelf());
    Post(Config::OnCreateIconFinish, boat->transform());
    EXPECT_TRUE(icon->activeSelf()) << "the pooled icon is used again";
    // rfind with position 0 is a starts-with test: whichever finish picture is chosen, it must
    // have replaced the crash picture.
    EXPECT_EQ(pictureOf(icon).rfind("emotion_finish_", 0), 0u);
}

TEST_F(UIInGameTest, PauseStopsTheLevelAndBackResumesIt) {
    UIInGame* screen = Enter(3);
    Press(Node(screen, "TopBar/BtnPause"));
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
    // ASSERT, because the dialog is dereferenced below to reach its Back button.
    ASSERT_TRUE(IsOpen(OstrivoConfig::UI_POPUP_PAUSE));

    Frames(1);
    auto* pause = Dialog<UIPopupPause>(OstrivoConfig::UI_POPUP_PAUSE);
    Press(pause->transform()->Find("Panel/BtnBack")->gameObject());
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_PAUSE));
}

TEST_F(UIInGameTest, AddSlotUsesAnOwnedBoosterOrAsksForTheBuyDialog) {
    struct Case {
        int owned;
        bool used;
    };
    // Owning one, the press takes the stock from 1 to 0, posts a slot extension of 1 and logs the
    // spend. Owning none, it posts nothing and asks for the buy dialog with type 0. The stock
    // therefore ends at 0 in both rows.
    for (Case c : {Case{1, true}, Case{0, false}}) {
        Profile().SetAddSlotCount(c.owned);
        m_bus.posts.clear();
        m_ui.calls.clear();
        UIInGame* screen = Enter(5);
        ButtonBoosterBehaviour* button = screen->GetPositionBossterBtn(TypeBoosterIngame::AddSlot);
        EXPECT_EQ(button->IsCountBadgeShown(), c.owned > 0);
        Press(button->gameObject());
        EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), c.used ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(Profile().AddSlotCount(), 0);
        EXPECT_FALSE(button->IsCountBadgeShown()) << "badge 1 once none is left";
        EXPECT_EQ(m_ui.Called("OpenBuyBooster 0"), !c.used);
        EXPECT_EQ(m_ui.Called("daily use_cell 1 saved"), c.used);
        EXPECT_EQ(m_ui.Called("spend 0 1 main_game 1"), c.used);
        engine::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(UIInGameTest, AddTimeUsesStockOrEarnsOneForAnAdThroughTheRewardDialog) {
    Profile().SetMoreTimeCount(1);
    UIInGame* screen = Enter(5);
    screen->SetLimitTime(60);
    ButtonBoosterBehaviour* button = screen->GetPositionBossterBtn(TypeBoosterIngame::AddTime);
    // The first press spends the single booster in stock: the count goes from 1 to 0 and the
    // add-time event is posted once.
    Press(button->gameObject());
    EXPECT_EQ(Profile().MoreTimeCount(), 0);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnBoosterAddTime)), 1);
    EXPECT_TRUE(m_ui.Called("achievement time 1 saved"));

    // None left: an ad earns one; the time itself waits for the next tap.
    Press(button->gameObject());
    EXPECT_EQ(m_ui.rewardedPlacements, std::vector<std::string>{"ingame_booster_addtime"});
    EXPECT_EQ(Profile().MoreTimeCount(), 1);
    // Still the one post from the first press: the ad raised the stock from 0 to 1 but added no
    // time.
    EXPECT_EQ(m_bus.Count(std::string(Config::OnBoosterAddTime)), 1);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
    EXPECT_TRUE(m_ui.Called("earn 4 1 ads 1"));
    auto* reward = Dialog<UIPopUpTakeReward>(OstrivoConfig::UI_POPUP_TAKE_REWARD);
    ASSERT_TRUE(reward && reward->gameObject()->activeSelf());
    EXPECT_EQ(reward->RewardPicture(), "icon_addtime");

    Frames(1);
    reward->OnButtonGet();
    // The reward dialog closes one and a half seconds after Get, so 1.6 s is just past it. The
    // level resumes with that close, and the badge shows the earned booster.
    Seconds(1.6);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_TAKE_REWARD));
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
    EXPECT_TRUE(button->IsCountBadgeShown());
    EXPECT_EQ(button->CountText(), "1");
}

}  // namespace
}  // namespace ostrivo
