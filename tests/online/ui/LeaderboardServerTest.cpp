/*
 * Runs the leaderboard popup and the profile editor against the project's test game server, filled
 * with seeded players. ServerServices passes online calls to a signed-in NakamaManager and leaves
 * the profile and preferences in memory. The path under test runs from a popup through the client
 * to the server's store, and back through the cache files to the rows on screen. The tests count
 * ranking requests to tell a cached board from a fetched one, and the last test checks the seeding
 * itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/GameDataFilePath.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/InputField.h"
#include "online/Constants.h"
#include "online/ui/LeaderboardCache.h"
#include "online/ui/LeaderboardRules.h"
#include "tests/online/OnlineFixture.h"
#include "tests/online/ui/OnlineUiFixture.h"
#include "tools/gameserver/GameServerStore.h"
#include "tools/gameserver/SeedPlayers.h"

namespace ostrivo {
namespace {

// Requests to this path are counted: a load from the server costs two, one per board, and a cached
// one none.
constexpr const char* kRankingPath = "/v2/rpc/leaderboard_utils.get_leaderboard_ranking";

// The profile and the preferences in memory, the game server for real: a signed-in client of the
// stand-in server.
class ServerServices : public test::FakeOnlineUiServices {
public:
    // Must be set before a board opens. IsReady copes with null, but the calls below use the
    // pointer directly.
    NakamaManager* client = nullptr;

    bool IsReady() override { return client && client->IsReady(); }
    // Without an account these read as empty text, and an empty location names no country board.
    std::string UserLocation() override { return client->User() ? client->User()->Location : ""; }
    std::string AccountDisplayName() override { return client->User() ? client->User()->DisplayName : ""; }
    std::string AccountUsername() override { return client->User() ? client->User()->Username : ""; }
    engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string id, int limit, std::string cursor, int score,
                                                                    engine::CancellationToken cancel) override {
        // The base's `boards`, `holdReplies` and `reads` play no part here; the answer comes from
        // the server.
        co_return co_await client->GetLeaderboardData(std::move(id), limit, std::move(cursor), score, std::move(cancel));
    }
    void UpdateUserMetadata(TextMap metadata, Callback onSuccess) override {
        client->UpdateUserMetadata(std::move(metadata), std::move(onSuccess));
    }
    void UpdateUserDisplayName(std::string name, Callback onSuccess) override {
        client->UpdateUserDisplayName(std::move(name), std::move(onSuccess));
    }
    void UpdateAccount() override {
        // Still counted, so a test can wait for the account to have been asked for again.
        ++accountReads;
        client->UpdateAccount();
    }
    // The real clock, in place of the base's fixed `now`.
    std::int64_t NowUnixSeconds() override { return engine::WallClock::UnixSeconds(); }
    // The server answers in wall time, as in the game.
    double MonotonicSeconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class LeaderboardServerTest : public test::OnlineTest {
protected:
    void SetUp() override {
        // The base must go first, since m_server is used right below.
        test::OnlineTest::SetUp();
        // A return of 300 shows that the store held none of these players before. The signed-in
        // client comes on top, which makes 301.
        ASSERT_EQ(gameserver::SeedPlayers(m_server->Store(), 300, 7, engine::WallClock::UnixSeconds()), 300);
        m_services->store = &m_ui.store;
        m_services->level = 40;
        m_services->avatarID = 2;
        m_services->client = ReadyManager();
        m_services->prefs[Constants::Username] = m_services->client->User()->Username;
    }
    // Returns as soon as loading ends or the offline note shows, so callers must check which of
    // the two happened. EXPECT does not stop the test, so the result can be null and is asserted
    // by the caller.
    UIPopupLeaderboard* OpenAndWait() {
        UIPopupLeaderboard* board = test::OnlineUiScene::OpenBoard(m_services);
        EXPECT_TRUE(RunUntil([&] { return board && (!board->IsLoadingShown() || board->IsOfflineShown()); }));
        return board;
    }

    // Declared before m_services, which holds a pointer to its store; it is therefore destroyed
    // after them.
    test::OnlineUiScene m_ui;
    std::shared_ptr<ServerServices> m_services = std::make_shared<ServerServices>();
};

TEST_F(LeaderboardServerTest, BothSeededBoardsShowWithThePlayersRowAndComeFromTheCacheWhenShownAgain) {
    UIPopupLeaderboard* board = OpenAndWait();
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->IsOfflineShown());
    EXPECT_EQ(Requests("POST", kRankingPath), 2);

    const LeaderboardData& world = *board->m_leaderboardDataGlobal;
    EXPECT_EQ(world.players.size(), 100u) << "a page of the 301 players";
    for (std::size_t i = 1; i < world.players.size(); ++i) EXPECT_GE(world.players[i - 1].score, world.players[i].score);
    // Kept for comparison with the rank shown from the cache at the end.
    const int worldRank = world.currentUser.rank;
    EXPECT_GT(worldRank, 0);
    EXPECT_EQ(test::OnlineUiScene::Text(board->m_slotMine->m_textRank), LeaderboardRules::ShowRank(worldRank));
    // The 40 is the local level from SetUp; the player has submitted no score in this test.
    EXPECT_EQ(test::OnlineUiScene::Text(board->m_slotMine->m_textScore), "40");

    board->OnButtonTabLocal();
    const LeaderboardData& home = *board->m_leaderboardDataLocal;
    EXPECT_FALSE(home.players.empty());
    for (const UserLeaderboardData& row : home.players) EXPECT_EQ(row.countryCode, "DE") << row.userID;
    EXPECT_LT(home.players.size(), 100u) << "a country holds only some of the players";

    // Closed and shown again within the age: the cache, at once, without a request.
    board->ClosePopUp(false, false);
    // Gives the closing a frame to take effect before the popup is shown again.
    Frames(1);
    // The result is ignored because the popup is reused: `board` still points to the object now on
    // screen.
    test::OnlineUiScene::OpenBoard(m_services);
    // Checked before a frame passes, so the cached pages must be there at once.
    EXPECT_FALSE(board->IsLoadingShown());
    // Leaves time for a stray request to show up in the count below.
    Frames(5);
    EXPECT_EQ(Requests("POST", kRankingPath), 2);
    EXPECT_EQ(board->m_leaderboardDataGlobal->currentUser.rank, worldRank);
}

TEST_F(LeaderboardServerTest, AProfileSavedOnlineReachesTheServerAndTheBoard) {
    UIPopupLeaderboard* board = OpenAndWait();
    ASSERT_NE(board, nullptr);
    board->EditProfile();
    UIPopupEditProfile* editor = engine::FindObjectOfType<UIPopupEditProfile>();
    ASSERT_NE(editor, nullptr);
    // Delivers the avatar choice as an event to the editor, without going through a picker.
    PostEvent(editor, EventInGameConfig::OnSelectNewAvatar, 11);
    // The filter drops the space and the exclamation mark, leaving the 11 letters of
    // "CaptainNemo", within the limit of 12.
    editor->m_displayNameInputField->SetText("Captain Nemo!");
    editor->Save();
    // No waiting before these two checks: the board must show the new name and picture without the
    // server's answer.
    EXPECT_EQ(test::OnlineUiScene::Text(board->m_slotMine->m_textName), "CaptainNemo");
    EXPECT_EQ(board->m_slotMine->ShownAvatar(), 11);

    const std::string id = m_services->client->User()->Id;
    // Name and avatar are polled together with the account reads, as they need not arrive in one
    // step. The avatar is stored as text inside the metadata, and value() gives an empty string
    // while it is still absent.
    ASSERT_TRUE(RunUntil([&] {
        auto user = m_server->Store().GetUser(id);
        return user && user->displayName == "CaptainNemo" &&
               nlohmann::json::parse(user->metadata).value("avatar_id", "") == "11" && m_services->accountReads == 2;
    }));
    // The client's own copy of the account can lag behind the server's store, so it gets a
    // separate wait.
    ASSERT_TRUE(RunUntil([&] { return m_services->client->User()->DisplayName == "CaptainNemo"; }));

    // Read anew, the server's own row carries the new name and picture.
    m_ui.store.Delete(GameDataFilePath::LEADERBOARD_CACHED_DATA);
    // Deleting the global file alone is enough to force a new read, since a pair with one file
    // missing does not load.
    board->ClosePopUp(false, false);
    Frames(1);
    test::OnlineUiScene::OpenBoard(m_services);
    ASSERT_TRUE(RunUntil([&] { return !board->IsLoadingShown(); }));
    // A separate cache object on the same store reads what was written to the files, not what the
    // board holds in memory.
    const auto saved = LeaderboardCache(&m_ui.store).Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->global.currentUser.userID, id);
    EXPECT_EQ(saved->global.currentUser.displayName, "CaptainNemo");
    EXPECT_EQ(saved->global.currentUser.avatarID, 11);
    EXPECT_EQ(saved->local.currentUser.displayName, "CaptainNemo");
}

TEST_F(LeaderboardServerTest, WithTheServerStoppedTheCacheOrTheOfflineNoteShowsNeverAHang) {
    UIPopupLeaderboard* board = OpenAndWait();
    ASSERT_NE(board, nullptr);
    board->ClosePopUp(false, false);
    Frames(1);
    // The first opening filled the cache while the server still answered; from here on a request
    // can only fail.
    m_server->Stop();

    test::OnlineUiScene::OpenBoard(m_services);
    EXPECT_FALSE(board->IsLoadingShown()) << "the cache";
    board->ClosePopUp(false, false);
    Frames(1);

    // With half of the pair gone the cache no longer loads, so the board has to try the stopped
    // server.
    m_ui.store.Delete(GameDataFilePath::LEADERBOARD_CACHED_DATA);
    test::OnlineUiScene::OpenBoard(m_services);
    EXPECT_TRUE(board->IsLoadingShown());
    ASSERT_TRUE(RunUntil([&] { return board->IsOfflineShown(); }, 20));
    // With no page there is no known rank for the own row.
    EXPECT_EQ(test::OnlineUiScene::Text(board->m_slotMine->m_textRank), "???");
}

TEST_F(LeaderboardServerTest, SeedingIsRepeatableAndAddsNobodyTwice) {
    gameserver::GameServerStore& store = m_server->Store();
    // No board has been opened in this test, and the signed-in player has no record yet, so the
    // count is 300 and not 301.
    EXPECT_EQ(store.CountRecords("leaderboard_all_time"), 300);
    EXPECT_EQ(gameserver::SeedPlayers(store, 300, 7, 0), 0) << "the same players are there already";
    // The return value counts newly added players: 300 of the 310 exist, so 10 are new.
    EXPECT_EQ(gameserver::SeedPlayers(store, 310, 7, 0), 10);
    std::int64_t inCountries = 0;
    // The list has to name every country the seeding uses; a player placed elsewhere would be
    // missing from the sum.
    for (const char* country : {"US", "DE", "FR", "GB", "VN", "BR", "JP", "IN", "ES", "IT", "NL", "PL", "CA", "MX"}) {
        inCountries += store.CountRecords(std::string("leaderboard_all_time_") + country);
    }
    EXPECT_EQ(inCountries, 310) << "each player on one country board";

    // The same count and seed give the same players, level by level.
    gameserver::GameServerStore other(":memory:");
    // Filled in one call, while the first store got 300 and then 10 at different times. Equal
    // results show that neither the steps nor the time affect ids and levels.
    gameserver::SeedPlayers(other, 310, 7, 0);
    const auto mine = store.ListRecords("leaderboard_all_time", 0, 310);
    std::map<std::string, std::int64_t> levels;
    // Matched by owner id, so the order in which two lists place equal scores does not matter.
    for (const auto& record : other.ListRecords("leaderboard_all_time", 0, 310)) levels[record.ownerId] = record.score;
    ASSERT_EQ(mine.size(), levels.size());
    for (const auto& record : mine) EXPECT_EQ(levels[record.ownerId], record.score) << record.ownerId;
    const auto user = store.GetUser(mine[0].ownerId);
    ASSERT_TRUE(user);
    // The id is stored as text; stoi would throw on anything that does not start with a number.
    // The valid range is 0 to 11.
    const int avatar = std::stoi(nlohmann::json::parse(user->metadata).at("avatar_id").get<std::string>());
    EXPECT_GE(avatar, 0);
    EXPECT_LT(avatar, 12);
}

}  // namespace
}  // namespace ostrivo
