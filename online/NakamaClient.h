#pragma once
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Coroutine.h"
#include "online/NakamaAccount.h"
#include "online/NakamaError.h"
#include "online/NakamaSession.h"

namespace ostrivo {

// A call's outcome: the value, or why there is none.
template <class T>
struct NakamaResult {
    std::optional<T> value;
    NakamaError error;
    bool Ok() const { return value.has_value(); }
};

// Fields of an account update; a field left empty stays as it is on the server.
struct AccountUpdate {
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> location;
};

// The game server's HTTP interface over the engine's HTTP client. Sign-in and refresh go with the
// server key; everything else with the session's token. No call retries a refusal (4xx); a call
// that can be repeated safely is tried again after a transport error or a 5xx, at most
// kMaxAttempts times in all, with jittered back-off.
class NakamaClient {
public:
    static constexpr int kMaxAttempts = 3;
    static constexpr double kBackOffSeconds = 0.5;  // before the second attempt; doubles after

    NakamaClient(engine::HttpClient& http, std::string baseUrl, std::string serverKey);

    const std::string& BaseUrl() const { return m_baseUrl; }

    // With `create` a new device gets a new account. A username already taken (409) is asked for
    // once more without a username, and the server names the account.
    engine::Task<NakamaResult<NakamaSession>> AuthenticateDevice(std::string deviceId, std::string username, bool create,
                                                                 engine::CancellationToken cancel = {});
    engine::Task<NakamaResult<NakamaSession>> SessionRefresh(std::string refreshToken, engine::CancellationToken cancel = {});
    engine::Task<NakamaResult<NakamaAccount>> GetAccount(std::string authToken, engine::CancellationToken cancel = {});
    engine::Task<NakamaResult<bool>> UpdateAccount(std::string authToken, AccountUpdate update,
                                                   engine::CancellationToken cancel = {});
    // The board's records around `ownerId` (the reply's JSON text: "records", "owner_records").
    engine::Task<NakamaResult<std::string>> ListLeaderboardRecordsAroundOwner(std::string authToken, std::string leaderboardId,
                                                                              std::string ownerId, int limit,
                                                                              engine::CancellationToken cancel = {});
    // The server function's reply payload (its JSON text) for a JSON payload.
    engine::Task<NakamaResult<std::string>> Rpc(std::string authToken, std::string id, std::string payload, bool repeatable,
                                                engine::CancellationToken cancel = {});

private:
    // The answer's body on a 2xx reply that is JSON; otherwise the error.
    engine::Task<NakamaResult<std::string>> Send(engine::HttpRequest request, bool repeatable,
                                                 engine::CancellationToken cancel);
    engine::HttpRequest Request(engine::HttpMethod method, const std::string& path) const;
    void WithServerKey(engine::HttpRequest& request) const;
    static void WithToken(engine::HttpRequest& request, const std::string& authToken);
    static NakamaResult<NakamaSession> ReadSession(const NakamaResult<std::string>& reply);

    engine::HttpClient& m_http;
    std::string m_baseUrl;
    std::string m_serverKey;
};

}  // namespace ostrivo
