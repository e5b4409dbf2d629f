#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <sys/types.h>

namespace engine {

// The few file operations the stores need, each reporting its own failure. The stores reach the
// disk only through this, so a test can make any step fail and check nothing good is lost.
// An empty error_code means success.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates or truncates `file` with `mode` (exactly, whatever the umask), writes all of `data`,
    // syncs it to disk and closes it. Never follows a symbolic link at `file`.
    virtual std::error_code WriteFile(const std::filesystem::path& file, std::string_view data, mode_t mode);
    virtual std::error_code ReadFile(const std::filesystem::path& file, std::string& out);
    // `replace` false fails with file_exists instead of overwriting `to`.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace);
    // Makes `link` a second name of `target` (fails when `link` exists).
    virtual std::error_code Link(const std::filesystem::path& target, const std::filesystem::path& link);
    // Missing is not an error.
    virtual std::error_code Remove(const std::filesystem::path& file);
    // Makes renames and creations inside `dir` durable.
    virtual std::error_code SyncDir(const std::filesystem::path& dir);
    virtual bool Exists(const std::filesystem::path& file);

    // Replaces `file` so that a reader (or a crash) sees either the old or the new contents: a
    // temporary file beside it, synced, renamed over it, then the folder synced. The temporary file
    // is removed on failure. Kept non-virtual: fakes fail the steps, not the recipe.
    std::error_code WriteAtomic(const std::filesystem::path& file, std::string_view data, mode_t mode);

    // Renames `file` to "<name>.corrupt-<UTC time>" beside it, adding "-2", "-3"... rather than
    // replace an earlier one; `movedTo` receives the new name.
    std::error_code MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo);

    // The temporary name WriteAtomic uses for `file`: hidden, so it can never be a store's name.
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);

    static FileSystem& Default();
};

}  // namespace engine
