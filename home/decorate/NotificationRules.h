#pragma once
#include <string>

#include "engine/runtime/WallClock.h"

namespace ostrivo {

// The home badges' rules that read more than one stored value.
struct NotificationRules {
    // "daily_reward_day" holds the date the reward was last taken, "_", and the day index. Due
    // when nothing is stored, on a later calendar date, or past the seventh day. A value that
    // cannot be read counts as nothing stored.
    static bool IsDailyRewardDue(const std::string& stored, const engine::DateTime& today);
    // Challenge levels open so far: one every five levels from level 4 on, at most all of them.
    static int OpenChallengeLevels(int level, int challengeLevelCount);
    // New challenge levels wait while fewer than two per open level are passed.
    static bool HasNewChallengeLevels(int level, int challengeLevelCount, int passed);
};

}  // namespace ostrivo
