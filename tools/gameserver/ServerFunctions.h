#pragma once
#include <cstdint>
#include <string>

#include "tools/gameserver/GameServerStore.h"

namespace ostrivo::gameserver {

// What a server function answers: a payload text, or an error the server turns into a status.
struct FunctionResult {
    int code = 0;  // 0 ok, else the server's error code (3 bad input, 5 not found, 13 internal)
    std::string message;
    std::string payload;
};

// The three server functions the game calls. Each acts for the session's player: ids in the
// payload are kept by the game for compatibility and never decide whose data is touched.
class ServerFunctions {
public:
    static constexpr const char* UpdateUserMetadata = "user_utils.update_user_metadata";
    static constexpr const char* GetLeaderboardRanking = "leaderboard_utils.get_leaderboard_ranking";
    static constexpr const char* SubmitScore = "clientrpc.leaderboard_submit_score_rpc";
    static constexpr const char* GlobalBoard = "leaderboard_all_time";

    explicit ServerFunctions(GameServerStore& store) : m_store(store) {}

    // Code 5 for an id that names no function.
    FunctionResult Call(const std::string& id, const UserRow& caller, const std::string& payload, std::int64_t now);

    // "leaderboard_all_time", or it followed by "_" and two upper-case letters.
    static bool IsBoardId(const std::string& id);
    static bool IsCountryCode(const std::string& code);

private:
    FunctionResult WriteMetadata(const UserRow& caller, const std::string& payload, std::int64_t now);
    FunctionResult Ranking(const UserRow& caller, const std::string& payload, std::int64_t now);
    FunctionResult Submit(const UserRow& caller, const std::string& payload, std::int64_t now);

    GameServerStore& m_store;
};

}  // namespace ostrivo::gameserver
