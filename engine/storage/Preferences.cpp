/*
 * Keeps typed key-value pairs in a SQLite table and moves the disk writes off the caller's thread.
 * A setter or DeleteKey takes a number from m_seq and leaves its entry in m_pending; WriterLoop
 * copies that map, commits it over its own connection and then drops the entries it wrote. Reads
 * look in m_pending first and in the table second. m_queueMutex guards the queue and its counters,
 * m_mutex the reader connection, and the two are not held together. The writer thread starts only
 * once both connections are ready and is joined before they are closed.
 */
#include "engine/storage/Preferences.h"

#include "engine/runtime/Log.h"

#include <fcntl.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Makes a kept statement ready for its next use on every way out of a scope. SQLite refuses new
// bindings on a statement that was stepped but not reset, and a read left unreset would keep its
// transaction open.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the key need not outlive this call.
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

// First column of the first row as text; empty when the statement fails.
std::string SingleText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the finalize below.
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) result = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return result;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    // SQLite may fail without giving a message; the text for the result code stands in then.
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// Another connection (another process) holding the write lock is waited for this long.
constexpr int kBusyMilliseconds = 2000;

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : m_file(file) {
    // OpenWriter relies on the file and table that Open made. On failure Close leaves m_db null,
    // which is the mark the reads and writes test, and no thread is started.
    if (!Open() || !OpenWriter()) {
        Close();
        return;
    }
    m_writer = std::thread([this] { WriterLoop(); });
}

Preferences::~Preferences() {
    {
        // The flag is set under the lock so that the writer cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(m_queueMutex);
        m_stop = true;
    }
    m_wake.notify_one();
    // The writer makes its last commit before it ends, so the join must come before Close takes
    // its connection away.
    if (m_writer.joinable()) m_writer.join();
    std::string failure;
    {
        std::lock_guard lock(m_queueMutex);
        // Anything still queued after the join means that the last commit failed.
        if (!m_pending.empty() || m_clearPending) failure = m_failure.empty() ? "the writer stopped" : m_failure;
    }
    if (!failure.empty()) Log::Error("Preferences: " + m_file.string() + ": the last sets were not written (" + failure + ")");
    Close();
}

bool Preferences::Open() {
    const std::string where = "Preferences: " + m_file.string() + ": ";
    // Made (or put back) readable by the user only before SQLite opens it; its log and index
    // files take the same mode from it.
    if (const int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); fd >= 0) {
        struct stat info{};
        // The mode given to open counts only for a new file. An existing one with mode 0644 has
        // 0044 left under the mask and is set to 0600.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0077) != 0) ::fchmod(fd, 0600);
        ::close(fd);
    }
    // The folder must exist already (DataDir makes it); the file is made on first open.
    int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // A failed open can still leave a handle, which holds the better message; the constructor's
    // Close releases it.
    if (rc != SQLITE_OK) {
        Log::Error(where + "cannot open: " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)));
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyMilliseconds);

    // The first statement is where a file that is not a database shows itself.
    std::string journal = SingleText(m_db, "PRAGMA journal_mode=WAL");
    if (journal.empty()) {
        Log::Error(where + "not a usable preference database (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    if (journal != "wal") Log::Warning(where + "write-ahead log unavailable, using journal mode " + journal);

    std::string error;
    // The value column has no declared type, so SQLite stores an integer, a double or a text just
    // as it was bound.
    if (!Exec(m_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
              error)) {
        Log::Error(where + "cannot set up the preference table (" + error + ")");
        return false;
    }

    // A damaged page would otherwise show up later as odd values; the store is small, so check now.
    if (std::string check = SingleText(m_db, "PRAGMA quick_check"); check != "ok") {
        Log::Error(where + "the preference database is damaged (" + (check.empty() ? sqlite3_errmsg(m_db) : check) +
                   ")");
        return false;
    }
    if (sqlite3_prepare_v3(m_db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &m_select, nullptr) != SQLITE_OK) {
        Log::Error(where + "cannot prepare statements (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    return true;
}

bool Preferences::OpenWriter() {
    const std::string where = "Preferences: " + m_file.string() + ": ";
    // There is no create flag here, because Open has already made the file.
    if (sqlite3_open_v2(m_file.c_str(), &m_writerDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        Log::Error(where + "cannot open for writing: " + (m_writerDb ? sqlite3_errmsg(m_writerDb) : "no memory"));
        return false;
    }
    sqlite3_extended_result_codes(m_writerDb, 1);
    sqlite3_busy_timeout(m_writerDb, kBusyMilliseconds);
    // FULL syncs every commit: a batch that was committed survives a crash of the machine too.
    std::string error;
    if (!Exec(m_writerDb, "PRAGMA synchronous=FULL", error)) {
        Log::Error(where + "cannot set up writing (" + error + ")");
        return false;
    }
    struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&m_upsert,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
    };
    // If one prepare fails, the statements made before it stay in their members for Close to
    // finalize.
    for (auto& s : statements) {
        if (sqlite3_prepare_v3(m_writerDb, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            Log::Error(where + "cannot prepare statements (" + sqlite3_errmsg(m_writerDb) + ")");
            return false;
        }
    }
    return true;
}

// Works on a half-opened store too, since finalizing a null statement does nothing. Statements go
// first: sqlite3_close refuses a connection that still has some.
void Preferences::Close() {
    for (sqlite3_stmt** s : {&m_select, &m_upsert, &m_delete, &m_deleteAll}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    for (sqlite3** db : {&m_writerDb, &m_db}) {
        if (*db) sqlite3_close(*db);
        *db = nullptr;
    }
}

// Takes m_queueMutex itself, so callers must have released it. The message is copied out and
// logged after the unlock, so logging does not hold up the writer.
void Preferences::ReportFailure() const {
    std::string message;
    {
        std::lock_guard lock(m_queueMutex);
        if (!m_failureUnreported) return;
        m_failureUnreported = false;
        message = m_failure;
    }
    // Logged on the caller's thread, once per run of failures.
    Log::Error("Preferences: " + m_file.string() + ": cannot write (" + message +
               "); the values are kept and written again later");
}

bool Preferences::Queue(std::string_view key, Pending pending) {
    if (!m_db) return false;
    {
        std::lock_guard lock(m_queueMutex);
        // Numbers are given under the lock, so their order is the order of the sets. Setting one
        // key twice as numbers 5 and 6 leaves a single entry with number 6, and only the last
        // value is written.
        pending.seq = ++m_seq;
        auto it = m_pending.find(key);
        if (it == m_pending.end()) {
            m_pending.emplace(std::string(key), std::move(pending));
        } else {
            it->second = std::move(pending);
        }
    }
    m_wake.notify_one();
    ReportFailure();
    return true;
}

std::optional<Preferences::Pending> Preferences::Current(std::string_view key) const {
    if (!m_db) return std::nullopt;
    {
        std::lock_guard lock(m_queueMutex);
        auto it = m_pending.find(key);
        if (it != m_pending.end()) {
            // A pending deletion hides the older value that may still be in the table.
            if (std::holds_alternative<std::monostate>(it->second.value)) return std::nullopt;
            return it->second;
        }
        // Tested after the map, because entries there were set after DeleteAll and count, while
        // whatever the table holds is about to go.
        if (m_clearPending) return std::nullopt;
    }
    // Not pending: committed already, or never set.
    std::lock_guard lock(m_mutex);
    // Declared after the lock, so it is destroyed first and the statement is reset while m_mutex
    // is still held.
    Reset reset{m_select};
    if (!BindKey(m_select, key)) return std::nullopt;
    const int rc = sqlite3_step(m_select);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Log::Error("Preferences: " + m_file.string() + ": read failed (" + sqlite3_errmsg(m_db) + ")");
        return std::nullopt;
    }
    Pending found;
    found.kind = static_cast<Kind>(sqlite3_column_int(m_select, 0));
    switch (found.kind) {
        case Kind::Int: found.value = static_cast<std::int64_t>(sqlite3_column_int64(m_select, 1)); break;
        case Kind::Float: found.value = sqlite3_column_double(m_select, 1); break;
        case Kind::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 1));
            // The text is fetched before its size, so the byte count is that of the UTF-8 form.
            // Passing the length keeps zero bytes inside the value.
            found.value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(m_select, 1)));
            break;
        }
        default: return std::nullopt;  // not a kind we write: as if absent
    }
    return found;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<Pending> found = Current(key);
    if (!found || found->kind != Kind::Int) return defaultValue;
    const std::int64_t v = std::get<std::int64_t>(found->value);
    // SetInt cannot store such a value, but the file may hold one: 3000000000 gives the default,
    // not a wrapped number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const std::optional<Pending> found = Current(key);
    if (!found || found->kind != Kind::Float) return defaultValue;
    return static_cast<float>(std::get<double>(found->value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::optional<Pending> found = Current(key);
    if (!found || found->kind != Kind::String) return std::string(defaultValue);
    return std::get<std::string>(found->value);
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Queue(key, Pending{Kind::Int, static_cast<std::int64_t>(value)});
}

bool Preferences::SetFloat(std::string_view key, float value) {
    // A float widens to a double exactly and narrows back to the same float.
    return Queue(key, Pending{Kind::Float, static_cast<double>(value)});
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Queue(key, Pending{Kind::String, std::string(value)});
}

bool Preferences::HasKey(std::string_view key) const { return Current(key).has_value(); }

// The empty value marks a deletion, and the kind beside it is not used. The result is true even if
// the key was never set.
bool Preferences::DeleteKey(std::string_view key) { return Queue(key, Pending{Kind::Int, std::monostate{}}); }

bool Preferences::DeleteAll() {
    if (!m_db) return false;
    {
        std::lock_guard lock(m_queueMutex);
        // Earlier sets are dropped since the clear would remove them anyway. With sets 1 to 3
        // queued, the clear becomes 4, and a later set 5 is written after it in the same or a
        // later commit.
        m_pending.clear();
        m_clearPending = true;
        m_clearSeq = ++m_seq;
    }
    m_wake.notify_one();
    return true;
}

bool Preferences::Flush() {
    if (!m_db) return false;
    bool ok = false;
    {
        std::unique_lock lock(m_queueMutex);
        // Only sets up to this number are waited for, so other threads that keep setting values
        // cannot prolong the wait.
        const std::uint64_t target = m_seq;
        const std::uint64_t attempts = m_attempts;
        if (m_committedSeq < target) {
            m_flushAsked = true;
            m_wake.notify_one();
            // A failed attempt that ends after this point also stops the wait; otherwise a full
            // disk would block the caller for as long as it stays full.
            m_committed.wait(lock, [&] { return m_committedSeq >= target || (m_attempts > attempts && m_lastAttemptFailed); });
        }
        ok = m_committedSeq >= target;
    }
    ReportFailure();
    return ok;
}

bool Preferences::Save() {
    if (!Flush()) return false;
    // The checkpoint runs on the reader connection, hence m_mutex. PASSIVE does not wait for other
    // connections, so part of the log may remain in it even on success.
    std::lock_guard lock(m_mutex);
    int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: " + m_file.string() + ": checkpoint failed (" + sqlite3_errmsg(m_db) + ")");
        return false;
    }
    return true;
}

void Preferences::WriterLoop() {
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || m_flushAsked || !m_pending.empty() || m_clearPending; });
        // Woken with nothing to write, by a stop or a flush. The flag must be cleared here, or the
        // wait above would return at once again and again.
        if (m_pending.empty() && !m_clearPending) {
            m_flushAsked = false;
            m_committed.notify_all();
            if (m_stop) return;
            continue;
        }
        // What comes in the next instant goes into the same commit; after a failure, a while longer.
        if (!m_stop && !m_flushAsked) {
            // New sets notify too, but the condition ignores them, so the delay runs from the
            // first set and a burst within 100 ms becomes one commit. A flush or a stop cuts it
            // short.
            m_wake.wait_for(lock, m_failing ? RetryDelay : BatchDelay, [&] { return m_stop || m_flushAsked; });
        }
        // The batch is a copy: readers must still find these values in m_pending until they are
        // committed.
        const PendingMap batch = m_pending;
        const bool clear = m_clearPending;
        const std::uint64_t upto = m_seq;
        m_flushAsked = false;
        // Unlocked during the commit, so setters and readers do not wait for the disk.
        lock.unlock();
        std::string error;
        const bool ok = Commit(batch, clear, error);
        lock.lock();
        ++m_attempts;
        m_lastAttemptFailed = !ok;
        if (ok) {
            // Sets made during the commit have a later number and stay pending.
            std::erase_if(m_pending, [&](const auto& entry) { return entry.second.seq <= upto; });
            // A DeleteAll made during the commit has a number above upto and keeps its flag for
            // the next round.
            if (clear && m_clearSeq <= upto) m_clearPending = false;
            m_committedSeq = upto;
            m_failing = false;
        } else {
            // Only the first error of a run of failures is kept and marked for reporting.
            if (!m_failing) {
                m_failure = error;
                m_failureUnreported = true;
            }
            m_failing = true;
        }
        m_committed.notify_all();
        // When stopping, one failed commit ends the thread, so a bad disk cannot hold the
        // destructor forever. After a good one the loop goes round again and leaves once the queue
        // is empty.
        if (!ok && m_stop) return;
    }
}

// Writes the whole batch in one transaction or nothing of it. IMMEDIATE takes the write lock at
// the start, so the wait for another process happens before any row is touched.
bool Preferences::Commit(const PendingMap& batch, bool clear, std::string& error) {
    if (!Exec(m_writerDb, "BEGIN IMMEDIATE", error)) return false;
    const auto step = [&](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        error = sqlite3_errmsg(m_writerDb);
        return false;
    };
    bool ok = true;
    // The clear goes before the rows, because the sets in the batch were made after it.
    if (clear) {
        Reset reset{m_deleteAll};
        ok = step(m_deleteAll);
    }
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& [key, pending] = *it;
        if (std::holds_alternative<std::monostate>(pending.value)) {
            Reset reset{m_delete};
            ok = BindKey(m_delete, key) && step(m_delete);
            continue;
        }
        Reset reset{m_upsert};
        int bound = SQLITE_OK;
        if (const auto* i = std::get_if<std::int64_t>(&pending.value)) bound = sqlite3_bind_int64(m_upsert, 3, *i);
        if (const auto* d = std::get_if<double>(&pending.value)) bound = sqlite3_bind_double(m_upsert, 3, *d);
        if (const auto* s = std::get_if<std::string>(&pending.value)) {
            bound = sqlite3_bind_text64(m_upsert, 3, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        ok = BindKey(m_upsert, key) && sqlite3_bind_int(m_upsert, 2, static_cast<int>(pending.kind)) == SQLITE_OK &&
             bound == SQLITE_OK && step(m_upsert);
        // A failed step has filled in the error already; a failed bind has not.
        if (!ok && error.empty()) error = sqlite3_errmsg(m_writerDb);
    }
    if (ok && Exec(m_writerDb, "COMMIT", error)) return true;
    // The rollback gets its own string so that it cannot overwrite the error that caused it.
    std::string ignored;
    Exec(m_writerDb, "ROLLBACK", ignored);
    return false;
}

}  // namespace engine
