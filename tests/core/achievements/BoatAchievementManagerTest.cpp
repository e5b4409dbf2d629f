/*
 * Runs the achievement tracker against a real profile, preferences and save folder, all in
 * temporary directories, with small tables written by the tests in place of the shipped ones. Each
 * test launches the profile, which starts the tracker, then logs progress or claims rewards and
 * compares records, property values, profile counters and saved text. Relaunching destroys both
 * objects and loads them again from disk, which is how saving, daily resets and crash recovery are
 * checked. The wall clock is fixed and moved by hand, so a new day begins only when a test says
 * so. One last test goes back to the shipped tables and checks their structure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/achievements/AchievementID.h"
#include "core/achievements/BoatAchievement.h"
#include "core/achievements/BoatAchievementDataModel.h"
#include "core/achievements/BoatAchievementManager.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/achievements/PropertyModel.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// The fields not set here keep DateTime's defaults, so a test names only the day, at noon, or the
// day and an hour.
engine::DateTime At(int year, int month, int day, int hour = 12) {
    engine::DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return t;
}

// Three daily quests on complete_level, use_cell, complete_level, and one-time achievements.
constexpr const char* kProperties = R"({"ListProperty": [
  {"ID": "complete_level", "CurrentValue": 0, "InitValue": 0, "Tag": 0},
  {"ID": "use_cell", "CurrentValue": 0, "InitValue": 0, "Tag": 0},
  {"ID": "swap", "CurrentValue": 0, "InitValue": 0, "Tag": 1},
  {"ID": "free_boat", "CurrentValue": 0, "InitValue": 0, "Tag": 1}
]})";

// The order matters: saved states are checked by index, so 1 is swap_1, 2 is swap_2 and 3 is
// daily_1, and the daily entries form the chain in this order. The reward values of swap_1 all
// differ, so an amount credited to the wrong counter shows up. swap_2 starts out claimed in the
// table itself, which lets tests tell the table's flag from a saved one.
constexpr const char* kAchievements = R"({"ListAchievements": [
  {"ID": "free_1", "ListConditions": [{"PropertyID": "free_boat", "TargetValue": 2}], "Tag": 1,
   "ListReward": [{"Type": 1, "Value": 10}]},
  {"ID": "swap_1", "ListConditions": [{"PropertyID": "swap", "TargetValue": 2}], "Tag": 1,
   "ListReward": [{"Type": 1, "Value": 100}, {"Type": 5, "Value": 2}, {"Type": 2, "Value": 5},
                  {"Type": 3, "Value": 1}, {"Type": 4, "Value": 3}, {"Type": 6, "Value": 4}, {"Type": 7, "Value": 6},
                  {"Type": 0, "Value": 9}]},
  {"ID": "swap_2", "ListConditions": [{"PropertyID": "swap", "TargetValue": 5}], "Tag": 1, "IsClaimed": true},
  {"ID": "daily_1", "ListConditions": [{"PropertyID": "complete_level", "TargetValue": 1}], "Tag": 0},
  {"ID": "daily_2", "ListConditions": [{"PropertyID": "use_cell", "TargetValue": 1}], "Tag": 0},
  {"ID": "daily_3", "ListConditions": [{"PropertyID": "complete_level", "TargetValue": 2}], "Tag": 0}
]})";

// Holds the folders, the clock and the way back to the shipped resources. Nothing is launched in
// SetUp, so a test can still change the tables, preferences or clock before its first launch.
class BoatAchievementManagerTest : public testing_support::EngineTest {
protected:
    // The shipped root has to be remembered before UseTables points the resources at the temporary
    // folder.
    void SetUp() override {
        m_shippedRoot = engine::Resources::Root();
        SaveSetting::Configure(m_data.Path());
        // The scenes have empty bodies: loading number 2 makes a scene current without putting any
        // game content in it.
        for (int index : {0, 1, 2, 3}) m_engine.scenes().Register(index, "scene" + std::to_string(index), [] {});
        m_engine.scenes().LoadSceneNow(2);
        UseTables(kProperties, kAchievements);
    }
    void TearDown() override {
        // The profile writes its file when it goes: while the data folder is still there.
        if (ProfileManager* profile = ProfileManager::TryInstance()) engine::DestroyImmediate(profile->gameObject());
        // The resource root and the save settings outlive the fixture object, so both are put back
        // for the tests that run after this one in the same process.
        engine::Resources::SetRoot(m_shippedRoot);
        SaveSetting::Reset();
    }

    // Writes both tables and makes them the ones Resources finds. Call it before Launch; a second
    // call overwrites the first pair, as the test of table mistakes does.
    void UseTables(const std::string& properties, const std::string& achievements) {
        fs::create_directories(m_tables.Path() / "Database");
        // The unnamed stream is destroyed at the end of the statement, which closes the file, so
        // the full text is there before anything reads it.
        std::ofstream(m_tables / "Database/AchievementProperty.json") << properties;
        std::ofstream(m_tables / "Database/Achievement.json") << achievements;
        engine::Resources::SetRoot(m_tables.Path());
    }
    // The game's start-up: the profile is loaded and starts the tracker.
    BoatAchievementManager& Launch() {
        ProfileManager::Instance()->BoatInitialize();
        return *BoatAchievementManager::Instance();
    }
    // Quits (the profile writes its save file) and starts again from disk.
    BoatAchievementManager& Relaunch() {
        // The objects behind earlier references are gone after this, so tests go on with the
        // returned tracker and fetch records anew. Some tests call Relaunch as their very first
        // launch, so it relies on Instance() giving an object even then.
        engine::DestroyImmediate(BoatAchievementManager::Instance()->gameObject());
        engine::DestroyImmediate(ProfileManager::Instance()->gameObject());
        return Launch();
    }
    ProfileManager& Profile() { return *ProfileManager::Instance(); }
    engine::Preferences& Prefs() { return *SaveSetting::Prefs(); }
    // Looks the record up in the current tracker on each call, so it stays right across a
    // relaunch. The pointer is shared with the tracker: writing through it changes the tracker's
    // own state. An unknown ID gives null.
    std::shared_ptr<BoatAchievementDataModel> Record(const std::string& id) {
        BoatAchievement* a = BoatAchievementManager::Instance()->GetAchievement(id);
        return a ? a->Data() : nullptr;
    }
    // Record's result is used unchecked, so the ID must be in the loaded table.
    bool Claimed(const std::string& id) { return Record(id)->IsClaimed; }
    int Value(const std::string& property) { return BoatAchievementManager::Instance()->GetPropertyValue(property); }

    fs::path m_shippedRoot;
    // Members are destroyed after TearDown has run, so both folders still exist while the profile
    // writes its last save there.
    engine::test::TempDir m_data;
    engine::test::TempDir m_tables;
    // Noon on 10 March 2026 is the launch time unless a test moves the clock; expected stamps are
    // compared with this clock to the full ISO text.
    engine::FixedWallClock m_clock{At(2026, 3, 10)};
};

// On a first launch the states are saved at once, one for each table entry, while the property
// text stays empty because nothing has been counted yet.
TEST_F(BoatAchievementManagerTest, FirstLaunchWritesTheStatesFromTheTableAndStartsTheDailyClock) {
    BoatAchievementManager& tracker = Launch();
    AchievementUserModelList states;
    ASSERT_TRUE(engine::FromJsonText(Profile().AchievementUserValue(), states));
    ASSERT_EQ(states.ListAchievements.size(), 6u);
    EXPECT_EQ(states.ListAchievements[2].ID, "swap_2");
    EXPECT_TRUE(states.ListAchievements[2].IsClaimed);
    EXPECT_TRUE(Profile().AchievementPropertiesValue().empty());
    EXPECT_EQ(KSPlayerPrefsDefine::GetString(Prefs(), KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS),
              engine::WallClock::Now().ToIso8601());
    EXPECT_EQ(tracker.AchievementsIDs().size(), 6u);
    // The two daily complete_level quests have different targets: two conditions, not one.
    EXPECT_EQ(tracker.OperatorsIDs(),
              (std::vector<std::string>{"free_boat2", "swap2", "swap5", "complete_level1", "use_cell1", "complete_level2"}));
}

// The daily quests open one after another: a raise counts only if the first unclaimed quest reads
// that property and the player has reached level 10.
TEST_F(BoatAchievementManagerTest, DailyChainCountsOnlyTheFirstOpenQuestAndOnlyFromLevelTen) {
    BoatAchievementManager& tracker = Launch();
    // One tracker runs through all steps, so completeLevel and useCell are the totals after a
    // step, not what the step added.
    struct Step {
        const char* what;
        int level;
        std::vector<const char*> claimFirst;
        const char* raise;
        int completeLevel, useCell;
    };
    const std::vector<Step> steps = {
        {"level 9 raises nothing", 9, {}, AchievementID::COMPLETE_LEVEL, 0, 0},
        {"level 10: quest 0 is open", 10, {}, AchievementID::COMPLETE_LEVEL, 1, 0},
        {"use_cell is not open before quest 0 is claimed", 10, {}, AchievementID::USE_CELL, 1, 0},
        {"quest 0 claimed: quest 1 takes use_cell", 10, {"daily_1"}, AchievementID::USE_CELL, 1, 1},
        {"quest 2 is not open while quest 1 is unclaimed", 10, {}, AchievementID::COMPLETE_LEVEL, 1, 1},
        {"quest 1 claimed: quest 2 counts complete_level", 10, {"daily_2"}, AchievementID::COMPLETE_LEVEL, 2, 1},
        {"a property no quest reads", 12, {}, AchievementID::OPEN_SHOP, 2, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Profile().SetLevel(step.level);
        // Claims come before the raise, because claiming a quest is what opens the next one for
        // that raise.
        for (const char* id : step.claimFirst) tracker.ClaimAchievement(*Record(id), false);
        tracker.LogAchievementDailySequence(step.raise, 1, true);
        EXPECT_EQ(Value("complete_level"), step.completeLevel);
        EXPECT_EQ(Value("use_cell"), step.useCell);
    }
    // daily_3 needs complete_level at 2 and shares the property with daily_1. The 1 counted for
    // the first quest stays, so a single further level takes the total to 2 and unlocks it.
    EXPECT_TRUE(Record("daily_3")->IsUnlocked);
    EXPECT_FALSE(Claimed("daily_3"));
}

// A reset needs a later calendar date than the stamp, not 24 hours: 23:00 to midnight the next day
// resets, 8:00 to 23:00 on one day does not.
TEST_F(BoatAchievementManagerTest, DailyQuestsResetOnTheNextCalendarDayAndAcrossAYearEnd) {
    struct Case {
        const char* name;
        engine::DateTime first, second;
        bool reset;
    };
    // The year cases catch a comparison of day numbers alone: from 31 December to 1 January the
    // number falls, and from 10 March to 10 March a year later it is equal, yet both must reset. A
    // clock set back must not.
    const std::vector<Case> cases = {
        {"same day, later", At(2026, 3, 10, 8), At(2026, 3, 10, 23), false},
        {"next day", At(2026, 3, 10, 23), At(2026, 3, 11, 0), true},
        {"new year's day", At(2026, 12, 31, 22), At(2027, 1, 1, 8), true},
        {"same day number a year later", At(2026, 3, 10), At(2027, 3, 10), true},
        {"clock set back", At(2026, 3, 10), At(2026, 3, 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the old stamp, the launch below starts the daily clock at this case's first date
        // instead of comparing it with the date left by the case before.
        Prefs().DeleteAll();
        m_clock.Set(c.first);
        BoatAchievementManager& first = Relaunch();
        Profile().SetLevel(10);
        first.LogAchievementDailySequence(AchievementID::COMPLETE_LEVEL, 1, true);
        first.ClaimAchievement(*Record("daily_1"), false);
        // swap_1 is claimed with no progress at all, so the check after the second launch is about
        // the kept claim alone.
        first.ClaimAchievement(*Record("swap_1"), false);

        m_clock.Set(c.second);
        Relaunch();
        EXPECT_EQ(!Claimed("daily_1"), c.reset);
        EXPECT_EQ(Value("complete_level"), c.reset ? 0 : 1);
        EXPECT_TRUE(Claimed("swap_1"));  // a one-time claim is kept for good
        const std::string stamp = KSPlayerPrefsDefine::GetString(Prefs(), KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS);
        // The stamp moves only with a reset. On the same day it keeps the 8:00 of the first
        // launch, and after a clock set back it keeps the later date.
        EXPECT_EQ(stamp, (c.reset ? c.second : c.first).ToIso8601());

        // Back to a clean slate for the next case.
        Record("daily_1")->IsClaimed = false;
        Record("swap_1")->IsClaimed = false;
        BoatAchievementManager::Instance()->SetPropertyValue("complete_level", 0);
        // Hands the cleared claims and value to the profile. The next case's Relaunch destroys
        // that profile, which writes them to disk, so the next case loads clean data.
        BoatAchievementManager::Instance()->SaveAchievementData();
    }
}

// The order protects against a crash between the two writes. With the stamp saved first, the next
// launch would find today's date beside yesterday's claims and would not reset them that day.
TEST_F(BoatAchievementManagerTest, TheDailyResetIsOnDiskBeforeItsStamp) {
    m_clock.Set(At(2026, 3, 10, 20));
    BoatAchievementManager& first = Relaunch();
    Profile().SetLevel(10);
    first.LogAchievementDailySequence(AchievementID::COMPLETE_LEVEL, 1, true);
    first.ClaimAchievement(*Record("daily_1"), false);

    m_clock.Set(At(2026, 3, 11, 9));
    Relaunch();
    // What a process killed right now would find on the next launch.
    auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
    // The file is read straight from the store, without asking the running profile, whose memory
    // could already hold a reset that has not been written.
    ASSERT_TRUE(read.Ok());
    UserDataModel saved;
    ASSERT_TRUE(engine::FromJsonText(read.text, saved));
    AchievementUserModelList states;
    // The save record holds the achievement states and the property values as JSON texts inside
    // its own JSON, so each needs a second parse.
    ASSERT_TRUE(engine::FromJsonText(saved.AchievementUserValue, states));
    const auto daily = std::find_if(states.ListAchievements.begin(), states.ListAchievements.end(),
                                    [](const AchievementUserModel& m) { return m.ID == "daily_1"; });
    ASSERT_NE(daily, states.ListAchievements.end());
    EXPECT_FALSE(daily->IsClaimed) << "yesterday's claim is reset on disk";
    PropertyModelList values;
    ASSERT_TRUE(engine::FromJsonText(saved.AchievementPropertiesValue, values));
    for (const PropertyModel& value : values.ListProperty) {
        if (value.ID == "complete_level") {
            EXPECT_EQ(value.CurrentValue, 0) << "yesterday's progress is reset on disk";
        }
    }
    EXPECT_EQ(KSPlayerPrefsDefine::GetString(Prefs(), KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS), At(2026, 3, 11, 9).ToIso8601());
}

TEST_F(BoatAchievementManagerTest, AStoredDateInAnotherFormatIsReadAndAnUnreadableOneRestartsTheClock) {
    // Read month first, this is 9 March, the day before the fixed clock, so the launch resets and
    // stamps the current time. Read day first it would be 3 September, later than the clock, and
    // the stamp would stay.
    Prefs().SetString(KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS, "03/09/2026 10:00:00 PM");
    Launch();
    EXPECT_EQ(KSPlayerPrefsDefine::GetString(Prefs(), KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS),
              engine::WallClock::Now().ToIso8601());

    // The damaged date is set while the tracker runs, so it is met on the next launch. With no day
    // to compare, progress is kept although the clock has moved to 11 March, and the stamp starts
    // again from there.
    Prefs().SetString(KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS, "not a date");
    Profile().SetLevel(10);
    BoatAchievementManager::Instance()->LogAchievementDailySequence(AchievementID::COMPLETE_LEVEL, 1, true);
    m_clock.Set(At(2026, 3, 11));
    Relaunch();
    EXPECT_EQ(Value("complete_level"), 1);  // no reset
    EXPECT_EQ(KSPlayerPrefsDefine::GetString(Prefs(), KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS),
              engine::WallClock::Now().ToIso8601());
}

TEST_F(BoatAchievementManagerTest, ClaimCreditsEveryRewardExactlyOnceAndPostsTheDisplayStatus) {
    BoatAchievementManager& tracker = Launch();
    // Coins are compared with the balance before the claim, while the boosters below are compared
    // with plain numbers and so must start at 0.
    const int coins = Profile().Coin();
    int posts = 0;
    // The event must carry no payload. Counting it also shows that refused claims stay silent:
    // three calls for swap_1 make one post.
    EventDispatcher::Instance()->RegisterListener(
        KSEventID::AchievementDisplayStatus, EventDispatcher::Callback(this, 1, [&](const std::any& payload) {
            EXPECT_FALSE(payload.has_value());
            ++posts;
        }));

    // The claim does not look at the unlocked flag; the screens decide when to offer it.
    tracker.ClaimAchievement(*Record("swap_1"), false);
    tracker.ClaimAchievement(*Record("swap_1"), true);
    // The copy says unclaimed, so the tracker has to check the record it holds under that ID;
    // trusting the argument would pay 100 coins again.
    BoatAchievementDataModel copy = *Record("swap_1");
    copy.IsClaimed = false;
    tracker.ClaimAchievement(copy, false);  // a stale copy of the record pays nothing either

    // Each expected number is traced to a reward type in the table: 100 from type 1, 2 from type
    // 5, 1 from type 3, 3 from type 4, 4 from type 6 and 6 from type 7.
    EXPECT_EQ(Profile().Coin(), coins + 100);
    EXPECT_EQ(Profile().RemoveBoatCount(), 2);
    EXPECT_EQ(Profile().AddSlotCount(), 1);
    EXPECT_EQ(Profile().ShuffleCount(), 3);
    EXPECT_EQ(Profile().ReviveCount(), 4);
    EXPECT_EQ(Profile().MoreTimeCount(), 6);
    EXPECT_EQ(posts, 1);

    // Claiming a record with no rewards still posts once.
    tracker.ClaimAchievement(*Record("daily_1"), false);
    EXPECT_EQ(posts, 2);
    AchievementUserModelList saved;
    ASSERT_TRUE(engine::FromJsonText(Profile().AchievementUserValue(), saved));
    // Index 1 is swap_1 and index 3 is daily_1, as in the table.
    EXPECT_TRUE(saved.ListAchievements[1].IsClaimed);
    EXPECT_TRUE(saved.ListAchievements[3].IsClaimed);
}

// The screens write the profile right after a claim: the claim and its rewards are one record,
// so a crash keeps both or neither, and a claim not on disk can be made again, paid once.
TEST_F(BoatAchievementManagerTest, AClaimAndItsRewardsSurviveACrashTogether) {
    // Copies the save file and its backup, whichever of them exist, into a folder outside the live
    // data folder, as the picture of the disk at that moment.
    const auto snapshot = [this](const fs::path& to) {
        fs::create_directories(to);
        for (const char* name : {"user_data", "user_data.bak"}) {
            if (fs::exists(m_data / name)) fs::copy_file(m_data / name, to / name, fs::copy_options::overwrite_existing);
        }
    };
    // The process dies: nothing more is written, and the next launch reads what the disk held.
    const auto crashTo = [this](const fs::path& from) -> BoatAchievementManager& {
        engine::DestroyImmediate(BoatAchievementManager::Instance()->gameObject());
        engine::DestroyImmediate(ProfileManager::Instance()->gameObject());
        // The files are swapped only after both objects are gone, because the profile writes its
        // save when destroyed and would overwrite the snapshot. Removing each file first means one
        // that the snapshot lacks is missing for the launch too.
        for (const char* name : {"user_data", "user_data.bak"}) {
            fs::remove(m_data / name);
            if (fs::exists(from / name)) fs::copy_file(from / name, m_data / name);
        }
        return Launch();
    };
    BoatAchievementManager& tracker = Launch();
    tracker.LogAchievement(AchievementID::USE_SWAP, 2, true);
    // Puts the two swaps on disk without the claim, so the snapshot taken next is a known state
    // with swap_1 complete and unpaid.
    ASSERT_TRUE(Profile().SaveNow());
    const int coins = Profile().Coin();
    snapshot(m_tables / "before");

    tracker.ClaimAchievement(*Record("swap_1"), false);
    // Writes what the claim left waiting to be saved, so the second snapshot holds the claim and
    // its rewards.
    ASSERT_TRUE(Profile().FlushPendingSave());
    snapshot(m_tables / "after");

    crashTo(m_tables / "after");
    EXPECT_TRUE(Claimed("swap_1"));
    EXPECT_EQ(Profile().Coin(), coins + 100);
    EXPECT_EQ(Profile().MoreTimeCount(), 6);

    // Back to the disk from before the claim: neither flag nor coins are there. Claiming twice
    // then adds 100 to the old balance, not 200.
    BoatAchievementManager& again = crashTo(m_tables / "before");
    EXPECT_FALSE(Claimed("swap_1"));
    EXPECT_EQ(Profile().Coin(), coins);
    again.ClaimAchievement(*Record("swap_1"), false);
    again.ClaimAchievement(*Record("swap_1"), false);
    EXPECT_EQ(Profile().Coin(), coins + 100);
}

// Progress and claims come back from the file, while the unlocked flag is worked out again from
// the values at launch.
TEST_F(BoatAchievementManagerTest, SavedTextsRoundTripThroughTheProfileFile) {
    BoatAchievementManager& tracker = Launch();
    tracker.LogAchievement(AchievementID::USE_SWAP, 2, true);
    tracker.LogAchievement(AchievementID::FREE_BOAT, 1, false);
    tracker.ClaimAchievement(*Record("swap_1"), false);
    EXPECT_TRUE(Record("swap_1")->IsUnlocked);
    ASSERT_FALSE(Profile().AchievementPropertiesValue().empty());

    BoatAchievementManager& again = Relaunch();
    EXPECT_EQ(Value("swap"), 2);
    EXPECT_EQ(Value("free_boat"), 1);
    EXPECT_TRUE(Claimed("swap_1"));
    EXPECT_TRUE(Record("swap_1")->IsUnlocked);  // rebuilt by the replay
    EXPECT_TRUE(Claimed("swap_2"));             // the table's own flag
    // Claimed and unlocked are independent: swap_2 carries the table's claim, but 2 swaps do not
    // reach its target of 5.
    EXPECT_FALSE(Record("swap_2")->IsUnlocked);

    const int coins = Profile().Coin();
    again.ClaimAchievement(*Record("swap_1"), false);
    EXPECT_EQ(Profile().Coin(), coins);

    PropertyModelList properties;
    ASSERT_TRUE(engine::FromJsonText(Profile().AchievementPropertiesValue(), properties));
    // All four properties are saved in table order, including the two that were not touched, so
    // swap is at index 2.
    ASSERT_EQ(properties.ListProperty.size(), 4u);
    EXPECT_EQ(properties.ListProperty[2].ID, "swap");
    EXPECT_EQ(properties.ListProperty[2].CurrentValue, 2);
    EXPECT_EQ(properties.ListProperty[2].Tag, AchievementTag::Once);
}

// Saved states are matched by ID: an ID the table lacks is dropped, and an entry with no saved
// state keeps the table's flag. Property text that does not parse falls back to the initial
// values.
TEST_F(BoatAchievementManagerTest, SavedStatesOfOtherIdsAreIgnoredAndBadPropertyTextResetsTheValues) {
    Launch();
    Profile().SetAchievementUserValue(
        R"({"ListAchievements": [{"ID": "gone", "IsClaimed": true}, {"ID": "swap_1", "IsClaimed": true}]})");
    Profile().SetAchievementPropertiesValue("{not json");
    // The 9 is set only in the running tracker. Reading 0 after the relaunch shows that neither
    // this value nor the broken text was taken over.
    BoatAchievementManager::Instance()->SetPropertyValue("swap", 9);
    Profile().SaveLocalUserData(true);

    BoatAchievementManager& again = Relaunch();
    EXPECT_TRUE(Claimed("swap_1"));
    EXPECT_TRUE(Claimed("swap_2"));  // no saved entry: the table's flag
    EXPECT_FALSE(Claimed("free_1"));
    EXPECT_EQ(again.AchievementsIDs().size(), 6u);
    EXPECT_EQ(Value("swap"), 0);
    PropertyModelList properties;
    // The launch has also replaced the broken text with one that parses.
    EXPECT_TRUE(engine::FromJsonText(Profile().AchievementPropertiesValue(), properties));
}

// True from IsAchievementCompletedHasClaimed means that nothing completed is waiting to be
// claimed, so false is the answer that shows the badge.
TEST_F(BoatAchievementManagerTest, UnclaimedCompletionsExceptTheFreeBoatMissionShowTheBadge) {
    BoatAchievementManager& tracker = Launch();
    EXPECT_TRUE(tracker.IsAchievementCompletedHasClaimed());
    tracker.LogAchievement(AchievementID::FREE_BOAT, 5, false);
    EXPECT_TRUE(Record("free_1")->IsUnlocked);
    // free_1 is unlocked at 5 of 2 and unclaimed, yet the answer stays true because the free boat
    // mission is left out.
    EXPECT_TRUE(tracker.IsAchievementCompletedHasClaimed());
    tracker.LogAchievement(AchievementID::USE_SWAP, 2, false);
    EXPECT_FALSE(tracker.IsAchievementCompletedHasClaimed());
    EXPECT_FALSE(tracker.IsAchievementCompletedHasClaimed(AchievementTag::Once));
    // With a tag, only achievements of that kind count: the waiting swap_1 is a one-time one, so
    // the daily answer is unaffected.
    EXPECT_TRUE(tracker.IsAchievementCompletedHasClaimed(AchievementTag::Daily));
    tracker.ClaimAchievement(*Record("swap_1"), false);
    EXPECT_TRUE(tracker.IsAchievementCompletedHasClaimed());
}

// The tables hold four mistakes: a condition on an unknown property, a property listed twice, an
// achievement without conditions and a target of 0.
TEST_F(BoatAchievementManagerTest, TableMistakesAreReportedOnceAndNeverCrash) {
    UseTables(R"({"ListProperty": [{"ID": "swap", "Tag": 1}, {"ID": "swap", "Tag": 1}]})",
              R"({"ListAchievements": [
                   {"ID": "ghost", "ListConditions": [{"PropertyID": "meet_ghost", "TargetValue": 1},
                                                      {"PropertyID": "swap", "TargetValue": 1}], "Tag": 1},
                   {"ID": "empty", "Tag": 1},
                   {"ID": "zero", "ListConditions": [{"PropertyID": "swap", "TargetValue": 0}], "Tag": 1}]})");
    // The capture has to exist before Launch, since loading the tables is part of it. The counts
    // are taken after progress was logged as well, so a message repeated on each update would fail
    // them.
    engine::LogCapture log;
    BoatAchievementManager& tracker = Launch();
    tracker.LogAchievement(AchievementID::USE_SWAP, 3, true);
    EXPECT_EQ(log.Count("\"meet_ghost\" names no property"), 1u);
    EXPECT_EQ(log.Count("\"swap\" is listed twice"), 1u);
    EXPECT_EQ(log.Count("\"empty\": it has no condition"), 1u);
    EXPECT_EQ(log.Count("has a target of 0"), 1u);
    EXPECT_FALSE(Record("ghost")->IsUnlocked);
    EXPECT_EQ(tracker.GetAchievementProgress("ghost"), 0.0f);
    // The progress of ghost stays at nothing even though its swap condition is met at 3 of 1,
    // because the unknown property can't be counted.
    EXPECT_EQ(tracker.GetAchievementProgressString("ghost"), "0/2");
    EXPECT_TRUE(Record("zero")->IsUnlocked);
}

TEST_F(BoatAchievementManagerTest, MissingTablesAreReportedAndLeaveAnEmptyTracker) {
    // An empty folder as resource root has no Database directory, so both tables are missing;
    // TearDown sets the shipped root again.
    engine::test::TempDir empty;
    engine::Resources::SetRoot(empty.Path());
    engine::LogCapture log;
    BoatAchievementManager& tracker = Launch();
    EXPECT_TRUE(log.Contains("the table \"Database/Achievement\" is missing"));
    EXPECT_TRUE(log.Contains("the table \"Database/AchievementProperty\" is missing"));
    tracker.LogAchievement(AchievementID::USE_SWAP, 1, true);
    EXPECT_TRUE(tracker.GetAchievementData().empty());
    EXPECT_TRUE(tracker.IsAchievementCompletedHasClaimed());
}

TEST_F(BoatAchievementManagerTest, ShippedTablesHoldTheFreeBoatChainOneTimeChainsAndDailyQuests) {
    // Undoes the table switch from SetUp before the launch, so the tracker loads the real tables.
    engine::Resources::SetRoot(m_shippedRoot);
    engine::LogCapture log;
    BoatAchievementManager& tracker = Launch();
    EXPECT_FALSE(log.Contains("[Achievement]"));

    std::set<std::string> properties(tracker.PropertiesIDs().begin(), tracker.PropertiesIDs().end());
    for (const char* id : AchievementID::All) EXPECT_TRUE(properties.count(id)) << id;

    const auto all = tracker.GetAchievementData();
    ASSERT_GE(all.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(all[i]->ListConditions.at(0).PropertyID, AchievementID::FREE_BOAT);
        EXPECT_EQ(all[i]->Tag, AchievementTag::Once);
        // Days and hours together make the limit, so either may be 0 but not both: 0 days and 5
        // hours passes with 5.
        EXPECT_GT(all[i]->LimitDay * 24 + all[i]->LimitHour, 0);
    }
    std::set<std::string> onceChains;
    for (const auto& record : tracker.GetAchievementData(AchievementTag::Once)) {
        EXPECT_FALSE(record->ListReward.empty()) << record->ID;
        onceChains.insert(record->ListConditions.at(0).PropertyID);
    }
    // Counts distinct properties, not achievements, so several steps on one property add a single
    // chain; at least six are needed.
    EXPECT_GT(onceChains.size(), 5u);
    // The daily chain reads only properties that the daily sequence raises.
    const std::set<std::string> sequence = {AchievementID::COMPLETE_LEVEL, AchievementID::USE_CELL,
                                            AchievementID::OPEN_SHOP, AchievementID::BUILD_ITEMS_OF_THE_AREA};
    const auto daily = tracker.GetAchievementData(AchievementTag::Daily);
    EXPECT_EQ(daily.size(), 3u);
    for (const auto& record : daily) EXPECT_TRUE(sequence.count(record->ListConditions.at(0).PropertyID)) << record->ID;
    // ... and one-time achievements never read them, or a daily reset would undo their progress.
    for (const std::string& chain : onceChains) EXPECT_FALSE(sequence.count(chain)) << chain;

    // Play raises them: a few small boats out of the harbour unlock the first step.
    for (int i = 0; i < 50; ++i) tracker.LogAchievement(AchievementID::FREE_BOAT_SHOT, 1, true);
    // The loop logs fifty single shots, so this holds as long as the first step asks for no more
    // than 50.
    EXPECT_TRUE(Record("free_boat_shot_1")->IsUnlocked);
}

}  // namespace
}  // namespace ostrivo
