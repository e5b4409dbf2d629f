/*
 * Holds a leaderboard row as plain values, together with the table that ties a text name to each
 * member for the JSON record code.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One board row.
struct UserLeaderboardData {
    std::string userID;
    std::string username;
    std::string displayName;
    int score = 0;  // a level
    std::string countryCode;
    int rank = 0;       // 1-based
    int avatarID = -1;  // -1: none chosen
    int frameID = -1;   // -1: none

    // The strings are the names used in the data and are separate from the C++ members: a member
    // can be renamed freely while its string stays, and a new member needs its own entry here.
    static constexpr auto Fields = std::tuple{
        engine::Field("userID", &UserLeaderboardData::userID),
        engine::Field("username", &UserLeaderboardData::username),
        engine::Field("displayName", &UserLeaderboardData::displayName),
        engine::Field("score", &UserLeaderboardData::score),
        engine::Field("countryCode", &UserLeaderboardData::countryCode),
        engine::Field("rank", &UserLeaderboardData::rank),
        engine::Field("avatarID", &UserLeaderboardData::avatarID),
        engine::Field("frameID", &UserLeaderboardData::frameID)};
};

}  // namespace ostrivo
