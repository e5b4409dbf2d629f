/*
 * Builds the whole home scene over faked services and plays it on a simulated clock, checking the
 * screen, the profile, the preferences and the bus posts. A test fills the profile and pending
 * rewards first, then calls Build, because the scene reads them as it starts; later profile
 * changes reach the screen through posted events. Much of the file follows one chain: pending
 * coins fly, then the star, then boats, each credited on arrival, while the home state holds input
 * back. The rest covers play, dialogs, the area chest, the tutorial, paging and debug keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/config/OstrivoConfig.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/startup/GameUtils.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/events/KSEventID.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/tween/TweenModule.h"
#include "home/HomeScene.h"
#include "home/MenuHomeManager.h"
#include "home/RewardItemHomeBeahaviours.h"
#include "home/ScrollViewMenuHome.h"
#include "home/TutorialHome.h"
#include "home/UIPopupTakeRewardArea.h"
#include "home/UIPopupTakeRewardAreaItem.h"
#include "home/UIShowAndMoveRewards.h"
#include "tests/home/FakeHomeServices.h"
#include "tests/home/decorate/FakeDecorateServices.h"
#include "tests/home/missions/FakeMissionServices.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using testing_home::FakeHomeServices;
using Prefs = KSPlayerPrefsDefine;
using C = EventInGameConfig;

// The home scene with its managers faked; the bus posts of the home screen are recorded.
class HomeSceneTest : public testing_support::EngineTest {
protected:
    // Shared with the scene, so a test can change the services while the scene runs and read them
    // afterwards.
    std::shared_ptr<FakeHomeServices> m_services = std::make_shared<FakeHomeServices>();
    std::shared_ptr<testing_missions::FakeMissionServices> m_missions =
        std::make_shared<testing_missions::FakeMissionServices>();
    std::vector<int> m_states;
    int m_notices = 0;

    void SetUp() override {
        GameUtils::RegisterLayoutComponents();
        FakeHomeServices& s = *m_services;
        // The lowest level index at which boats fly. Tests at level 2 and level 6 fall on either
        // side of it.
        s.remote.LevelShowMissionHome = 6;
        s.remote.IsUseTollgroveFolow = false;
        // Neither the play hand (1) nor the build dialog opening by itself (0) in the way.
        s.prefs[std::string(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key)] = 2;
        // With the default profile level of 0, this keeps the zone past its first step, so the
        // tutorial tests have to set it back to 0.
        s.profile.ZoneLevel = 1;
        s.levelHome.LevelHard = {7};
        s.levelHome.LevelTime = {3};
        AreaDecorateDataModel area;
        area.DecorateName = "Old Harbour";
        // Eight items in the area, so a zone level of 8 means that it is finished.
        area.ListItemInDecorate.resize(8);
        // Type 5 is the coin reward and pays 500; the other four pay 2 each. That is one reward
        // more than the chest shows, which lets a test prove that the hidden one is credited too.
        for (int type : {5, 1, 0, 2, 3}) area.ListReward.push_back({static_cast<TypeBoosterIngame>(type), type == 5 ? 500 : 2});
        s.decorate.ListDecorate = {area};
        // Creates real dialogs through the pop-up manager, and gives null while there is no
        // manager.
        s.opener = [](const std::string& path, bool black) -> engine::GameObject* {
            UIPopUpManager* manager = UIPopUpManager::Instance();
            return manager ? manager->CreatePopUp(path, PopUpAppearType::None, 0.4f, glm::vec3(0), true, black, false) : nullptr;
        };
        // Listening begins before Build, so states posted while the scene starts are recorded too.
        // The pointer form of any_cast gives null for a post without an int, and such a post is
        // skipped instead of throwing.
        EventBus()->RegisterListener(C::OnChangeStateMenuHome, EventDispatcher::Callback(this, 1, [this](const std::any& p) {
            if (const int* v = std::any_cast<int>(&p)) m_states.push_back(*v);
        }));
        EventBus()->RegisterListener(C::OnUpgradeNoticeStatus,
                                     EventDispatcher::Callback(this, 2, [this](const std::any&) { ++m_notices; }));
    }

    // Call this after the test has set its profile and preferences. The one frame lets the scene's
    // start-up code run. The check inside cannot end the test, because gtest's fatal asserts need
    // a function returning void, so the tests assert on the returned pointer again.
    MenuHomeManager* Build() {
        m_missions->properties["free_boat"] = 0;
        BuildHomeScene(m_services, std::make_shared<testing_home::FakeDecorateServices>(*m_services), m_missions);
        Frames(1);
        MenuHomeManager* home = engine::FindObjectOfType<MenuHomeManager>();
        EXPECT_NE(home, nullptr);
        return home;
    }
    // Only queues the event. Nothing reacts until a frame runs, so two calls without a frame
    // between them fall into the same frame.
    void Pointer(engine::InputEvent::Kind kind, float x, float y = 1300) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = {x, y};
        m_engine.input().Feed(e);
    }
    // Reads with the key's own default, so a preference never written looks as it does to the
    // game.
    int Pref(const IntPrefKey& key) { return m_services->GetPrefInt(key, key.absent); }
    // Writes straight into the map, past SetPrefInt, so it does not use up a crash armed on
    // preference writes.
    void SetPref(const IntPrefKey& key, int value) { m_services->prefs[std::string(key.key)] = value; }
};

TEST_F(HomeSceneTest, ShowsBalancesAvatarAndTheNextLevelWithItsLook) {
    // Index 6 is level 7, the one entry in the hard list, hence the text "PLAY 7", look object 2
    // and background 1.
    m_services->profile.Level = 6;
    m_services->profile.Coin = 1234;
    m_services->profile.Star = 5;
    m_services->profile.AvatarID = 3;
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->CoinText(), "1234");
    EXPECT_EQ(home->StarText(), "5");
    EXPECT_EQ(home->AvatarShown(), 3);
    // The play text exists three times, and all copies must agree.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(home->PlayText(i), "PLAY 7");
    EXPECT_EQ(home->ShownLevelTypeObject(), 2) << "a hard level";
    EXPECT_EQ(home->BackgroundSprite(), 1);
    EXPECT_EQ(home->SpecialCaption(), "");
    const HomeRules::ButtonVisibility shown = home->ShownButtons();
    EXPECT_TRUE(shown.achievement);
    EXPECT_TRUE(shown.theme);
    EXPECT_TRUE(shown.ranking);
    EXPECT_EQ(m_services->musicStarts, 1);
    EXPECT_FALSE(home->IsCurtainDown()) << "the curtain opens";

    // A new record holds no avatar yet: the first picture.
    m_services->profile.AvatarID = -1;
    // The screen does not watch the profile; this post makes it read the avatar again.
    PostEvent(home, C::OnUpdateUserInfo);
    EXPECT_EQ(home->AvatarShown(), 0);
    m_services->profile.AvatarID = 57;  // no such picture
    PostEvent(home, C::OnUpdateUserInfo);
    EXPECT_EQ(home->AvatarShown(), 0);
    m_services->profile.Coin = 99;
    PostEvent(home, KSEventID::CoinChanged);
    EXPECT_EQ(home->CoinText(), "99");
}

TEST_F(HomeSceneTest, PendingRewardsFlyCoinsThenTheStarAndAreCreditedOnArrival) {
    m_services->profile.Level = 2;
    m_services->profile.Coin = 100;
    m_services->profile.Star = 1;
    // What a finished level left to be paid. The amounts wait in preferences and move into the
    // profile as each icon arrives.
    SetPref(Prefs::COIN_EARNER, 50);
    SetPref(Prefs::STAR_EARNER, 1);
    SetPref(Prefs::FREE_BOAT_COUNT, 3);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // Input is held from the first frame, before any icon has arrived.
    EXPECT_EQ(home->CurrentHomeState, HomeState::DoNotPush);
    EXPECT_TRUE(home->ShownBlockers().buttonsBlock);
    Seconds(0.3);
    EXPECT_EQ(m_services->profile.Coin, 100) << "nothing is paid before the first coin arrives";
    // Times since Build add up: nothing paid at 0.3 s, coins paid by 1.1 s, the star by 2.6 s, and
    // the screen free again by 4.1 s.
    Seconds(0.8);
    EXPECT_EQ(m_services->profile.Coin, 150);
    EXPECT_EQ(m_services->written.Coin, 150) << "written with its receipt";
    // Cleared together with the payment; an amount left here would be paid again on the next
    // visit.
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 0);
    EXPECT_EQ(m_services->profile.Star, 1) << "the star flies a second later";
    Seconds(1.5);
    EXPECT_EQ(m_services->profile.Star, 2);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 0);
    EXPECT_EQ(m_notices, 1);
    Seconds(1.5);
    // The profile jumps to 150 at once, while the shown number counts up, so the text is checked
    // at the end.
    EXPECT_EQ(home->CoinText(), "150") << "the counter has counted up";
    EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 3) << "below the mission level the boats wait";
    EXPECT_EQ(home->CurrentHomeState, HomeState::None);
    EXPECT_FALSE(home->ShownBlockers().active);
    // One DoNotPush (1) for each flight, coins and star, then a single None (0) when the chain
    // ends.
    EXPECT_EQ(m_states, (std::vector<int>{1, 1, 0}));
}

TEST_F(HomeSceneTest, EachFlyingIconIsABodyThatTheFlightCarriesToItsCounter) {
    SetPref(Prefs::COIN_EARNER, 50);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    const auto icons = engine::FindObjectsOfType<RewardItemHomeBeahaviours>(true);
    ASSERT_FALSE(icons.empty());
    for (RewardItemHomeBeahaviours* icon : icons) {
        ASSERT_NE(icon->Body(), nullptr) << icon->gameObject()->name();
        // Kinematic, so physics forces do not move the icon and the flight alone sets its
        // position.
        EXPECT_TRUE(icon->Body()->isKinematic());
        EXPECT_EQ(icon->Body()->gameObject(), icon->gameObject());
    }
    engine::Transform* coinEnd = home->transform()->Find("TopBar/CoinPanel/FxCoinEnd");
    ASSERT_NE(coinEnd, nullptr);
    // By this time the coins are credited, so the first coin must lie on the counter to within
    // half a unit.
    Seconds(1.1);
    ASSERT_EQ(m_services->profile.Coin, 50) << "arrived";
    auto* first = home->transform()->Find("Rewards/IconsCoin/Coin0");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->position().x, coinEnd->position().x, 0.5f);
    EXPECT_NEAR(first->position().y, coinEnd->position().y, 0.5f);
    auto* burst = coinEnd->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr) << "the counter's end effect is particles";
    EXPECT_TRUE(burst->isPlaying());
}

TEST_F(HomeSceneTest, TheChestAndTheBagOpenTheirFigureWithParticles) {
    ASSERT_NE(Build(), nullptr);
    struct Case {
        bool bag;
        const char* shut;
        const char* open;
    };
    // The same dialog is run for both figures, which differ in the skin names for shut and open.
    for (const Case& c : {Case{false, "default", "open"}, Case{true, "bag", "bag_open"}}) {
        SCOPED_TRACE(c.shut);
        auto* dialog = UIPopUpManager::Instance()->CreatePopUp<UIPopupTakeRewardArea>(
            UIPopupTakeRewardArea::LayoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true, false, false);
        ASSERT_NE(dialog, nullptr);
        // The figure is chosen before Setup starts the animation.
        dialog->SetAnimBag(c.bag);
        dialog->SetRewardData({{TypeBoosterIngame::Coin, 10}});
        dialog->Setup(glm::vec3(0), glm::vec3(0), glm::vec3(0));
        engine::SkeletonGraphic* figure = dialog->MainFigure();
        ASSERT_NE(figure, nullptr);
        ASSERT_TRUE(figure->valid());
        EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
        EXPECT_EQ(figure->skinName(), c.shut);
        auto* explode = dialog->transform()->Find("FxChestExplode")->gameObject()->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(explode, nullptr);
        EXPECT_EQ(explode->particleCount(), 0);
        // At 1.0 s the particles are out but the skin is still shut, at 1.5 s it has changed to
        // open, and at 3.0 s the take text is up.
        Seconds(1.0);
        auto entry = figure->animationState().GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->animationName(), "animation");
        EXPECT_EQ(figure->skinName(), c.shut) << "shut until the animation's open mark";
        EXPECT_GT(explode->particleCount(), 0);
        Seconds(0.5);
        EXPECT_EQ(figure->skinName(), c.open);
        Seconds(1.5);
        EXPECT_TRUE(dialog->IsTakeTextShown());
        // The dialog is closed and a frame run, so the next round starts without the first dialog
        // on screen.
        dialog->ClosePopUp(false, false);
        Frames(1);
    }
}

TEST_F(HomeSceneTest, FromTheMissionLevelABoatFollowsAndFeedsTheMission) {
    // Exactly the mission level set in SetUp, the first index at which boats fly.
    m_services->profile.Level = 6;
    SetPref(Prefs::COIN_EARNER, 50);
    SetPref(Prefs::STAR_EARNER, 1);
    SetPref(Prefs::FREE_BOAT_COUNT, 3);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // Long enough for three flights in a row: coins, star and boat.
    Seconds(6);
    EXPECT_EQ(m_services->profile.Coin, 50);
    EXPECT_EQ(m_services->profile.Star, 1);
    // Build set this to 0, so the 3 comes wholly from the boat's arrival.
    EXPECT_EQ(m_missions->properties["free_boat"], 3) << "the boat's arrival hands the boats to the mission";
    EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 0);
    // One more 1 than in the run below the mission level, for the boat's own flight.
    EXPECT_EQ(m_states, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(home->CurrentHomeState, HomeState::None);
}

// The coin flight starts the chain. Without coins the star is neither flown nor paid, and it stays
// in its preference for a later visit. The upgrade notice is still posted once.
TEST_F(HomeSceneTest, WithoutPendingCoinsNothingFliesAndTheStarWaits) {
    SetPref(Prefs::STAR_EARNER, 1);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    Seconds(4);
    EXPECT_EQ(m_notices, 1);
    // No flight means no state post, so the screen was never held.
    EXPECT_TRUE(m_states.empty());
    EXPECT_EQ(m_services->profile.Star, 0);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 1);
}

TEST_F(HomeSceneTest, PlayClosesTheCurtainAndStartsTheLevelAfterTheDelayEvenMidFlight) {
    SetPref(Prefs::COIN_EARNER, 50);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // The coins are still in the air here, so play has to stop a running flight.
    Seconds(0.2);
    home->OnButtonPlayGame();
    // The second tap must be ignored; both the load count and the feedback count below stay at
    // one.
    home->OnButtonPlayGame();
    Frames(1);
    EXPECT_TRUE(home->IsCurtainDown());
    // One frame plus 0.48 s is still short of the 0.6 s delay, and the next 0.2 s goes past it.
    Seconds(0.48);
    EXPECT_EQ(m_services->levelLoads, 0);
    Seconds(0.2);
    EXPECT_EQ(m_services->levelLoads, 1) << "once, 0.6 s after the tap";
    EXPECT_EQ(m_services->buttonFeedbacks, 1);
    EXPECT_EQ(home->CurrentHomeState, HomeState::None) << "the stopped flight does not leave the screen held";
}

TEST_F(HomeSceneTest, HomeStateBlocksTheLayersItNames) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    struct Case {
        std::any payload;
        HomeState state;
        bool active, buttons, dialogs;
    };
    // The rows run in this order on one scene. The second relies on the first: a post without a
    // payload must leave Decorating in place, and that shows because Decorating was set just
    // before.
    const Case cases[] = {
        {2, HomeState::Decorating, true, false, true},
        {std::any(), HomeState::Decorating, true, false, true},  // no payload: ignored
        {1, HomeState::DoNotPush, true, true, true},
        {0, HomeState::None, false, false, false},
    };
    for (const Case& c : cases) {
        PostEvent(home, C::OnChangeStateMenuHome, c.payload);
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(home->CurrentHomeState, c.state);
        const HomeRules::Blockers b = home->ShownBlockers();
        EXPECT_EQ(b.active, c.active);
        EXPECT_EQ(b.buttonsBlock, c.buttons);
        EXPECT_EQ(b.dialogsBlock, c.dialogs);
    }
}

TEST_F(HomeSceneTest, ButtonsOfDialogsNotInTheBuildAskForThemWithFeedback) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // Seven buttons, pressed in the same order as the expected paths below, each giving feedback
    // once.
    home->OnButtonSetting();
    home->OnButtonAchievement();
    home->OnButtonTheme();
    home->OnButtonLeaderboard();
    home->OnButtonGetStar();
    home->OnOpenPopupProfile();
    home->OnButtonUpgrade();
    EXPECT_EQ(m_services->buttonFeedbacks, 7);
    EXPECT_EQ(m_services->dialogsOpened,
              (std::vector<std::string>{OstrivoConfig::UI_POPUP_SETTING, OstrivoConfig::UI_POPUP_ACHIEVEMENT,
                                        OstrivoConfig::UI_POPUP_THEME, OstrivoConfig::UI_POPUP_LEADERBOARD,
                                        OstrivoConfig::UI_POPUP_GETSTAR, OstrivoConfig::UI_POPUP_PROFILEEDIT,
                                        OstrivoConfig::UI_POPUP_UPGRADE_DECORATE}));
    // Looked up with find because other events may be logged around it; the "acc " prefix marks it
    // as accumulated.
    EXPECT_NE(std::find(m_services->events.begin(), m_services->events.end(), "acc maingame_button_click location=setting"),
              m_services->events.end());
    // A finished area opens the area dialog instead; "ondeactiveupgrade" silences the button.
    m_services->profile.ZoneLevel = 8;
    // All eight items are built and the area's reward is marked as taken, so upgrade now leads to
    // the next-area dialog.
    m_services->prefs[std::string(Prefs::IS_REWARD_DECORATE_GETTED.key)] = 1;
    PostEvent(home, C::OnGetProgressValue);  // the upgrade button learns of the progress
    home->OnButtonUpgrade();
    EXPECT_EQ(m_services->dialogsOpened.back(), OstrivoConfig::UI_POPUP_UPGRADE_AREA);
    PostEvent(home, C::OnDeactiveUpgrade);
    home->OnButtonUpgrade();
    // Seven requests from the first part plus the area dialog; the silenced button adds none.
    EXPECT_EQ(m_services->dialogsOpened.size(), 8u);
}

TEST_F(HomeSceneTest, TheAreaChestShowsFourRewardsAndCreditsAllOnceAfterTheTake) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // Opens the chest by its bus event, as no button is pressed for it here.
    PostEvent(home, C::OnPopupTakeRewardArea);
    auto* chest = engine::FindObjectOfType<UIPopupTakeRewardArea>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Pref(Prefs::IS_REWARD_DECORATE_GETTED), 0) << "not stored while the chest is only open";
    EXPECT_EQ(chest->ItemsMade(), 4);
    chest->OnButtonTakeReward();  // too early: the take text is hidden
    // The take text appears only after the opening animation, and a take counts only while it is
    // shown.
    Seconds(2.3);
    ASSERT_TRUE(chest->IsTakeTextShown());
    chest->OnButtonTakeReward();
    // The second press must not pay twice; the last check in this test waits three more seconds to
    // prove it.
    chest->OnButtonTakeReward();
    // The rewards are credited about two seconds after the take: not yet at 1.9 s, all of them at
    // 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(chest->IsCredited());
    EXPECT_EQ(m_services->profile.Coin, 0);
    Seconds(0.2);
    EXPECT_TRUE(chest->IsCredited());
    EXPECT_EQ(m_services->profile.Coin, 500);
    using T = TypeBoosterIngame;
    EXPECT_EQ(m_services->profile.Boosters[T::Shuffle], 2);
    EXPECT_EQ(m_services->profile.Boosters[T::AddSlot], 2);
    EXPECT_EQ(m_services->profile.Boosters[T::Remove], 2);
    EXPECT_EQ(m_services->profile.Boosters[T::Revival], 2) << "the fifth reward is credited though not shown";
    // Stored along with the credit and not on opening, so leaving with the chest still open does
    // not lose the reward.
    EXPECT_EQ(Pref(Prefs::IS_REWARD_DECORATE_GETTED), 1);
    // The coins are already in the written profile, so a restart from here keeps them.
    EXPECT_EQ(m_services->written.Coin, 500);
    Seconds(3);
    EXPECT_EQ(m_services->profile.Coin, 500) << "once";
}

TEST_F(HomeSceneTest, TheFirstDecorationTutorialPointsAtUpgradeUntilAFlowRuns) {
    // Level index 1 with zone level 0 means one level won and nothing built yet, which is when the
    // tutorial shows.
    m_services->profile.Level = 1;
    m_services->profile.ZoneLevel = 0;
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    auto* tutorial = engine::FindObjectOfType<TutorialHome>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsUpgradeHandShown());
    // A running flow hides the hand, and going back to None (0) shows it again.
    PostEvent(home, C::OnChangeStateMenuHome, 2);
    EXPECT_FALSE(tutorial->IsUpgradeHandShown());
    PostEvent(home, C::OnChangeStateMenuHome, 0);
    EXPECT_TRUE(tutorial->IsUpgradeHandShown());
    int starts = 0;
    // Each match adds one. The hand was shown twice, yet the start is logged once. Index 1 is
    // logged as level 2.
    for (const std::string& e : m_services->events) starts += e == "tutorial_start id=1 level=2";
    EXPECT_EQ(starts, 1);
    // Closing ends the tutorial and logs it, unlike the hiding above, which logs no end.
    home->OnButtonCloseTutorial();
    EXPECT_FALSE(tutorial->IsUpgradeHandShown());
    EXPECT_EQ(m_services->events.back(), "tutorial_end id=1 level=2");
}

TEST_F(HomeSceneTest, TabsTurnThePagesAndTheHighlightFollows) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    auto* view = engine::FindObjectOfType<ScrollViewMenuHome>();
    ASSERT_NE(view, nullptr);
    Frames(2);
    EXPECT_EQ(view->pager().currentIndex(), 1);
    EXPECT_NEAR(view->ScrollValue(), 0.5f, 1e-3f);
    EXPECT_NEAR(view->Highlight()->position().x, view->Tab(1)->position().x, 1e-3f);
    // The second click goes from page 0 to page 2, so a move across two pages is covered as well.
    for (int tab : {0, 2}) {
        SCOPED_TRACE(tab);
        view->OnButtonClickTabView(tab);
        Seconds(1.5);
        EXPECT_EQ(view->pager().currentIndex(), tab);
        // The scroll eases and only draws near its target, so it gets a wider tolerance than the
        // highlight, which arrives at its tab.
        EXPECT_NEAR(view->ScrollValue(), view->pager().PageValue(tab), 0.01f);
        EXPECT_NEAR(view->Highlight()->position().x, view->Tab(tab)->position().x, 1e-3f);
    }
}

TEST_F(HomeSceneTest, ASwipeTurnsThePageAndATapDoesNot) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    auto* view = engine::FindObjectOfType<ScrollViewMenuHome>();
    ASSERT_NE(view, nullptr);
    Frames(2);
    using K = engine::InputEvent::Kind;
    // A tap pressed and released within one frame, far from any earlier press.
    Pointer(K::PointerDown, 900);
    // No frame runs between press and release. The distance must be measured from this press; an
    // older or unset start position would make the tap look like a swipe.
    Pointer(K::PointerUp, 900);
    Seconds(1);
    EXPECT_EQ(view->pager().currentIndex(), 1);
    EXPECT_EQ(m_services->buttonFeedbacks, 0);
    // A finger moved 300 pixels to the left (three world units on the reference screen).
    Pointer(K::PointerDown, 800);
    // A frame after each move lets the view follow the drag step by step.
    Frames(1);
    Pointer(K::PointerMove, 650);
    Frames(1);
    Pointer(K::PointerMove, 500);
    Frames(1);
    // Three units to the left is beyond the one unit a swipe needs, so the page after the middle
    // one is chosen, with one feedback.
    Pointer(K::PointerUp, 500);
    Seconds(1.5);
    EXPECT_EQ(view->pager().currentIndex(), 2);
    EXPECT_EQ(m_services->buttonFeedbacks, 1);
    // The same swipe while a dialog is open turns nothing.
    m_services->dialogOpen = true;
    // A 300-pixel drag to the right, which without the dialog would turn back to page 1.
    Pointer(K::PointerDown, 300);
    Frames(1);
    Pointer(K::PointerMove, 600);
    Frames(1);
    Pointer(K::PointerUp, 600);
    Seconds(1.5);
    EXPECT_EQ(view->pager().currentIndex(), 2);
}

TEST_F(HomeSceneTest, TheTutorialWaitsForTheRewardFlightToEnd) {
    m_services->profile.Level = 1;
    m_services->profile.ZoneLevel = 0;
    // A pending coin flight holds the home state at DoNotPush from the start, and the hand stays
    // hidden for as long as that lasts.
    SetPref(Prefs::COIN_EARNER, 50);
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    auto* tutorial = engine::FindObjectOfType<TutorialHome>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsUpgradeHandShown());
    // Enough time for the coin flight to end and the state to return to None, which brings the
    // hand up.
    Seconds(4);
    EXPECT_EQ(home->CurrentHomeState, HomeState::None);
    EXPECT_TRUE(tutorial->IsUpgradeHandShown());
}

TEST_F(HomeSceneTest, TheRewardKeysExistOnlyInDebugToolsBuilds) {
    MenuHomeManager* home = Build();
    ASSERT_NE(home, nullptr);
    // The same event object is used again for the second key, with just its key code changed.
    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = engine::KeyCode::X;
    m_engine.input().Feed(key);
    Frames(2);
#ifdef OSTRIVO_DEBUG_TOOLS
    // The X key only adds pending amounts, ten coins and one star; nothing is paid yet.
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 10);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 1);
    // The Space key starts the flights, and four seconds are enough for both the coins and the
    // star to be credited.
    key.key = engine::KeyCode::Space;
    m_engine.input().Feed(key);
    Seconds(4);
    EXPECT_EQ(m_services->profile.Coin, 10);
    EXPECT_EQ(m_services->profile.Star, 1);
#else
    // Without the debug define the key leaves both pending amounts at zero.
    EXPECT_EQ(Pref(Prefs::COIN_EARNER), 0);
    EXPECT_EQ(Pref(Prefs::STAR_EARNER), 0);
#endif
}

}  // namespace
}  // namespace ostrivo
