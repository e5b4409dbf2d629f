/*
 * Drives the daily reward dialog through whole claims, from opening it to the profile,
 * preferences, analytics and level reload that follow. Each test puts the fake services into a
 * starting state, opens the dialog, takes the reward and lets engine time run where an animation
 * or delayed close matters. The order of writes is the central concern: the reward and its index
 * reach the profile on disk before the day is stored in the preferences, and the crash test cuts
 * the sequence at both points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/dialogs/UIPopUpManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "home/daily/DailyRewardDay.h"
#include "home/daily/UIPopupDailyReward.h"
#include "home/daily/UIPopupDailyRewardItem.h"
#include "tests/home/daily/FakeDailyRewardServices.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using testing_daily::FakeDailyRewardServices;
const std::string kDayKey(KSPlayerPrefsDefine::DAILY_REWARD_DAY.key);

engine::DateTime Day(int day, int hour = 10) {
    engine::DateTime t;
    t.year = 2026;
    t.month = 5;
    t.day = day;
    t.hour = hour;
    return t;
}

// The dialog as the level scene has it: the shipped layout with its table, over a fake of the
// managers. The table: coins 100, shark 100002, coins 150, map 100001, coins 200, trail 100002,
// coins 500.
class UIPopupDailyRewardTest : public testing_support::EngineTest {
protected:
    // Shared with the factory given to the dialog, so the test and the dialog work on the same
    // fake and changes made here between openings are seen there.
    std::shared_ptr<FakeDailyRewardServices> m_s = std::make_shared<FakeDailyRewardServices>();

    void SetUp() override {
        // The component types are registered and the services bound before the layout is
        // instantiated, so that they are in place when its objects are created.
        GameUtils::RegisterLayoutComponents();
        UIPopupDailyReward::Register([s = m_s] { return s; });
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
        m_s->now = Day(3);
    }
    // The player took day `index` yesterday.
    void TookYesterday(int index) {
        // Memory, disk and preference all agree on the index, so opening the dialog finds a
        // complete claim from the day before and nothing to repair. The preference goes straight
        // into the map and does not use up prefWritesLeft.
        m_s->profile.indexDailyReward = index;
        m_s->disk = m_s->profile;
        m_s->prefs[kDayKey] = DailyRewardDay::Stamp(Day(2), index);
    }
    // Runs one frame after creation so that checks see the dialog after an update. Tests go on
    // using the pointer from their first Open after later ones, which relies on CreatePopUp
    // handing back the same dialog.
    UIPopupDailyReward* Open() {
        auto* dialog = UIPopUpManager::Instance()->CreatePopUp<UIPopupDailyReward>(
            UIPopupDailyReward::LayoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true, true, false);
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        return dialog;
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(m_s->events.begin(), m_s->events.end(),
                                              [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    int DailySteps() const {
        // Counts entries with exactly the value 1, so it tells how many claims advanced the
        // achievement by one step.
        return static_cast<int>(std::count(m_s->achievements.begin(), m_s->achievements.end(),
                                           std::pair<std::string, int>{"collect_daily_reward", 1}));
    }
};

TEST_F(UIPopupDailyRewardTest, FirstDayIsTakenOnceThenTheSameDayOnlyCloses) {
    UIPopupDailyReward* dialog = Open();
    ASSERT_EQ(dialog->DayCount(), 7);
    EXPECT_TRUE(dialog->Day(0)->IsToday());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(dialog->Day(i)->IsChecked()) << i;
    EXPECT_EQ(dialog->Day(0)->ValueText(), "100");

    // The checks up to the wait run without a frame in between: coins, save and stored day must be
    // settled in the press itself, while the coin flight and the closing are only show.
    dialog->OnButtonTake();
    EXPECT_EQ(m_s->profile.coin, 100);
    EXPECT_EQ(m_s->disk.coin, 100) << "written before the day is stored";
    EXPECT_EQ(m_s->profile.indexDailyReward, 0);
    EXPECT_EQ(m_s->prefs[kDayKey], DailyRewardDay::Stamp(Day(3), 0));
    EXPECT_EQ(DailySteps(), 1);
    EXPECT_TRUE(dialog->Day(0)->IsChecked());
    EXPECT_FALSE(dialog->AreTakeButtonsShown());
    EXPECT_EQ(Count("popup_daily_reward_click type=day_1_claimed"), 1);
    EXPECT_GT(dialog->CoinsInFlight(), 0);
    Seconds(1.6);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(m_s->reloads, 0) << "coins do not reload the level";
    EXPECT_EQ(m_s->resumed, 1);
    EXPECT_EQ(dialog->CoinsInFlight(), 0);

    // Later the same day: taken, and a take (the buttons stay hidden) only closes.
    m_s->now = Day(3, 22);
    Open();
    EXPECT_TRUE(dialog->Day(0)->IsToday());
    EXPECT_TRUE(dialog->Day(0)->IsChecked());
    // Called directly because the buttons are hidden on a taken day. It must close the dialog at
    // once without paying again.
    dialog->TakeReward(false);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(m_s->profile.coin, 100);
    EXPECT_EQ(DailySteps(), 1) << "a second take is no claim";

    // The next calendar day: day 1, with day 0 checked.
    m_s->now = Day(4, 0);
    Open();
    EXPECT_TRUE(dialog->Day(1)->IsToday());
    EXPECT_TRUE(dialog->Day(0)->IsChecked());
    EXPECT_FALSE(dialog->Day(1)->IsChecked());
}

TEST_F(UIPopupDailyRewardTest, RewardedAdDoublesACoinDayAndAFailedAdGrantsNothing) {
    // Index 1 was taken yesterday, so today is index 2, worth 150 coins, which the rewarded ad
    // doubles to 300.
    TookYesterday(1);
    m_s->ad = FakeDailyRewardServices::Ad::Fail;
    UIPopupDailyReward* dialog = Open();
    ASSERT_TRUE(dialog->Day(2)->IsToday());
    dialog->OnButtonTakeAds();
    // A failed ad leaves the day open with both buttons in place, so the player can try again in
    // the same dialog.
    EXPECT_EQ(m_s->profile.coin, 0);
    EXPECT_TRUE(dialog->AreTakeButtonsShown());
    EXPECT_EQ(DailySteps(), 0);

    m_s->ad = FakeDailyRewardServices::Ad::Reward;
    dialog->OnButtonTakeAds();
    EXPECT_EQ(m_s->profile.coin, 300);
    EXPECT_EQ(m_s->profile.indexDailyReward, 2);
    EXPECT_EQ(Count("earn:DailyReward:300"), 1);
    EXPECT_EQ(Count("view_ads_to_dailyreward id=2"), 1);
    EXPECT_EQ(Count("acc:ads_rewarded_to_x2_daily"), 1);
    // The click is logged for both presses, the failed one included, while the earning is logged
    // once. The label counts days from 1, so index 2 appears as day_3.
    EXPECT_EQ(Count("popup_daily_reward_click type=day_3_ads"), 2);
    EXPECT_EQ(m_s->placements, (std::vector<std::string>{"view_ads_to_dailyreward", "view_ads_to_dailyreward"}));
    EXPECT_EQ(DailySteps(), 1);
}

TEST_F(UIPopupDailyRewardTest, CosmeticDaysOwnEquipAndReloadWhatTheyShow) {
    // yesterday is the index already taken, so the day under test is yesterday + 1. granted is the
    // id that must be shown, owned and equipped alike, because the substitute for an owned item is
    // chosen before the player takes it.
    struct Case {
        const char* what;
        int yesterday;
        DailyItemType type;
        std::vector<int> owned;
        int granted;
    };
    const Case cases[] = {
        {"a shark not owned", 0, DailyItemType::Shark, {100001}, 100002},
        {"a shark owned shows and grants the first owned one", 0, DailyItemType::Shark, {100001, 100002}, 100001},
        {"a map not owned", 2, DailyItemType::Map, {0}, 100001},
        {"a map owned gives the first map not owned", 2, DailyItemType::Map, {0, 100001}, 100002},
        {"a trail", 4, DailyItemType::Trail, {100001}, 100002},
    };
    for (const Case& c : cases) {
        // The profile is cleared before TookYesterday copies it to disk, so ownership from an
        // earlier case cannot satisfy the disk checks below.
        m_s->profile = {};
        m_s->reloads = 0;
        m_s->profile.owned[c.type] = {c.owned.begin(), c.owned.end()};
        TookYesterday(c.yesterday);
        UIPopupDailyReward* dialog = Open();
        const int today = c.yesterday + 1;
        ASSERT_TRUE(dialog->Day(today)->IsToday()) << c.what;
        EXPECT_EQ(dialog->Day(today)->ItemDailyData.ItemID, c.granted) << c.what << ": shown";
        dialog->OnButtonTake();
        EXPECT_TRUE(m_s->disk.owned[c.type].count(c.granted)) << c.what;
        EXPECT_EQ(m_s->disk.equipped[c.type], c.granted) << c.what;
        EXPECT_EQ(m_s->profile.coin, 0) << c.what;
        // The two waits bracket the delay: 1.3 s is still before the reload and 1.7 s in total is
        // past it.
        Seconds(1.3);
        EXPECT_EQ(m_s->reloads, 0) << c.what << ": not before 1.5 s";
        Seconds(0.4);
        EXPECT_EQ(m_s->reloads, 1) << c.what;
        EXPECT_FALSE(dialog->gameObject()->activeSelf()) << c.what;
        m_s->now = Day(3);
    }
}

TEST_F(UIPopupDailyRewardTest, ClaimIsCreditedOnceAcrossACrashBeforeTheDayIsStored) {
    TookYesterday(1);
    m_s->prefWritesLeft = 0;  // the process dies right after the profile write
    UIPopupDailyReward* dialog = Open();
    dialog->OnButtonTake();
    // Today is index 2, worth 150 coins. The profile on disk now holds the coins together with
    // index 2, while the preference still names index 1.
    EXPECT_EQ(m_s->disk.coin, 150);
    EXPECT_EQ(m_s->prefs[kDayKey], DailyRewardDay::Stamp(Day(2), 1)) << "the crash lost the day";
    Seconds(1.6);

    m_s->Restart();
    Open();
    // The profile's index 2 is ahead of the stored 1, so the day counts as taken and the
    // preference is rewritten. Without that comparison the 150 coins could be claimed a second
    // time.
    EXPECT_TRUE(dialog->Day(2)->IsToday());
    EXPECT_TRUE(dialog->Day(2)->IsChecked());
    EXPECT_EQ(m_s->prefs[kDayKey], DailyRewardDay::Stamp(Day(3), 2)) << "mended from the profile";
    dialog->TakeReward(false);
    EXPECT_EQ(m_s->profile.coin, 150);

    // A crash before the profile write: nothing was paid, so the day is offered again, once.
    m_s->now = Day(4);
    // With both kinds of write dropped, the claim lives in memory alone and Restart discards it
    // completely. Coins and index vanish together, so offering the day again pays nobody twice.
    m_s->flushLands = false;
    m_s->prefWritesLeft = 0;
    Open();
    ASSERT_TRUE(dialog->Day(3)->IsToday());
    dialog->TakeReward(false);  // the map day
    Seconds(1.6);
    m_s->Restart();
    EXPECT_EQ(m_s->profile.indexDailyReward, 2);
    Open();
    EXPECT_TRUE(dialog->Day(3)->IsToday());
    EXPECT_FALSE(dialog->Day(3)->IsChecked());
    dialog->TakeReward(false);
    // The repeated claim now reaches the disk with index 3 and the map, which shows that the
    // failed attempt left nothing behind to block it.
    EXPECT_EQ(m_s->disk.indexDailyReward, 3);
    EXPECT_EQ(m_s->disk.equipped[DailyItemType::Map], 100001);
}

TEST_F(UIPopupDailyRewardTest, PastTheLastDayTheTakeStoresTheDayAndGrantsNothing) {
    // Index 6 is the last of seven days, so today is index 7, past the table. No day is
    // highlighted and each one is checked.
    TookYesterday(6);
    UIPopupDailyReward* dialog = Open();
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(dialog->Day(i)->IsChecked()) << i;
        EXPECT_FALSE(dialog->Day(i)->IsToday()) << i;
    }
    dialog->OnButtonTake();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(m_s->profile.coin, 0);
    // The index still moves to 7 and is stored with today's date although nothing is paid, and the
    // level resumes as after a normal claim. The achievement does not advance, because no reward
    // was collected.
    EXPECT_EQ(m_s->profile.indexDailyReward, 7);
    EXPECT_EQ(m_s->prefs[kDayKey], DailyRewardDay::Stamp(Day(3), 7));
    EXPECT_EQ(DailySteps(), 0);
    EXPECT_EQ(m_s->resumed, 1);
}

}  // namespace
}  // namespace ostrivo
