/*
 * Runs the mission panel and the achievement screen inside the home scene, with the managers
 * behind them faked. SetUp fills the fakes, a test adjusts them, and Build then creates the scene,
 * so starting values have to be in place before it. After that the tests call the button methods,
 * let engine time pass, and compare the shown texts with what the fakes recorded. Payments land in
 * two places: claims are added up in m_missions, while what a bag pays goes to the profile in
 * m_home.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/config/OstrivoConfig.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/ui/ListView.h"
#include "home/HomeScene.h"
#include "home/MenuHomeManager.h"
#include "home/UIPopupTakeRewardArea.h"
#include "home/missions/MissionChain.h"
#include "home/missions/MissionDailyManager.h"
#include "home/missions/UIPopUpAchievement.h"
#include "home/missions/UIPopupAchievementItem.h"
#include "tests/home/FakeHomeServices.h"
#include "tests/home/decorate/FakeDecorateServices.h"
#include "tests/home/missions/FakeMissionServices.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using testing_home::FakeHomeServices;
using testing_missions::FakeMissionServices;
using testing_missions::Row;
using Prefs = KSPlayerPrefsDefine;
using Tag = AchievementTag;

// Year and month are fixed, so tests give only day, hour and minute. The offset keeps its default,
// and the expected deadlines end in Z.
engine::DateTime At(int day, int hour, int minute = 0) {
    engine::DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return t;
}

// The home scene over faked managers, with a mission chain of eight steps (20, 40, ... 160
// boats, a day each; step n pays 100 n coins and, from step 2 on, an add-slot booster), two
// one-time chains and three daily quests.
class MissionSceneTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<FakeHomeServices> m_home = std::make_shared<FakeHomeServices>();
    std::shared_ptr<FakeMissionServices> m_missions = std::make_shared<FakeMissionServices>();
    // Payloads of OnChangeStatusAchievement in order of arrival; the last one is the latest news
    // for the home badge.
    std::vector<std::any> m_badges;

    void SetUp() override {
        GameUtils::RegisterLayoutComponents();
        FakeHomeServices& s = *m_home;
        // The player's level of 8 set below lies above this, so the panel shows unless a test
        // lowers the level.
        s.remote.LevelShowMissionHome = 6;
        s.remote.IsUseTollgroveFolow = false;
        s.prefs[std::string(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key)] = 0;
        s.profile.Level = 8;
        s.profile.ZoneLevel = 1;
        AreaDecorateDataModel area;
        area.ListItemInDecorate.resize(8);
        s.decorate.ListDecorate = {area};
        // The manager is looked up when a popup is opened and not captured here, since SetUp runs
        // before the scene is built. Without a manager the opener returns null.
        s.opener = [](const std::string& path, bool black) -> engine::GameObject* {
            UIPopUpManager* manager = UIPopUpManager::Instance();
            return manager ? manager->CreatePopUp(path, PopUpAppearType::None, 0.4f, glm::vec3(0), true, black, false) : nullptr;
        };
        FakeMissionServices& m = *m_missions;
        for (int i = 1; i <= 8; ++i) {
            std::vector<BoatRewardDataModel> rewards = {{BoatRewardType::Coin, "", 100 * i}};
            // Step 1 pays coins only, so its reward list has one entry and the later steps have
            // two.
            if (i > 1) rewards.push_back({BoatRewardType::AddSlot, "", 1});
            m.records.push_back(Row("free_boat_" + std::to_string(i), "free_boat", 20 * i, Tag::Once, false, rewards));
        }
        m.records.push_back(Row("swap_1", "swap", 5));
        m.records.push_back(Row("swap_2", "swap", 20));
        m.records.push_back(Row("time_1", "time", 3, Tag::Once, false, {{BoatRewardType::AddTime, "", 2}}));
        // The order of the pushes matters because tests reach records by index: 0 to 7 are the
        // mission steps, 8 and 9 swap, 10 time and 11 to 13 the daily quests.
        for (const char* q : {"complete_level", "use_cell", "build_item"}) m.records.push_back(Row(std::string("daily_") + q, q, 1, Tag::Daily));
        // Each property used by the rows needs an entry, as the fake ignores writes to one it does
        // not know.
        m.properties = {{"free_boat", 0}, {"swap", 0}, {"time", 0}, {"complete_level", 0}, {"use_cell", 0}, {"build_item", 0}};
        m.now = At(10, 12);
        EventBus()->RegisterListener(EventInGameConfig::OnChangeStatusAchievement,
                                     EventDispatcher::Callback(this, 1, [this](const std::any& p) { m_badges.push_back(p); }));
    }

    MissionDailyManager* Build() {
        BuildHomeScene(m_home, std::make_shared<testing_home::FakeDecorateServices>(*m_home), m_missions);
        // One frame runs before the manager is handed back, so a test sees the panel after its
        // first update.
        Frames(1);
        auto* mission = engine::FindObjectOfType<MissionDailyManager>(true);
        EXPECT_NE(mission, nullptr);
        return mission;
    }
    // A key that was not stored reads as the key's own absent value.
    int Pref(const IntPrefKey& key) { return m_home->GetPrefInt(key, key.absent); }
    void SetPref(const IntPrefKey& key, int value) { m_home->prefs[std::string(key.key)] = value; }
    std::string Deadline() { return m_missions->prefs[std::string(Prefs::TIME_START_MISSION.key)]; }
    void SetDeadline(const std::string& text) {
        m_missions->prefs[std::string(Prefs::TIME_START_MISSION.key)] = text;
        // The step number is stored along with the deadline, the same pair the panel leaves behind
        // when it starts step 1 itself.
        SetPref(Prefs::MISSION_HOME_ID, 1);
    }
    // Waits for the bag's reveal and takes it; true when one was open.
    bool TakeBag() {
        auto* bag = engine::FindObjectOfType<UIPopupTakeRewardArea>();
        // A bag that exists but is inactive counts as none open.
        if (!bag || !bag->gameObject()->activeInHierarchy()) return false;
        EXPECT_TRUE(bag->IsBag());
        Seconds(2.3);
        bag->OnButtonTakeReward();
        // Gives the taken bag time to go, so that the next waiting one can come up.
        Seconds(2.2);
        return true;
    }
    void Press() {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::PointerDown;
        e.position = {10, 10};
        m_engine.input().Feed(e);
        // Press and release are fed in separate frames, so the scene handles them one after the
        // other.
        Frames(1);
        e.kind = engine::InputEvent::Kind::PointerUp;
        m_engine.input().Feed(e);
        Frames(1);
    }
};

TEST_F(MissionSceneTest, PanelShowsTheStepFromTheMissionLevelOn) {
    // One below the level of 6 at which SetUp lets the mission appear.
    m_home->profile.Level = 5;
    MissionDailyManager* mission = Build();
    EXPECT_FALSE(mission->IsPanelShown());
    EXPECT_TRUE(Deadline().empty()) << "no deadline before the panel shows";
}

TEST_F(MissionSceneTest, FirstStepWithItsDeadlineBarAndRewardBubble) {
    MissionDailyManager* mission = Build();
    ASSERT_TRUE(mission->IsPanelShown());
    ASSERT_NE(mission->Data(), nullptr);
    EXPECT_EQ(mission->Data()->ID, "free_boat_1");
    EXPECT_EQ(mission->SlideValueText(), "0/20");
    // No progress still leaves the bar at its first width and not at zero.
    EXPECT_FLOAT_EQ(mission->BarWidth(), mission->m_firstFillWidth);
    EXPECT_EQ(mission->LeftTimeText(), "1d0h");
    // Noon on the 10th plus the one day that the row allows.
    EXPECT_EQ(Deadline(), "2026-03-11T12:00:00Z");
    EXPECT_EQ(Pref(Prefs::MISSION_HOME_ID), 1);
    // Agrees with the single entry in the reward list of step 1, not with its 100 coins.
    EXPECT_EQ(mission->RewardCountText(), "x1");

    EXPECT_FALSE(mission->IsBubbleShown());
    mission->OnButtonBoxReward();
    EXPECT_TRUE(mission->IsBubbleShown());
    Press();
    EXPECT_FALSE(mission->IsBubbleShown()) << "any press closes the bubble";
}

TEST_F(MissionSceneTest, FreedBoatsCompleteStepsEachPaidOnceAndBagsWaitTheirTurn) {
    // The boats wait in this pref until GetReward moves them into the mission and sets it back to
    // 0.
    SetPref(Prefs::FREE_BOAT_COUNT, 70);
    MissionDailyManager* mission = Build();
    // The clock moves on eight hours after the first deadline was set, so a renewed one, at 20:00,
    // can be told from the old one at 12:00.
    m_missions->now = At(10, 20);
    mission->GetReward();
    EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 0);
    EXPECT_EQ(m_home->written.Receipt.FreeBoat, 70) << "the boats are written with their receipt";
    // The pref and the receipt are settled at once, whereas the claims and the panel are read
    // after this wait.
    Seconds(1.1);
    // 70 boats: step 1 (20) and, with the 50 carried over, step 2 (40); 10 left for step 3.
    EXPECT_EQ(m_missions->claims, (std::vector<std::string>{"free_boat_1", "free_boat_2"}));
    // 100 coins for step 1 and 200 for step 2; the add-slot booster comes from step 2 alone.
    EXPECT_EQ(m_missions->paidCoins, 300);
    EXPECT_EQ(m_missions->paidBoosters[BoatRewardType::AddSlot], 1);
    EXPECT_EQ(mission->Data()->ID, "free_boat_3");
    EXPECT_EQ(m_missions->properties["free_boat"], 10);
    EXPECT_EQ(mission->SlideValueText(), "10/60");
    EXPECT_EQ(mission->LeftTimeText(), "1d0h");
    EXPECT_EQ(Deadline(), "2026-03-11T20:00:00Z") << "a fresh deadline for the new step";
    EXPECT_EQ(mission->BagsWaiting(), 1) << "the second bag waits for the first";

    ASSERT_TRUE(TakeBag());
    Frames(2);
    EXPECT_EQ(mission->BagsWaiting(), 0);
    auto* bag = engine::FindObjectOfType<UIPopupTakeRewardArea>();
    ASSERT_NE(bag, nullptr);
    // 200 coins and one add-slot booster, which also shows that this is not the first bag, with
    // its single entry.
    EXPECT_EQ(bag->Data().size(), 2u) << "the second step's rewards";
    ASSERT_TRUE(TakeBag());
    EXPECT_EQ(m_home->profile.Coin, 0) << "the bags only show what the claims paid";
    EXPECT_TRUE(m_home->profile.Boosters.empty());
}

TEST_F(MissionSceneTest, OnceTheChainIsDoneItsLastStepPaysThroughTheBag) {
    for (int i = 0; i < 8; ++i) m_missions->records[static_cast<std::size_t>(i)]->IsClaimed = true;
    // Step 8 asks for 160 boats, so 170 complete it once and leave the 10 checked below.
    SetPref(Prefs::FREE_BOAT_COUNT, 170);
    MissionDailyManager* mission = Build();
    EXPECT_EQ(mission->Data()->ID, "free_boat_8");
    mission->GetReward();
    Seconds(1.1);
    // The record is already claimed, so no new claim is counted and the payment has to reach the
    // profile by way of the bag.
    EXPECT_TRUE(m_missions->claims.empty());
    EXPECT_EQ(m_missions->properties["free_boat"], 10);
    ASSERT_TRUE(TakeBag());
    // Eight times 100 coins, paid only after the bag is taken.
    EXPECT_EQ(m_home->profile.Coin, 800);
    EXPECT_EQ(m_home->profile.Boosters[TypeBoosterIngame::AddSlot], 1);
}

// The panel built over a stored deadline with 12 boats freed; now is 2026-03-10 12:00.
#define EXPECT_DEADLINE(stored, progressAfter, shown)                                  \
    do {                                                                               \
        m_missions->properties["free_boat"] = 12;                                      \
        SetDeadline(stored);                                                           \
        MissionDailyManager* mission = Build();                                        \
        EXPECT_EQ(m_missions->properties["free_boat"], progressAfter);                 \
        EXPECT_EQ(mission->LeftTimeText(), shown);                                     \
        EXPECT_EQ(mission->Data()->ID, "free_boat_1") << "the same step";             \
        EXPECT_EQ(Pref(Prefs::MISSION_HOME_ID), 1);                                    \
    } while (false)

TEST_F(MissionSceneTest, DeadlineTwoHoursPastStartsTheStepAgain) {
    // Two hours past is more than a whole hour, so the 12 boats are lost and the same step starts
    // again with a day from now.
    EXPECT_DEADLINE("2026-03-10T10:00:00Z", 0, "1d0h");
    EXPECT_EQ(Deadline(), "2026-03-11T12:00:00Z");
}

// Thirty minutes make no whole hour, so the boats stay and the time left reads as zero instead of
// turning negative.
TEST_F(MissionSceneTest, DeadlineThirtyMinutesPastIsNotYetDue) { EXPECT_DEADLINE("2026-03-10T11:30:00Z", 12, "0d0h"); }

// From noon on the 10th to 14:00 on the 11th is 26 hours, which is one day and two hours.
TEST_F(MissionSceneTest, DeadlineAheadShowsDaysAndHours) { EXPECT_DEADLINE("2026-03-11T14:00:00Z", 12, "1d2h"); }

TEST_F(MissionSceneTest, UnreadableDeadlineIsReplacedAndTheBoatsAreKept) {
    // Left reports such a text as due as well as unreadable, so the panel must tell the two apart:
    // a due deadline clears the boats, an unreadable one only gets a new date.
    EXPECT_DEADLINE("next tuesday", 12, "1d0h");
    EXPECT_EQ(Deadline(), "2026-03-11T12:00:00Z");
}

TEST_F(MissionSceneTest, AchievementScreenClaimsDirectlyOrByAnAdAndShowsTheDailyTrack) {
    FakeMissionServices& m = *m_missions;
    // A value of 6 reaches the target of 5 but not the 20 of swap_2, so only the first step is
    // unlocked.
    m.SetPropertyValue("swap", 6);                      // swap_1 is unlocked
    // Set on the record itself and not through ClaimAchievement, so the list of claims is still
    // empty when the screen opens.
    m.records[11]->IsClaimed = true;                    // the first daily quest is done
    Build();
    MenuHomeManager* home = engine::FindObjectOfType<MenuHomeManager>();
    home->OnButtonAchievement();
    auto* screen = engine::FindObjectOfType<UIPopUpAchievement>();
    ASSERT_NE(screen, nullptr);
    Frames(2);
    std::vector<std::string> rows;
    for (const auto& r : screen->Rows()) rows.push_back(r->ID);
    // Neither the mission chain nor the daily quests belong in this list; the quest has its own
    // row.
    EXPECT_EQ(rows, (std::vector<std::string>{"swap_1", "time_1"}));
    EXPECT_EQ(screen->DailyTotalText(), "1/3");
    EXPECT_EQ(screen->DailyRow()->Data()->ID, "daily_use_cell");
    EXPECT_EQ(screen->DailyRow()->StatusText(), "0/1");
    // The track is read only after the boat has had time to move.
    Seconds(2.1);
    EXPECT_EQ(screen->ShownTrackObjects(), 2) << "the boat sails to the second mark";

    auto* first = screen->List()->GetCellAtIndex(0)->GetComponent<UIPopupAchievementItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DescriptionText(), "Do it 5 times");
    // The property stands at 6, yet the text stops at the target.
    EXPECT_EQ(first->StatusText(), "5/5");
    EXPECT_EQ(first->RewardText(), "+100");
    // Button 1 belongs to an unlocked row and button 0 to a locked one, as the check on time_1
    // further down shows.
    EXPECT_TRUE(first->IsReceiveButtonShown(1));
    EXPECT_FALSE(first->IsReceiveButtonShown(0));
    first->OnbuttonReceive();
    EXPECT_EQ(m.claims, (std::vector<std::string>{"swap_1"}));
    EXPECT_EQ(m.paidCoins, 100);
    // The rows are asked for again without a frame in between, so the claim itself must have
    // refreshed the list.
    rows.clear();
    for (const auto& r : screen->Rows()) rows.push_back(r->ID);
    EXPECT_EQ(rows, (std::vector<std::string>{"swap_2", "time_1"})) << "the chain moved on at once";

    // A locked one by a rewarded ad: a failed ad claims nothing.
    auto* locked = screen->List()->GetCellAtIndex(1)->GetComponent<UIPopupAchievementItem>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->Data()->ID, "time_1");
    EXPECT_TRUE(locked->IsReceiveButtonShown(0));
    EXPECT_EQ(locked->RewardSprite(), "icon_addtime");
    m.adSucceeds = false;
    locked->OnbuttonReceiveADS();
    // Still the one direct claim of swap_1: a failed ad adds nothing.
    EXPECT_EQ(m.claims.size(), 1u);
    m.adSucceeds = true;
    locked->OnbuttonReceiveADS();
    EXPECT_EQ(m.claims.back(), "time_1");
    // Only the claim by ad passes resetID; swap_1, claimed directly, is not in this list.
    EXPECT_EQ(m.resetIds, (std::vector<std::string>{"time_1"}));
    EXPECT_EQ(m.paidBoosters[BoatRewardType::AddTime], 2);
    // Two entries, because the failed try was noted as well.
    EXPECT_EQ(m.placements, (std::vector<std::string>{"view_ads_to_unlock_achievement", "view_ads_to_unlock_achievement"}));
    // Adds up the comparisons as 0 or 1. The click is logged on both tries, the view only on the
    // one that succeeded.
    int clicks = 0, views = 0;
    for (const auto& e : m_home->events) {
        clicks += e == "popup_achievement_click type=ads";
        views += e == "view_ads_to_unlock_achievement";
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(views, 1);

    // Closing tells the home badge whether a claim is still owed.
    m.SetPropertyValue("swap", 25);
    screen->ClosePopUp(false, false);
    Frames(1);
    // ASSERT guards the call to back(), which must not be made on an empty vector.
    ASSERT_FALSE(m_badges.empty());
    EXPECT_TRUE(std::any_cast<bool>(m_badges.back())) << "swap_2 is unlocked and unclaimed";
}

TEST_F(MissionSceneTest, AllDailyQuestsDoneShowTheLastAsClaimedAndTheListKeepsItsPlace) {
    // Indices 11 to 13 are the three daily quests.
    for (int i = 11; i < 14; ++i) m_missions->records[static_cast<std::size_t>(i)]->IsClaimed = true;
    for (int i = 0; i < 30; ++i) {
        // Thirty more rows, each with a property of its own, make the list long enough to scroll,
        // which the check of its position needs.
        m_missions->records.push_back(Row("extra_" + std::to_string(i), "extra" + std::to_string(i), 1));
        m_missions->properties["extra" + std::to_string(i)] = 0;
    }
    Build();
    MenuHomeManager* home = engine::FindObjectOfType<MenuHomeManager>();
    home->OnButtonAchievement();
    auto* screen = engine::FindObjectOfType<UIPopUpAchievement>();
    ASSERT_NE(screen, nullptr);
    Seconds(2.1);
    EXPECT_EQ(screen->DailyTotalText(), "3/3");
    EXPECT_EQ(screen->DailyRow()->Data()->ID, "daily_build_item");
    // A word takes the place of the count, such as 0/1, that an open quest shows.
    EXPECT_EQ(screen->DailyRow()->StatusText(), "Completed");
    EXPECT_TRUE(screen->DailyRow()->IsClaimedMarkShown());
    // One more than the number of claimed quests, just as one claimed quest shows two objects in
    // the test above.
    EXPECT_EQ(screen->ShownTrackObjects(), 4);

    screen->OnButtonScroll();
    Seconds(1);
    // m_currentPosition is static and so outlives the screen. It is copied before the closing, so
    // the reopened list is measured against the place where the player left it.
    const float kept = UIPopUpAchievement::m_currentPosition;
    // Proves that the list really moved; otherwise a list that starts at 0 again would pass the
    // last check.
    EXPECT_GT(kept, 0.0f);
    screen->ClosePopUp(false, false);
    Frames(1);
    home->OnButtonAchievement();
    // The reopened screen gets one frame to restore its place before the position is read.
    Frames(1);
    EXPECT_NEAR(screen->List()->normalizedPosition(), kept, 0.01f);
}

}  // namespace
}  // namespace ostrivo
