/*
 * Wraps POSIX calls so that each step hands back an error_code built from errno, empty on success.
 * WriteAtomic and MoveAside are recipes built on the virtual steps, so an override of a step also
 * changes what they do. Both work beside the target, which keeps the rename within one folder, and
 * both finish with SyncDir because a rename lasts through a crash only once its folder is synced.
 * The functions keep no state between calls.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Must run before another call can change errno. In `return LastError();` the value is built
// before Fd's destructor calls close.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on scope exit; close errors after a successful fsync carry no news for us.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// A bare "a.json" has an empty parent, which open would reject, so "." stands for the current
// folder.
std::filesystem::path ParentOf(const std::filesystem::path& file) {
    std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::error_code FileSystem::WriteFile(const std::filesystem::path& file, std::string_view data, mode_t mode) {
    Fd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
    if (out.fd < 0) return LastError();
    // The mode given to open is cut by the umask and ignored for a file that already exists, so it
    // is set again here.
    if (::fchmod(out.fd, mode) != 0) return LastError();
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(out.fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round sends
        // the remaining 5904.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(out.fd) != 0) return LastError();
    int fd = out.fd;
    // Giving up ownership first keeps the destructor from closing the number a second time, when
    // another thread may already have been given it.
    out.fd = -1;
    if (::close(fd) != 0) return LastError();
    return {};
}

std::error_code FileSystem::ReadFile(const std::filesystem::path& file, std::string& out) {
    Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (in.fd < 0) return LastError();
    out.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) {
    int result = replace ? ::rename(from.c_str(), to.c_str())
                         : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // Only "flag not supported" errors reach the fallback; file_exists goes straight to the
    // caller, and MoveAside depends on it.
    if (result != 0 && !replace && (errno == EINVAL || errno == ENOSYS)) {
        // The file system cannot refuse to replace; a hard link can, then drop the old name.
        if (::link(from.c_str(), to.c_str()) != 0) return LastError();
        if (::unlink(from.c_str()) != 0) return LastError();
        return {};
    }
    return result == 0 ? std::error_code{} : LastError();
}

std::error_code FileSystem::Link(const std::filesystem::path& target, const std::filesystem::path& link) {
    return ::link(target.c_str(), link.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code FileSystem::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    return LastError();
}

std::error_code FileSystem::SyncDir(const std::filesystem::path& dir) {
    Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd < 0) return LastError();
    if (::fsync(d.fd) != 0) return LastError();
    return {};
}

bool FileSystem::Exists(const std::filesystem::path& file) {
    // lstat looks at the link itself, so a dangling symbolic link counts as existing.
    struct stat info{};
    return ::lstat(file.c_str(), &info) == 0;
}

// "save/a.json" gives "save/.a.json.tmp". The name is fixed per file, so two simultaneous writers
// of one file would share it.
std::filesystem::path FileSystem::TempPathFor(const std::filesystem::path& file) {
    std::string name = ".";
    name += file.filename().string();
    name += ".tmp";
    return ParentOf(file) / name;
}

std::error_code FileSystem::WriteAtomic(const std::filesystem::path& file, std::string_view data, mode_t mode) {
    const std::filesystem::path temp = TempPathFor(file);
    Remove(temp);  // a leftover could be a second name of a file we must not truncate
    if (std::error_code error = WriteFile(temp, data, mode)) {
        Remove(temp);
        return error;
    }
    if (std::error_code error = Rename(temp, file, true)) {
        Remove(temp);
        return error;
    }
    return SyncDir(ParentOf(file));
}

std::error_code FileSystem::MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.filename().string() + ".corrupt-" + stamp;
    // Each taken name moves on to the next suffix, so a third move within one second ends in "-3".
    // After 1000 attempts file_exists is returned.
    for (int attempt = 1;; ++attempt) {
        std::filesystem::path target = ParentOf(file) / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        std::error_code error = Rename(file, target, false);
        if (error == std::errc::file_exists && attempt < 1000) continue;
        if (!error) {
            // Set before the sync, so the caller learns the new name even if SyncDir fails.
            movedTo = target;
            error = SyncDir(ParentOf(file));
        }
        return error;
    }
}

FileSystem& FileSystem::Default() {
    static FileSystem system;
    return system;
}

}  // namespace engine
