/*
 * Finds the data folder and makes it. Prepare chains the two steps: Resolve only works out a path
 * and creates nothing, Create makes the missing folders and logs why it cannot. An empty path from
 * Resolve is turned into a failure by Create.
 */
#include "engine/storage/DataDir.h"

#include "engine/runtime/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::optional<std::string> NonEmpty(const DataDir::EnvLookup& env, const char* name) {
    std::optional<std::string> value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> HomeFolder(const DataDir::EnvLookup& env) {
    if (auto home = NonEmpty(env, "HOME")) return home;
    // No $HOME (a service or a stripped environment): ask the user database.
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving `found` null. pw_dir points
    // into `buffer`, so it is copied before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] != '\0') {
        return std::string(found->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DataDir::SystemEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path DataDir::Resolve(std::string_view commandLineValue, const EnvLookup& env) {
    if (!commandLineValue.empty()) return std::filesystem::path(commandLineValue);
    if (auto dir = NonEmpty(env, "OSTRIVO_DATA_DIR")) return std::filesystem::path(*dir);
    // XDG_DATA_HOME=/srv/data gives /srv/data/ostrivo, while the two choices above are used as
    // they stand, with no subfolder.
    if (auto xdg = NonEmpty(env, "XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "ostrivo";
    if (auto home = HomeFolder(env)) return std::filesystem::path(*home) / ".local" / "share" / "ostrivo";
    return {};
}

bool DataDir::Create(const std::filesystem::path& dir) {
    if (dir.empty()) {
        Log::Error("DataDir: no data folder (no --data-dir, no environment, no home folder)");
        return false;
    }
    // Walk down from the root so every folder we make gets 0700, not 0777 minus umask.
    std::filesystem::path partial;
    // Normalising turns /a/x/../b into /a/b, so x is not created; a trailing slash leaves an empty
    // last part, skipped below.
    for (const std::filesystem::path& part : dir.lexically_normal()) {
        if (part.empty()) continue;
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700);  // umask may have taken bits we want
            continue;
        }
        // EEXIST does not tell a folder from a file; the check after the loop does, following
        // symbolic links.
        if (errno != EEXIST) {
            Log::Error("DataDir: cannot create " + partial.string() + ": " + std::strerror(errno));
            return false;
        }
    }
    struct stat info{};
    if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Log::Error("DataDir: " + dir.string() + " is not a folder");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataDir::Prepare(std::string_view commandLineValue, const EnvLookup& env) {
    std::filesystem::path dir = Resolve(commandLineValue, env);
    if (!Create(dir)) return std::nullopt;
    return dir;
}

}  // namespace engine
