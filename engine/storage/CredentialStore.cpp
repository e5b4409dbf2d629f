/*
 * Loads a small set of named secrets, keeps them in memory and writes the whole set out again on a
 * change. The constructor runs Load, which judges the file and its copy through LoadFile, picks
 * the one to believe and repairs the other. Set and Delete build a changed set under m_mutex and
 * pass it to Store, which replaces the values in memory only after the file is written. While
 * m_usable is false they change nothing.
 */
#include "engine/storage/CredentialStore.h"

#include "engine/runtime/Log.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t OwnerOnly = 0600;

// OPENSSL_cleanse because a plain fill of memory about to be released may be optimised away, and
// clear() alone leaves the bytes in place.
void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

void Wipe(std::map<std::string, std::string, std::less<>>& values) {
    for (auto& entry : values) Wipe(entry.second);
    values.clear();
}

// SHA-256 over every name and value, each preceded by its length, so no two contents share one.
std::string Checksum(const std::map<std::string, std::string, std::less<>>& values) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    for (const auto& [name, value] : values) {
        for (const std::string* part : {&name, &value}) {
            // With the length in front, the name "ab" with value "c" hashes as 2:ab1:c and "a"
            // with "bc" as 1:a2:bc; without it both would be abc. The map is sorted, so insertion
            // order does not matter.
            const std::string length = std::to_string(part->size()) + ":";
            ok = ok && EVP_DigestUpdate(ctx, length.data(), length.size()) == 1 &&
                 EVP_DigestUpdate(ctx, part->data(), part->size()) == 1;
        }
    }
    ok = ok && EVP_DigestFinal_ex(ctx, digest, &size) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file, FileSystem& fileSystem)
    : m_file(std::move(file)), m_fileSystem(fileSystem) {
    Load();
}

CredentialStore::~CredentialStore() { Wipe(m_values); }

std::filesystem::path CredentialStore::CopyFile() const { return m_file.string() + ".bak"; }

CredentialStore::FileState CredentialStore::LoadFile(const std::filesystem::path& file, Values& values) {
    const std::string where = "CredentialStore: " + file.string() + ": ";
    struct stat info{};
    // lstat does not follow symbolic links, so a link is refused below as not regular, even if its
    // target would pass.
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return FileState::Missing;
        Log::Error(where + "cannot check the file: " + std::strerror(errno));
        return FileState::Unusable;
    }
    if (!S_ISREG(info.st_mode)) {
        Log::Error(where + "is not a regular file; refusing to use it");
        return FileState::Unusable;
    }
    if (info.st_uid != ::geteuid()) {
        Log::Error(where + "belongs to another user; refusing to use it");
        return FileState::Unusable;
    }
    // The mask takes in the set-id and sticky bits too: 0644 and 04600 both differ from 0600 and
    // are reset.
    if ((info.st_mode & 07777) != OwnerOnly) {
        if (::chmod(file.c_str(), OwnerOnly) != 0) {
            Log::Error(where + "cannot restrict the file to its owner: " + std::strerror(errno));
            return FileState::Unusable;
        }
        Log::Warning(where + "was not private to its owner; mode set to 0600");
    }

    std::string text;
    if (std::error_code error = m_fileSystem.ReadFile(file, text)) {
        Log::Error(where + "cannot read: " + error.message());
        return FileState::Unusable;
    }
    // The parser's own message quotes the bytes it choked on, which may be a secret: not logged.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    Wipe(text);
    // A failed parse yields a discarded value, not an exception; it is no object, so the loop body
    // is skipped and the file counts as damaged.
    bool valid = parsed.is_object();
    std::optional<std::string> check;
    for (auto it = parsed.begin(); valid && it != parsed.end(); ++it) {
        valid = it->is_string();
        if (!valid) break;
        // Kept out of `values`, since the checksum covers only the other entries and callers must
        // not see it as a secret.
        if (it.key() == CheckKey) {
            check = it->get<std::string>();
        } else {
            values.emplace(it.key(), it->get<std::string>());
        }
    }
    // Files written before the checksum have none; they are trusted as they parse.
    if (valid && check && *check != Checksum(values)) valid = false;
    if (valid) return FileState::Valid;
    Wipe(values);
    return FileState::Damaged;
}

// Runs only from the constructor, so it takes no lock. An early return before m_usable is set
// leaves a store that refuses changes.
void CredentialStore::Load() {
    Values primary;
    Values copy;
    const FileState primaryState = LoadFile(m_file, primary);
    if (primaryState == FileState::Unusable) return;
    const FileState copyState = LoadFile(CopyFile(), copy);

    const auto moveAside = [&](const std::filesystem::path& file) {
        std::filesystem::path movedTo;
        if (std::error_code error = m_fileSystem.MoveAside(file, movedTo)) {
            Log::Error("CredentialStore: " + file.string() + " is damaged and cannot be moved aside: " + error.message());
            return false;
        }
        Log::Warning("CredentialStore: " + file.string() + " is damaged; moved aside to " + movedTo.filename().string());
        return true;
    };

    if (primaryState == FileState::Valid) {
        m_values = std::move(primary);
        m_usable = true;
        // The copy is put right at once, so one more damaged file still loses nothing.
        if (copyState != FileState::Valid || copy != m_values) {
            if (copyState == FileState::Damaged && !moveAside(CopyFile())) return;
            if (copyState != FileState::Unusable && !m_values.empty()) Store(m_values, "copy", "repair");
        }
        Wipe(copy);
        return;
    }
    // If the damaged file stays in place the store remains unusable, as the next Store would
    // overwrite it.
    if (primaryState == FileState::Damaged && !moveAside(m_file)) return;
    if (copyState == FileState::Valid) {
        Log::Warning("CredentialStore: " + m_file.string() + " read from its copy");
        m_values = std::move(copy);
        m_usable = true;
        // Should this write fail, m_values keeps what the copy held and the store stays usable.
        Store(m_values, "file", "restore");
        return;
    }
    if (copyState == FileState::Unusable) return;
    if (copyState == FileState::Damaged && !moveAside(CopyFile())) return;
    if (primaryState == FileState::Damaged || copyState == FileState::Damaged) {
        Log::Error("CredentialStore: " + m_file.string() + " and its copy are damaged; starting empty");
    }
    // Also reached on a first run, with both files missing: nothing is written until the first
    // Set.
    m_usable = true;
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(std::string_view key, std::string_view secret) {
    std::lock_guard lock(m_mutex);
    if (!m_usable) return false;
    // A changed copy, so that m_values still matches the file if Store fails.
    Values values = m_values;
    values[std::string(key)] = std::string(secret);
    return Store(std::move(values), key, "set");
}

bool CredentialStore::Delete(std::string_view key) {
    std::lock_guard lock(m_mutex);
    if (!m_usable) return false;
    auto it = m_values.find(key);
    if (it == m_values.end()) return true;
    Values values = m_values;
    values.erase(std::string(key));
    return Store(std::move(values), key, "delete");
}

// Set and Delete call it with m_mutex held. `key` and `action` serve only the log messages;
// `values` is the complete new set.
bool CredentialStore::Store(Values values, std::string_view key, const char* action) {
    const std::string where = "CredentialStore: cannot " + std::string(action) + " \"" + std::string(key) + "\": ";
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, secret] : values) out[name] = secret;
    std::string text;
    try {
        out[CheckKey] = Checksum(values);
        text = out.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error(where + "key or value is not valid UTF-8 text");
        return false;
    }
    std::error_code error = m_fileSystem.WriteAtomic(m_file, text, OwnerOnly);
    // The copy only once the file itself holds the new values: a crash leaves at least one whole.
    std::error_code copyError = error ? std::error_code{} : m_fileSystem.WriteAtomic(CopyFile(), text, OwnerOnly);
    Wipe(text);
    if (error) {
        Log::Error(where + error.message());
        return false;
    }
    // Only a warning, because the file itself holds the change; the next Load sees the copy differ
    // and writes it again.
    if (copyError) Log::Warning(where + "its copy was not written: " + copyError.message());
    Wipe(m_values);
    m_values = std::move(values);
    return true;
}

}  // namespace engine
