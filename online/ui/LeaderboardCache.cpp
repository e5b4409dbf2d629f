/*
 * Keeps the two board pages as JSON records in the store and treats them as one unit: a load
 * yields both or nothing. Save turns both pages into text, compares their age with the pair
 * already kept, and only then writes. A pair that fails to write twice is removed altogether. The
 * refresh flag is separate from the files and only keeps two refreshes from running at once.
 */
#include "online/ui/LeaderboardCache.h"

#include <algorithm>

#include "core/data/GameDataFilePath.h"
#include "engine/runtime/Log.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {
namespace {

constexpr const char* kGlobal = GameDataFilePath::LEADERBOARD_CACHED_DATA;
constexpr const char* kLocal = GameDataFilePath::LOCAL_LEADERBOARD_CACHED_DATA;

// Passed to the store's Read as its check of the text: a JSON object is enough here, and whether
// its fields make a page is left to FromJsonText.
bool IsPage(std::string_view text) { return engine::ParseJsonObject(text).has_value(); }

std::optional<LeaderboardData> ReadPage(engine::EncryptedFileStore& store, const char* name) {
    const engine::EncryptedFileStore::ReadResult read = store.Read(name, IsPage);
    // A missing or empty file gives nothing without a word; only a damaged one is logged.
    if (!read.Ok() || read.text.empty()) {
        if (read.status == engine::EncryptedFileStore::ReadStatus::Corrupt) {
            engine::Log::Warning(std::string("[Leaderboard] the cache \"") + name + "\" was damaged and set aside");
        }
        return std::nullopt;
    }
    LeaderboardData page;
    if (!engine::FromJsonText(read.text, page)) return std::nullopt;
    return page;
}

}  // namespace

std::optional<LeaderboardCache::Pages> LeaderboardCache::Load() {
    if (!m_store || !m_store->Exists(kGlobal)) return std::nullopt;
    std::optional<LeaderboardData> global = ReadPage(*m_store, kGlobal);
    std::optional<LeaderboardData> local = global ? ReadPage(*m_store, kLocal) : std::nullopt;
    if (!global || !local) return std::nullopt;
    return Pages{std::move(*global), std::move(*local)};
}

std::int64_t LeaderboardCache::FetchedTimeOf(const Pages& pages) {
    // The pair is as old as its older page: fetched at 100 and 130, it counts as 100.
    return std::min(pages.global.fetchedTime, pages.local.fetchedTime);
}

bool LeaderboardCache::Save(const LeaderboardData& global, const LeaderboardData& local, std::int64_t now) {
    if (!m_store) return false;
    const std::string globalText = engine::ToJsonText(global);
    const std::string localText = engine::ToJsonText(local);
    // Both texts exist before the first write, so a page that yields no text leaves the kept pair
    // untouched.
    if (globalText.empty() || localText.empty()) return false;
    if (const std::optional<Pages> kept = Load()) {
        const std::int64_t keptTime = FetchedTimeOf(*kept);
        // With a kept time of 500 and now at 600, a pair of 450 is refused, while one of 500 is
        // written, which lets re-sorted or renamed rows replace themselves. A kept time of 700
        // lies after now and protects nothing.
        if (keptTime <= now && std::min(global.fetchedTime, local.fetchedTime) < keptTime) {
            engine::Log::Info("[Leaderboard] pages older than the cached ones were not saved");
            return false;
        }
    }
    if (WriteBoth(globalText, localText)) return true;
    m_store->Delete(kGlobal);
    m_store->Delete(kLocal);
    if (WriteBoth(globalText, localText)) return true;
    // Half a pair would be read as a pair later: keep none.
    engine::Log::Error("[Leaderboard] the cache could not be saved: " + m_store->LastWriteError());
    m_store->Delete(kGlobal);
    m_store->Delete(kLocal);
    return false;
}

bool LeaderboardCache::WriteBoth(const std::string& globalText, const std::string& localText) {
    // Two statements rather than one && expression, so the second file is written even when the
    // first fails.
    const bool global = m_store->Write(kGlobal, globalText);
    const bool local = m_store->Write(kLocal, localText);
    return global && local;
}

bool LeaderboardCache::TryBeginRefresh() {
    // Whoever gets true must call EndRefresh, or this cache refuses every later refresh.
    if (m_refreshing) return false;
    m_refreshing = true;
    return true;
}

}  // namespace ostrivo
