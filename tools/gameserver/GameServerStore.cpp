/*
 * Keeps users, their devices and leaderboard records in a SQLite database over one connection.
 * Each operation takes m_mutex, prepares a Statement, binds its values and steps through it, so
 * calls from several threads run one after another. Ranks are not stored but counted on reading,
 * so writing one record never means updating others. Name clashes come back as a StoreResult,
 * while other SQLite failures are thrown as std::runtime_error. GetRecordLocked takes no lock
 * itself and expects its caller to hold it.
 */
#include "tools/gameserver/GameServerStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace ostrivo::gameserver {
namespace {

// One prepared statement, finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // When the constructor throws, the destructor does not run. Nothing leaks, because SQLite
        // leaves the statement null when preparing fails.
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the text,
    // so the string passed in may be gone by the time the statement runs.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    }
    // False on a unique-key clash; throws on other failures.
    bool Run() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        if (rc == SQLITE_CONSTRAINT) return false;
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    }
    std::string Text(int column) {
        // A NULL column gives a null pointer and becomes an empty string. The byte count is asked
        // for after the text, because fetching the text can convert the value and change its
        // length.
        const unsigned char* text = sqlite3_column_text(m_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_statement, column)) : "";
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// ReadUser reads these columns by position, so the order here, its indexes and the field order of
// UserRow must change together.
constexpr const char* kUserColumns = "id, username, display_name, location, metadata, create_time, update_time";

UserRow ReadUser(Statement& s) {
    return UserRow{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Int(5), s.Int(6)};
}

// Rank = 1 + the records ahead: a higher score, or the same score written earlier (or, at the
// same instant, by a smaller owner id).
constexpr const char* kRankedSelect =
    "SELECT r.leaderboard_id, r.owner_id, r.username, r.score, r.create_time, r.update_time, "
    "(SELECT COUNT(*) FROM records o WHERE o.leaderboard_id = r.leaderboard_id AND (o.score > r.score OR "
    "(o.score = r.score AND (o.update_time < r.update_time OR (o.update_time = r.update_time AND o.owner_id < "
    "r.owner_id))))) + 1 FROM records r ";

RecordRow ReadRecord(Statement& s) {
    RecordRow row;
    row.leaderboardId = s.Text(0);
    row.ownerId = s.Text(1);
    row.username = s.Text(2);
    row.score = s.Int(3);
    row.createTime = s.Int(4);
    row.updateTime = s.Int(5);
    // Column 6 is the counted rank. Scores 50, 40 and 40 get ranks 1, 2 and 3, the earlier 40
    // ahead of the later one, so no two records on a board share a rank.
    row.rank = s.Int(6);
    return row;
}

}  // namespace

GameServerStore::GameServerStore(const std::string& file) {
    if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails; it holds the error text
        // and must still be closed. The text is copied first, since it goes away with the
        // connection. The destructor does not run after a throw from here.
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open the store " + file + ": " + why);
    }
    // If another connection has the file locked, SQLite retries for up to 2 seconds before it
    // reports the database as busy.
    sqlite3_busy_timeout(m_db, 2000);
    // Existing tables and their rows are kept, so a database file carries over between runs. The
    // UNIQUE username is what CreateUser and UpdateUser rely on to detect a taken name.
    Exec("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, "
         "display_name TEXT NOT NULL DEFAULT '', location TEXT NOT NULL DEFAULT '', "
         "metadata TEXT NOT NULL DEFAULT '{}', create_time INTEGER NOT NULL, update_time INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id))");
    // The two-part key allows one record per owner and board, and WriteBest names the same pair as
    // its conflict target.
    Exec("CREATE TABLE IF NOT EXISTS records (leaderboard_id TEXT NOT NULL, owner_id TEXT NOT NULL, "
         "username TEXT NOT NULL, score INTEGER NOT NULL, create_time INTEGER NOT NULL, "
         "update_time INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, owner_id))");
}

GameServerStore::~GameServerStore() { sqlite3_close(m_db); }

void GameServerStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied before it is freed.
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("store: " + why);
    }
}

std::optional<std::string> GameServerStore::UserOfDevice(const std::string& deviceId) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT user_id FROM devices WHERE id = ?1");
    s.Bind(1, deviceId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// Both rows are written in one transaction, so an error thrown at the second insert leaves no user
// without a device.
StoreResult GameServerStore::CreateUser(const std::string& deviceId, const UserRow& user) {
    std::lock_guard lock(m_mutex);
    Exec("BEGIN");
    try {
        // ?6 is used twice, so a new user's update time equals the create time.
        Statement insert(m_db,
                         "INSERT INTO users (id, username, display_name, location, metadata, create_time, update_time) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)");
        insert.Bind(1, user.id).Bind(2, user.username).Bind(3, user.displayName).Bind(4, user.location);
        insert.Bind(5, user.metadata).Bind(6, user.createTime);
        if (!insert.Run()) {
            // Without this the transaction would stay open on the shared connection, and the next
            // BEGIN would fail.
            Exec("ROLLBACK");
            return StoreResult::UsernameTaken;
        }
        Statement device(m_db, "INSERT INTO devices (id, user_id) VALUES (?1, ?2)");
        device.Bind(1, deviceId).Bind(2, user.id);
        device.Run();
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
    return StoreResult::Ok;
}

std::optional<UserRow> GameServerStore::GetUser(const std::string& userId) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, (std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?1").c_str());
    s.Bind(1, userId);
    if (!s.Step()) return std::nullopt;
    return ReadUser(s);
}

std::vector<std::string> GameServerStore::DevicesOf(const std::string& userId) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT id FROM devices WHERE user_id = ?1 ORDER BY id");
    s.Bind(1, userId);
    std::vector<std::string> ids;
    while (s.Step()) ids.push_back(s.Text(0));
    return ids;
}

bool GameServerStore::UsernameExists(const std::string& username) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT 1 FROM users WHERE username = ?1");
    s.Bind(1, username);
    return s.Step();
}

// An unbound parameter is NULL in SQLite. With only a display name given, ?2, ?4 and ?5 are NULL
// and COALESCE picks the old values. An empty string is not NULL, so it does replace the column.
StoreResult GameServerStore::UpdateUser(const std::string& userId, const UserChange& change, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    // A left-out field binds NULL and keeps its column.
    Statement s(m_db,
                "UPDATE users SET username = COALESCE(?2, username), display_name = COALESCE(?3, display_name), "
                "location = COALESCE(?4, location), metadata = COALESCE(?5, metadata), update_time = ?6 "
                "WHERE id = ?1");
    s.Bind(1, userId);
    if (change.username) s.Bind(2, *change.username);
    if (change.displayName) s.Bind(3, *change.displayName);
    if (change.location) s.Bind(4, *change.location);
    if (change.metadata) s.Bind(5, *change.metadata);
    s.Bind(6, now);
    if (!s.Run()) return StoreResult::UsernameTaken;
    // SQLite counts matched rows even if their values stay the same, so 0 means there is no user
    // with this id.
    if (sqlite3_changes(m_db) == 0) return StoreResult::NotFound;
    if (change.username) {
        // Records hold their own copy of the username, which lets them be listed without a join. A
        // rename must therefore reach the user's records on every board.
        Statement names(m_db, "UPDATE records SET username = ?2 WHERE owner_id = ?1");
        names.Bind(1, userId).Bind(2, *change.username);
        names.Run();
    }
    return StoreResult::Ok;
}

// Keeps the higher score. After 50 at time 100, a 40 at time 200 changes neither score nor update
// time, and a 70 at time 300 sets both. The create time stays that of the first write, and the
// username is refreshed each time.
RecordRow GameServerStore::WriteBest(const std::string& board, const std::string& ownerId, const std::string& username,
                                     std::int64_t score, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    // The write time moves only when the score does, so a repeated score keeps its place.
    Statement s(m_db,
                "INSERT INTO records (leaderboard_id, owner_id, username, score, create_time, update_time) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?5) ON CONFLICT (leaderboard_id, owner_id) DO UPDATE SET "
                "username = excluded.username, "
                "update_time = CASE WHEN excluded.score > records.score THEN excluded.update_time ELSE records.update_time END, "
                "score = MAX(records.score, excluded.score)");
    s.Bind(1, board).Bind(2, ownerId).Bind(3, username).Bind(4, score).Bind(5, now);
    s.Run();
    // The row was written just above and the lock is still held, so the record is there to
    // dereference. GetRecord would try to take the same lock again.
    return *GetRecordLocked(board, ownerId);
}

std::optional<RecordRow> GameServerStore::GetRecord(const std::string& board, const std::string& ownerId) {
    std::lock_guard lock(m_mutex);
    return GetRecordLocked(board, ownerId);
}

std::optional<RecordRow> GameServerStore::GetRecordLocked(const std::string& board, const std::string& ownerId) {
    // The rank subquery still counts over the whole board; the WHERE clause narrows only the outer
    // row.
    Statement s(m_db, (std::string(kRankedSelect) + "WHERE r.leaderboard_id = ?1 AND r.owner_id = ?2").c_str());
    s.Bind(1, board).Bind(2, ownerId);
    if (!s.Step()) return std::nullopt;
    return ReadRecord(s);
}

// The sort order repeats the rank rule of kRankedSelect, and the two must be kept in step. Then
// the row at offset n has rank n + 1, which RecordsAroundOwner relies on to place its window.
std::vector<RecordRow> GameServerStore::ListRecords(const std::string& board, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, (std::string(kRankedSelect) +
                       "WHERE r.leaderboard_id = ?1 ORDER BY r.score DESC, r.update_time ASC, r.owner_id ASC "
                       "LIMIT ?2 OFFSET ?3")
                          .c_str());
    s.Bind(1, board).Bind(2, limit).Bind(3, offset);
    std::vector<RecordRow> rows;
    while (s.Step()) rows.push_back(ReadRecord(s));
    return rows;
}

std::int64_t GameServerStore::CountRecords(const std::string& board) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT COUNT(*) FROM records WHERE leaderboard_id = ?1");
    s.Bind(1, board);
    // COUNT gives exactly one row, even for an unknown board, where it is 0, so the result of Step
    // needs no check.
    s.Step();
    return s.Int(0);
}

}  // namespace ostrivo::gameserver
