/*
 * Supplies fixed texts for the value side of analytics parameters, as constants and as a table
 * made from the same rows. TrackingManager takes its booster currency names and its online and
 * offline states from here, so a changed text changes what those events report.
 */
#pragma once
#include <array>

#include "services/TrackingName.h"

namespace ostrivo {

// The analytics parameter values; LEVEL and INGAME_BOOSTER are prefixes, BOOSTERADD_TIME keeps
// its member name.

#define OSTRIVO_TRACKING_PARAMETER_VALUES(X) \
    X(NEXT, "next") \
    X(ADS, "ads") \
    X(LEVEL, "level_") \
    X(SETTING, "setting") \
    X(SHOP, "shop") \
    X(DAILY_REWARD, "daily_reward") \
    X(ACHIEVEMENT, "achievement") \
    X(CHALLENGE, "challenge") \
    X(RANKING, "ranking") \
    X(DECORATE, "decorate") \
    X(MAIN_GAME, "main_game") \
    X(HOME, "home") \
    X(RESULT, "result") \
    X(REPLAY, "replay") \
    X(NEXT_SONG, "next_song") \
    X(NORMAL, "normal") \
    X(UPLOAD, "upload") \
    X(FENCE_ADS, "fence_ads") \
    X(SHARK_ADS, "shark_ads") \
    X(NEXT_ADS, "next_ads") \
    X(REWARD_ADS, "reward_ads") \
    X(RESULT_CONTINUE, "result_continue") \
    X(RESULT_REWARD_ADS, "result_reward_ads") \
    X(VIEW_ADS_TO_UNLOCK_MAP, "view_ads_to_unlock_map") \
    X(BOAT, "boat") \
    X(MAP, "map") \
    X(SHARK, "shark") \
    X(TRAIL, "trail") \
    X(DAY, "day") \
    X(CLAIMED, "claimed") \
    X(CLOSE, "close") \
    X(YES, "yes") \
    X(NO, "no") \
    X(FIGHT, "fight") \
    X(SOLDIER, "soldier") \
    X(CAPACITY, "capacity") \
    X(REMOVE, "remove") \
    X(DRAG, "drag") \
    X(DROP, "drop") \
    X(MISS_DROP, "miss_drop") \
    X(COIN, "coin") \
    X(FREE, "free") \
    X(BOOSTER_OCTOPUS, "booster_octopus") \
    X(BOOSTER_SHUFFLE, "booster_shuffle") \
    X(BOOSTER_REVIVE, "booster_revive") \
    X(BOOSTERADD_TIME, "booster_addtime") \
    X(BOOSTER_EXTRASLOT, "booster_extraslot") \
    X(INGAME_BOOSTER, "ingame_booster_") \
    X(ONLINE, "online") \
    X(OFFLINE, "offline") \
    X(UNKNOWN, "unknown")

// LEVEL here is level_, with the underscore of a prefix, while TrackingEventParameterName::LEVEL
// is level, the key itself. Swapping the two structs still compiles, as both hold const char*
// members, but sends the other text.
struct TrackingEventParameterValue {
#define OSTRIVO_TRACKING_MEMBER(member, text) static constexpr const char* member = text;
    // Row order fixes the order of All only; the constants don't depend on one another, so rows
    // can be moved without changing a sent text.
    OSTRIVO_TRACKING_PARAMETER_VALUES(OSTRIVO_TRACKING_MEMBER)
#undef OSTRIVO_TRACKING_MEMBER

    // Every member with its name, in declared order (tools and tests).
#define OSTRIVO_TRACKING_ENTRY(member, text) TrackingName{#member, text},
    static constexpr std::array All{OSTRIVO_TRACKING_PARAMETER_VALUES(OSTRIVO_TRACKING_ENTRY)};
#undef OSTRIVO_TRACKING_ENTRY
};

}  // namespace ostrivo
