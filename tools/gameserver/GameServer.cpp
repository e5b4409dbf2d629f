/*
 * Answers the game's HTTP interface on loopback, with accounts and records kept in the store.
 * Routes wraps each handler in Serve, which applies the planned faults, runs the handler, turns
 * its exceptions into a 500 and logs the outcome. Sign-in and refresh check the server key, the
 * account, function and leaderboard routes go through Caller, and geolocation asks for no
 * credentials. Handlers can run on several httplib threads at once, so the log and the sign-in
 * step have their own mutexes, while the store and the fault plan lock themselves.
 */
#include "tools/gameserver/GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/gameserver/GameServerStore.h"
#include "tools/gameserver/ServerFunctions.h"
#include "tools/gameserver/SessionTokens.h"

namespace ostrivo::gameserver {
namespace {

using nlohmann::json;

// The server's error codes and the HTTP statuses its gateway maps them to.
enum Code { InvalidArgument = 3, NotFound = 5, AlreadyExists = 6, Internal = 13, Unauthenticated = 16 };

// Codes without a case, Internal among them, become 500. CallFunction passes a server function's
// own code through here too.
int StatusOf(int code) {
    switch (code) {
        case InvalidArgument: return 400;
        case NotFound: return 404;
        case AlreadyExists: return 409;
        case Unauthenticated: return 401;
        default: return 500;
    }
}

void Fail(httplib::Response& res, int code, const std::string& message) {
    res.status = StatusOf(code);
    res.set_content(json{{"code", code}, {"message", message}}.dump(), "application/json");
}

void Reply(httplib::Response& res, const json& body) {
    res.status = 200;
    res.set_content(body.dump(), "application/json");
}

std::string Rfc3339(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so concurrent requests don't share a buffer. For 0
    // seconds the result is 1970-01-01T00:00:00Z.
    gmtime_r(&t, &utc);
    std::ostringstream out;
    out << std::put_time(&utc, "%Y-%m-%dT%H:%M:%SZ");
    return out.str();
}

// Basic credentials use the standard alphabet; the decoder takes either.
std::optional<std::string> DecodeBase64(std::string text) {
    // Maps the two characters in which the standard alphabet differs from the URL one, so a single
    // decoder serves both.
    for (char& c : text) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return SessionTokens::Base64UrlDecode(text);
}

// Length is counted in bytes. Bytes from 0x80 up pass, so UTF-8 names are accepted; the loop needs
// unsigned char for this, because as negative chars they would count as below 0x20.
bool IsValidUsername(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string RandomUsername() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // One generator per thread, so drawing needs no lock. The range 0 to 51 covers the 52 letters
    // and leaves out the array's closing null.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 51);
    std::string name;
    for (int i = 0; i < 10; ++i) name.push_back(kLetters[pick(generator)]);
    return name;
}

// The answer without `key`, also inside a server function's payload text.
void DropKey(httplib::Response& res, const std::string& key) {
    // Parsing without exceptions gives a discarded value for text that is not JSON, and such an
    // answer is left as it is.
    json body = json::parse(res.body, nullptr, false);
    if (!body.is_object()) return;
    body.erase(key);
    // The payload is JSON text inside a JSON string, so erasing from the outer object does not
    // reach it. It is parsed, trimmed and written back as text; a payload that is not an object
    // stays unchanged.
    if (auto payload = body.find("payload"); payload != body.end() && payload->is_string()) {
        json inner = json::parse(payload->get<std::string>(), nullptr, false);
        if (inner.is_object()) {
            inner.erase(key);
            *payload = inner.dump();
        }
    }
    res.set_content(body.dump(), "application/json");
}

}  // namespace

// Members are initialised in the order the class declares them. m_functions keeps working on
// *m_store, so the store must stay declared before it.
GameServer::GameServer(GameServerOptions options)
    : m_options(std::move(options)),
      m_store(std::make_unique<GameServerStore>(m_options.database)),
      m_functions(std::make_unique<ServerFunctions>(*m_store)),
      m_tokens(std::make_unique<SessionTokens>(m_options.sessionKey, m_options.refreshKey)),
      m_server(std::make_unique<httplib::Server>()) {
    // Append mode keeps the lines of earlier runs.
    if (!m_options.requestLogFile.empty()) m_logFile.open(m_options.requestLogFile, std::ios::app);
    // Idle connections are let go soon, so stopping never waits long on a client's keep-alive.
    m_server->set_keep_alive_timeout(1);
    Routes();
}

// A std::thread destroyed while still joinable ends the program, and the thread uses m_server, so
// it has to be joined before the members go.
GameServer::~GameServer() { Stop(); }

// Binding happens on the calling thread, so a port already in use is reported by the return value.
// Only the accept loop runs on the new thread.
bool GameServer::Start(int port) {
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else {
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (m_port <= 0) return false;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Polls every millisecond, for at most 5 seconds, until the accept loop is up, so that after a
    // true return a client can connect at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m_server->is_running();
}

// After the join the thread is no longer joinable, so a second call, such as the destructor's
// after an explicit Stop, does nothing.
void GameServer::Stop() {
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

std::string GameServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

// Token times, account and record times and log times all come from here, so a test that sets the
// clock moves them together.
std::int64_t GameServer::Now() const {
    if (m_options.clock) return m_options.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Hands back a copy made under the lock, so the caller can walk it while requests keep adding
// entries.
std::vector<RequestLogEntry> GameServer::RequestLog() const {
    std::lock_guard lock(m_logMutex);
    return m_log;
}

void GameServer::Log(const RequestLogEntry& entry) {
    // One lock covers both the list and the file, which keeps the two in the same order and each
    // JSON line whole. The flush makes a line readable in the file as soon as its request is
    // logged.
    std::lock_guard lock(m_logMutex);
    m_log.push_back(entry);
    if (m_logFile) {
        m_logFile << json{{"time", Now()}, {"method", entry.method}, {"path", entry.path}, {"status", entry.status},
                          {"faults", entry.faults}}
                         .dump()
                  << '\n'
                  << std::flush;
    }
}

// Faults act in plan order until one of them answers. With delay:200, 401 and 500 planned for a
// path, the client gets a 401 after 200 ms, and the log shows "delay:200,401,500".
GameServer::Handler GameServer::Serve(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        std::string fired;
        std::vector<std::string> drops;
        bool answered = false;
        for (const Fault& fault : m_faults.Take(req.path)) {
            fired += (fired.empty() ? "" : ",") + fault.Describe();
            // Take has already counted this fault down, so it is still named in the log even
            // though an earlier one has answered.
            if (answered) continue;
            switch (fault.kind) {
                case Fault::Kind::Delay:
                    // Only this request waits: Take has released the plan's lock by now.
                    std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
                    break;
                case Fault::Kind::Unauthorized:
                    Fail(res, Unauthenticated, "Auth token invalid");
                    answered = true;
                    break;
                case Fault::Kind::Internal:
                    Fail(res, Internal, "Internal server error");
                    answered = true;
                    break;
                case Fault::Kind::Garbage:
                    res.status = 200;
                    res.set_content("<html><body>upstream proxy error</body></html>", "text/html");
                    answered = true;
                    break;
                case Fault::Kind::DropKey:
                    // Kept for later, because there is no body to take the key from until the
                    // handler has run.
                    drops.push_back(fault.key);
                    break;
            }
        }
        if (!answered) {
            // Store failures arrive as exceptions. The client gets a plain 500 without the SQLite
            // message.
            try {
                handler(req, res);
            } catch (const std::exception&) {
                Fail(res, Internal, "Internal server error");
            }
            // Applies to whatever the handler answered, errors included: with drop:message a 400
            // loses its message too.
            for (const std::string& key : drops) DropKey(res, key);
        }
        Log(RequestLogEntry{req.method, req.path, res.status, fired});
    };
}

// httplib matches a pattern against the whole path, so "/v2/account" does not catch
// "/v2/account/session/refresh". The bracketed groups reach the handlers as req.matches[1] and
// [2]. The function pattern allows dots, so "leaderboard_utils.get_leaderboard_ranking" is one id.
void GameServer::Routes() {
    using namespace std::placeholders;
    m_server->Post("/v2/account/authenticate/device", Serve(std::bind(&GameServer::AuthenticateDevice, this, _1, _2)));
    m_server->Post("/v2/account/session/refresh", Serve(std::bind(&GameServer::RefreshSession, this, _1, _2)));
    m_server->Get("/v2/account", Serve(std::bind(&GameServer::GetAccount, this, _1, _2)));
    m_server->Put("/v2/account", Serve(std::bind(&GameServer::UpdateAccount, this, _1, _2)));
    m_server->Post(R"(/v2/rpc/([A-Za-z0-9_.\-]+))", Serve(std::bind(&GameServer::CallFunction, this, _1, _2)));
    m_server->Get(R"(/v2/leaderboard/([A-Za-z0-9_]+)/owner/([A-Za-z0-9\-]+))",
                  Serve(std::bind(&GameServer::RecordsAroundOwner, this, _1, _2)));
    m_server->Get("/json.gp", Serve(std::bind(&GameServer::GeoLocation, this, _1, _2)));
    m_server->set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Only an empty 404, as for an unknown route, gets this body. One written by a handler,
        // such as "User account not found.", is kept.
        if (res.status == 404 && res.body.empty()) Fail(res, NotFound, "Not Found");
        if (res.status == 404) Log(RequestLogEntry{req.method, req.path, res.status, {}});
    });
}

// The credentials decode to "key:password". The part before the first colon must equal the server
// key and the rest is ignored, so "defaultkey:" matches the default key. Text without a colon is
// refused.
bool GameServer::HasServerKey(const httplib::Request& req) const {
    const std::string header = req.get_header_value("Authorization");
    if (header.rfind("Basic ", 0) != 0) return false;
    const std::optional<std::string> decoded = DecodeBase64(header.substr(6));
    if (!decoded) return false;
    const std::size_t colon = decoded->find(':');
    return colon != std::string::npos && decoded->substr(0, colon) == m_options.serverKey;
}

// On failure the 401 is already in res, so a handler only has to return. A valid token whose user
// is not in the store is refused like an invalid one.
std::optional<UserRow> GameServer::Caller(const httplib::Request& req, httplib::Response& res) {
    const std::string header = req.get_header_value("Authorization");
    if (header.rfind("Bearer ", 0) != 0) {
        Fail(res, Unauthenticated, "Auth token required");
        return std::nullopt;
    }
    const std::optional<TokenClaims> claims = m_tokens->VerifySession(header.substr(7), Now());
    std::optional<UserRow> user = claims ? m_store->GetUser(claims->userId) : std::nullopt;
    if (!user) Fail(res, Unauthenticated, "Auth token invalid");
    return user;
}

// Both tokens carry the same new UUID, user and issue time and differ in expiry, so the session
// token must be made before expiresAt is changed. Issued at 1000 with the default lifetimes, they
// expire at 8200 and 605800.
std::string GameServer::SessionReply(const UserRow& user, bool created) {
    const std::int64_t now = Now();
    TokenClaims claims{SessionTokens::NewUuid(), user.id, user.username, now, now + m_options.tokenLifetime};
    const std::string token = m_tokens->MakeSession(claims);
    claims.expiresAt = now + m_options.refreshLifetime;
    json reply = {{"token", token}, {"refresh_token", m_tokens->MakeRefresh(claims)}};
    if (created) reply["created"] = true;  // a field at its default is left out
    return reply.dump();
}

// Checks run from the server key to the body to the query parameters, and the store is not touched
// until all have passed.
void GameServer::AuthenticateDevice(const httplib::Request& req, httplib::Response& res) {
    if (!HasServerKey(req)) return Fail(res, Unauthenticated, "Server key invalid");
    const json body = json::parse(req.body, nullptr, false);
    const auto id = body.is_object() ? body.find("id") : body.end();
    // The order of the tests matters: id may be dereferenced only once it is known not to be the
    // end iterator.
    if (!body.is_object() || id == body.end() || !id->is_string()) return Fail(res, InvalidArgument, "Device ID is required.");
    const std::string deviceId = id->get<std::string>();
    if (deviceId.size() < 10 || deviceId.size() > 128) {
        return Fail(res, InvalidArgument, "Device ID invalid, must be 10-128 bytes.");
    }
    // Creating is the default, and only the exact text "false" turns it off.
    const bool create = !req.has_param("create") || req.get_param_value("create") != "false";
    std::string username = req.get_param_value("username");
    // A username parameter that is present but empty is refused here. One that is absent leaves
    // the name empty, and a random name is drawn further down.
    if (req.has_param("username") && !IsValidUsername(username)) {
        return Fail(res, InvalidArgument, "Username invalid, no spaces or control characters allowed.");
    }
    // Two sign-ins of a new device at once make one account, as a transaction would.
    std::lock_guard signIn(m_signInMutex);
    // A known device signs in to its account whatever create and username say; the requested name
    // is not applied.
    if (const std::optional<std::string> existing = m_store->UserOfDevice(deviceId)) {
        const std::optional<UserRow> user = m_store->GetUser(*existing);
        if (!user) return Fail(res, Internal, "Error finding user account.");
        res.status = 200;
        res.set_content(SessionReply(*user, false), "application/json");
        return;
    }
    if (!create) return Fail(res, NotFound, "User account not found.");
    UserRow user;
    user.id = SessionTokens::NewUuid();
    user.createTime = user.updateTime = Now();
    if (username.empty()) {
        // Draws again until a name is free. A rename through UpdateAccount does not take
        // m_signInMutex, so the unique column in the store still has the last word, in CreateUser
        // below.
        do username = RandomUsername();
        while (m_store->UsernameExists(username));
    }
    user.username = username;
    if (m_store->CreateUser(deviceId, user) == StoreResult::UsernameTaken) {
        return Fail(res, AlreadyExists, "Username is already in use.");
    }
    res.status = 200;
    res.set_content(SessionReply(user, true), "application/json");
}

// The refresh token travels in the body, because the Authorization header carries the server key.
// The new pair is built from the user row as it is now, so a changed username appears in the new
// session token.
void GameServer::RefreshSession(const httplib::Request& req, httplib::Response& res) {
    if (!HasServerKey(req)) return Fail(res, Unauthenticated, "Server key invalid");
    const json body = json::parse(req.body, nullptr, false);
    const auto token = body.is_object() ? body.find("token") : body.end();
    if (!body.is_object() || token == body.end() || !token->is_string() || token->get<std::string>().empty()) {
        return Fail(res, InvalidArgument, "Refresh token is required.");
    }
    const std::optional<TokenClaims> claims = m_tokens->VerifyRefresh(token->get<std::string>(), Now());
    const std::optional<UserRow> user = claims ? m_store->GetUser(claims->userId) : std::nullopt;
    if (!user) return Fail(res, Unauthenticated, "Refresh token invalid or expired.");
    res.status = 200;
    res.set_content(SessionReply(*user, false), "application/json");
}

void GameServer::GetAccount(const httplib::Request& req, httplib::Response& res) {
    const std::optional<UserRow> user = Caller(req, res);
    if (!user) return;
    // Metadata, like the wallet below, is sent as JSON text inside a string and not as a nested
    // object. Empty display name and location are left out.
    json userJson = {{"id", user->id}, {"username", user->username}, {"metadata", user->metadata},
                     {"create_time", Rfc3339(user->createTime)}, {"update_time", Rfc3339(user->updateTime)}};
    if (!user->displayName.empty()) userJson["display_name"] = user->displayName;
    if (!user->location.empty()) userJson["location"] = user->location;
    json devices = json::array();
    for (const std::string& device : m_store->DevicesOf(user->id)) devices.push_back({{"id", device}});
    Reply(res, json{{"user", userJson}, {"wallet", "{}"}, {"devices", devices}});
}

void GameServer::UpdateAccount(const httplib::Request& req, httplib::Response& res) {
    const std::optional<UserRow> user = Caller(req, res);
    if (!user) return;
    const json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) return Fail(res, InvalidArgument, "Invalid request body.");
    UserChange change;
    // Returns false only for a value that is not a string or is longer than 255 bytes. A missing
    // or null field returns true and leaves the optional empty, so the column is kept. An empty
    // string is set, which clears a display name or location.
    auto field = [&](const char* key, std::optional<std::string>& into) {
        const auto it = body.find(key);
        if (it == body.end() || it->is_null()) return true;
        if (!it->is_string() || it->get<std::string>().size() > 255) return false;
        into = it->get<std::string>();
        return true;
    };
    if (!field("username", change.username) || !field("display_name", change.displayName) ||
        !field("location", change.location)) {
        return Fail(res, InvalidArgument, "Account fields must be text of at most 255 characters.");
    }
    // Usernames have the tighter rule of at most 128 bytes and no spaces, so the 255 limit above
    // is not enough for them. An empty one is refused too.
    if (change.username && !IsValidUsername(*change.username)) {
        return Fail(res, InvalidArgument, "Username invalid, no spaces or control characters allowed.");
    }
    if (m_store->UpdateUser(user->id, change, Now()) == StoreResult::UsernameTaken) {
        return Fail(res, AlreadyExists, "Username is already in use.");
    }
    Reply(res, json::object());
}

void GameServer::CallFunction(const httplib::Request& req, httplib::Response& res) {
    const std::optional<UserRow> user = Caller(req, res);
    if (!user) return;
    // The gateway takes the payload as one JSON string holding the function's own JSON text.
    const json body = json::parse(req.body.empty() ? std::string("\"\"") : req.body, nullptr, false);
    // A body sent as a bare object gets a 400; the same object written as a quoted and escaped
    // string passes. An empty body counts as the empty string, so the function gets an empty
    // payload.
    if (!body.is_string()) return Fail(res, InvalidArgument, "Payload must be a JSON string.");
    const std::string id = req.matches[1];
    const FunctionResult result = m_functions->Call(id, *user, body.get<std::string>(), Now());
    // Any nonzero code is a failure. StatusOf picks the status, and the body keeps the function's
    // own code and message.
    if (result.code != 0) return Fail(res, result.code, result.message);
    Reply(res, json{{"id", id}, {"payload", result.payload}});
}

void GameServer::RecordsAroundOwner(const httplib::Request& req, httplib::Response& res) {
    if (!Caller(req, res)) return;
    const std::string board = req.matches[1];
    const std::string owner = req.matches[2];
    // With the default of 1 the list holds just the owner's own record.
    std::int64_t limit = 1;
    if (req.has_param("limit")) {
        try {
            // stoll throws on text without a number or on one out of range. Caught here it is the
            // client's 400; otherwise Serve would make it a 500.
            limit = std::stoll(req.get_param_value("limit"));
        } catch (const std::exception&) {
            return Fail(res, InvalidArgument, "Invalid limit.");
        }
        if (limit < 1 || limit > 100) return Fail(res, InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    // 64-bit numbers as strings, and fields at their default left out, as the real interface does.
    auto recordJson = [](const RecordRow& row) {
        json record = {{"leaderboard_id", row.leaderboardId}, {"owner_id", row.ownerId}, {"username", row.username},
                       {"rank", std::to_string(row.rank)}, {"create_time", Rfc3339(row.createTime)},
                       {"update_time", Rfc3339(row.updateTime)}};
        // A client must read a missing score as 0.
        if (row.score != 0) record["score"] = std::to_string(row.score);
        return record;
    };
    json records = json::array();
    json owners = json::array();
    // An owner without a record on this board gets status 200 and an empty object, not a 404.
    if (const std::optional<RecordRow> own = m_store->GetRecord(board, owner)) {
        // Centres the window on the owner, as a zero-based offset. Rank 10 with limit 5 gives 10 -
        // 1 - 2 = 7, so ranks 8 to 12 are listed. Rank 1 would give -2 and is raised to 0. Near
        // the end of the board the list is just shorter.
        const std::int64_t first = std::max<std::int64_t>(0, own->rank - 1 - limit / 2);
        for (const RecordRow& row : m_store->ListRecords(board, first, limit)) records.push_back(recordJson(row));
        owners.push_back(recordJson(*own));
    }
    json reply = json::object();
    if (!records.empty()) reply["records"] = records;
    if (!owners.empty()) reply["owner_records"] = owners;
    Reply(res, reply);
}

// The configured country fills both the code and the name field, so with the default both read
// "US".
void GameServer::GeoLocation(const httplib::Request&, httplib::Response& res) {
    Reply(res, json{{"geoplugin_request", "127.0.0.1"}, {"geoplugin_status", 200},
                    {"geoplugin_countryCode", m_options.country}, {"geoplugin_countryName", m_options.country}});
}

}  // namespace ostrivo::gameserver
