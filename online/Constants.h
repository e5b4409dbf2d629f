/*
 * Gives the online client one shared spelling for each name it stores data under or sends to the
 * server, as compile-time text with no state.
 */
#pragma once

namespace ostrivo {

// The online client's fixed names: storage keys, board ids and server-function ids.
struct Constants {
    // Credentials: kept in the credential store only.
    static constexpr const char* DeviceIdKey = "nakama.deviceId";
    // Changing the text of a storage key leaves values already saved under the old text unread,
    // which for these two means the saved session is not found.
    static constexpr const char* AuthTokenKey = "nakama.authToken";
    static constexpr const char* RefreshTokenKey = "nakama.refreshToken";
    // Preferences.
    static constexpr const char* LoggedByCustom = "nakama.loggedCustom";
    // The preference keys follow the same rule: a new text starts out with no saved value.
    static constexpr const char* Username = "nakama.username";
    static constexpr const char* DisplayName = "nakama.display_name";
    static constexpr const char* UserID = "nakama.user_id";
    static constexpr const char* UserCountryCode = "nakama.username_country_code";

    static constexpr const char* SingletonName = "[NakamaManager]";
    // The server knows its boards by these ids, so they have to match its own letter for letter.
    static constexpr const char* LeaderboardAllTimeID = "leaderboard_all_time";
    static constexpr const char* LeaderboardSeasonID = "leaderboard_season";

    // Function ids include the prefix before the dot. NakamaClient::Rpc puts the id it is given
    // into the request path.
    static constexpr const char* RPC_GetLeaderboardRanking = "leaderboard_utils.get_leaderboard_ranking";
    static constexpr const char* RPC_UpdateUserMetadata = "user_utils.update_user_metadata";
    static constexpr const char* RPC_LeaderboardSubmitScore = "clientrpc.leaderboard_submit_score_rpc";
    static constexpr const char* RPC_GetLeaderboardMetadata = "leaderboard_utils.get_leaderboard_metadata";
    static constexpr const char* RPC_JoinTournament = "clientrpc.join_tournament";
    static constexpr const char* RPC_UpdateTournamentScore = "clientrpc.update_tournament_score";
    static constexpr const char* RPC_GetTournamentInfo = "clientrpc.get_tournament_info";
};

}  // namespace ostrivo
