// What the client sends to the three server functions and how it reads their replies, against a
// scripted server that records each call's payload.
#include <gtest/gtest.h>

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "tests/online/OnlineFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tools/gameserver/SessionTokens.h"

namespace ostrivo::test {
namespace {

using nlohmann::json;

// Plays the game server for a real NakamaManager. SetUp scripts the sign-in, account and function
// routes; a test sets the answer with Reply, makes a call, waits with RunUntil and checks what
// LastCall recorded. The route handlers run on the HTTP server's threads, so m_calls and m_reply
// are touched only under m_mutex.
class ServerFunctionCallsTest : public OnlineTest {
protected:
    // Order matters: the routes exist before m_fake starts, its address is configured before
    // MakeManager, and no test body runs until the manager reports ready. Tests therefore begin
    // signed in as me-id.
    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        gameserver::SessionTokens tokens("k", "r");
        const gameserver::TokenClaims claims{"t", "me-id", "me-name", 0, 4'000'000'000};
        const std::string session = json{{"token", tokens.MakeSession(claims)}, {"refresh_token", "r"}}.dump();
        // The handler keeps its own copy of the session text, because it can run after SetUp's
        // locals are gone.
        m_fake.Routes().Post("/v2/account/authenticate/device", [session](const httplib::Request&, httplib::Response& res) {
            res.set_content(session, "application/json");
        });
        m_fake.Routes().Get("/v2/account", [](const httplib::Request&, httplib::Response& res) {
            // Later checks rest on these values: DE comes back as the score call's country_code,
            // and avatar 1 with frame 2 is what a metadata write is merged into. The metadata is
            // JSON text inside the JSON, hence the inner dump().
            const json user = {{"id", "me-id"}, {"username", "me-name"}, {"location", "DE"},
                               {"metadata", json{{"avatar_id", "1"}, {"frame_id", "2"}}.dump()}};
            res.set_content(json{{"user", user}}.dump(), "application/json");
        });
        // One handler serves all function calls; the captured last part of the path is the
        // function id. The pattern takes lower-case letters, underscores and dots, so an id with a
        // digit or a capital would not reach it.
        m_fake.Routes().Post(R"(/v2/rpc/([a-z_.]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            // The body is a JSON string whose content is itself JSON. Parsing once and taking the
            // string removes just the outer layer, which leaves the payload as text with its field
            // order intact. A body sent as a plain object would make get() throw.
            m_calls.push_back({req.matches[1], json::parse(req.body).get<std::string>()});
            // The reply travels the same way: payload is m_reply as a string, not a nested object.
            res.set_content(json{{"id", req.matches[1]}, {"payload", m_reply}}.dump(), "application/json");
        });
        m_fake.Start();
        ConnectionConfigurations::Set({m_fake.Url(""), kServerKey, ""});
        m_manager = MakeManager();
        ASSERT_TRUE(RunUntil([&] { return m_manager->IsReady(); }));
    }

    // Sets the answer for later function calls, whatever their id, until the next Reply. It must
    // come before the call it is meant for.
    void Reply(const json& payload) {
        std::lock_guard lock(m_mutex);
        m_reply = payload.dump();
    }
    // The last call's id and payload text.
    std::pair<std::string, std::string> LastCall() {
        // Hands back a copy taken under the lock; with no call recorded yet, both strings are
        // empty.
        std::lock_guard lock(m_mutex);
        return m_calls.empty() ? std::pair<std::string, std::string>{} : m_calls.back();
    }

    // Fetches one page with the given reply and waits for it. Result() holds an optional within an
    // optional: the outer is empty if the task gave no value, the inner if the page was refused.
    // value_or folds both into nullopt, so callers see one kind of failure.
    std::optional<LeaderboardData> Page(const json& reply) {
        Reply(reply);
        auto page = m_manager->GetLeaderboardData("leaderboard_all_time", 20, "", 0);
        EXPECT_TRUE(RunUntil([&] { return page.IsDone(); }));
        return page.Result().value_or(std::nullopt);
    }

    HttpTestServer m_fake;
    std::mutex m_mutex;
    // Function id and unwrapped payload text, in order of arrival.
    std::vector<std::pair<std::string, std::string>> m_calls;
    // An empty object answers calls made before a test has used Reply.
    std::string m_reply = "{}";
    NakamaManager* m_manager = nullptr;
};

// The returned pair is the score that was sent and the rank from the reply. The "rank as a number"
// case shows it: that reply carries no score, yet the result is {9, 2}. A rank given as text, such
// as "4", is read as well.
TEST_F(ServerFunctionCallsTest, ScoreSubmissionSendsTheLevelWithTheSessionsNames) {
    Reply({{"rank", "4"}, {"score", "9"}});
    auto result = m_manager->UpdateScore(9, "leaderboard_all_time");
    ASSERT_TRUE(RunUntil([&] { return result.IsDone(); }));
    EXPECT_EQ(result.Result(), (NakamaManager::ScoreAndRank{9, 4}));
    const auto [id, payload] = LastCall();
    EXPECT_EQ(id, "clientrpc.leaderboard_submit_score_rpc");
    // Every value as text, in this order.
    EXPECT_EQ(payload, R"({"score":"9","leaderboardID":"leaderboard_all_time","userID":"me-id","username":"me-name","country_code":"DE"})");

    struct Case {
        const char* name;
        json reply;
        // Score first, then rank; {-1, -1} means the submission failed.
        NakamaManager::ScoreAndRank result;
    };
    const Case cases[] = {
        {"rank as a number", {{"rank", 2}}, {9, 2}},
        {"refused by the function", {{"error", "score too high"}}, {-1, -1}},
        {"no rank", {{"score", 9}}, {-1, -1}},
        {"rank not a number", {{"rank", "first"}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(c.reply);
        // Started before the call and new for each case, so an error logged for an earlier case
        // cannot satisfy the check below.
        engine::LogCapture log;
        auto again = m_manager->UpdateScore(9, "leaderboard_all_time");
        ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
        EXPECT_EQ(again.Result(), c.result);
        if (c.result.first == -1) {
            EXPECT_TRUE(log.Contains("[Nakama] clientrpc.leaderboard_submit_score_rpc RPC Error: "));
        }
    }
}

// The account starts with avatar 1 and frame 2. The write changes the avatar to 3, the frame is
// carried over, and the caller's user_id gives way to the signed-in id.
TEST_F(ServerFunctionCallsTest, MetadataWriteSendsTheMergedEntriesWithTheAccountId) {
    bool done = false;
    m_manager->UpdateUserMetadata({{"avatar_id", "3"}, {"user_id", "someone-else"}}, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const auto [id, payload] = LastCall();
    EXPECT_EQ(id, "user_utils.update_user_metadata");
    // Compared as parsed JSON, so field order does not count here, unlike in the score payload.
    EXPECT_EQ(json::parse(payload), (json{{"avatar_id", "3"}, {"frame_id", "2"}, {"user_id", "me-id"}}));
}

// One full reply is checked field by field, then altered one way at a time to see which gaps still
// give a page.
TEST_F(ServerFunctionCallsTest, RankingPageIsReadAsTheServerGivesIt) {
    const json me = {{"user_id", "me-id"}, {"username", "me-name"}, {"display_name", "Me"}, {"location", "DE"},
                     {"metadata", R"({"avatar_id":"5"})"}};
    const json alice = {{"user_id", "a"}, {"username", "alice"}, {"display_name", "Alice"}, {"location", "FR"},
                        {"metadata", R"({"avatar_id":"2","frame_id":"1"})"}};
    // Scores and ranks come both as numbers and as text. Bob has no entry in accounts, and alice's
    // record holds a name that differs from her account's, which makes the source of each name
    // visible.
    const json records = json::array({{{"owner_id", "a"}, {"username", "alice-old"}, {"score", 30}, {"rank", 1}},
                                      {{"owner_id", "b"}, {"username", "bob"}, {"score", ""}, {"rank", "2"}}});
    const json full = {{"records", records}, {"accounts", json::array({alice})},
                       {"owner_record", {{"owner_id", "me-id"}, {"score", "7"}, {"rank", "9"}}},
                       {"owner_account", me}, {"next_cursor", "n1"}, {"prev_cursor", "p1"}};

    std::optional<LeaderboardData> page = Page(full);
    ASSERT_TRUE(page);
    const auto [id, payload] = LastCall();
    EXPECT_EQ(id, "leaderboard_utils.get_leaderboard_ranking");
    // The limit 20 and default score 0 were passed as numbers and leave as text; userId is added
    // by the manager, as Page never passes it.
    EXPECT_EQ(payload, R"({"leaderboardId":"leaderboard_all_time","userId":"me-id","limit":"20","default_score":"0","cursor":""})");
    ASSERT_EQ(page->players.size(), 2u);
    const UserLeaderboardData& first = page->players[0];
    EXPECT_EQ(first.username, "alice");  // the account's name wins over the record's
    EXPECT_EQ(first.displayName, "Alice");
    EXPECT_EQ(first.countryCode, "FR");
    EXPECT_EQ(first.score, 30);
    EXPECT_EQ(first.avatarID, 2);
    EXPECT_EQ(first.frameID, 1);
    // A record without its account keeps its own name and shows no avatar; an empty score is 0.
    const UserLeaderboardData& second = page->players[1];
    EXPECT_EQ(second.username, "bob");
    EXPECT_EQ(second.displayName, "");
    EXPECT_EQ(second.countryCode, "");
    EXPECT_EQ(second.score, 0);
    EXPECT_EQ(second.rank, 2);
    EXPECT_EQ(second.avatarID, -1);
    EXPECT_EQ(page->currentUser.rank, 9);
    EXPECT_EQ(page->currentUser.score, 7);
    EXPECT_EQ(page->currentUser.avatarID, 5);
    EXPECT_EQ(page->currentUser.frameID, 0);  // missing on the own row: 0, not -1
    EXPECT_EQ(page->nextCursor, "n1");
    EXPECT_EQ(page->prevCursor, "p1");
    // No field of the reply carries this time; the client fills it in.
    EXPECT_GT(page->fetchedTime, 0);

    struct Case {
        const char* name;
        // Edits a new copy of the full reply, so no case builds on the one before.
        std::function<void(json&)> change;
        // True when the whole page must be refused and not just the damaged part.
        bool empty;
    };
    // Missing cursors become empty strings, and records may come as JSON text. A missing
    // owner_account or a single unusable row, like rank "top", costs the entire page, good rows
    // included.
    const Case cases[] = {
        {"no cursors", [](json& j) { j.erase("next_cursor"); j.erase("prev_cursor"); }, false},
        {"no owner_account", [](json& j) { j.erase("owner_account"); }, true},
        {"no records", [](json& j) { j.erase("records"); }, true},
        {"records sent as a JSON string", [](json& j) { j["records"] = j["records"].dump(); }, false},
        {"a rank that is not a number", [](json& j) { j["records"][0]["rank"] = "top"; }, true},
        {"a record without its owner", [](json& j) { j["records"][0].erase("owner_id"); }, true},
        {"records not a list", [](json& j) { j["records"] = "oops"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json reply = full;
        c.change(reply);
        std::optional<LeaderboardData> read = Page(reply);
        EXPECT_EQ(read.has_value(), !c.empty);
        if (read && std::string(c.name) == "no cursors") {
            EXPECT_EQ(read->nextCursor, "");
            EXPECT_EQ(read->prevCursor, "");
        }
    }
}

// Racing is sent as category 2 and KingsCup as 1, both as text. The own row comes from the
// owner_records list, where an empty score again reads as 0.
TEST_F(ServerFunctionCallsTest, TournamentCallsNameTheCategoryAndReadTheirReplies) {
    Reply({{"records", json::array({{{"owner_id", "a"}, {"username", "alice"}, {"score", "40"}, {"rank", "1"}}})},
           {"owner_records", json::array({{{"owner_id", "me-id"}, {"username", "me-name"}, {"score", ""}, {"rank", "3"}}})},
           {"tournament", {{"title", "Kings"}, {"description", "d"}, {"start_time", "100"}, {"duration", 60}}}});
    auto ranking = m_manager->GetTournamentRanking(NakamaManager::TournamentType::Racing);
    ASSERT_TRUE(RunUntil([&] { return ranking.IsDone(); }));
    const auto [id, payload] = LastCall();
    EXPECT_EQ(id, "clientrpc.get_tournament_info");
    EXPECT_EQ(json::parse(payload), (json{{"user_id", "me-id"}, {"tournament_category", "2"}}));
    const auto result = ranking.Result();
    // The outer optional says the task ended with a value, the inner one that the reply could be
    // read.
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->ranking.players.at(0).username, "alice");
    EXPECT_EQ((*result)->ranking.currentUser.rank, 3);
    EXPECT_EQ((*result)->ranking.currentUser.score, 0);
    ASSERT_TRUE((*result)->tournament);
    EXPECT_EQ((*result)->tournament->title, "Kings");
    EXPECT_EQ((*result)->tournament->duration, 60);

    Reply({{"message", "ok"}});
    auto update = m_manager->UpdateTournamentScore(5, NakamaManager::Operator::Increase, NakamaManager::TournamentType::KingsCup);
    ASSERT_TRUE(RunUntil([&] { return update.IsDone(); }));
    // Checks just the request: Increase becomes "incr" and 5 becomes text. The update's own result
    // is not looked at.
    EXPECT_EQ(json::parse(LastCall().second),
              (json{{"user_id", "me-id"}, {"operator", "incr"}, {"score", "5"}, {"tournament_category", "1"}}));
}

}  // namespace
}  // namespace ostrivo::test
