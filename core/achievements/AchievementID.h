/*
 * Names the achievement property ids as compile-time strings, so that game code and data tables
 * agree on the exact text. The class holds no state and needs no source file. Each id appears
 * twice, as a constant and as an entry of All, and nothing ties the two together, so a new id must
 * be added in both places.
 */
#pragma once

namespace ostrivo {

// The property ids that game code raises through BoatAchievementManager. The values are the ids
// of "Database/AchievementProperty" and of the saved property text, misspellings included.
class AchievementID {
public:
    // These are plain character pointers: compare them by text, for example through std::string,
    // because == on two of them compares addresses.
    static constexpr const char* COLLECT_DAILY_REWARD = "collect_daily_reward";
    static constexpr const char* MEET_SHARK = "meet_shark";
    static constexpr const char* COMPLETE_LEVEL_IN_A_ROW = "complete_level_in_a_row";
    static constexpr const char* UNLOCK_NEW_SHARK = "unlock_new_shark";
    static constexpr const char* UNLOCK_NEW_ENVIROMENT = "unlock_new_enviroment";
    static constexpr const char* UNLOCK_NEW_BOAT_SKIN = "unlock_new_boat_skin";
    // Four separate ids, one without a size and three with one; raising a sized id does not by
    // itself raise this one.
    static constexpr const char* FREE_BOAT = "free_boat";
    static constexpr const char* FREE_BOAT_SHOT = "free_boat_shot";
    static constexpr const char* FREE_BOAT_MEDIUM = "free_boat_medium";
    static constexpr const char* FREE_BOAT_BIG = "free_boat_big";
    // The text is shorter than the constant's name, so look for build_item when searching the
    // data.
    static constexpr const char* BUILD_ITEMS_OF_THE_AREA = "build_item";
    static constexpr const char* OPEN_SHOP = "open_shop";
    static constexpr const char* COMPLETE_LEVEL = "complete_level";
    static constexpr const char* USE_CELL = "use_cell";
    // Keep this spelling: correcting it would stop the id from matching the table and progress
    // already saved under it.
    static constexpr const char* PIRATES_FOUND = "prirate";
    static constexpr const char* FREEZING = "freeze";
    static constexpr const char* BUMP_OBSTACLES = "bump";
    static constexpr const char* USE_SWAP = "swap";
    static constexpr const char* USE_TIME = "time";
    // Distinct from REVIVE below, whose text is "revive"; the two are counted under different ids.
    static constexpr const char* USE_REVIVAL = "revival";
    static constexpr const char* USE_OCTOPUS = "octopus";
    static constexpr const char* COMPLETE_LEVEL_TIME_LIMIT = "time_limit";
    static constexpr const char* COMPLETE_LEVEL_STEP_LIMIT = "step_limit";
    static constexpr const char* PLAY_SONG = "play_song";
    static constexpr const char* REVIVE = "revive";
    static constexpr const char* UNLOCK_SONG = "unlock_song";
    static constexpr const char* GET_STAR = "get_star";
    static constexpr const char* DAILY_3_STAR = "daily_3_star";
    // The daily ids have their own text, so daily_play_song and play_song are separate properties.
    static constexpr const char* DAILY_PLAY_SONG = "daily_play_song";
    static constexpr const char* DAILY_UNLOCK_SONG = "daily_unlock_song";
    static constexpr const char* DAILY_REVIVE = "daily_revive";
    static constexpr const char* LOGIN_FACEBOOK = "login_facebook";

    // All 32, in declaration order (tools and the table check).
    static constexpr const char* All[] = {
        COLLECT_DAILY_REWARD, MEET_SHARK, COMPLETE_LEVEL_IN_A_ROW, UNLOCK_NEW_SHARK, UNLOCK_NEW_ENVIROMENT,
        UNLOCK_NEW_BOAT_SKIN, FREE_BOAT, FREE_BOAT_SHOT, FREE_BOAT_MEDIUM, FREE_BOAT_BIG,
        BUILD_ITEMS_OF_THE_AREA, OPEN_SHOP, COMPLETE_LEVEL, USE_CELL, PIRATES_FOUND,
        FREEZING, BUMP_OBSTACLES, USE_SWAP, USE_TIME, USE_REVIVAL,
        USE_OCTOPUS, COMPLETE_LEVEL_TIME_LIMIT, COMPLETE_LEVEL_STEP_LIMIT, PLAY_SONG, REVIVE,
        UNLOCK_SONG, GET_STAR, DAILY_3_STAR, DAILY_PLAY_SONG, DAILY_UNLOCK_SONG,
        DAILY_REVIVE, LOGIN_FACEBOOK};
};

}  // namespace ostrivo
