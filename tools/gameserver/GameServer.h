#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/gameserver/FaultPlan.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ostrivo::gameserver {

class GameServerStore;
class ServerFunctions;
class SessionTokens;
struct UserRow;

struct GameServerOptions {
    std::string serverKey = "defaultkey";
    std::int64_t tokenLifetime = 7200;            // seconds
    std::int64_t refreshLifetime = 7 * 24 * 3600;  // seconds
    std::string database = ":memory:";
    std::string requestLogFile;  // JSON lines; empty: kept in memory only
    std::string country = "US";  // what the geolocation answer gives
    // Token signing keys; empty ones are drawn at random.
    std::string sessionKey;
    std::string refreshKey;
    // Unix seconds; the system clock when empty (tests move time).
    std::function<std::int64_t()> clock;
};

// One served request as the log keeps it: never headers or bodies, which carry keys, tokens and
// device ids.
struct RequestLogEntry {
    std::string method;
    std::string path;
    int status = 0;
    std::string faults;
};

// The stand-in game server: the real server's HTTP interface for device sign-in, session refresh,
// account read and update, and the game's three server functions, on 127.0.0.1 only.
class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port) and serves from its own thread. False when the
    // port cannot be bound.
    bool Start(int port);
    void Stop();
    int Port() const { return m_port; }
    std::string Url() const;

    FaultPlan& Faults() { return m_faults; }
    std::vector<RequestLogEntry> RequestLog() const;
    GameServerStore& Store() { return *m_store; }

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    Handler Serve(Handler handler);
    void Routes();
    std::int64_t Now() const;
    void Log(const RequestLogEntry& entry);

    void AuthenticateDevice(const httplib::Request& req, httplib::Response& res);
    void RefreshSession(const httplib::Request& req, httplib::Response& res);
    void GetAccount(const httplib::Request& req, httplib::Response& res);
    void UpdateAccount(const httplib::Request& req, httplib::Response& res);
    void CallFunction(const httplib::Request& req, httplib::Response& res);
    void RecordsAroundOwner(const httplib::Request& req, httplib::Response& res);
    void GeoLocation(const httplib::Request& req, httplib::Response& res);

    bool HasServerKey(const httplib::Request& req) const;
    // The caller's account from a valid bearer token; answers 401 itself when there is none.
    std::optional<UserRow> Caller(const httplib::Request& req, httplib::Response& res);
    std::string SessionReply(const UserRow& user, bool created);

    GameServerOptions m_options;
    std::unique_ptr<GameServerStore> m_store;
    std::unique_ptr<ServerFunctions> m_functions;
    std::unique_ptr<SessionTokens> m_tokens;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    FaultPlan m_faults;
    std::mutex m_signInMutex;  // a device's look-up and creation as one step
    mutable std::mutex m_logMutex;
    std::vector<RequestLogEntry> m_log;
    std::ofstream m_logFile;
};

}  // namespace ostrivo::gameserver
