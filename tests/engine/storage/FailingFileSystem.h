/*
 * Passes file operations on to the real file system unless a failure is set, either by kind of
 * step with Fail, which lasts until Heal, or by position with FailNth, which hits a single call.
 * The overrides share one counter, so a test can repeat the same sequence and move the failure
 * along by one call each time.
 */
#pragma once
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <set>

namespace engine::test {

// The real file system, except the steps told to fail. A failing WriteFile first writes half of
// the data, as a full disk would.
class FailingFileSystem : public FileSystem {
public:
    enum class Step { WriteFile, Rename, Link, SyncDir, ReadFile };

    void Fail(Step step) { m_failing.insert(step); }
    // Counts every step from now on, and fails the nth (from 1) whatever it is; 0 fails none.
    void FailNth(int n) {
        m_failNth = n;
        m_steps = 0;
    }
    int Steps() const { return m_steps; }
    // The count is kept, so Steps() can still be read afterwards.
    void Heal() {
        m_failing.clear();
        m_failNth = 0;
    }

    std::error_code WriteFile(const std::filesystem::path& file, std::string_view data, mode_t mode) override {
        // A failure by position leaves the disk untouched, unlike the named failure below.
        if (Nth()) return {ENOSPC, std::generic_category()};
        if (!Failing(Step::WriteFile)) return FileSystem::WriteFile(file, data, mode);
        // The result is ignored because an error is returned either way; of 9 bytes, 4 are
        // written.
        FileSystem::WriteFile(file, data.substr(0, data.size() / 2), mode);
        return {ENOSPC, std::generic_category()};
    }
    std::error_code ReadFile(const std::filesystem::path& file, std::string& out) override {
        // Nth() has to come first: after a true Failing() the || would skip it and the step would
        // go uncounted.
        if (Nth() || Failing(Step::ReadFile)) return {EIO, std::generic_category()};
        return FileSystem::ReadFile(file, out);
    }
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) override {
        if (Nth() || Failing(Step::Rename)) return {EIO, std::generic_category()};
        return FileSystem::Rename(from, to, replace);
    }
    std::error_code Link(const std::filesystem::path& target, const std::filesystem::path& link) override {
        if (Nth() || Failing(Step::Link)) return {EPERM, std::generic_category()};
        return FileSystem::Link(target, link);
    }
    std::error_code SyncDir(const std::filesystem::path& dir) override {
        if (Nth() || Failing(Step::SyncDir)) return {EIO, std::generic_category()};
        return FileSystem::SyncDir(dir);
    }
    std::error_code Remove(const std::filesystem::path& file) override {
        if (Nth()) return {EIO, std::generic_category()};
        return FileSystem::Remove(file);
    }

private:
    bool Failing(Step step) const { return m_failing.count(step) > 0; }
    // Counts before comparing, so the first call is 1 and a target of 0 is never met.
    bool Nth() { return ++m_steps == m_failNth; }
    std::set<Step> m_failing;
    int m_failNth = 0;
    int m_steps = 0;
};

}  // namespace engine::test
