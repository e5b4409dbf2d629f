#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "online/UserLeaderboardData.h"

namespace ostrivo {

// One page of one board, also what the leaderboard caches hold.
struct LeaderboardData {
    std::vector<UserLeaderboardData> players;  // in the server's order
    UserLeaderboardData currentUser;
    std::string prevCursor;
    std::string nextCursor;
    std::int64_t fetchedTime = 0;  // Unix seconds

    static constexpr auto Fields = std::tuple{
        engine::Field("players", &LeaderboardData::players),
        engine::Field("currentUser", &LeaderboardData::currentUser),
        engine::Field("prevCursor", &LeaderboardData::prevCursor),
        engine::Field("nextCursor", &LeaderboardData::nextCursor),
        engine::Field("fetchedTime", &LeaderboardData::fetchedTime)};
};

}  // namespace ostrivo
