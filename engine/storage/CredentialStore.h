#pragma once
#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Secrets (game-server device id and tokens, the file store's key) in their own file that only the
// user can read: created with mode 0600, and put back to 0600 on open if someone widened it.
// Values are never logged; messages name the key at most. Every change rewrites the file
// atomically, then its copy "<file>.bak", before it returns. Both carry a checksum of what they
// hold, so a damaged byte is found when they are read.
//
// A file that is damaged (not valid JSON, or its checksum does not match) is moved aside (kept,
// never overwritten) and the copy is used and written back; with both damaged the store starts
// empty. A file that cannot be read, is not a regular file or belongs to someone else makes the
// store unusable: Get finds nothing, Set and Delete return false, and the file is left alone.
class CredentialStore {
public:
    static constexpr const char* FileName = "credentials.json";
    static constexpr const char* CheckKey = "#check";  // reserved: the checksum of the other entries

    explicit CredentialStore(std::filesystem::path file, FileSystem& fileSystem = FileSystem::Default());
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    bool IsUsable() const { return m_usable; }
    const std::filesystem::path& File() const { return m_file; }

    std::optional<std::string> Get(std::string_view key) const;
    // False when the file could not be rewritten; the store then still holds the old value.
    bool Set(std::string_view key, std::string_view secret);
    // Deleting a key that is not there succeeds without writing.
    bool Delete(std::string_view key);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class FileState { Missing, Valid, Damaged, Unusable };
    FileState LoadFile(const std::filesystem::path& file, Values& values);
    void Load();
    bool Store(Values values, std::string_view key, const char* action);
    std::filesystem::path CopyFile() const;

    std::filesystem::path m_file;
    FileSystem& m_fileSystem;
    mutable std::mutex m_mutex;
    Values m_values;
    bool m_usable = false;
};

}  // namespace engine
