#pragma once
#include <cstdint>
#include <string>

namespace ostrivo {

struct TournamentData {
    std::string title;
    std::string description;
    std::int64_t startTime = 0;  // Unix seconds
    int duration = 0;            // seconds

    // Start + duration - now, at least 0, as "hh:mm:ss" (the hours drop whole days).
    std::string TimeLeft(std::int64_t now) const;
};

}  // namespace ostrivo
