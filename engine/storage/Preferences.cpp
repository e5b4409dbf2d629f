#include "engine/storage/Preferences.h"

#include "engine/runtime/Log.h"

#include <limits>
#include <sqlite3.h>

namespace engine {
namespace {

struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool BindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

// First column of the first row as text; empty when the statement fails.
std::string SingleText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) result = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return result;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : m_file(file) {
    if (!Open()) Close();
}

Preferences::~Preferences() { Close(); }

bool Preferences::Open() {
    const std::string where = "Preferences: " + m_file.string() + ": ";
    // The folder must exist already (DataDir makes it); the file is made on first open.
    int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(where + "cannot open: " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)));
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);

    // The first statement is where a file that is not a database shows itself.
    std::string journal = SingleText(m_db, "PRAGMA journal_mode=WAL");
    if (journal.empty()) {
        Log::Error(where + "not a usable preference database (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    if (journal != "wal") Log::Warning(where + "write-ahead log unavailable, using journal mode " + journal);

    // FULL syncs on every commit: a set that returned survives a crash of the process and of the
    // machine.
    char* message = nullptr;
    rc = sqlite3_exec(m_db,
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        Log::Error(where + "cannot set up the preference table (" + (message ? message : sqlite3_errstr(rc)) + ")");
        sqlite3_free(message);
        return false;
    }

    // A damaged page would otherwise show up later as odd values; the store is small, so check now.
    if (std::string check = SingleText(m_db, "PRAGMA quick_check"); check != "ok") {
        Log::Error(where + "the preference database is damaged (" + (check.empty() ? sqlite3_errmsg(m_db) : check) +
                   ")");
        return false;
    }

    struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&m_select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&m_upsert,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
        if (sqlite3_prepare_v3(m_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            Log::Error(where + "cannot prepare statements (" + sqlite3_errmsg(m_db) + ")");
            return false;
        }
    }
    return true;
}

void Preferences::Close() {
    for (sqlite3_stmt** s : {&m_select, &m_upsert, &m_delete, &m_deleteAll}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool Preferences::Step(sqlite3_stmt* statement, const char* what) const {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Log::Error("Preferences: " + m_file.string() + ": " + what + " failed (" + sqlite3_errmsg(m_db) + ")");
    return false;
}

template <class Read>
bool Preferences::Lookup(std::string_view key, Kind kind, Read&& read) const {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    Reset reset{m_select};
    if (!BindKey(m_select, key)) return false;
    int rc = sqlite3_step(m_select);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error("Preferences: " + m_file.string() + ": read failed (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    if (sqlite3_column_int(m_select, 0) != static_cast<int>(kind)) return false;
    return read(m_select);
}

template <class Bind>
bool Preferences::Put(std::string_view key, Kind kind, Bind&& bindValue) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    Reset reset{m_upsert};
    if (!BindKey(m_upsert, key) || sqlite3_bind_int(m_upsert, 2, static_cast<int>(kind)) != SQLITE_OK ||
        bindValue(m_upsert) != SQLITE_OK) {
        Log::Error("Preferences: cannot bind a value (" + std::string(sqlite3_errmsg(m_db)) + ")");
        return false;
    }
    return Step(m_upsert, "write");
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    Lookup(key, Kind::Int, [&](sqlite3_stmt* row) {
        sqlite3_int64 v = sqlite3_column_int64(row, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        result = static_cast<int>(v);
        return true;
    });
    return result;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    Lookup(key, Kind::Float, [&](sqlite3_stmt* row) {
        result = static_cast<float>(sqlite3_column_double(row, 1));
        return true;
    });
    return result;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    Lookup(key, Kind::String, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        result.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
        return true;
    });
    return result;
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Put(key, Kind::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

bool Preferences::SetFloat(std::string_view key, float value) {
    // A float widens to a double exactly and narrows back to the same float.
    return Put(key, Kind::Float, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Put(key, Kind::String, [&](sqlite3_stmt* s) {
        return sqlite3_bind_text64(s, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    });
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    Reset reset{m_select};
    return BindKey(m_select, key) && sqlite3_step(m_select) == SQLITE_ROW;
}

bool Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    Reset reset{m_delete};
    return BindKey(m_delete, key) && Step(m_delete, "delete");
}

bool Preferences::DeleteAll() {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    Reset reset{m_deleteAll};
    return Step(m_deleteAll, "delete all");
}

bool Preferences::Save() {
    std::lock_guard lock(m_mutex);
    if (!m_db) return false;
    int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: " + m_file.string() + ": checkpoint failed (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    return true;
}

}  // namespace engine
