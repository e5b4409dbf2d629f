#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value preference store: one SQLite file in WAL mode. A set is seen at once by every
// reader of this store and made durable off the caller's thread: a writer thread commits the sets
// in batches (each commit fully synced) within BatchDelay, so no frame waits on a disk sync and a
// crash loses only the last instant. Flush (and Save) wait until everything set so far is on disk;
// the game calls them on pause, quit and a profile save.
//
// A batch that fails to commit (a full disk) is logged once and kept, and tried again later; a set
// made since is never lost to it.
//
// A value keeps the type it was set with: reading a key with another type's getter gives that
// getter's default, as if the key were absent (HasKey still says it is there). Setting a key with
// another type replaces value and type.
//
// A file that cannot be opened or is not a sound database is logged as an error once; then every
// read gives its default and every write returns false. The file is left as it is.
class Preferences {
public:
    static constexpr const char* FileName = "prefs.sqlite";
    static constexpr std::chrono::milliseconds BatchDelay{100};
    static constexpr std::chrono::milliseconds RetryDelay{1000};

    explicit Preferences(const std::filesystem::path& file);
    // Commits what is still pending first.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    const std::filesystem::path& File() const { return m_file; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // True once the value is taken (seen by readers at once, on disk within BatchDelay).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Waits until everything set so far is committed; false when the disk refused it (it stays
    // pending and is tried again).
    bool Flush();
    // Flush, then folds the write-ahead log back into the main file.
    bool Save();

private:
    // Stored beside each value, so a value keeps its type (SQLite alone would convert).
    enum class Kind { Int = 1, Float = 2, String = 3 };
    // A set not yet committed: its value, or none for a deletion.
    struct Pending {
        Kind kind = Kind::Int;
        std::variant<std::monostate, std::int64_t, double, std::string> value;
        std::uint64_t seq = 0;
    };
    using PendingMap = std::map<std::string, Pending, std::less<>>;

    bool Open();
    bool OpenWriter();
    void Close();
    bool Queue(std::string_view key, Pending pending);
    // The value a reader sees: the pending one, else the committed one; none when absent.
    std::optional<Pending> Current(std::string_view key) const;
    void ReportFailure() const;
    void WriterLoop();
    bool Commit(const PendingMap& batch, bool clear, std::string& error);

    std::filesystem::path m_file;
    // The reader connection, used by the callers' threads.
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;

    // The writer connection, used only by the writer thread.
    sqlite3* m_writerDb = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;

    // What waits for the writer, under m_queueMutex.
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_committed;
    PendingMap m_pending;
    bool m_clearPending = false;
    std::uint64_t m_clearSeq = 0;
    std::uint64_t m_seq = 0;           // of the last set taken
    std::uint64_t m_committedSeq = 0;  // every set up to here is on disk
    std::uint64_t m_attempts = 0;      // commits tried, good or bad
    bool m_lastAttemptFailed = false;
    bool m_flushAsked = false;
    bool m_stop = false;
    bool m_failing = false;  // reported once until a commit succeeds again
    std::string m_failure;
    mutable bool m_failureUnreported = false;
    std::thread m_writer;
};

}  // namespace engine
