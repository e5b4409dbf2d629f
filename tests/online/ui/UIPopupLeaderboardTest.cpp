/*
 * Checks how the leaderboard dialog picks its data: from the cached pages, from the fake server,
 * or from neither, when it says offline. A test fills the fake's boards and, where needed, the
 * cache before opening, since the dialog decides on a source as it opens. Replies can be held back
 * and released later, which lets a test look at the dialog while a read is still out. The results
 * are then read from three places: the rows on show, the fake's list of reads, and the pages in
 * the file store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/GameDataFilePath.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/storage/JsonRecord.h"
#include "online/Constants.h"
#include "online/ui/LeaderboardCache.h"
#include "tests/online/ui/OnlineUiFixture.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using test::MakeBoard;

// The board the dialog is expected to ask for after the world board; the fake holds the country
// page under the same id.
constexpr const char* kCountryBoard = "leaderboard_all_time_DE";

class UIPopupLeaderboardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        m_services->store = &m_scene.store;
        // Above the 35 and 40 the boards hold for the player, so the score tells where a row came
        // from: 42 means the local level was merged in, 35 or 40 means the server's page was left
        // as it came.
        m_services->level = 42;
        m_services->avatarID = 4;
        m_services->prefs[Constants::Username] = "guest";
        m_services->prefs[Constants::DisplayName] = "Mira";
        m_services->prefs[Constants::UserCountryCode] = "DE";
        // The player ranks 150th in the world with level 35 there, and 3rd at home.
        m_services->boards[UIPopupLeaderboard::GlobalBoardId] = MakeBoard(100, 1000, 150, 35);
        m_services->boards[kCountryBoard] = MakeBoard(20, 60, 3, 40);
    }

    // Stores both pages with one fetch time, the given number of seconds before the fake's clock.
    // The tests use 60 and 600 for a fresh cache and 7200 for a stale one. A failed ASSERT in here
    // ends this helper but not the test that called it.
    void SaveCache(std::int64_t age) {
        LeaderboardData global = MakeBoard(100, 1000, 150, 35);
        LeaderboardData local = MakeBoard(20, 60, 3, 40);
        global.fetchedTime = local.fetchedTime = m_services->now - age;
        ASSERT_TRUE(m_scene.store.Write(GameDataFilePath::LEADERBOARD_CACHED_DATA, engine::ToJsonText(global)));
        ASSERT_TRUE(m_scene.store.Write(GameDataFilePath::LOCAL_LEADERBOARD_CACHED_DATA, engine::ToJsonText(local)));
    }
    std::string CacheText() { return m_scene.store.Read(GameDataFilePath::LEADERBOARD_CACHED_DATA).text; }
    // Loads through a cache object of its own, so it sees what was stored and not what the dialog
    // holds in memory.
    std::optional<LeaderboardCache::Pages> Cached() { return LeaderboardCache(&m_scene.store).Load(); }
    // For tests that look at the settled dialog. Those that check the very moment of opening call
    // OpenBoard themselves, since two frames here could hide a loading panel that was shown
    // briefly.
    UIPopupLeaderboard* Open() {
        UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
        Frames(2);
        return board;
    }
    std::string MineText(UIPopupLeaderboard* board, engine::Ref<engine::Text> UIPopupLeaderboardUserInfoItem::*field) {
        return test::OnlineUiScene::Text(board->m_slotMine.get()->*field);
    }

    test::OnlineUiScene m_scene;
    std::shared_ptr<test::FakeOnlineUiServices> m_services = std::make_shared<test::FakeOnlineUiServices>();
};

TEST_F(UIPopupLeaderboardTest, AFreshCacheShowsAtOnceSortedWithoutARequestOrASave) {
    SaveCache(600);
    const std::string before = CacheText();
    UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsLoadingShown()) << "shown in the same frame";
    EXPECT_TRUE(board->m_isInitCompleted);
    Frames(2);
    EXPECT_TRUE(m_services->reads.empty());
    // The player is sorted in for display alone. Had the sorted page been written back, the stored
    // score would be 42 instead of 35 and the text would differ.
    EXPECT_EQ(CacheText(), before);

    // The world board: level 42 lifts the player from 150th to the 97th place.
    EXPECT_EQ(board->m_tab, LeaderboardTab::Global);
    EXPECT_EQ(board->m_leaderboardData.players.size(), 100u);
    // The scores fall from 1000 in steps of 10, so 96 players stand above 42, the last of them
    // with 50. The next place is the 97th.
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "97");
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textScore), "42");
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textName), "Mira");
    UIPopupLeaderboardUserInfoItem* first = test::OnlineUiScene::Row(board, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(test::OnlineUiScene::Text(first->m_textRank), "1");
    EXPECT_TRUE(first->m_rankIcon->gameObject()->activeSelf());
    EXPECT_EQ(test::OnlineUiScene::Text(first->m_textScore), "1000");

    // The country board: level 42 keeps the third place, between 50 and 30.
    board->OnButtonTabLocal();
    Frames(1);
    EXPECT_EQ(board->m_tab, LeaderboardTab::Local);
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "3");
    // List indexes start at 0, so index 2 is the third place.
    UIPopupLeaderboardUserInfoItem* second = test::OnlineUiScene::Row(board, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(test::OnlineUiScene::Text(second->m_textName), "Mira") << "the own row in the list takes the local names";
    EXPECT_EQ(second->ShownAvatar(), 4);
}

TEST_F(UIPopupLeaderboardTest, AStaleCacheShowsAtOnceIsSavedSortedAndIsReadAgainForTheNextShowing) {
    SaveCache(7200);
    // Holds the server's answer back, so all that shows before the release must have come from the
    // cache.
    m_services->holdReplies = true;
    UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsLoadingShown());
    // No frame has run since the opening, so the sorted pages were written while the dialog opened
    // and not by the refresh, whose reply is still held.
    auto saved = Cached();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->global.currentUser.score, 42) << "sorted and saved at once";
    EXPECT_EQ(saved->global.currentUser.rank, 97);

    // Shown again while that read runs: still from the cache, and no second refresh races it.
    Frames(2);
    // This refresh has to outlive the dialog's closing, unlike a read under the loading panel,
    // which closing cancels. A refresh that was cancelled and started anew would show up as a
    // second read below.
    board->ClosePopUp(false, false);
    test::OnlineUiScene::OpenBoard(m_services);
    Frames(2);
    EXPECT_FALSE(board->IsLoadingShown());
    EXPECT_EQ(m_services->reads.size(), 1u);

    // The server's new pages are saved as they came; the board on show stays.
    m_services->boards[UIPopupLeaderboard::GlobalBoardId].players[0].score = 5000;
    // Moves the clock while the reply is still out, so the fetch time checked below proves that a
    // page is stamped when it arrives and not when it was asked for.
    m_services->now += 10;
    m_services->released = true;
    Frames(10);
    // The boards are read one after the other: the country board was not asked for until the world
    // board had answered, which is why the count stood at 1 while replies were held.
    ASSERT_EQ(m_services->reads.size(), 2u);
    EXPECT_EQ(m_services->reads[0].board, UIPopupLeaderboard::GlobalBoardId);
    EXPECT_EQ(m_services->reads[0].limit, 100);
    EXPECT_EQ(m_services->reads[0].defaultScore, 42);
    EXPECT_EQ(m_services->reads[1].board, kCountryBoard);
    saved = Cached();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->global.players[0].score, 5000);
    EXPECT_EQ(saved->global.currentUser.score, 35) << "not sorted";
    EXPECT_EQ(saved->global.fetchedTime, m_services->now);
    // The refresh writes to the cache and leaves the rows alone, so the list does not change under
    // a player who is reading it.
    EXPECT_EQ(board->m_leaderboardData.players[0].score, 1000);

    // Shown again at once within the age: from the new cache, with no request.
    board->ClosePopUp(false, false);
    test::OnlineUiScene::OpenBoard(m_services);
    Frames(2);
    EXPECT_EQ(m_services->reads.size(), 2u);
    EXPECT_EQ(board->m_leaderboardData.players[0].score, 5000);
}

TEST_F(UIPopupLeaderboardTest, WithoutAFullCacheBothBoardsAreReadUnderTheLoadingPanel) {
    LeaderboardData local = MakeBoard(5, 60, 3, 40);
    local.fetchedTime = m_services->now;
    // Only the country page is stored, and it is fresh. One page is not enough to show the dialog
    // from the cache, so both are asked for again.
    ASSERT_TRUE(m_scene.store.Write(GameDataFilePath::LOCAL_LEADERBOARD_CACHED_DATA, engine::ToJsonText(local)));
    m_services->holdReplies = true;
    UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsLoadingShown());
    EXPECT_FALSE(board->IsOfflineShown());
    // Without a page there is no rank to show, so the own row carries this placeholder until the
    // replies come.
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "???");
    m_services->released = true;
    Frames(10);
    EXPECT_FALSE(board->IsLoadingShown());
    EXPECT_EQ(m_services->reads.size(), 2u);
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "97");
    auto saved = Cached();
    ASSERT_TRUE(saved);
    // The stored page had 5 players, so 20 shows that the server's page replaced it.
    EXPECT_EQ(saved->local.players.size(), 20u);
    // Pages read under the loading panel are saved after the player is sorted in, while a
    // background refresh saves them as they came, with 35.
    EXPECT_EQ(saved->global.currentUser.score, 42);
}

TEST_F(UIPopupLeaderboardTest, OfflineOrFailingTheBoardsSayOfflineWithThePlayersOwnRow) {
    struct Case {
        const char* what;
        bool ready;
        bool globalBoard;
        bool countryBoard;
    };
    // The cases erase boards from the fake, so a copy is kept and put back at the start of each
    // one; otherwise a board missing in one case would be missing in the next.
    const auto boards = m_services->boards;
    for (const Case c : {Case{"not signed in", false, true, true}, Case{"the world board fails", true, false, true},
                         Case{"the country board fails", true, true, false}}) {
        SCOPED_TRACE(c.what);
        m_services->ready = c.ready;
        m_services->boards = boards;
        if (!c.globalBoard) m_services->boards.erase(UIPopupLeaderboard::GlobalBoardId);
        if (!c.countryBoard) m_services->boards.erase(kCountryBoard);
        UIPopupLeaderboard* board = Open();
        ASSERT_NE(board, nullptr);
        Frames(1);
        EXPECT_TRUE(board->IsOfflineShown());
        EXPECT_FALSE(board->m_isInitCompleted);
        EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "???");
        // Level, name and country come from the player's own data, so they show even without a
        // page; only the rank needs the server.
        EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textScore), "42");
        EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textName), "Mira");
        EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textCountry), "DE");
        // This matters most in the last case, where the world board did arrive: a single page must
        // not be stored when the other one fails.
        EXPECT_FALSE(m_scene.store.Exists(GameDataFilePath::LEADERBOARD_CACHED_DATA)) << "nothing saved";
        board->ClosePopUp(false, false);
        Frames(1);
    }
}

TEST_F(UIPopupLeaderboardTest, AReadThatNeverAnswersEndsOfflineAfterFiveSeconds) {
    m_services->holdReplies = true;
    UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
    ASSERT_NE(board, nullptr);
    // The two waits end at 4.5 and 5.5 seconds, half a second on either side of the limit, so the
    // length of a frame cannot tip the result.
    Seconds(4.5);
    EXPECT_FALSE(board->IsOfflineShown());
    Seconds(1);
    EXPECT_TRUE(board->IsOfflineShown());
    // The timeout ends the whole load: with the world board unanswered, the country board is not
    // asked for.
    ASSERT_EQ(m_services->reads.size(), 1u);
    EXPECT_TRUE(m_services->reads[0].cancelled);
}

TEST_F(UIPopupLeaderboardTest, ALateReplyNeverTouchesAClosedDialog) {
    m_services->holdReplies = true;
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(m_services->reads.size(), 1u);
    EXPECT_TRUE(board->IsReadRunning());
    board->ClosePopUp(false, false);
    Frames(1);
    EXPECT_FALSE(board->IsReadRunning());
    EXPECT_TRUE(m_services->reads[0].cancelled) << "closing cancels the read";
    // The reply is let go only after the closing, so it meets a dialog that has already given up
    // the read. The frames that follow would be enough for both boards to arrive and be saved.
    m_services->released = true;
    Frames(10);
    EXPECT_EQ(m_services->reads.size(), 1u) << "the country board was never asked for";
    EXPECT_FALSE(board->m_isInitCompleted);
    EXPECT_FALSE(board->m_leaderboardDataGlobal.has_value());
    EXPECT_FALSE(m_scene.store.Exists(GameDataFilePath::LEADERBOARD_CACHED_DATA));

    // Shown again, it reads anew; destroyed while reading, the reply finds nobody.
    m_services->released = false;
    test::OnlineUiScene::OpenBoard(m_services);
    Frames(1);
    ASSERT_EQ(m_services->reads.size(), 2u);
    // The board pointer is dead after this line, so the remaining checks look at the fake and the
    // store alone.
    engine::DestroyImmediate(board->gameObject());
    m_services->released = true;
    Frames(10);
    EXPECT_TRUE(m_services->reads[1].cancelled);
    EXPECT_FALSE(m_scene.store.Exists(GameDataFilePath::LEADERBOARD_CACHED_DATA));
}

TEST_F(UIPopupLeaderboardTest, AvatarsOutsideThePictureListShowARandomOne) {
    LeaderboardData& global = m_services->boards[UIPopupLeaderboard::GlobalBoardId];
    // Covers an id above the list, one below it and one inside it. The first two fall back to the
    // random picture, the third is kept, hence 7, 7 and 3.
    global.players[0].avatarID = 57;
    global.players[1].avatarID = -1;
    global.players[2].avatarID = 3;
    // The player's own avatar is out of range as well, so the head picture and the own row must
    // take the same fallback as the rows of others.
    m_services->avatarID = 99;
    m_services->randomIndex = 19;  // 19 % 12 pictures
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->IsLoadingShown());
    const int expected[] = {7, 7, 3};
    for (int i = 0; i < 3; ++i) {
        UIPopupLeaderboardUserInfoItem* row = test::OnlineUiScene::Row(board, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ShownAvatar(), expected[i]) << i;
    }
    EXPECT_EQ(board->ShownHeadAvatar(), 7);
    EXPECT_EQ(board->m_slotMine->ShownAvatar(), 7);
}

TEST_F(UIPopupLeaderboardTest, ServerNamesShowAsPlainTextCutToTwelve) {
    LeaderboardData& global = m_services->boards[UIPopupLeaderboard::GlobalBoardId];
    // The cut counts the raw characters, tag included, so the name ends in the middle of the tag.
    // With rich text off, what is left shows as typed and cannot colour the row.
    global.players[0].displayName = "<color=#ff0000>Red</color>";
    // An empty display name gives way to the username, which is held to the same limit: 14
    // characters become 12.
    global.players[1].displayName = "";
    global.players[1].username = "UsernameOnly13";
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    UIPopupLeaderboardUserInfoItem* first = test::OnlineUiScene::Row(board, 0);
    UIPopupLeaderboardUserInfoItem* second = test::OnlineUiScene::Row(board, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(test::OnlineUiScene::Text(first->m_textName), "<color=#ff00");
    EXPECT_FALSE(first->m_textName->richText());
    EXPECT_EQ(test::OnlineUiScene::Text(second->m_textName), "UsernameOnly");
}

TEST_F(UIPopupLeaderboardTest, AProfileChangeRedrawsTheOwnRowsAndTheCache) {
    // Fresh pages, so the dialog opens without a read and any later change in the cache comes from
    // the profile event.
    SaveCache(60);
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    board->OnButtonTabLocal();
    m_services->prefs[Constants::DisplayName] = "Nemo";
    m_services->avatarID = 9;
    PostEvent(board, EventInGameConfig::OnUpdateUserInfo);
    Frames(1);
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textName), "Nemo");
    EXPECT_EQ(board->ShownHeadAvatar(), 9);
    UIPopupLeaderboardUserInfoItem* mine = test::OnlineUiScene::Row(board, 2);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(test::OnlineUiScene::Text(mine->m_textName), "Nemo");
    EXPECT_EQ(mine->ShownAvatar(), 9);
    auto saved = Cached();
    ASSERT_TRUE(saved);
    // The country tab is open, yet the world page is updated too: the change reaches both stored
    // pages and not just the one on show.
    EXPECT_EQ(saved->global.currentUser.displayName, "Nemo");
    EXPECT_EQ(saved->local.players[2].avatarID, 9);
}

TEST_F(UIPopupLeaderboardTest, ALocationThatIsNoCountryCodeAsksForNoCountryBoard) {
    m_services->location = "../x";
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    // A country board that was not asked for is no failure: the dialog finishes with the world
    // board alone. A board that is asked for and does not arrive turns the whole dialog offline
    // instead.
    ASSERT_EQ(m_services->reads.size(), 1u);
    EXPECT_EQ(m_services->reads[0].board, UIPopupLeaderboard::GlobalBoardId);
    EXPECT_FALSE(board->IsLoadingShown()) << "the world board shows";
    board->OnButtonTabLocal();
    EXPECT_TRUE(board->m_leaderboardData.players.empty());
    EXPECT_EQ(MineText(board, &UIPopupLeaderboardUserInfoItem::m_textRank), "???");
}

TEST_F(UIPopupLeaderboardTest, EditProfileOpensTheEditorWithItsServices) {
    UIPopupLeaderboard* board = Open();
    ASSERT_NE(board, nullptr);
    board->EditProfile();
    ASSERT_EQ(m_services->dialogsOpened.size(), 2u);
    EXPECT_EQ(m_services->dialogsOpened[1], OstrivoConfig::UI_POPUP_PROFILE_EDIT);
    UIPopupEditProfile* editor = engine::FindObjectOfType<UIPopupEditProfile>();
    ASSERT_NE(editor, nullptr);
    // The editor shows the avatar set on the fake, so it works with the same services as the board
    // that opened it.
    EXPECT_EQ(editor->ShownAvatar(), 4);
}

}  // namespace
}  // namespace ostrivo
