#include "engine/storage/CredentialStore.h"

#include "engine/runtime/Log.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t OwnerOnly = 0600;

void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

void Wipe(std::map<std::string, std::string, std::less<>>& values) {
    for (auto& entry : values) Wipe(entry.second);
    values.clear();
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file, FileSystem& fileSystem)
    : m_file(std::move(file)), m_fileSystem(fileSystem) {
    Load();
}

CredentialStore::~CredentialStore() { Wipe(m_values); }

void CredentialStore::Load() {
    const std::string where = "CredentialStore: " + m_file.string() + ": ";
    struct stat info{};
    if (::lstat(m_file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            m_usable = true;  // made on the first Set
            return;
        }
        Log::Error(where + "cannot check the file: " + std::strerror(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Log::Error(where + "is not a regular file; refusing to use it");
        return;
    }
    if (info.st_uid != ::geteuid()) {
        Log::Error(where + "belongs to another user; refusing to use it");
        return;
    }
    if ((info.st_mode & 07777) != OwnerOnly) {
        if (::chmod(m_file.c_str(), OwnerOnly) != 0) {
            Log::Error(where + "cannot restrict the file to its owner: " + std::strerror(errno));
            return;
        }
        Log::Warning(where + "was not private to its owner; mode set to 0600");
    }

    std::string text;
    if (std::error_code error = m_fileSystem.ReadFile(m_file, text)) {
        Log::Error(where + "cannot read: " + error.message());
        return;
    }
    // The parser's own message quotes the bytes it choked on, which may be a secret: not logged.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    Wipe(text);
    bool valid = parsed.is_object();
    for (auto it = parsed.begin(); valid && it != parsed.end(); ++it) {
        valid = it->is_string();
        if (valid) m_values.emplace(it.key(), it->get<std::string>());
    }
    if (valid) {
        m_usable = true;
        return;
    }
    Wipe(m_values);
    std::filesystem::path movedTo;
    if (std::error_code error = m_fileSystem.MoveAside(m_file, movedTo)) {
        Log::Error(where + "is not a valid credential file and cannot be moved aside: " + error.message());
        return;
    }
    Log::Error(where + "is not a valid credential file; moved aside to " + movedTo.filename().string() +
               ", starting empty");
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

bool CredentialStore::Store(Values values, std::string_view key, const char* action) {
    const std::string where = "CredentialStore: cannot " + std::string(action) + " \"" + std::string(key) + "\": ";
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, secret] : values) out[name] = secret;
    std::string text;
    try {
        text = out.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error(where + "key or value is not valid UTF-8 text");
        return false;
    }
    std::error_code error = m_fileSystem.WriteAtomic(m_file, text, OwnerOnly);
    Wipe(text);
    if (error) {
        Log::Error(where + error.message());
        return false;
    }
    Wipe(m_values);
    m_values = std::move(values);
    return true;
}

}  // namespace engine
