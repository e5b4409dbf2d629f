#pragma once
#include <string>

#include "engine/runtime/WallClock.h"

namespace ostrivo {

// Which day of the table is today's and whether it was taken, from the stored "daily_reward_day"
// value (the claim day, "_", the day index) and the profile's last index taken. Days are
// compared by calendar date, year included.
class DailyRewardDay {
public:
    struct Result {
        int dayIndex = 0;
        bool takenToday = false;
        std::string valueToStore;  // what a take stores under "daily_reward_day"
        bool unreadable = false;   // the stored value did not parse (logged by the caller)
        bool repair = false;       // taken by the profile's word: store valueToStore now
    };

    // `lastIndexTaken` is the profile's IndexDailyReward. It is written with the grant, before
    // the preference, so a claim whose preference write was lost still counts as taken.
    static Result Check(const std::string& stored, const engine::DateTime& now, int lastIndexTaken);
    // The stored form: the date-time as ISO 8601 (the same in every locale), "_", the index.
    static std::string Stamp(const engine::DateTime& now, int dayIndex);
};

}  // namespace ostrivo
