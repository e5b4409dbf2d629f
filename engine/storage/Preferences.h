#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value preference store: one SQLite file in WAL mode. Every set is committed with a full
// sync before it returns, so it survives the process being killed right after.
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

    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    const std::filesystem::path& File() const { return m_file; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Sets are durable already; this folds the write-ahead log back into the main file.
    bool Save();

private:
    // Stored beside each value, so a value keeps its type (SQLite alone would convert).
    enum class Kind { Int = 1, Float = 2, String = 3 };

    bool Open();
    void Close();
    template <class Bind>
    bool Put(std::string_view key, Kind kind, Bind&& bindValue);
    // Hands the value column to `read` when the key is there with `kind`.
    template <class Read>
    bool Lookup(std::string_view key, Kind kind, Read&& read) const;
    bool Step(sqlite3_stmt* statement, const char* what) const;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
};

}  // namespace engine
