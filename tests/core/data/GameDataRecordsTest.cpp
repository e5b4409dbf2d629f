/*
 * Pins down the JSON form of the game data records: key names and order, defaults for absent keys,
 * and the ids that authoring records read out of picture names. The records are mostly built in
 * the test or parsed from short inline JSON, and the last test parses the shipped loading tips
 * through the same FromJsonText path. A renamed or reordered record field shows up here before it
 * silently stops matching the data files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/ChallengeLevelDataModel.h"
#include "core/data/EditorDataSetting.h"
#include "core/startup/ContentTipTrickData.h"
#include "core/data/GameDataFilePath.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/data/ListItemDataModel.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {
namespace {

// Serialises the record and lists its top-level keys. The ordered JSON type keeps the order in
// which the fields were written, which is what lets the caller compare order as well as spelling.
template <class R>
std::vector<std::string> KeysOf(const R& record) {
    const engine::OrderedJson json = engine::ToJson(record);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    return keys;
}

// The data files are written by hand against these keys, case included.
TEST(GameDataRecordsTest, RecordsUseTheFileKeysInOrder) {
    using Keys = std::vector<std::string>;
    // Default-constructed records are enough because the keys are written even for fields that
    // hold their defaults. Note the mixed case in some keys, such as priorityLevel beside
    // ItemName.
    EXPECT_EQ(KeysOf(ShopItemDataModel{}), (Keys{"AvatarID", "BoatID", "CantOpen", "ItemName", "ItemDescriptions",
                                                  "SkillName", "ReasonCantOpen", "Price", "CountAdsToUnlock"}));
    EXPECT_EQ(KeysOf(ListItemDataModel{}), (Keys{"ListBoats"}));
    EXPECT_EQ(KeysOf(DecorateItemDataModel{}), (Keys{"AvatarID", "ItemName", "Price", "priorityLevel", "wasUpgraded"}));
    EXPECT_EQ(KeysOf(DecorateRewardDataModel{}), (Keys{"Type", "Value"}));
    EXPECT_EQ(KeysOf(AreaDecorateDataModel{}), (Keys{"DecorateLevel", "DecorateName", "ListReward", "ListItemInDecorate"}));
    EXPECT_EQ(KeysOf(ListDecorateItemDataModel{}), (Keys{"ListDecorate"}));
    EXPECT_EQ(KeysOf(ChallengeDataModel{}), (Keys{"LevelToUnlock", "IndexChallengeData", "RewardCoin", "RewardStar"}));
    EXPECT_EQ(KeysOf(ChallengeLevelDataModel{}), (Keys{"ListLevel"}));
}

TEST(GameDataRecordsTest, MissingKeysKeepTheirDefaults) {
    ChallengeLevelDataModel challenges;
    // RewardCoin and RewardStar are left out, so the 250 and 2 expected below come from the record
    // itself. Note is no field of the record, and parsing still succeeds with it present.
    ASSERT_TRUE(engine::FromJsonText(R"({"ListLevel":[{"LevelToUnlock":11,"IndexChallengeData":3,"Note":"x"}]})",
                                     challenges));
    // A fatal check, because the lines below index element 0.
    ASSERT_EQ(challenges.ListLevel.size(), 1u);
    EXPECT_EQ(challenges.ListLevel[0].LevelToUnlock, 11);
    EXPECT_EQ(challenges.ListLevel[0].IndexChallengeData, 3);
    EXPECT_EQ(challenges.ListLevel[0].RewardCoin, 250);
    EXPECT_EQ(challenges.ListLevel[0].RewardStar, 2);

    ListDecorateItemDataModel areas;
    ASSERT_TRUE(engine::FromJsonText(
        R"({"ListDecorate":[{"DecorateName":"Pier","ListReward":[{"Type":5,"Value":300}],
            "ListItemInDecorate":[{"AvatarID":12,"priorityLevel":3.5}]}]})",
        areas));
    ASSERT_EQ(areas.ListDecorate.size(), 1u);
    const AreaDecorateDataModel& area = areas.ListDecorate[0];
    EXPECT_EQ(area.DecorateName, "Pier");
    ASSERT_EQ(area.ListReward.size(), 1u);
    // The reward type is stored as a number in the file, and 5 reads back as Coin.
    EXPECT_EQ(area.ListReward[0].Type, TypeBoosterIngame::Coin);
    EXPECT_EQ(area.ListReward[0].Value, 300);
    ASSERT_EQ(area.ListItemInDecorate.size(), 1u);
    EXPECT_EQ(area.ListItemInDecorate[0].AvatarID % 10, 2);
    // 3.5 has an exact float value, so plain equality holds.
    EXPECT_EQ(area.ListItemInDecorate[0].priorityLevel, 3.5f);
    EXPECT_EQ(area.ListItemInDecorate[0].Price, 0);
    EXPECT_TRUE(area.ListItemInDecorate[0].ItemName.empty());

    ListItemDataModel shop;
    ASSERT_TRUE(engine::FromJsonText(R"({"ListBoats":[{"BoatID":100002,"CountAdsToUnlock":3}]})", shop));
    ASSERT_EQ(shop.ListBoats.size(), 1u);
    EXPECT_EQ(shop.ListBoats[0].Price, 0);  // an ad-unlocked item
    EXPECT_EQ(shop.ListBoats[0].CountAdsToUnlock, 3);
    EXPECT_FALSE(shop.ListBoats[0].CantOpen);
}

// Runs each picture name through both rules. In "decorate_item_pic_012" the characters at 18 to
// 20, counted from zero, are "012" and give 12, while the shop rule starts at the underscore at 8,
// finds no number and gives 0. "ShopBoat100002" is the reverse: it is too short for position 18,
// but its tail from 8 on is 100002.
TEST(GameDataRecordsTest, AuthoringRecordsReadTheNumberFromThePictureName) {
    struct Case {
        const char* picture;
        int decorateId;  // characters 18 to 20
        int shopId;      // from character 8 on
    };
    const Case cases[] = {
        {"decorate_item_pic_012", 12, 0},
        {"decorate_item_pic_107_big", 107, 0},
        {"ShopBoat100002", 0, 100002},
        {"", 0, 0},                  // no picture
        {"short", 0, 0},
        {"decorate_item_pic_ab3", 0, 0},
        {"ShopBoatlarge", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        AreaDecorateDataModelSetting area;
        area.ListItemInDecorate.push_back({c.picture, DecorateItemDataModel{}});
        // 99 is a result no case expects, so a 0 below proves that SetAvatar wrote the id instead
        // of leaving it alone.
        area.ListItemInDecorate[0].DecorateItem.AvatarID = 99;
        area.SetAvatar();
        EXPECT_EQ(area.ListItemInDecorate[0].DecorateItem.AvatarID, c.decorateId);
        ItemShopDataModel shop;
        shop.Avatar = c.picture;
        // A new ItemShopDataModel already holds an entry in ListBoats, so nothing is pushed first.
        shop.ListBoats[0].AvatarID = 99;
        shop.SetAvatar();
        EXPECT_EQ(shop.ListBoats[0].AvatarID, c.shopId);
    }
}

TEST(GameDataRecordsTest, ShippedLoadingTipsCoverBothThemes) {
    const auto text = engine::Resources::LoadText(GameDataFilePath::LOADING_TIPS_PATH);
    // Stops the test when the file cannot be loaded, since the text is dereferenced next.
    ASSERT_TRUE(text);
    LoadingTipsDataModel tips;
    ASSERT_TRUE(engine::FromJsonText(*text, tips));
    for (const auto* list : {&tips.ListContent, &tips.ListContentDino}) {
        // Without this an empty list would pass, as the loop below would check nothing.
        ASSERT_FALSE(list->empty());
        for (const ContentTipTrickData& tip : *list) {
            EXPECT_FALSE(tip.Sprite.empty());
            EXPECT_FALSE(tip.Title.empty());
            EXPECT_FALSE(tip.Content.empty());
        }
    }
}

}  // namespace
}  // namespace ostrivo
