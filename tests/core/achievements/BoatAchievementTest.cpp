#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/achievements/BoatAchievement.h"
#include "core/achievements/BoatAchievementDataModel.h"
#include "core/achievements/BoatAchievementManager.h"
#include "core/achievements/Operator.h"
#include "core/achievements/Property.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

struct Condition {
    std::string property;
    int target;
    bool solo = false;
};

// Conditions, properties and achievements registered straight into a tracker, no tables.
class BoatAchievementTest : public testing_support::EngineTest {
protected:
    BoatAchievementManager& Tracker() { return *BoatAchievementManager::Instance(); }

    Property* AddProperty(const std::string& id, int value = 0, int init = 0, AchievementTag tag = AchievementTag::Once) {
        auto record = std::make_shared<PropertyModel>();
        record->ID = id;
        record->CurrentValue = value;
        record->InitValue = init;
        record->Tag = tag;
        return Tracker().AddAchievementProperty(record);
    }
    BoatAchievement* AddAchievement(const std::string& id, std::vector<Condition> conditions,
                                    AchievementTag tag = AchievementTag::Once) {
        auto record = std::make_shared<BoatAchievementDataModel>();
        record->ID = id;
        record->Tag = tag;
        for (const Condition& c : conditions) record->ListConditions.push_back({"from table", c.property, c.target, c.solo});
        Tracker().AddAchievement(record);
        BoatAchievement* made = Tracker().GetAchievement(id);
        if (made) made->OnAchievementCompleted.Add(this, [this](BoatAchievement& a) { m_unlocks.push_back(a.ID()); });
        return made;
    }
    void Set(const std::string& property, int value) { Tracker().SetPropertyValue(property, value); }

    std::vector<std::string> m_unlocks;
};

TEST_F(BoatAchievementTest, ConditionsOnTheSamePropertyAndTargetShareOneOperatorUnlessSoloUse) {
    struct Case {
        const char* name;
        bool solo;
        std::vector<std::string> unlocked;
    };
    for (const Case& c : {Case{"shared", false, {"first", "second"}}, Case{"solo use", true, {"first"}}}) {
        SCOPED_TRACE(c.name);
        engine::Engine fresh;  // a tracker of its own per case
        m_unlocks.clear();
        AddProperty("use_cell");
        BoatAchievement* first = AddAchievement("first", {{"use_cell", 5, c.solo}});
        BoatAchievement* second = AddAchievement("second", {{"use_cell", 5, c.solo}});
        ASSERT_TRUE(first && second);

        ASSERT_EQ(Tracker().OperatorsDic().size(), 1u);
        EXPECT_EQ(Tracker().OperatorsIDs(), std::vector<std::string>{"use_cell5"});
        EXPECT_EQ(first->Data()->ListConditions[0].ID, "use_cell5");
        EXPECT_EQ(first->OperatorAt(0), second->OperatorAt(0));

        Set("use_cell", 4);
        EXPECT_TRUE(m_unlocks.empty());
        Set("use_cell", 5);
        EXPECT_EQ(m_unlocks, c.unlocked);
        EXPECT_TRUE(first->IsUnlocked());
        EXPECT_EQ(second->IsUnlocked(), !c.solo);
    }
}

TEST_F(BoatAchievementTest, OperatorsAreKeyedByPropertyAndTargetNotByTheirGluedId) {
    // "a1" with 5 and "a" with 15 both glue to "a15"; they are different conditions.
    AddProperty("a");
    AddProperty("a1");
    BoatAchievement* onA1 = AddAchievement("on_a1", {{"a1", 5}});
    BoatAchievement* onA = AddAchievement("on_a", {{"a", 15}});
    ASSERT_TRUE(onA1 && onA);
    EXPECT_EQ(Tracker().OperatorsDic().size(), 2u);
    EXPECT_NE(onA1->OperatorAt(0), onA->OperatorAt(0));
    EXPECT_EQ(onA->Data()->ListConditions[0].ID, "a15");

    Set("a1", 5);
    EXPECT_EQ(m_unlocks, std::vector<std::string>{"on_a1"});
    EXPECT_FALSE(onA->IsUnlocked());
}

TEST_F(BoatAchievementTest, ProgressValueAndText) {
    struct Case {
        std::vector<int> values;  // against targets 10 and 10
        float progress;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 0.0f, "0/20"},
        {{10, 3}, 0.65f, "13/20"},
        {{12, 5}, 0.5f + 0.25f, "17/20"},
        {{25, 30}, 1.0f, "20/20"},
        {{9, 0}, 0.45f, "9/20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Engine fresh;
        AddProperty("p");
        AddProperty("q");
        BoatAchievement* a = AddAchievement("a", {{"p", 10}, {"q", 10}});
        ASSERT_TRUE(a);
        Set("p", c.values[0]);
        Set("q", c.values[1]);
        EXPECT_NEAR(a->GetCurrentProgress(), c.progress, 1e-6f);
        EXPECT_EQ(a->GetProgressString(), c.text);
        EXPECT_EQ(Tracker().GetAchievementProgressString("a"), std::optional<std::string>(c.text));
    }
    EXPECT_EQ(Tracker().GetAchievementProgress("nobody"), 0.0f);
    EXPECT_EQ(Tracker().GetAchievementProgressString("nobody"), std::nullopt);
}

TEST_F(BoatAchievementTest, AConditionLearnsItsPropertyOnlyFromItsNextChange) {
    AddProperty("p", 7);
    BoatAchievement* a = AddAchievement("a", {{"p", 5}});
    ASSERT_TRUE(a);
    Operator* op = a->OperatorAt(0);
    EXPECT_EQ(op->CurrentValue(), 0);
    EXPECT_FALSE(op->IsCompleted());
    EXPECT_EQ(a->GetCurrentProgress(), 0.0f);

    int done = 0;
    op->OnOperatorDone.Add(this, [&](Operator&) { ++done; });
    Set("p", 7);  // the same value still notifies
    EXPECT_TRUE(op->IsCompleted());
    Set("p", 7);  // already done: nothing raised
    Set("p", 8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(m_unlocks, std::vector<std::string>{"a"});
}

TEST_F(BoatAchievementTest, UnlockSurvivesThePropertyFallingBack) {
    AddProperty("p");
    BoatAchievement* a = AddAchievement("a", {{"p", 3}});
    ASSERT_TRUE(a);
    int undone = 0;
    a->OperatorAt(0)->OnOperatorUndone.Add(this, [&](Operator&) { ++undone; });

    Set("p", 3);
    ASSERT_TRUE(a->IsUnlocked());
    Set("p", 1);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(a->OperatorAt(0)->IsCompleted());
    EXPECT_TRUE(a->IsUnlocked());
    EXPECT_EQ(a->GetProgressString(), "1/3");

    // No guard against repeats: done again tells again.
    Set("p", 4);
    EXPECT_EQ(m_unlocks, (std::vector<std::string>{"a", "a"}));
}

TEST_F(BoatAchievementTest, AConditionOnAMissingPropertyIsNeverDoneAndStopsTheLaterOnes) {
    AddProperty("p");
    BoatAchievement* missingFirst = AddAchievement("missing_first", {{"nowhere", 2}, {"p", 2}});
    BoatAchievement* missingLast = AddAchievement("missing_last", {{"p", 2}, {"nowhere", 2}});
    ASSERT_TRUE(missingFirst && missingLast);
    EXPECT_EQ(missingFirst->OperatorAt(0), nullptr);
    EXPECT_EQ(missingFirst->OperatorAt(1), nullptr);  // not set up after the missing one
    EXPECT_NE(missingLast->OperatorAt(0), nullptr);
    EXPECT_EQ(missingLast->TotalOperator(), 2);

    Set("p", 5);
    EXPECT_TRUE(m_unlocks.empty());
    EXPECT_FALSE(missingFirst->IsUnlocked());
    EXPECT_FALSE(missingLast->IsUnlocked());
    EXPECT_EQ(missingLast->NumOperatorCompleted(), 1);
    EXPECT_EQ(missingFirst->GetCurrentProgress(), 0.0f);
    EXPECT_FLOAT_EQ(missingLast->GetCurrentProgress(), 0.5f);
    EXPECT_EQ(missingFirst->GetProgressString(), "0/4");
    EXPECT_EQ(missingLast->GetProgressString(), "4/4");
}

TEST_F(BoatAchievementTest, ResettingADailyQuestResetsItsPropertiesForEveryoneReadingThem) {
    AddProperty("complete_level", 0, 1);
    BoatAchievement* daily = AddAchievement("daily", {{"complete_level", 3}}, AchievementTag::Daily);
    BoatAchievement* once = AddAchievement("once", {{"complete_level", 5}});
    ASSERT_TRUE(daily && once);
    Set("complete_level", 4);
    daily->Data()->IsClaimed = true;

    Tracker().ResetAchievementsByTag(AchievementTag::Daily);
    EXPECT_FALSE(daily->Data()->IsClaimed);
    EXPECT_FALSE(daily->IsUnlocked());
    EXPECT_EQ(Tracker().GetPropertyValue("complete_level"), 1);
    EXPECT_EQ(once->OperatorAt(0)->CurrentValue(), 1);
    EXPECT_EQ(once->GetProgressString(), "1/5");
}

TEST_F(BoatAchievementTest, RegistryIgnoresSecondRecordsAndUnknownIds) {
    Property* first = AddProperty("p", 1);
    Property* again = AddProperty("p", 9);
    EXPECT_EQ(first, again);
    EXPECT_EQ(Tracker().GetPropertyValue("p"), 1);
    EXPECT_EQ(Tracker().PropertiesIDs(), std::vector<std::string>{"p"});

    AddAchievement("a", {{"p", 2}});
    auto duplicate = std::make_shared<BoatAchievementDataModel>();
    duplicate->ID = "a";
    Tracker().AddAchievement(duplicate);
    Tracker().AddAchievement(nullptr);
    EXPECT_EQ(Tracker().AchievementsIDs(), std::vector<std::string>{"a"});
    EXPECT_EQ(Tracker().AddAchievementProperty(nullptr), nullptr);

    Tracker().SetPropertyValue("unknown", 4);
    Tracker().IncreaseAchievementProperty("unknown", 4);
    EXPECT_EQ(Tracker().GetPropertyValue("unknown"), -1);
    EXPECT_TRUE(Tracker().CheckAllAchievements().empty());
}

TEST_F(BoatAchievementTest, ARecordAlreadyUnlockedGetsNoConditions) {
    AddProperty("p");
    auto record = std::make_shared<BoatAchievementDataModel>();
    record->ID = "done_before";
    record->IsUnlocked = true;
    record->ListConditions.push_back({"", "p", 1, false});
    std::unique_ptr<BoatAchievement> made = BoatAchievement::CreateAchievement(record, &Tracker());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->OperatorAt(0), nullptr);
    EXPECT_EQ(BoatAchievement::CreateAchievement(nullptr, &Tracker()), nullptr);
    EXPECT_EQ(BoatAchievement::CreateAchievement(record, nullptr), nullptr);
}

TEST(PropertyTest, ValueWritesNotifyEveryTimeAndResetReturnsToTheInitialValue) {
    Property property("p", 2, 5);
    EXPECT_EQ(property.Value(), 5);
    EXPECT_EQ(property.Data()->Tag, AchievementTag::Daily);
    std::vector<int> seen;
    property.OnValueChanged.Add(&seen, [&](Property& p) { seen.push_back(p.Value()); });
    property.SetValue(5);
    property.SetValue(5);
    property.Reset();
    EXPECT_EQ(seen, (std::vector<int>{5, 5, 2}));

    auto shared = std::make_shared<PropertyModel>();
    Property wrapping(shared);
    wrapping.SetValue(3);
    EXPECT_EQ(shared->CurrentValue, 3);  // the table row shows the live value
}

}  // namespace
}  // namespace ostrivo
