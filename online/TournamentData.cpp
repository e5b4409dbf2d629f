/*
 * Formats a tournament's remaining time as clock text.
 */
#include "online/TournamentData.h"

#include <algorithm>
#include <cstdio>

namespace ostrivo {

std::string TournamentData::TimeLeft(std::int64_t now) const {
    const std::int64_t left = std::max<std::int64_t>(0, startTime + duration - now);
    char text[16];
    // With 90061 seconds left this gives "01:01:01", the full day being dropped.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600 % 24),
                  static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    return text;
}

}  // namespace ostrivo
