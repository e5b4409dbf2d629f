#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "online/ConnectionConfigurations.h"
#include "online/Constants.h"
#include "online/LeaderboardData.h"
#include "online/NakamaAccount.h"
#include "online/NakamaClient.h"
#include "online/NakamaSession.h"
#include "online/RpcPayload.h"
#include "online/TournamentData.h"

namespace engine {
class HttpClient;
}

namespace ostrivo {

class NakamaCredentials;

// The game-server client, one per process, on its own object kept across scenes. It signs the
// device in silently (a stored session is restored, refreshed when it expires within a day, and a
// failed refresh signs in again), keeps the account, and makes the leaderboard calls. Nothing
// waits on it: every flow runs in the background, ends in a "[Nakama] " log line and leaves the
// state that IsInitialized and IsReady report. Calls never throw to their callers.
class NakamaManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ScoreAndRank = std::pair<std::int64_t, std::int64_t>;

    enum class TournamentType { KingsCup = 1, Racing = 2 };
    enum class TournamentState { Active = 0, Inactive = 1, ActiveClaimed = 2, InactiveNotClaimed = 3 };
    enum class Operator { Increase = 0, Best = 1 };
    struct OperatorType {
        static constexpr const char* Increase = "incr";
        static constexpr const char* Best = "best";
        static const char* Of(Operator op) { return op == Operator::Increase ? Increase : Best; }
    };

    static constexpr const char* SingletonName = Constants::SingletonName;
    // A stored session expiring sooner than this is refreshed before use.
    static constexpr std::int64_t kRefreshMarginSeconds = 24 * 3600;

    // The connection settings; empty ones take the game's settings (ConnectionConfigurations).
    ConnectionConfigurations connectionConfigurations;

    // The kept manager: the live one, else the first in the loaded scenes, else a new object
    // named "[NakamaManager]" that survives scene loads.
    static NakamaManager* Instance();

    NakamaManager();
    ~NakamaManager() override;

    void Awake() override;
    void OnDestroy() override;

    // Client and session set.
    bool IsInitialized() const { return m_client && m_session; }
    // Client, session and account set.
    bool IsReady() const { return IsInitialized() && m_account; }
    NakamaClient* Client() const { return m_client.get(); }
    const NakamaSession* Session() const { return m_session.get(); }
    // Empty until an account read succeeds.
    const NakamaAccount* Account() const { return m_account.get(); }
    const NakamaUser* User() const { return m_account ? &m_account->User : nullptr; }

    // --- Sign-in.
    // Starts the sign-in decision in the background and returns at once.
    void Authenticate();
    engine::Task<> RestoreOrRefreshSession(std::string authToken, std::string refreshToken);
    // Fails (with the server's reason) when there is no session to refresh or the server refuses.
    engine::Task<NakamaResult<bool>> RefreshSession();
    engine::Task<> ReauthenticateDevice() { return Reauthenticate(true); }
    engine::Task<> DoAuthenticateDevice();
    engine::Task<NakamaResult<NakamaSession>> AuthenticateDeviceAsync();
    // The install's device id: a random UUID made once and kept in the credential store.
    std::string GetDeviceId();
    // The first 10 hex digits of the MD5 of the id without its dashes.
    static std::string GeneratedUUID(const std::string& userid);
    static std::string GetHashString(const std::string& text);

    // --- Account, metadata and country.
    void UpdateAccount(Callback onSuccess = {}, Callback onFailed = {}, engine::CancellationToken cancel = {});
    void UpdateLocation(engine::CancellationToken cancel = {});
    TextMap GetUserMetadata() const;
    void UpdateUserMetadata(TextMap metadata, Callback onSuccess = {}, Callback onFailed = {},
                            engine::CancellationToken cancel = {});
    void UpdateUserDisplayName(std::string displayName, Callback onSuccess = {}, Callback onFailed = {},
                               engine::CancellationToken cancel = {});

    // --- Leaderboards and tournaments. Each gives its neutral value on any failure.
    engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string leaderboardId, int limit,
                                                                    std::string cursor, int defaultScore,
                                                                    engine::CancellationToken cancel = {});
    // (the submitted score, its rank), or (-1, -1).
    engine::Task<ScoreAndRank> UpdateScore(int score, std::string leaderboardId, engine::CancellationToken cancel = {});
    // The player's (score, rank) on a board; a player with no record there submits 0 first.
    engine::Task<ScoreAndRank> GetUserScoreAndRank(std::string leaderboardId, engine::CancellationToken cancel = {});
    engine::Task<std::string> GetLeaderboardMetadata(std::string leaderboardId, engine::CancellationToken cancel = {});
    void UpdateTournamentsData();
    struct TournamentStatus {
        TournamentState state = TournamentState::Inactive;
        bool claimed = false;
        int rank = -1;
    };
    TournamentStatus DefineTournamentState(TournamentType type) const;
    // (tournament id, its data); an empty id on failure.
    engine::Task<std::pair<std::string, std::optional<TournamentData>>> JoinTournament(
        TournamentType type, engine::CancellationToken cancel = {});
    engine::Task<> UpdateTournamentScore(int score, Operator op, TournamentType type, engine::CancellationToken cancel = {});
    struct TournamentRanking {
        LeaderboardData ranking;
        std::optional<TournamentData> tournament;
    };
    engine::Task<std::optional<TournamentRanking>> GetTournamentRanking(TournamentType type,
                                                                        engine::CancellationToken cancel = {});
    const std::vector<TextMap>& TournamentsData() const { return m_tournamentsData; }

private:
    static inline engine::Ref<NakamaManager> _instance;

    void InitNakamaClient();
    engine::Task<> Reauthenticate(bool readMayReauthenticate);
    engine::Task<> RefreshAccount(Callback onSuccess, Callback onFailed, engine::CancellationToken cancel,
                                  bool mayReauthenticate);
    engine::Task<> LookUpLocation(engine::CancellationToken cancel);
    engine::Task<> WriteMetadata(std::string payload, Callback onSuccess, Callback onFailed, engine::CancellationToken cancel);
    engine::Task<> WriteDisplayName(std::string displayName, Callback onSuccess, Callback onFailed,
                                    engine::CancellationToken cancel);
    void StoreSession(const NakamaSession& session, bool withRefreshToken);
    // Logs "not available" when the account has not been read.
    bool CheckReady() const;
    // The server function's reply as a text map, or the reason it is not one.
    engine::Task<NakamaResult<TextMap>> CallRpc(std::string id, std::string payload, bool repeatable,
                                                engine::CancellationToken cancel);
    static std::int64_t Now();

    engine::HttpClient* m_http = nullptr;
    std::shared_ptr<NakamaClient> m_client;
    std::unique_ptr<NakamaCredentials> m_credentials;
    std::unique_ptr<NakamaSession> m_session;
    std::unique_ptr<NakamaAccount> m_account;
    std::string m_geoLocationUri;
    std::vector<TextMap> m_tournamentsData;
    // The lookup runs once per run: a server that keeps the location empty is not asked forever.
    bool m_locationLookupStarted = false;
};

}  // namespace ostrivo
