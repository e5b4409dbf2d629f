/*
 * Keeps the analytics event names in one X-macro list and expands that list twice inside one
 * struct. The first expansion makes a string constant per row, for callers to hand to
 * TrackingManager; the second makes the table All, which pairs each identifier with its text. Both
 * come from the same rows, so a new row extends constants and table together. Everything is
 * settled at compile time, with no state or set-up order. Every row but the last must end in a
 * backslash, or the macro stops there and the rows below it become stray code.
 */
#pragma once
#include <array>

#include "services/TrackingName.h"

namespace ostrivo {

// The analytics event names. A member's text is its name in lower case, except where the
// dashboards were built on another text: the prefixes (completed by their caller without another
// separator), BOOSTER_EARD, PLAY_SONG_WITH_ORDER, the two "notready" events and
// POPUP_DAILY_REWARD_CLOSE, which keeps the show event's text on purpose.

#define OSTRIVO_TRACKING_EVENT_NAMES(X) \
    X(POPUP_SHOP_SHOW, "popup_shop_show") \
    X(POPUP_SHOP_CLOSE, "popup_shop_close") \
    X(POPUP_SHOP_CLICK, "popup_shop_click") \
    X(POPUP_ACHIEVEMENT_SHOW, "popup_achievement_show") \
    X(POPUP_ACHIEVEMENT_CLOSE, "popup_achievement_close") \
    X(POPUP_ACHIEVEMENT_CLICK, "popup_achievement_click") \
    X(POPUP_DAILY_REWARD_SHOW, "popup_daily_reward_show") \
    X(POPUP_DAILY_REWARD_CLOSE, "popup_daily_reward_show") \
    X(POPUP_DAILY_REWARD_CLICK, "popup_daily_reward_click") \
    X(POPUP_CHALLENGE_SHOW, "popup_challenge_show") \
    X(POPUP_CHALLENGE_CLOSE, "popup_challenge_close") \
    X(POPUP_CHALLENGE_CLICK, "popup_challenge_click") \
    X(POPUP_INTRO_CHALLENGE_SHOW, "popup_intro_challenge_show") \
    X(POPUP_INTRO_CHALLENGE_CLOSE, "popup_intro_challenge_close") \
    X(POPUP_INTRO_CHALLENGE_CLICK, "popup_intro_challenge_click") \
    X(POPUP_INTRO_DECORATE_SHOW, "popup_intro_decorate_show") \
    X(POPUP_INTRO_DECORATE_CLOSE, "popup_intro_decorate_close") \
    X(POPUP_INTRO_DECORATE_CLICK, "popup_intro_decorate_click") \
    X(POPUP_KEEP_ARMY_SHOW, "popup_keep_army_show") \
    X(POPUP_KEEP_ARMY_CLICK, "popup_keep_army_click") \
    X(POPUP_BUILDING_SHOW, "popup_building_show") \
    X(POPUP_BUILDING_CLOSE, "popup_building_close") \
    X(POPUP_BUILDING_CLICK, "popup_building_click") \
    X(POPUP_UPGRADE_BUILDING_SHOW, "popup_upgrade_building_show") \
    X(POPUP_UPGRADE_BUILDING_CLOSE, "popup_upgrade_building_close") \
    X(POPUP_UPGRADE_BUILDING_CLICK, "popup_upgrade_building_click") \
    X(POPUP_MINIGAME_WIN_SHOW, "popup_minigame_win_show") \
    X(POPUP_MINIGAME_WIN_CLOSE, "popup_minigame_win_close") \
    X(POPUP_MINIGAME_WIN_CLICK, "popup_minigame_win_click") \
    X(POPUP_MINIGAME_LOSE_SHOW, "popup_minigame_lose_show") \
    X(POPUP_MINIGAME_LOSE_CLOSE, "popup_minigame_lose_close") \
    X(POPUP_MINIGAME_LOSE_CLICK, "popup_minigame_lose_click") \
    X(POPUP_UPDATE_GAME_SHOW, "popup_update_game_show") \
    X(POPUP_UPDATE_GAME_CLOSE, "popup_update_game_close") \
    X(POPUP_UPDATE_GAME_CLICK, "popup_update_game_click") \
    X(POPUP_DAILYREWARD_SHOW, "popup_dailyreward_show") \
    X(POPUP_DAILYREWARD_CLOSE, "popup_dailyreward_close") \
    X(POPUP_RATE_SHOW, "popup_rate_show") \
    X(POPUP_RATE_RATING, "popup_rate_rating") \
    X(POPUP_RATE_CLOSE, "popup_rate_close") \
    X(POPUP_RATE_REVIEW, "popup_rate_review") \
    X(POPUP_RATE_CLOSE_REVIEW, "popup_rate_close_review") \
    X(POPUP_BUY_BOOSTER, "popup_buy_booster") \
    X(VIEW_ADS_TO, "view_ads_to_") \
    X(VIEW_ADS_TO_UNLOCK_ACHIEVEMENT, "view_ads_to_unlock_achievement") \
    X(VIEW_ADS_TO_BUTTON_TOOL, "view_ads_to_button_tool") \
    X(VIEW_ADS_TO_SKIP_LEVEL, "view_ads_to_skip_level") \
    X(VIEW_ADS_TO_UNLOCK_SHOP, "view_ads_to_unlock_shop") \
    X(VIEW_ADS_TO_RESULT_COIN, "view_ads_to_result_coin") \
    X(VIEW_ADS_TO_MINIGAME_CLAIM, "view_ads_to_minigame_claim") \
    X(VIEW_ADS_TO_MINIGAME_BUILDING, "view_ads_to_minigame_building") \
    X(VIEW_ADS_TO_MINIGAME_LOSE, "view_ads_to_minigame_lose") \
    X(VIEW_ADS_TO_MINIGAME_UPGRADE, "view_ads_to_minigame_upgrade") \
    X(VIEW_ADS_TO_USE_BOOSTER, "view_ads_to_use_booster_") \
    X(VIEW_ADS_TO_REWARD_COIN, "view_ads_to_reward_coin") \
    X(VIEW_ADS_TO_UNLOCK_SONG, "view_ads_to_unlock_song") \
    X(VIEW_ADS_TO_UNLOCK_SONG_RESULT, "view_ads_to_unlock_song_result") \
    X(VIEW_ADS_TO_UNLOCK_NEXT_SONG, "view_ads_to_unlock_next_song") \
    X(VIEW_ADS_TO_CONTINUE, "view_ads_to_continue") \
    X(VIEW_ADS_TO_DAILYREWARD, "view_ads_to_dailyreward") \
    X(ADS_REWARDED_TO_X2_DAILY, "ads_rewarded_to_x2_daily") \
    X(ADS_INTERSTITIAL_REQUEST, "ads_interstitial_request") \
    X(ADS_INTERSTITIAL_REQUEST_FAILED, "ads_interstitial_request_failed") \
    X(ADS_INTERSTITIAL_REQUEST_SUCCESS, "ads_interstitial_request_success") \
    X(ADS_INTERSTITIAL_SHOW_READY, "ads_interstitial_show_ready") \
    X(ADS_INTERSTITIAL_SHOW_NOT_READY, "ads_interstitial_show_notready") \
    X(ADS_INTERSTITIAL_SHOW, "ads_interstitial_show") \
    X(ADS_INTERSTITIAL_SHOW_FINISH, "ads_interstitial_show_finish") \
    X(ADS_INTERSTITIAL_SHOW_FAILED, "ads_interstitial_show_failed") \
    X(ADS_INTERSTITIAL_SHOW_TIMEOUT, "ads_interstitial_show_timeout") \
    X(ADS_INTERSTITIAL_CLICK, "ads_interstitial_click") \
    X(ADS_INTERSTITIAL_CLOSED, "ads_interstitial_closed") \
    X(ADS_INTERSTITIAL_PAID, "ads_interstitial_paid") \
    X(ADS_REWARDED_REQUEST, "ads_rewarded_request") \
    X(ADS_REWARDED_REQUEST_FAILED, "ads_rewarded_request_failed") \
    X(ADS_REWARDED_REQUEST_SUCCESS, "ads_rewarded_request_success") \
    X(ADS_REWARDED_SHOW_NOT_READY, "ads_rewarded_show_notready") \
    X(ADS_REWARDED_SHOW_READY, "ads_rewarded_show_ready") \
    X(ADS_REWARDED_SHOW, "ads_rewarded_show") \
    X(ADS_REWARDED_SHOW_FAILED, "ads_rewarded_show_failed") \
    X(ADS_REWARDED_SHOW_FINISH, "ads_rewarded_show_finish") \
    X(ADS_REWARDED_CLICK, "ads_rewarded_click") \
    X(ADS_REWARDED_CLOSED, "ads_rewarded_closed") \
    X(ADS_REWARDED_PAID, "ads_rewarded_paid") \
    X(ADS_APPOPEN_REQUEST, "ads_appopen_request") \
    X(ADS_APPOPEN_REQUEST_FAILED, "ads_appopen_request_failed") \
    X(ADS_APPOPEN_REQUEST_SUCCESS, "ads_appopen_request_success") \
    X(ADS_APPOPEN_SHOW, "ads_appopen_show") \
    X(ADS_APPOPEN_SHOW_FAILED, "ads_appopen_show_failed") \
    X(ADS_APPOPEN_CLICK, "ads_appopen_click") \
    X(ADS_APPOPEN_CLOSED, "ads_appopen_closed") \
    X(ADS_APPOPEN_PAID, "ads_appopen_paid") \
    X(ADS_BANNER_CLICK, "ads_banner_click") \
    X(ADS_BANNER_PAID, "ads_banner_paid") \
    X(ADS_NATIVE_CLICK, "ads_native_click") \
    X(AD_IMPRESSION, "ad_impression") \
    X(KS_AD_IMPRESSION, "ks_ad_impression") \
    X(FIRST_ADS_COUNT, "first_ads_count") \
    X(FIRST_GAME_OPEN, "first_game_open") \
    X(FIRST_GAME_START, "first_game_start") \
    X(FIRST_GAME_START_ACTION, "first_game_start_action") \
    X(FIRST_GAME_FINISH, "first_game_finish") \
    X(FIRST_GAME_RESULT, "first_game_result") \
    X(FIRST_GAME_RESULT_ACTION, "first_game_result_action") \
    X(FIRST_USER_START, "first_user_start") \
    X(FIRST_USER_RESULT, "first_user_result") \
    X(GAME_OPEN, "game_open") \
    X(NOTIFICATION_CLICK, "notification_click") \
    X(LEVEL_START, "level_start") \
    X(LEVEL_FAIL, "level_fail") \
    X(LEVEL_COMPLETED, "level_completed") \
    X(LEVEL_END, "level_end") \
    X(GAME_FLOW, "game_flow") \
    X(GAME_RESULT_ACTION, "game_result_action") \
    X(MAINGAME_BUTTON_CLICK, "maingame_button_click") \
    X(CHECKPOINT, "checkpoint") \
    X(CHECKPOINT_, "checkpoint_") \
    X(TUTORIAL_START, "tutorial_start") \
    X(TUTORIAL_END, "tutorial_end") \
    X(CHALLENGE_START, "challenge_start") \
    X(CHALLENGE_COMPLETE, "challenge_complete") \
    X(CHALLENGE_FAIL, "challenge_fail") \
    X(EARN_VIRTUAL_CURRENCY, "earn_virtual_currency") \
    X(SPEND_VIRTUAL_CURRENCY, "spend_virtual_currency") \
    X(BOOSTER_EARD, "booster_earn") \
    X(BOOSTER_SPEND, "booster_spend") \
    X(COIN_TO_UNLOCK_SONG, "coin_to_unlock_song") \
    X(DECORATE_UPGRADE_ITEM, "decorate_upgrade_item") \
    X(DECORATE_COMPLETE, "decorate_complete") \
    X(DECORATE_OPEN, "decorate_open") \
    X(DECORATE_CLICK, "decorate_click") \
    X(DECORATE_END, "decorate_end") \
    X(MINI_GAME_OPEN, "mini_game_open") \
    X(MINI_GAME_END, "mini_game_end") \
    X(MINI_GAME_ACTION, "mini_game_action") \
    X(SONG_DISPLAY, "song_display") \
    X(SONG_START, "song_start") \
    X(SONG_END, "song_end") \
    X(SONG_COMPLETED, "song_completed") \
    X(SONG_FAIL, "song_fail") \
    X(PLAY_SONG_WITH_ORDER, "y_play_song_with_order") \
    X(USER_LOCATION_DETECTED, "user_location_detected") \
    X(CHECK_USER_EU_REGION, "check_user_eu_region") \
    X(IOS_ATT_REQUEST, "ios_att_request") \
    X(IOS_ATT_ANSWER, "ios_att_answer") \
    X(APP_REVIEW_START, "app_review_start") \
    X(APP_REVIEW_FINISH, "app_review_finish") \
    X(APP_REVIEW_RATE, "app_review_rate") \
    X(DOWNLOAD_FILE_FAILED, "download_file_failed") \
    X(DOWNLOAD_FILE_BACKUP_URL_START, "download_file_backup_url_start") \
    X(DOWNLOAD_FILE_BACKUP_URL_SUCCESS, "download_file_backup_url_success") \
    X(DOWNLOAD_FILE_CANCEL, "download_file_cancel") \
    X(DOWNLOAD_FILE_NO_NETWORK, "download_file_no_network")

// Serves only as a scope, so its members are used without an instance. Two rows may share a text
// but not a member name: a repeated name would declare the same constant twice and fail to
// compile, and a row named All would clash with the table. Because texts may repeat, a search of
// All by text can match more than one entry; popup_daily_reward_show matches two, while a search
// by member name finds one at most. Renaming a member breaks its users at compile time, but a
// changed text still compiles and changes the event name that is sent.
struct TrackingEventName {
// The semicolon sits in the helper because the list puts nothing between its rows. X(LEVEL_START,
// "level_start") becomes static constexpr const char* LEVEL_START = "level_start"; and such
// members are implicitly inline, so many source files can include this header. They are plain
// pointers: == between two compares addresses, not text, and + needs a std::string on one side.
// LogAdsRewarded does that with VIEW_ADS_TO + placement, where the placement skip_level gives
// view_ads_to_skip_level, the same text as VIEW_ADS_TO_SKIP_LEVEL, so both routes end in one event
// name.
#define OSTRIVO_TRACKING_MEMBER(member, text) static constexpr const char* member = text;
    // The helper is passed by name alone; it expands once the list puts it in place of X in front
    // of a row's brackets, so it must be defined here, not where the list is defined. It is
    // undefined straight after, which lets the other name headers define the same helper anew. The
    // table's helper works alike, but # turns the member into text, giving
    // TrackingName{"LEVEL_START", "level_start"}, and its trailing comma separates the entries.
    // std::array deduces its element type and size from those entries, so no count needs updating,
    // but the list must keep at least one row.
    OSTRIVO_TRACKING_EVENT_NAMES(OSTRIVO_TRACKING_MEMBER)
#undef OSTRIVO_TRACKING_MEMBER

    // Every member with its name, in declared order (tools and tests).
#define OSTRIVO_TRACKING_ENTRY(member, text) TrackingName{#member, text},
    static constexpr std::array All{OSTRIVO_TRACKING_EVENT_NAMES(OSTRIVO_TRACKING_ENTRY)};
#undef OSTRIVO_TRACKING_ENTRY
};

}  // namespace ostrivo
