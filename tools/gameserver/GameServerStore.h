#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace ostrivo::gameserver {

struct UserRow {
    std::string id;
    std::string username;
    std::string displayName;
    std::string location;
    std::string metadata = "{}";  // JSON text of an object
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;
};

struct RecordRow {
    std::string leaderboardId;
    std::string ownerId;
    std::string username;
    std::int64_t score = 0;
    std::int64_t rank = 0;  // 1-based
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;
};

// Changes that leave a field out keep it as it is.
struct UserChange {
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> location;
    std::optional<std::string> metadata;
};

enum class StoreResult { Ok, NotFound, UsernameTaken };

// Accounts, device ids and board records in SQLite. Every statement is prepared with bound
// values, and one lock serialises the server's worker threads.
class GameServerStore {
public:
    // ":memory:" keeps everything in memory. Throws when the file cannot be opened.
    explicit GameServerStore(const std::string& file);
    ~GameServerStore();
    GameServerStore(const GameServerStore&) = delete;
    GameServerStore& operator=(const GameServerStore&) = delete;

    std::optional<std::string> UserOfDevice(const std::string& deviceId);
    // A new account for a device the store has not seen.
    StoreResult CreateUser(const std::string& deviceId, const UserRow& user);
    std::optional<UserRow> GetUser(const std::string& userId);
    std::vector<std::string> DevicesOf(const std::string& userId);
    StoreResult UpdateUser(const std::string& userId, const UserChange& change, std::int64_t now);
    bool UsernameExists(const std::string& username);

    // Keeps the better of the stored and the new score; gives the record as stored.
    RecordRow WriteBest(const std::string& board, const std::string& ownerId, const std::string& username,
                        std::int64_t score, std::int64_t now);
    std::optional<RecordRow> GetRecord(const std::string& board, const std::string& ownerId);
    // Records from `offset` on in rank order: higher score first, earlier write first on a tie.
    std::vector<RecordRow> ListRecords(const std::string& board, std::int64_t offset, std::int64_t limit);
    std::int64_t CountRecords(const std::string& board);

private:
    void Exec(const char* sql);
    std::optional<RecordRow> GetRecordLocked(const std::string& board, const std::string& ownerId);

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

}  // namespace ostrivo::gameserver
