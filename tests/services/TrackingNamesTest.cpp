/*
 * Checks the tracking vocabulary against hand-kept lists, so that a text cannot change, vanish or
 * appear unnoticed. The first test turns each of three lists into a map from expected member name
 * to text, adds the exceptions declared for that table, and compares it with a map built from the
 * table's All array. The second test pins a few texts that callers share or extend by appending. A
 * new text needs an entry in its list here, and a renamed entry as well if its member is not the
 * text in upper case.
 */
#include "services/TrackingEventName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace {

using ostrivo::TrackingName;

// The vocabulary as the analysts listed it, text by text, and the members that do not follow the
// upper-case rule.
const std::vector<std::string> kEventTexts{
        "popup_shop_show", "popup_shop_close", "popup_shop_click", "popup_achievement_show",
        "popup_achievement_close", "popup_achievement_click", "popup_daily_reward_show",
        "popup_daily_reward_click", "popup_challenge_show", "popup_challenge_close",
        "popup_challenge_click", "popup_intro_challenge_show", "popup_intro_challenge_close",
        "popup_intro_challenge_click", "popup_intro_decorate_show", "popup_intro_decorate_close",
        "popup_intro_decorate_click", "popup_keep_army_show", "popup_keep_army_click",
        "popup_building_show", "popup_building_close", "popup_building_click",
        "popup_upgrade_building_show", "popup_upgrade_building_close", "popup_upgrade_building_click",
        "popup_minigame_win_show", "popup_minigame_win_close", "popup_minigame_win_click",
        "popup_minigame_lose_show", "popup_minigame_lose_close", "popup_minigame_lose_click",
        "popup_update_game_show", "popup_update_game_close", "popup_update_game_click",
        "popup_dailyreward_show", "popup_dailyreward_close", "popup_rate_show", "popup_rate_rating",
        "popup_rate_close", "popup_rate_review", "popup_rate_close_review", "popup_buy_booster",
        "view_ads_to_", "view_ads_to_unlock_achievement", "view_ads_to_button_tool",
        "view_ads_to_skip_level", "view_ads_to_unlock_shop", "view_ads_to_result_coin",
        "view_ads_to_minigame_claim", "view_ads_to_minigame_building", "view_ads_to_minigame_lose",
        "view_ads_to_minigame_upgrade", "view_ads_to_use_booster_", "view_ads_to_reward_coin",
        "view_ads_to_unlock_song", "view_ads_to_unlock_song_result", "view_ads_to_unlock_next_song",
        "view_ads_to_continue", "view_ads_to_dailyreward", "ads_rewarded_to_x2_daily",
        "ads_interstitial_request", "ads_interstitial_request_failed",
        "ads_interstitial_request_success", "ads_interstitial_show_ready",
        "ads_interstitial_show_notready", "ads_interstitial_show", "ads_interstitial_show_finish",
        "ads_interstitial_show_failed", "ads_interstitial_show_timeout", "ads_interstitial_click",
        "ads_interstitial_closed", "ads_interstitial_paid", "ads_rewarded_request",
        "ads_rewarded_request_failed", "ads_rewarded_request_success", "ads_rewarded_show_notready",
        "ads_rewarded_show_ready", "ads_rewarded_show", "ads_rewarded_show_failed",
        "ads_rewarded_show_finish", "ads_rewarded_click", "ads_rewarded_closed", "ads_rewarded_paid",
        "ads_appopen_request", "ads_appopen_request_failed", "ads_appopen_request_success",
        "ads_appopen_show", "ads_appopen_show_failed", "ads_appopen_click", "ads_appopen_closed",
        "ads_appopen_paid", "ads_banner_click", "ads_banner_paid", "ads_native_click", "ad_impression",
        "ks_ad_impression", "first_ads_count", "first_game_open", "first_game_start",
        "first_game_start_action", "first_game_finish", "first_game_result", "first_game_result_action",
        "first_user_start", "first_user_result", "game_open", "notification_click", "level_start",
        "level_fail", "level_completed", "level_end", "game_flow", "game_result_action",
        "maingame_button_click", "checkpoint", "checkpoint_", "tutorial_start", "tutorial_end",
        "challenge_start", "challenge_complete", "challenge_fail", "earn_virtual_currency",
        "spend_virtual_currency", "booster_earn", "booster_spend", "coin_to_unlock_song",
        "decorate_upgrade_item", "decorate_complete", "decorate_open", "decorate_click", "decorate_end",
        "mini_game_open", "mini_game_end", "mini_game_action", "song_display", "song_start", "song_end",
        "song_completed", "song_fail", "y_play_song_with_order", "user_location_detected",
        "check_user_eu_region", "ios_att_request", "ios_att_answer", "app_review_start",
        "app_review_finish", "app_review_rate", "download_file_failed",
        "download_file_backup_url_start", "download_file_backup_url_success", "download_file_cancel",
        "download_file_no_network"};
// The lists are compared table by table, so one text may stand in two of them: level_end is both
// an event and a parameter name, and map is both a parameter name and a parameter value.
const std::vector<std::string> kParameterNameTexts{
        "level", "level_name", "level_end", "level_play_type", "location", "action", "type", "mode",
        "map", "id", "value", "currency", "source", "virtual_currency_name", "item_name", "reason",
        "revenue", "placement", "connection", "accumulated_count", "ad_platform", "ad_source",
        "ad_unit_name", "ad_format", "song_name", "song_progress", "song_last_note", "song_unlock_type",
        "song_play_type", "song_mode", "song_order", "die_reason"};
// Order within a list has no meaning, since the entries end up in a sorted map. A trailing
// underscore does: level_ and ingame_booster_ are prefixes.
const std::vector<std::string> kParameterValueTexts{
        "next", "ads", "level_", "setting", "shop", "daily_reward", "achievement", "challenge",
        "ranking", "decorate", "main_game", "home", "result", "replay", "next_song", "normal", "upload",
        "fence_ads", "shark_ads", "next_ads", "reward_ads", "result_continue", "result_reward_ads",
        "view_ads_to_unlock_map", "boat", "map", "shark", "trail", "day", "claimed", "close", "yes",
        "no", "fight", "soldier", "capacity", "remove", "drag", "drop", "miss_drop", "coin", "free",
        "booster_octopus", "booster_shuffle", "booster_revive", "booster_addtime", "booster_extraslot",
        "ingame_booster_", "online", "offline", "unknown"};

// One vocabulary to check, with its exceptions to the naming rule. The span and the pointer own
// nothing, so what they refer to must outlive the table.
struct Table {
    const char* name;
    std::span<const TrackingName> members;
    const std::vector<std::string>* texts;
    // Members whose name is not their text in upper case.
    std::map<std::string, std::string> renamed;
    // Second members of a text that keeps its upper-case member too.
    std::map<std::string, std::string> shared;
};

// Derives a member name from a text: ads_rewarded_to_x2_daily becomes ADS_REWARDED_TO_X2_DAILY,
// with digits and underscores unchanged.
std::string Upper(std::string text) {
    // toupper accepts only EOF and values an unsigned char can hold, so the lambda takes unsigned
    // char; a negative char would be out of range.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

TEST(TrackingNames, EveryTableHoldsExactlyTheListedTexts) {
    // Each row gives label, members, texts, renamed and shared members, in that order. The odd
    // spellings are part of what is checked: BOOSTER_EARD must exist with the text booster_earn,
    // and an additional BOOSTER_EARN would fail as an extra entry.
    const Table tables[] = {
        {"events", ostrivo::TrackingEventName::All, &kEventTexts,
         {{"VIEW_ADS_TO", "view_ads_to_"},
          {"VIEW_ADS_TO_USE_BOOSTER", "view_ads_to_use_booster_"},
          {"CHECKPOINT_", "checkpoint_"},
          {"BOOSTER_EARD", "booster_earn"},
          {"PLAY_SONG_WITH_ORDER", "y_play_song_with_order"},
          {"ADS_INTERSTITIAL_SHOW_NOT_READY", "ads_interstitial_show_notready"},
          {"ADS_REWARDED_SHOW_NOT_READY", "ads_rewarded_show_notready"}},
         {{"POPUP_DAILY_REWARD_CLOSE", "popup_daily_reward_show"}}},
        {"parameter names", ostrivo::TrackingEventParameterName::All, &kParameterNameTexts, {}, {{"INDEX", "id"}}},
        {"parameter values", ostrivo::TrackingEventParameterValue::All, &kParameterValueTexts,
         {{"LEVEL", "level_"}, {"INGAME_BOOSTER", "ingame_booster_"}, {"BOOSTERADD_TIME", "booster_addtime"}},
         {}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        // An empty list would leave only the exceptions to compare, so the whole test ends here,
        // later tables included.
        ASSERT_FALSE(table.texts->empty());
        // What the table must hold: each listed text under its upper-case name unless it is
        // renamed, plus the renamed and shared members.
        std::map<std::string, std::string> expected;
        // Texts claimed by a renamed member must not ask for their upper-case member as well:
        // booster_addtime is expected under BOOSTERADD_TIME and not under BOOSTER_ADDTIME.
        std::set<std::string> renamedTexts;
        for (const auto& [member, text] : table.renamed) renamedTexts.insert(text);
        for (const std::string& text : *table.texts) {
            if (!renamedTexts.contains(text)) expected[Upper(text)] = text;
        }
        // Renamed entries are added whether or not their text is in the list, so the two have to
        // be kept in step by hand.
        for (const auto& [member, text] : table.renamed) expected[member] = text;
        // Unlike a renamed member, a shared one leaves the usual entry in place: the text id is
        // expected under both ID and INDEX.
        for (const auto& [member, text] : table.shared) expected[member] = text;

        std::map<std::string, std::string> actual;
        for (const TrackingName& name : table.members) {
            // emplace keeps the first entry and reports false for a repeated member name, which
            // the map alone would swallow.
            EXPECT_TRUE(actual.emplace(name.member, name.text).second) << "member twice: " << name.member;
        }
        // Comparing whole maps catches a missing member, an extra one and a changed text in a
        // single check.
        EXPECT_EQ(actual, expected);
        // A prefix ends in its separator: callers append without adding one.
        for (const auto& [member, text] : actual) {
            // VIEW_ADS_TO ends in O while its text ends in an underscore, so it needs its renamed
            // entry; CHECKPOINT_ shows the underscore in its own name and does not enter this
            // branch.
            if (member.back() != '_' && text.back() == '_') {
                EXPECT_TRUE(table.renamed.contains(member)) << member;
            }
        }
    }
}

TEST(TrackingNames, SharedTextsAndSpellingsCallersRelyOn) {
    using ostrivo::TrackingEventName;
    using ostrivo::TrackingEventParameterName;
    // Compares characters, not addresses, as two members with equal text may be separate arrays.
    // Giving either member a text of its own breaks this line and the first test.
    EXPECT_STREQ(TrackingEventName::POPUP_DAILY_REWARD_CLOSE, TrackingEventName::POPUP_DAILY_REWARD_SHOW);
    EXPECT_STREQ(TrackingEventParameterName::INDEX, TrackingEventParameterName::ID);
    // The text already carries the separator; without it the result would be checkpoint07.
    EXPECT_EQ(std::string(TrackingEventName::CHECKPOINT_) + "07", "checkpoint_07");
    EXPECT_EQ(std::string(ostrivo::TrackingEventParameterValue::INGAME_BOOSTER) + "shuffle", "ingame_booster_shuffle");
}

}  // namespace
