#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {
namespace {

TEST(RemoteConfigDataModelTest, TheFieldTableMatchesTheJsonFormAndSetsOnlyItsOwnType) {
    const RemoteConfigDataModel defaults;
    const engine::OrderedJson json = engine::ToJson(defaults);
    const auto table = RemoteConfigDataModel::FieldTable();
    ASSERT_EQ(table.size(), json.size());
    std::size_t i = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++i) EXPECT_EQ(table[i].name, it.key());

    // Every field takes a value of its type through the table and nothing else; the JSON form
    // carries what the table wrote.
    RemoteConfigDataModel record;
    for (const RemoteConfigField& field : table) {
        SCOPED_TRACE(std::string(field.name));
        ASSERT_EQ(RemoteConfigDataModel::FindField(field.name), &field);
        RemoteConfigValue value;
        switch (field.type) {
            case RemoteConfigFieldType::Bool: value = !std::get<bool>(field.get(record)); break;
            case RemoteConfigFieldType::Int: value = std::get<int>(field.get(record)) + 41; break;
            case RemoteConfigFieldType::Float: value = std::get<float>(field.get(record)) + 0.5f; break;
            case RemoteConfigFieldType::String: value = std::string("{\"US\":[\"CA\"]}"); break;
        }
        ASSERT_TRUE(field.set(record, value));
        EXPECT_EQ(field.get(record), value);
        const RemoteConfigValue wrong = field.type == RemoteConfigFieldType::String ? RemoteConfigValue(1)
                                                                                   : RemoteConfigValue(std::string("1"));
        EXPECT_FALSE(field.set(record, wrong));
        EXPECT_EQ(field.get(record), value);
    }
    RemoteConfigDataModel reread;
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(record), reread));
    EXPECT_EQ(reread, record);
    EXPECT_EQ(RemoteConfigDataModel::FindField("bannerlevelshow"), nullptr);  // keys are exact
}

TEST(RemoteConfigDataModelTest, TheShippedDefaultFileNamesEveryFieldWithItsType) {
    const auto text = engine::Resources::LoadText("Database/RemoteConfigData");
    ASSERT_TRUE(text.has_value());
    const auto json = engine::ParseJsonObject(*text);
    ASSERT_TRUE(json.has_value());
    std::set<std::string> known;
    for (const RemoteConfigField& field : RemoteConfigDataModel::FieldTable()) {
        known.insert(std::string(field.name));
        auto it = json->find(field.name);
        ASSERT_NE(it, json->end()) << field.name;
        switch (field.type) {
            case RemoteConfigFieldType::Bool: EXPECT_TRUE(it->is_boolean()) << field.name; break;
            case RemoteConfigFieldType::Int: EXPECT_TRUE(it->is_number_integer()) << field.name; break;
            case RemoteConfigFieldType::Float: EXPECT_TRUE(it->is_number()) << field.name; break;
            case RemoteConfigFieldType::String: EXPECT_TRUE(it->is_string()) << field.name; break;
        }
    }
    for (auto it = json->begin(); it != json->end(); ++it) EXPECT_TRUE(known.contains(it.key())) << it.key();
}

TEST(RemoteConfigDataModelTest, StartupOverrideOnlyInTheFirstLevelsFlow) {
    RemoteConfigDataModel record;
    record.ApplyStartupOverride();
    EXPECT_EQ(record.TenLevelFirstType, 9);
    EXPECT_EQ(record.MinLevelToShowTutorial, 6);
    EXPECT_EQ(record.LevelShowTutWay, 9);
    EXPECT_EQ(record.LevelShowMissionHome, 16);
    EXPECT_EQ(record.DailyRewardLevelShow, 20);

    RemoteConfigDataModel other;
    other.IsUseTollgroveFolow = false;
    RemoteConfigDataModel untouched = other;
    other.ApplyStartupOverride();
    EXPECT_EQ(other, untouched);
}

}  // namespace
}  // namespace ostrivo
