/*
 * Checks the preference keys: what each reads as when nothing is stored, that no key text is used
 * twice and how keys containing a number are put together. The first test opens a preferences file
 * in a temporary folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"

namespace ostrivo {
namespace {

using Keys = KSPlayerPrefsDefine;

TEST(KSPlayerPrefsDefineTest, AFreshInstallReadsEveryKeyAtItsAbsentValue) {
    engine::test::TempDir dir;
    engine::Preferences prefs(dir / engine::Preferences::FileName);
    ASSERT_TRUE(prefs.IsOpen());

    // Sound and vibration on, challenge badge hidden, build dialog unarmed; everything else 0.
    const std::set<std::string> onByDefault{"sound_status", "vibration_status", "is_challengebutton_seen",
                                            "is_show_two_icon_boat_dif"};
    // Walks AllIntKeys, so a key listed there with an absent value of 1 fails until it is named in
    // onByDefault.
    for (IntPrefKey key : Keys::AllIntKeys) {
        EXPECT_EQ(Keys::GetInt(prefs, key), onByDefault.contains(std::string(key.key)) ? 1 : 0) << key.key;
    }
    for (StringPrefKey key : Keys::AllStringKeys) {
        EXPECT_EQ(Keys::GetString(prefs, key), "") << key.key;
        // Reading an absent key must not store its default.
        EXPECT_FALSE(prefs.HasKey(key));
    }

    // A stored 0 is read as 0, not as the absent default.
    ASSERT_TRUE(prefs.SetInt(Keys::SOUND_STATUS, 0));
    EXPECT_EQ(Keys::GetInt(prefs, Keys::SOUND_STATUS), 0);
    ASSERT_TRUE(prefs.SetString(Keys::DAILY_REWARD_DAY, "2025-03-14T09:00:00_2"));
    EXPECT_EQ(Keys::GetString(prefs, Keys::DAILY_REWARD_DAY), "2025-03-14T09:00:00_2");
}

TEST(KSPlayerPrefsDefineTest, NoTwoConstantsShareAKey) {
    // One set serves both lists, so an int key and a string key may not share a text either.
    std::set<std::string_view> seen;
    for (IntPrefKey key : Keys::AllIntKeys) EXPECT_TRUE(seen.insert(key.key).second) << key.key;
    for (StringPrefKey key : Keys::AllStringKeys) EXPECT_TRUE(seen.insert(key.key).second) << key.key;
}

TEST(KSPlayerPrefsDefineTest, ComposedKeys) {
    // ItemKey appends the number as it is, with no separator or padding. CheckpointKey pads to two
    // digits, accepts 0 to 20 and gives nullopt outside that range.
    EXPECT_EQ(Keys::ItemKey(Keys::COUNT_ADS_UNLOCK_BOAT, 100002), "count_ads_unlock_boat100002");
    EXPECT_EQ(Keys::ItemKey(Keys::COUNT_ADS_UNLOCK_MAP, 7), "count_ads_unlock_map7");
    EXPECT_EQ(Keys::CheckpointKey(7), "checkpoint_07");
    EXPECT_EQ(Keys::CheckpointKey(20), "checkpoint_20");
    EXPECT_EQ(Keys::CheckpointKey(0), "checkpoint_00");
    EXPECT_EQ(Keys::CheckpointKey(21), std::nullopt);
    EXPECT_EQ(Keys::CheckpointKey(-1), std::nullopt);
}

}  // namespace
}  // namespace ostrivo
