#pragma once
#include <optional>
#include <string>

#include "online/LeaderboardData.h"

namespace engine {
class EncryptedFileStore;
}

namespace ostrivo {

// The last pages of both boards, kept as two files in the encrypted store: "leaderboard_cached_data"
// (global) and "local_leaderboard_cached_data" (country). The pair is usable only when both files
// are there and both hold a page. Writes only move forward in time: pages read from the server
// before the ones already kept never replace them, so a slow read that lands after a newer one
// cannot bring old rows back.
class LeaderboardCache {
public:
    struct Pages {
        LeaderboardData global;
        LeaderboardData local;
    };

    explicit LeaderboardCache(engine::EncryptedFileStore* store) : m_store(store) {}

    // Both pages, or nothing when either file is missing, empty or not a page.
    std::optional<Pages> Load();
    // Writes the global text, then the country text; when a write fails, deletes both and writes
    // both again. False when nothing usable was kept, or when the kept pair was read later than
    // this one (a kept pair dated after `now` is not trusted: the clock was turned back).
    bool Save(const LeaderboardData& global, const LeaderboardData& local, std::int64_t now);

    // The background refresh: at most one at a time.
    bool TryBeginRefresh();
    void EndRefresh() { m_refreshing = false; }
    bool IsRefreshing() const { return m_refreshing; }

    static std::int64_t FetchedTimeOf(const Pages& pages);

private:
    bool WriteBoth(const std::string& globalText, const std::string& localText);

    engine::EncryptedFileStore* m_store;
    bool m_refreshing = false;
};

}  // namespace ostrivo
