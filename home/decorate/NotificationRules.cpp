/*
 * Decides from passed-in values alone whether a home badge is due.
 */
#include "home/decorate/NotificationRules.h"

#include <algorithm>

namespace ostrivo {

bool NotificationRules::IsDailyRewardDue(const std::string& stored, const engine::DateTime& today) {
    // The last underscore separates date and index, so the date part may contain others.
    const std::size_t cut = stored.rfind('_');
    if (stored.empty() || cut == std::string::npos) return true;
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(stored.substr(0, cut));
    if (!date) return true;
    if (today.CompareDate(*date) > 0) return true;
    int dayIndex = 0;
    try {
        dayIndex = std::stoi(stored.substr(cut + 1));
    } catch (const std::exception&) {
        return true;
    }
    return dayIndex > 6;
}

int NotificationRules::OpenChallengeLevels(int level, int challengeLevelCount) {
    // Level 14 gives (14 - 4) / 5 = 2; levels 4 to 8 give 0.
    return std::min((level - 4) / 5, challengeLevelCount);
}

bool NotificationRules::HasNewChallengeLevels(int level, int challengeLevelCount, int passed) {
    // At level 14, three passed is below 2 * 2, so levels wait.
    return passed < 2 * OpenChallengeLevels(level, challengeLevelCount);
}

}  // namespace ostrivo
