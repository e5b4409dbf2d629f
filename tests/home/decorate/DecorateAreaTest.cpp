/*
 * Covers what happens around a whole decoration area: finishing it, receiving its chest, unlocking
 * the next one, listing the areas and replaying a finished one. The tests set the current area,
 * ZoneLevel and the built items before Build creates the scene, then call the same handlers the
 * buttons use. ZoneLevel is kept equal to the number of built items in each setup, since the two
 * describe the same progress. Saved state is checked through the written copies and live state
 * through the profile.
 */
#include <gtest/gtest.h>

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Input.h"
#include "home/decorate/ButtonUpgradeExecute.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateMapsManager.h"
#include "home/decorate/DecorateMapsManagerItem.h"
#include "home/decorate/DecorateViewManager.h"
#include "home/decorate/ItemDecorateHome.h"
#include "home/decorate/UIPopupUpgradeArea.h"
#include "tests/home/decorate/DecorateSceneFixture.h"

namespace testing_home {
namespace {

using ostrivo::DecorateMapState;

class DecorateAreaTest : public DecorateSceneTest {
protected:
    // Returns the manager the view manager currently shows, or null when there is none. It is
    // asked again after an unlock, since the current view may then be a different area.
    ostrivo::DecorateManager* HomeView() {
        auto* view = Shown<ostrivo::DecorateViewManager>();
        return view ? view->CurrentView() : nullptr;
    }
};

TEST_F(DecorateAreaTest, ACompleteAreaOffersItsRewardOnceAndUnlocksTheNext) {
    m_home->profile.Star = 4;
    m_home->profile.ZoneLevel = 5;
    // The first area has five items, so this setup is complete as soon as the scene is built, and
    // the reward offer comes without any further action.
    m_decorate->built = {0, 1, 2, 3, 4};
    auto* home = Build();
    auto* button = Shown<ostrivo::ButtonUpgradeExecute>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ZoneText(), "Area 1");
    EXPECT_EQ(button->ProgressText(), "5/5");
    EXPECT_TRUE(button->IsFullItemInDecorMap());
    EXPECT_TRUE(button->IsCompleteContentShown());
    EXPECT_EQ(m_rewardOffers, 1);
    EXPECT_TRUE(Opened(ostrivo::OstrivoConfig::UI_POPUP_TEKE_REWARD_AREA));

    // With the area complete, the same button that normally opens the build dialog opens the
    // unlock dialog, which presents the next area and not the finished one.
    home->OnButtonUpgrade();
    auto* area = Shown<ostrivo::UIPopupUpgradeArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->AreaName(), "Fishermen's Cove");
    EXPECT_EQ(area->AreaPicture(), "decor_area2_done");
    // Both animations start with an entry clip and change to their idle clip within the 1.3 s
    // waited below.
    EXPECT_EQ(area->AnimationPlaying(0), "popup_newArea2");
    EXPECT_EQ(area->AnimationPlaying(1), "popup_newArea");
    Seconds(1.3);
    EXPECT_EQ(area->AnimationPlaying(0), "popup_newArea_idle2");
    EXPECT_EQ(area->AnimationPlaying(1), "popup_newArea_idle");

    // Marks the finished area's reward as taken, so that the reset to 0 during the unlock can be
    // seen. Without the reset the flag would carry over to the next area.
    m_home->prefs[std::string(Prefs::IS_REWARD_DECORATE_GETTED.key)] = 1;
    area->OnButtonUnlock();
    // Unlocking moves to area index 1 and starts its progress over: ZoneLevel returns to 0 and the
    // built list is emptied, because item indexes count within one area. These checks read the
    // written copies, so the change must already be saved.
    EXPECT_EQ(m_home->written.CurrentDecorateMapLevel, 1);
    EXPECT_EQ(m_home->written.ZoneLevel, 0);
    EXPECT_TRUE(m_decorate->builtWritten.empty());
    EXPECT_EQ(m_home->prefs[std::string(Prefs::IS_REWARD_DECORATE_GETTED.key)], 0);
    EXPECT_EQ(m_home->written.Star, 4);  // unlocking costs nothing
    // Gives the dialog time to close and the home view to change over before both are checked.
    Frames(2);
    EXPECT_FALSE(area->gameObject()->activeInHierarchy());
    ASSERT_NE(HomeView(), nullptr);
    EXPECT_EQ(HomeView()->m_decorID, 1);
    EXPECT_EQ(button->ZoneText(), "Area 2");
    EXPECT_EQ(button->ProgressText(), "0/2");
    EXPECT_FALSE(button->IsFullItemInDecorMap());
}

// The chest of a finished area is taken with a tap anywhere on it.
TEST_F(DecorateAreaTest, TheAreaChestIsTakenWithATap) {
    m_home->profile.ZoneLevel = 5;
    m_decorate->built = {0, 1, 2, 3, 4};
    Build();
    Seconds(3);  // the chest opens and shows its rewards
    // Down and up are fed in separate frames at the same point, so the input system sees a press
    // and then a release without movement, which makes a tap.
    for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = {540, 960};
        m_engine.input().Feed(e);
        Frames(1);
    }
    Seconds(3);
    EXPECT_EQ(m_home->profile.Coin, 500);
    EXPECT_EQ(m_home->profile.Boosters[ostrivo::TypeBoosterIngame::Shuffle], 2);
}

TEST_F(DecorateAreaTest, TheLastAreaCompleteHidesTheButtonAndNothingUnlocksPastIt) {
    // Area index 1 has two items and is the last one that can be played, so this state is full
    // progress with nothing to move on to.
    m_home->profile.CurrentDecorateMapLevel = 1;
    m_home->profile.ZoneLevel = 2;
    m_decorate->built = {0, 1};
    auto* home = Build();
    EXPECT_EQ(engine::FindGameObject("BtnUpgrade"), nullptr);
    EXPECT_EQ(m_rewardOffers, 1);  // its reward is still given
    // The button is gone, so its handler is called directly to prove that the unlock path itself
    // also stops at the last area. With no next area to present, the dialog shows the current one.
    home->OnButtonUpgrade();
    auto* area = Shown<ostrivo::UIPopupUpgradeArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->AreaName(), "Fishermen's Cove");
    area->OnButtonUnlock();
    EXPECT_EQ(m_home->profile.CurrentDecorateMapLevel, 1);
    EXPECT_EQ(m_decorate->built, (std::vector<int>{0, 1}));
    // Checks the save count as well as the values, since writing the same data again would not
    // show in the profile.
    EXPECT_EQ(m_decorate->saves, 0);
}

TEST_F(DecorateAreaTest, TheAreaListShowsEveryKindOfRow) {
    // The current area index is 1, so the rows fall on each side of it: index 0 is finished, 1 is
    // in progress with one of two items built, and 2 is still locked.
    m_home->profile.CurrentDecorateMapLevel = 1;
    m_home->profile.ZoneLevel = 1;
    m_decorate->built = {1};
    Build();
    Shown<ostrivo::DecorateViewManager>()->OnButtonAreaList();
    auto* list = Shown<ostrivo::DecorateMapsManager>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 3u);  // one per entry of the list, the closing row apart
    const auto* done = list->Rows()[0].get();
    const auto* playing = list->Rows()[1].get();
    const auto* locked = list->Rows()[2].get();
    EXPECT_EQ(done->State(), DecorateMapState::Unlocked);
    EXPECT_TRUE(done->IsWatchShown());
    EXPECT_EQ(done->BackgroundShown(), "decor_area1_done");
    EXPECT_EQ(playing->State(), DecorateMapState::Playing);
    EXPECT_TRUE(playing->IsProgressShown());
    EXPECT_EQ(playing->ProgressText(), "1/2");
    EXPECT_FLOAT_EQ(playing->ProgressFill(), 0.5f);
    EXPECT_EQ(playing->BackgroundShown(), "decor_area2_empty");
    EXPECT_EQ(locked->State(), DecorateMapState::Block);
    EXPECT_TRUE(locked->IsLockShown());
    EXPECT_FALSE(locked->IsWatchShown());
    EXPECT_EQ(playing->IndexText(), "Area 2");
    const auto* soon = list->ComingSoonRow();
    ASSERT_NE(soon, nullptr);
    EXPECT_EQ(soon->LockedNameText(), "Coming Soon!");
    EXPECT_EQ(soon->NameText(), "Locked");
    EXPECT_EQ(soon->BackgroundShown(), "decor_map_locked");
}

TEST_F(DecorateAreaTest, AReplayShowsEveryItemInPriorityOrderAndNeverRaisesZoneLevel) {
    m_home->profile.CurrentDecorateMapLevel = 1;
    m_home->profile.ZoneLevel = 1;
    m_decorate->built = {1};
    Build();
    Shown<ostrivo::DecorateViewManager>()->OnButtonAreaList();
    auto* list = Shown<ostrivo::DecorateMapsManager>();
    ASSERT_NE(list, nullptr);
    // Taken before the replay opens, because it is the means of telling the home manager from the
    // replay's manager in the search below.
    ostrivo::DecorateManager* home = HomeView();
    // The cast drops const from the row so that its button handler can be called as a tap would.
    const_cast<ostrivo::DecorateMapsManagerItem*>(list->Rows()[0].get())->OnButtonView();
    ostrivo::DecorateManager* replay = nullptr;
    for (auto* m : engine::FindObjectsOfType<ostrivo::DecorateManager>()) {
        if (m != home && m->gameObject()->activeInHierarchy()) replay = m;
    }
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->m_decorID, 0);
    EXPECT_TRUE(replay->IsViewingCutscene());
    EXPECT_TRUE(replay->IsBackShown());
    // Priority order of the first area: pier, hut, boat (block 1), the lamp, then the shed; one
    // every TimeStartAnim / 1.4 seconds.
    const std::vector<int> order = {0, 1, 2, 3, 4};
    // At step k the items up to position k in the order must be visible and all later ones hidden,
    // so an item that appears too early fails as well as one that is late.
    for (std::size_t k = 0; k < order.size(); ++k) {
        for (std::size_t j = 0; j < order.size(); ++j) {
            EXPECT_EQ(replay->View(order[j])->IsShownBuilt(), j <= k) << "step " << k << " item " << order[j];
        }
        // With a start time of 1.0 each step takes about 0.714 s. The extra 0.02 s puts each check
        // just after the change, and over five steps it adds up to 0.1 s, well short of another
        // step.
        Seconds(1.0 / 1.4 + 0.02);
    }
    EXPECT_FALSE(replay->IsViewingCutscene());
    // A build heard while the replay is open leaves ZoneLevel with the built items.
    ostrivo::PostEvent(replay, C::OnPlayerUpgradeDecorateItem, Item(11, "Net Racks", 1, 1));
    // Leaves time for an animation started by the event to end, so a late change of ZoneLevel
    // would be caught too.
    Seconds(2);
    EXPECT_EQ(m_home->profile.ZoneLevel, 1);
    replay->OnButtonBack();
    Frames(1);
    EXPECT_FALSE(replay->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace testing_home
