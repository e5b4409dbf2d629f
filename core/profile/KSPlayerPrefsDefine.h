#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace ostrivo {

// A preference key with its type and the value read when it is absent. It converts to its key
// text, so it can go straight to the store; GetInt/GetString read it with the right default.
struct IntPrefKey {
    std::string_view key;
    int absent = 0;
    constexpr operator std::string_view() const { return key; }
};
struct StringPrefKey {
    std::string_view key;  // absent: empty text (HasKey tells "never stored" apart)
    constexpr operator std::string_view() const { return key; }
};

// The int keys: constant, stored key (exact, misspellings kept: they are the stored format),
// value when absent. The last two are written as literals by the build dialog; named here so the
// text lives in one place.
#define OSTRIVO_INT_PREF_KEYS(X) \
    X(FIRST_TIME_JOIN_GAME, "first_time_join_game", 0) \
    X(SOUND_STATUS, "sound_status", 1) \
    X(VIBRATION_STATUS, "vibration_status", 1) \
    X(FIRST_TIME_JOINGAME_SHOW_ADS, "first_time_joingame_show_ads", 0) \
    X(FIRST_TIME_PLAY_GAME, "first_time_play_game", 0) \
    X(FIRST_TIME_ACTON_AFTER_PLAY_GAME, "first_time_action_after_play_game", 0) \
    X(FIRST_TIME_PLAY_GAME_ACTION, "first_time_play_game_action", 0) \
    X(FIRST_TIME_PLAY_LEVEL1, "first_time_play_level1", 0) \
    X(CAN_OPEN_BUTTON_TOOL, "can_open_button_tool", 0) \
    X(COIN_EARNER, "coin_earner", 0) \
    X(STAR_EARNER, "star_earner", 0) \
    X(FREE_BOAT_COUNT, "free_boat_count", 0) \
    X(IS_PASSED_LEVEL_OVER, "is_passed_level_over", 0) \
    X(IS_REPLAY_LEVEL, "is_replay_level", 0) \
    X(LEVEL_PLAY_COUNT, "level_play_count", 0) \
    X(POPUP_BOOSTER_SHOW_COUNT, "popup_booster_show_count", 0) \
    X(IS_SHOW_PITATE_BOAT_TIME, "is_show_pitate_boat_time", 0) \
    X(IS_SHOW_PITATE_BOAT_TIME_IN_SLOT, "is_show_pitate_boat_time_in_slot", 0) \
    X(IS_SHOW_LIMITED_TIME, "is_show_limited_time", 0) \
    X(IS_SHOW_LIMITED_STEP, "is_show_limited_step", 0) \
    X(IN_GAME_UNLOCK_FULL_SLOT, "in_game_unlock_full_slot", 0) \
    X(COUNT_ADS_UNLOCK_BOAT_THEME, "count_ads_unlock_boat_theme", 0) \
    X(FRIST_TIME_CHECK_THEME, "frist_time_check_theme", 0) \
    X(IS_CHALLENGEBUTTON_SEEN, "is_challengebutton_seen", 1) \
    X(IS_THEME_SEEN, "is_theme_seen", 0) \
    X(IS_RANK_SEEN, "is_rank_seen", 0) \
    X(IS_AVATAR_SEEN, "is_avatar_seen", 0) \
    X(IS_DECORATE_SEEN, "is_decorate_seen", 0) \
    X(IS_REWARD_DECORATE_GETTED, "is_reward_decorate_getted", 0) \
    X(IS_SHOW_UPGRADE_BY_STASR_EARNED, "is_show_two_icon_boat_dif", 1) \
    X(IS_UPGRADE_FIRST_ITEM, "is_upgrade_first_item", 0) \
    X(MISSION_HOME_ID, "mission_home_id", 0) \
    X(LAST_COUNT_BOAT_FREE_VALUE, "last_count_boat_free_value", 0) \
    X(CURRENT_UPGRADE_KEY, "currentupgradekey", 0) \
    X(UPGRADE_ID_KEY, "upgradeidkey", 0)

#define OSTRIVO_STRING_PREF_KEYS(X) \
    X(DAILY_SHOW_RATE_US, "daily_show_rate_us") \
    X(DAILY_GET_FREE_COIN, "daily_get_free_coin") \
    X(DAILY_REWARD_SHOW, "daily_reward_show") \
    X(DAILY_ACHIEVEMENTS, "daily_achievements") \
    X(LAST_TIME_SUBMIT_SCORE_ALL_TIME_LEADERBOARD, "last_time_submit_score_all_time_leaderboard") \
    X(TIME_START_MISSION, "current_time_mision") \
    X(DAILY_REWARD_DAY, "daily_reward_day")

// The keys of the key-value preference store.
class KSPlayerPrefsDefine {
public:
#define OSTRIVO_INT_PREF(name, key, absent) static constexpr IntPrefKey name{key, absent};
#define OSTRIVO_STRING_PREF(name, key) static constexpr StringPrefKey name{key};
    OSTRIVO_INT_PREF_KEYS(OSTRIVO_INT_PREF)
    OSTRIVO_STRING_PREF_KEYS(OSTRIVO_STRING_PREF)
#undef OSTRIVO_INT_PREF
#undef OSTRIVO_STRING_PREF

    // Prefixes of the per-item ad counters: the decimal item id follows with no separator.
    static constexpr std::string_view COUNT_ADS_UNLOCK_MAP = "count_ads_unlock_map";
    static constexpr std::string_view COUNT_ADS_UNLOCK_BOAT = "count_ads_unlock_boat";
    static constexpr std::string_view COUNT_ADS_UNLOCK_SHARK = "count_ads_unlock_shark";
    static constexpr std::string_view COUNT_ADS_UNLOCK_TRAIL = "count_ads_unlock_trail";

    // Declared and never read or written.
    static constexpr std::string_view ADS_WATCHED = "ads_watched";
    static constexpr std::string_view OPEN_PAGE_SHOP = "open_page_shop";
    static constexpr std::string_view APP_REVIEW_SHOW = "app_review_show";
    static constexpr std::string_view POPUP_INTRO_SHOW_TIMES = "popup_intro_show_times";
    static constexpr std::string_view GM_COUNTRY_CODE = "gm_country_code";
    static constexpr std::string_view USER_ADS_CONSENT = "user_ads_consent";
    static constexpr std::string_view FIRST_TIME_CHECK_CONSENT = "first_time_check_consent";

    // "count_ads_unlock_boat" and 100002 give "count_ads_unlock_boat100002" (int, absent 0).
    static std::string ItemKey(std::string_view prefix, long long itemId);
    // "checkpoint_07" for level 7; none outside 0..20, where no checkpoint is kept (int, absent 0).
    static std::optional<std::string> CheckpointKey(int level);

    static int GetInt(const engine::Preferences& prefs, IntPrefKey key);
    static std::string GetString(const engine::Preferences& prefs, StringPrefKey key);

    // Every fixed key, for tools and tests.
#define OSTRIVO_INT_PREF_ENTRY(name, key, absent) IntPrefKey{key, absent},
#define OSTRIVO_STRING_PREF_ENTRY(name, key) StringPrefKey{key},
    static constexpr std::array AllIntKeys{OSTRIVO_INT_PREF_KEYS(OSTRIVO_INT_PREF_ENTRY)};
    static constexpr std::array AllStringKeys{OSTRIVO_STRING_PREF_KEYS(OSTRIVO_STRING_PREF_ENTRY)};
#undef OSTRIVO_INT_PREF_ENTRY
#undef OSTRIVO_STRING_PREF_ENTRY
};

}  // namespace ostrivo
