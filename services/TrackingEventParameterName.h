/*
 * Supplies the keys under which event values are sent, built from one row list as string constants
 * and as a matching table. TrackingManager uses ID as the key when a caller gives a value without
 * a name.
 */
#pragma once
#include <array>

#include "services/TrackingName.h"

namespace ostrivo {

// The analytics parameter names; ID and INDEX are the same parameter.

#define OSTRIVO_TRACKING_PARAMETER_NAMES(X) \
    X(LEVEL, "level") \
    X(LEVEL_NAME, "level_name") \
    X(LEVEL_END, "level_end") \
    X(LEVEL_PLAY_TYPE, "level_play_type") \
    X(LOCATION, "location") \
    X(ACTION, "action") \
    X(TYPE, "type") \
    X(MODE, "mode") \
    X(MAP, "map") \
    X(ID, "id") \
    X(INDEX, "id") \
    X(VALUE, "value") \
    X(CURRENCY, "currency") \
    X(SOURCE, "source") \
    X(VIRTUAL_CURRENCY_NAME, "virtual_currency_name") \
    X(ITEM_NAME, "item_name") \
    X(REASON, "reason") \
    X(REVENUE, "revenue") \
    X(PLACEMENT, "placement") \
    X(CONNECTION, "connection") \
    X(ACCUMULATED_COUNT, "accumulated_count") \
    X(AD_PLATFORM, "ad_platform") \
    X(AD_SOURCE, "ad_source") \
    X(AD_UNIT_NAME, "ad_unit_name") \
    X(AD_FORMAT, "ad_format") \
    X(SONG_NAME, "song_name") \
    X(SONG_PROGRESS, "song_progress") \
    X(SONG_LAST_NOTE, "song_last_note") \
    X(SONG_UNLOCK_TYPE, "song_unlock_type") \
    X(SONG_PLAY_TYPE, "song_play_type") \
    X(SONG_MODE, "song_mode") \
    X(SONG_ORDER, "song_order") \
    X(DIE_REASON, "die_reason")

// LEVEL_END is also an event name, and LEVEL and MAP also occur among the parameter values; the
// separate structs keep these apart, so the struct prefix decides which text is sent.
struct TrackingEventParameterName {
#define OSTRIVO_TRACKING_MEMBER(member, text) static constexpr const char* member = text;
    // ID and INDEX yield separate entries in All, so the table is one longer than the set of
    // distinct texts.
    OSTRIVO_TRACKING_PARAMETER_NAMES(OSTRIVO_TRACKING_MEMBER)
#undef OSTRIVO_TRACKING_MEMBER

    // Every member with its name, in declared order (tools and tests).
#define OSTRIVO_TRACKING_ENTRY(member, text) TrackingName{#member, text},
    static constexpr std::array All{OSTRIVO_TRACKING_PARAMETER_NAMES(OSTRIVO_TRACKING_ENTRY)};
#undef OSTRIVO_TRACKING_ENTRY
};

}  // namespace ostrivo
