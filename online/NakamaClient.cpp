/*
 * Talks to the game server over HTTP with JSON bodies. Each public call builds a request with
 * Request, adds either the server key or the player's token, and passes it to Send, which waits,
 * retries and yields the reply text or an error. Read sorts out a single response; the calls then
 * pick their own fields from the text. Failures travel in NakamaResult: the error's state and
 * status come from the last response, and a reply that lacks what a call needs gets a message and
 * no value.
 */
#include "online/NakamaClient.h"

#include <random>

#include "engine/runtime/Time.h"

#include <nlohmann/json.hpp>

namespace ostrivo {
namespace {

using nlohmann::json;

// Standard Base64 with padding, needed for the Basic header. Empty input gives empty text.
std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Three bytes become four characters of 6 bits each: "Man" gives "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to uint8_t matter where char is signed: a byte of 0x80 or more would otherwise
        // be sign-extended and spoil the bits of its neighbours.
        const std::uint32_t n = (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8) | std::uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 0x3F]);
    }
    // One byte left over gives two characters and two pad signs, "M" to "TQ=="; two left over give
    // three and one, "Ma" to "TWE=".
    if (i + 1 == bytes.size()) {
        const std::uint32_t n = std::uint8_t(bytes[i]) << 16;
        out += {kAlphabet[(n >> 18) & 0x3F], kAlphabet[(n >> 12) & 0x3F], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const std::uint32_t n = (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8);
        out += {kAlphabet[(n >> 18) & 0x3F], kAlphabet[(n >> 12) & 0x3F], kAlphabet[(n >> 6) & 0x3F], '='};
    }
    return out;
}

// A random factor from 0.5 up to 1.5 that spreads out clients which failed at the same moment.
// Each thread has its own generator, so no lock is needed.
double Jitter() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.5, 1.5)(generator);
}

// The answer of one attempt, or why it failed.
NakamaResult<std::string> Read(const engine::HttpResponse& response) {
    NakamaResult<std::string> result;
    result.error.state = response.state;
    result.error.status = response.status;
    if (response.state == engine::HttpState::Success) {
        // The body is only validated here and handed on as text; callers parse it again, knowing
        // that it is JSON.
        if (json::accept(response.body)) {
            result.value = response.body;
        } else {
            result.error.message = "the server's reply is not JSON";
        }
        return result;
    }
    if (response.state == engine::HttpState::HttpError) {
        // With exceptions turned off a broken body gives a discarded value, which is not an
        // object, so an HTML error page ends in the general message below.
        const json body = json::parse(response.body, nullptr, false);
        if (body.is_object() && body.contains("message") && body["message"].is_string()) {
            result.error.message = body["message"].get<std::string>();
            // The server's own code is taken only along with its message.
            if (body.contains("code") && body["code"].is_number_integer()) result.error.code = body["code"].get<int>();
        } else {
            result.error.message = "the server refused the request";
        }
        return result;
    }
    if (response.state == engine::HttpState::Aborted) {
        result.error.message = "cancelled";
    } else if (response.state == engine::HttpState::InvalidRequest) {
        result.error.message = "request not sent: " + response.error;
    } else {
        result.error.message = "the server is unreachable: " + response.error;
    }
    return result;
}

// Transport failures and 5xx statuses may pass with time. A refusal such as 409 would only be
// repeated, so it is returned at once.
bool WorthRetrying(const NakamaError& error) { return error.IsTransport() || error.status >= 500; }

}  // namespace

NakamaClient::NakamaClient(engine::HttpClient& http, std::string baseUrl, std::string serverKey)
    : m_http(http), m_baseUrl(std::move(baseUrl)), m_serverKey(std::move(serverKey)) {}

// The path is appended as it stands, so callers encode any variable part of it themselves. The
// time-out covers a single attempt, not the whole call with its retries.
engine::HttpRequest NakamaClient::Request(engine::HttpMethod method, const std::string& path) const {
    engine::HttpRequest request;
    request.method = method;
    request.url = m_baseUrl + path;
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeout = std::chrono::seconds(10);
    return request;
}

// Basic credentials have the form user:password. The key is the user and the password is empty,
// but the colon is still required.
void NakamaClient::WithServerKey(engine::HttpRequest& request) const {
    request.headers.emplace_back("Authorization", "Basic " + Base64(m_serverKey + ":"));
}

void NakamaClient::WithToken(engine::HttpRequest& request, const std::string& authToken) {
    request.headers.emplace_back("Authorization", "Bearer " + authToken);
}

// Sends up to kMaxAttempts times and returns the last result. A request that is not repeatable
// goes out once, whatever the failure, since the server may have acted on it although its answer
// was lost.
engine::Task<NakamaResult<std::string>> NakamaClient::Send(engine::HttpRequest request, bool repeatable,
                                                           engine::CancellationToken cancel) {
    NakamaResult<std::string> result;
    NakamaResult<std::string> cancelled;
    cancelled.error.state = engine::HttpState::Aborted;
    cancelled.error.message = "cancelled";
    // Owned jointly with the callback, so a response that turns up after this coroutine has ended
    // still writes to valid memory.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        // Clears the previous attempt's response; otherwise the wait below would end at once on
        // the old one.
        answer->reset();
        // The request is passed without a move because a later attempt needs it intact.
        engine::HttpRequestHandle handle = m_http.Send(request, [answer](engine::HttpResponse r) { *answer = std::move(r); });
        // Waits end on the answer or the cancellation, never by throwing through this frame. The
        // conditions see the frame's own locals through plain pointers: g++ 12 mishandles
        // captured shared pointers in a temporary awaited inside a loop.
        const std::optional<engine::HttpResponse>* arrived = answer.get();
        const engine::CancellationToken* token = &cancel;
        engine::WaitAwaitable reply = engine::WaitUntil([arrived, token] {
            return arrived->has_value() || token->IsCancellationRequested();
        });
        co_await reply;
        // No answer means the wait ended through the cancellation. If both came together, the
        // answer wins.
        if (!answer->has_value()) {
            handle.Cancel();
            co_return cancelled;
        }
        result = Read(**answer);
        if (result.Ok() || !repeatable || !WorthRetrying(result.error) || attempt == kMaxAttempts) break;
        // The pause doubles with each attempt: the factor is 1 after the first and 2 after the
        // second, which with the jitter makes between 1 and 3 times kBackOffSeconds.
        const double until = engine::Time::realtimeAsDouble() + kBackOffSeconds * (1 << (attempt - 1)) * Jitter();
        engine::WaitAwaitable backOff = engine::WaitUntil([until, token] {
            return engine::Time::realtimeAsDouble() >= until || token->IsCancellationRequested();
        });
        co_await backOff;
        // The wait ends on the time or on the cancellation, so the token is asked again before
        // another request goes out.
        if (cancel.IsCancellationRequested()) co_return cancelled;
    }
    co_return result;
}

// Turns the reply to a sign-in or a refresh into a session. The error is copied first, so a
// session that can't be read keeps the response's state and status and only gains a message.
NakamaResult<NakamaSession> NakamaClient::ReadSession(const NakamaResult<std::string>& reply) {
    NakamaResult<NakamaSession> result;
    result.error = reply.error;
    if (!reply.Ok()) return result;
    const json body = json::parse(*reply.value, nullptr, false);
    const auto token = body.is_object() ? body.find("token") : body.end();
    // The object test comes first because a token iterator from a non-object is just end() and
    // must not be dereferenced.
    if (!body.is_object() || token == body.end() || !token->is_string()) {
        result.error.message = "the server's session has no token";
        return result;
    }
    const std::string refresh = body.value("refresh_token", "");
    std::optional<NakamaSession> session = NakamaSession::Restore(token->get<std::string>(), refresh);
    if (!session) {
        result.error.message = "the server's session token cannot be read";
        return result;
    }
    session->created = body.value("created", false);
    result.value = std::move(*session);
    return result;
}

// A 409 in answer to a request with a username is met by a second round without the name, leaving
// the choice to the server. Other errors return at once. The second round has no username left, so
// it returns whatever it gets.
engine::Task<NakamaResult<NakamaSession>> NakamaClient::AuthenticateDevice(std::string deviceId, std::string username,
                                                                           bool create, engine::CancellationToken cancel) {
    for (int round = 0; round < 2; ++round) {
        engine::HttpRequest request = Request(engine::HttpMethod::Post, "/v2/account/authenticate/device");
        request.query.emplace_back("create", create ? "true" : "false");
        // An empty username is left out of the query altogether.
        if (!username.empty()) request.query.emplace_back("username", username);
        request.body = json{{"id", deviceId}}.dump();
        WithServerKey(request);
        // Signing in the same device again gives the same account, so a lost answer may be asked for again.
        NakamaResult<NakamaSession> result = ReadSession(co_await Send(std::move(request), true, cancel));
        if (result.Ok() || result.error.status != 409 || username.empty()) co_return result;
        username.clear();
    }
    co_return NakamaResult<NakamaSession>{};
}

engine::Task<NakamaResult<NakamaSession>> NakamaClient::SessionRefresh(std::string refreshToken,
                                                                       engine::CancellationToken cancel) {
    engine::HttpRequest request = Request(engine::HttpMethod::Post, "/v2/account/session/refresh");
    request.body = json{{"token", refreshToken}}.dump();
    // Authorised by the server key, not by a session token, so a refresh also works once the auth
    // token has expired.
    WithServerKey(request);
    co_return ReadSession(co_await Send(std::move(request), true, cancel));
}

// Needs a user object with an id. Other fields that are missing or of the wrong type become empty
// text and do not fail the call.
engine::Task<NakamaResult<NakamaAccount>> NakamaClient::GetAccount(std::string authToken, engine::CancellationToken cancel) {
    engine::HttpRequest request = Request(engine::HttpMethod::Get, "/v2/account");
    WithToken(request, authToken);
    const NakamaResult<std::string> reply = co_await Send(std::move(request), true, cancel);
    NakamaResult<NakamaAccount> result;
    result.error = reply.error;
    if (!reply.Ok()) co_return result;
    const json body = json::parse(*reply.value, nullptr, false);
    const auto user = body.is_object() ? body.find("user") : body.end();
    if (!body.is_object() || user == body.end() || !user->is_object() || !user->contains("id")) {
        result.error.message = "the server's account has no user";
        co_return result;
    }
    auto text = [&](const char* key) {
        const auto it = user->find(key);
        return it != user->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    NakamaAccount account;
    account.User.Id = text("id");
    account.User.Username = text("username");
    account.User.DisplayName = text("display_name");
    account.User.Location = text("location");
    account.User.Metadata = text("metadata");
    // Keeps the metadata parseable as an object when the server sends none.
    if (account.User.Metadata.empty()) account.User.Metadata = "{}";
    result.value = std::move(account);
    co_return result;
}

// Sends just the fields that are set, so the others are not mentioned to the server. A field set
// to empty text counts as set and is sent. Repeating the request writes the same values again,
// which is why it may be retried.
engine::Task<NakamaResult<bool>> NakamaClient::UpdateAccount(std::string authToken, AccountUpdate update,
                                                             engine::CancellationToken cancel) {
    engine::HttpRequest request = Request(engine::HttpMethod::Put, "/v2/account");
    json body = json::object();
    if (update.username) body["username"] = *update.username;
    if (update.displayName) body["display_name"] = *update.displayName;
    if (update.location) body["location"] = *update.location;
    request.body = body.dump();
    WithToken(request, authToken);
    const NakamaResult<std::string> reply = co_await Send(std::move(request), true, cancel);
    NakamaResult<bool> result;
    result.error = reply.error;
    if (reply.Ok()) result.value = true;
    co_return result;
}

// Returns the page as raw JSON text and leaves its reading to the caller. Both ids become path
// segments, so they are encoded to keep a slash or a question mark from changing the address.
engine::Task<NakamaResult<std::string>> NakamaClient::ListLeaderboardRecordsAroundOwner(
    std::string authToken, std::string leaderboardId, std::string ownerId, int limit, engine::CancellationToken cancel) {
    engine::HttpRequest request = Request(engine::HttpMethod::Get, "/v2/leaderboard/" + engine::UrlEncode(leaderboardId) +
                                                                       "/owner/" + engine::UrlEncode(ownerId));
    request.query.emplace_back("limit", std::to_string(limit));
    WithToken(request, authToken);
    co_return co_await Send(std::move(request), true, cancel);
}

// The caller decides whether the call may be repeated, since only it knows if running the function
// twice does harm, as adding to a score would. The payload is wrapped as a string: {"a":1} is sent
// as "{\"a\":1}", quotes included.
engine::Task<NakamaResult<std::string>> NakamaClient::Rpc(std::string authToken, std::string id, std::string payload,
                                                          bool repeatable, engine::CancellationToken cancel) {
    engine::HttpRequest request = Request(engine::HttpMethod::Post, "/v2/rpc/" + engine::UrlEncode(id));
    request.body = json(payload).dump();  // the gateway takes the payload as one JSON string
    WithToken(request, authToken);
    const NakamaResult<std::string> reply = co_await Send(std::move(request), repeatable, cancel);
    NakamaResult<std::string> result;
    result.error = reply.error;
    if (!reply.Ok()) co_return result;
    const json body = json::parse(*reply.value, nullptr, false);
    if (!body.is_object()) {
        result.error.message = "the server's reply is not an object";
        co_return result;
    }
    const auto text = body.find("payload");
    // A function that returns nothing gives "{}", so callers can parse the result as an object
    // without a special case.
    result.value = text != body.end() && text->is_string() ? text->get<std::string>() : std::string("{}");
    co_return result;
}

}  // namespace ostrivo
