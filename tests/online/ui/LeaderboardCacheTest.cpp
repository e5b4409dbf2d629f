/*
 * Exercises LeaderboardCache on an encrypted store in a temporary directory, with a disk that can
 * be told to fail. The cache treats the world page and the country page as one pair: saved
 * together, loaded together, and useless if either is missing or unreadable. The tests cover the
 * stored text, the rule for replacing a newer pair, recovery from failed writes and the refresh
 * flag. Pages are told apart by their top score.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/data/GameDataFilePath.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "online/ui/LeaderboardCache.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/online/ui/FakeOnlineUiServices.h"

namespace ostrivo {
namespace {

constexpr const char* kGlobal = GameDataFilePath::LEADERBOARD_CACHED_DATA;
constexpr const char* kLocal = GameDataFilePath::LOCAL_LEADERBOARD_CACHED_DATA;

// The disk, except that the next `failWrites` file writes fail as a full disk would.
class FlakyDisk : public engine::FileSystem {
public:
    // Counts down once per refused write, so 1 fails a single write and lets the next through.
    int failWrites = 0;
    std::error_code WriteFile(const std::filesystem::path& file, std::string_view data, mode_t mode) override {
        if (failWrites > 0) {
            --failWrites;
            // Returned before the real write, so the file on disk is left as it was.
            return {ENOSPC, std::generic_category()};
        }
        return FileSystem::WriteFile(file, data, mode);
    }
};

class LeaderboardCacheTest : public ::testing::Test {
protected:
    // `top` ends up as the first row's score and marks which page a later Load returned; `fetched`
    // is what Save compares.
    LeaderboardData Page(int top, std::int64_t fetched) {
        LeaderboardData page = test::MakeBoard(3, top, 2, 0);
        page.fetchedTime = fetched;
        return page;
    }

    // The members depend on those above them: the credentials and the store use paths in m_dir,
    // the store takes m_credentials and m_disk, and the cache points at m_store. Keep this order,
    // as construction follows it and destruction reverses it.
    engine::test::TempDir m_dir;
    FlakyDisk m_disk;
    engine::CredentialStore m_credentials{m_dir / engine::CredentialStore::FileName};
    engine::EncryptedFileStore m_store{m_dir / "data", m_credentials, m_disk};
    LeaderboardCache m_cache{&m_store};
};

TEST_F(LeaderboardCacheTest, BothPagesRoundTripAsRecordsInTheirFieldOrder) {
    LeaderboardData global = Page(500, 100);
    global.currentUser.displayName = "Mira";
    global.nextCursor = "next";
    ASSERT_TRUE(m_cache.Save(global, Page(90, 120), 200));

    const auto text = m_store.Read(kGlobal);
    ASSERT_TRUE(text.Ok());
    // rfind with position 0 can match just at the start, so this is a prefix check. It fixes the
    // field order of the stored text.
    EXPECT_EQ(text.text.rfind(R"({"players":[{"userID":"p1","username":"player1","displayName":"","score":500,)"
                              R"("countryCode":"DE","rank":1,"avatarID":0,"frameID":-1},)",
                              0),
              0u)
        << text.text;
    EXPECT_NE(text.text.find(R"(,"currentUser":{"userID":"me","username":"guest","displayName":"Mira",)"), std::string::npos);
    EXPECT_NE(text.text.find(R"(,"prevCursor":"","nextCursor":"next","fetchedTime":100})"), std::string::npos);

    const auto pages = m_cache.Load();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->global.players.size(), 3u);
    EXPECT_EQ(pages->global.currentUser.displayName, "Mira");
    EXPECT_EQ(pages->local.players[0].score, 90);
    // The pages were fetched at 100 and 120; the pair reports 100.
    EXPECT_EQ(LeaderboardCache::FetchedTimeOf(*pages), 100);
}

TEST_F(LeaderboardCacheTest, APairIsUsableOnlyWhenBothFilesHoldAPage) {
    EXPECT_FALSE(m_cache.Load()) << "nothing saved";
    // This country page stays valid through the next checks, so the global text alone decides
    // them, until the country file is deleted at the end.
    ASSERT_TRUE(m_store.Write(kLocal, engine::ToJsonText(Page(90, 1))));
    EXPECT_FALSE(m_cache.Load()) << "only the country page";
    ASSERT_TRUE(m_store.Write(kGlobal, ""));
    EXPECT_FALSE(m_cache.Load()) << "an empty global text";
    ASSERT_TRUE(m_store.Write(kGlobal, "[1, 2, 3]"));
    EXPECT_FALSE(m_cache.Load()) << "not a page";
    ASSERT_TRUE(m_store.Write(kGlobal, engine::ToJsonText(Page(500, 1))));
    EXPECT_TRUE(m_cache.Load());
    ASSERT_TRUE(m_store.Delete(kLocal));
    EXPECT_FALSE(m_cache.Load()) << "only the global page";
}

TEST_F(LeaderboardCacheTest, PagesReadBeforeTheKeptOnesNeverReplaceThem) {
    ASSERT_TRUE(m_cache.Save(Page(500, 1000), Page(90, 1000), 1000));
    // The country page at 1001 is newer than the kept 1000, but the global one at 900 is older,
    // and that is enough to refuse both.
    EXPECT_FALSE(m_cache.Save(Page(111, 900), Page(111, 1001), 1100)) << "the global page is older";
    EXPECT_EQ(m_cache.Load()->global.players[0].score, 500);
    EXPECT_TRUE(m_cache.Save(Page(222, 1000), Page(222, 1000), 1100)) << "the same read, sorted or renamed";
    EXPECT_TRUE(m_cache.Save(Page(333, 1050), Page(333, 1060), 1100));
    EXPECT_EQ(m_cache.Load()->global.players[0].score, 333);
    // A cache dated after the clock is not trusted to be newer.
    ASSERT_TRUE(m_cache.Save(Page(444, 5000), Page(444, 5000), 5000));
    // The kept time 5000 lies beyond the current 1200, so it does not block the save although 1200
    // is less than 5000.
    EXPECT_TRUE(m_cache.Save(Page(555, 1200), Page(555, 1200), 1200));
    EXPECT_EQ(m_cache.Load()->global.players[0].score, 555);
}

TEST_F(LeaderboardCacheTest, AFailedWriteIsMadeOnceMoreAfterDeletingBoth) {
    ASSERT_TRUE(m_cache.Save(Page(500, 10), Page(90, 10), 10));
    // The first write fails, both files are deleted, and the second attempt finds a working disk
    // and stores 600 and 95.
    m_disk.failWrites = 1;
    EXPECT_TRUE(m_cache.Save(Page(600, 20), Page(95, 20), 20));
    auto pages = m_cache.Load();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->global.players[0].score, 600);
    EXPECT_EQ(pages->local.players[0].score, 95);

    // A disk that keeps failing leaves no half pair behind.
    m_disk.failWrites = 100;
    // 100 is more than the two attempts use up, so the retry fails as well.
    EXPECT_FALSE(m_cache.Save(Page(700, 30), Page(99, 30), 30));
    m_disk.failWrites = 0;
    // Even the good pair of 600 and 95 is gone: the cleanup before the retry removed it.
    EXPECT_FALSE(m_store.Exists(kGlobal));
    EXPECT_FALSE(m_store.Exists(kLocal));
    EXPECT_FALSE(m_cache.Load());
}

// The flag is claimed by the first caller and refused to others until EndRefresh gives it back. A
// refresh that ended without that call would block later ones.
TEST_F(LeaderboardCacheTest, OneBackgroundRefreshAtATime) {
    EXPECT_TRUE(m_cache.TryBeginRefresh());
    EXPECT_FALSE(m_cache.TryBeginRefresh());
    m_cache.EndRefresh();
    EXPECT_TRUE(m_cache.TryBeginRefresh());
}

}  // namespace
}  // namespace ostrivo
