// The stand-in game server spoken to over HTTP, as the game and the official client speak to it.
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/SessionTokens.h"

namespace ostrivo::gameserver {
namespace {

using nlohmann::json;

constexpr const char* kKey = "testkey";

// Runs a real GameServer inside the test process and talks to it through an HTTP client on the
// loopback address. Time comes from m_now, so tests expire tokens and order score writes by
// changing a number instead of waiting. SetUp gives each test a new server, and the helpers below
// wrap the requests that most tests share.
class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override { Restart({}); }

    // Replaces the running server with one built from the given options. The key, both lifetimes
    // and the clock are overwritten here, so a caller's values for those are lost, while other
    // settings such as the request log file are kept.
    void Restart(GameServerOptions options) {
        // The old server is destroyed before its successor is built.
        m_server.reset();
        options.serverKey = kKey;
        options.tokenLifetime = 60;
        options.refreshLifetime = 600;
        options.clock = [this] { return m_now.load(); };
        m_server = std::make_unique<GameServer>(std::move(options));
        // Port 0 lets the system pick a free port, which is why the client below is built
        // afterwards from Port().
        ASSERT_TRUE(m_server->Start(0));
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->Port());
        m_client->set_read_timeout(5, 0);
    }

    // The server key travels as the basic authentication user name with an empty password, the
    // device id in the JSON body and the rest in the query. An empty username is left out
    // altogether, which asks the server to make one up. The result is null if no answer arrived,
    // so callers test it before reading the status.
    httplib::Result SignIn(const std::string& device, const std::string& username = "", const std::string& key = kKey,
                           const std::string& create = "true") {
        httplib::Params params{{"create", create}};
        if (!username.empty()) params.emplace("username", username);
        httplib::Headers headers{httplib::make_basic_authentication_header(key, "")};
        return m_client->Post(("/v2/account/authenticate/device?" + httplib::detail::params_to_query_str(params)).c_str(),
                              headers, json{{"id", device}}.dump(), "application/json");
    }

    // A signed-in player's session token.
    std::string TokenFor(const std::string& device, const std::string& username = "") {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. An error
        // answer carries no token, so callers then get an empty string.
        auto res = SignIn(device, username);
        EXPECT_TRUE(res && res->status == 200);
        return res ? json::parse(res->body).value("token", "") : "";
    }

    // The payload is encoded twice: dump() gives the object's text, and wrapping that text in json
    // and dumping again makes it a JSON string. {"a":"1"} is sent as "{\"a\":\"1\"}".
    httplib::Result Rpc(const std::string& token, const std::string& id, const json& payload) {
        return m_client->Post(("/v2/rpc/" + id).c_str(), {{"Authorization", "Bearer " + token}},
                              json(payload.dump()).dump(), "application/json");
    }
    // Undoes the double encoding on the way back: the body is parsed once, and the text in its
    // payload field a second time. It expects status 200, so tests of refused calls use Rpc
    // directly. On failure it returns a null value.
    json RpcPayload(const std::string& token, const std::string& id, const json& payload) {
        auto res = Rpc(token, id, payload);
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        if (!res || res->status != 200) return json();
        json body = json::parse(res->body);
        EXPECT_EQ(body["id"], id);
        return json::parse(body["payload"].get<std::string>());
    }
    json Account(const std::string& token) {
        auto res = m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(res && res->status == 200);
        return res && res->status == 200 ? json::parse(res->body)["user"] : json();
    }
    // Expects the update to succeed; refused updates are sent through m_client instead.
    void Put(const std::string& token, const json& body) {
        auto res = m_client->Put("/v2/account", {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
        ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    }

    // Atomic because the server may read it from its own threads while the test changes it. It is
    // declared before m_server so that it is destroyed after it, since the server's clock refers
    // to it.
    std::atomic<std::int64_t> m_now{1'800'000'000};
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<httplib::Client> m_client;
};

TEST_F(GameServerTest, DeviceSignInAnswersAsTheRealServer) {
    struct Case {
        const char* name;
        std::string device, username, key, create;
        int status;
        int code;  // the error's code, 0 on success
    };
    // Claims the username that the last case asks for again from another device.
    ASSERT_EQ(SignIn("device-taken-0001", "Guest_taken")->status, 200);
    const Case cases[] = {
        {"new device", "device-new-00001", "Guest_new", kKey, "true", 200, 0},
        {"wrong server key", "device-new-00002", "", "nottherightkey", "true", 401, 16},
        {"device id too short", "short", "", kKey, "true", 400, 3},
        {"username with a space", "device-new-00003", "Guest two", kKey, "true", 400, 3},
        {"unknown device without create", "device-new-00004", "", kKey, "false", 404, 5},
        {"username already taken", "device-new-00005", "Guest_taken", kKey, "true", 409, 6},
    };
    // The cases share one server, so each uses a device id of its own; otherwise an account
    // created by one case could change the result of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = SignIn(c.device, c.username, c.key, c.create);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        const json body = json::parse(res->body);
        if (c.code != 0) {
            EXPECT_EQ(body["code"], c.code);
            EXPECT_TRUE(body["message"].is_string());
        } else {
            EXPECT_EQ(body["created"], true);
            EXPECT_FALSE(body["token"].get<std::string>().empty());
            EXPECT_FALSE(body["refresh_token"].get<std::string>().empty());
        }
    }
}

TEST_F(GameServerTest, KnownDeviceKeepsItsAccountAndLeavesCreatedOut) {
    auto first = json::parse(SignIn("device-known-001", "Guest_known")->body);
    // The second username is ignored for a device that already has an account: the checks below
    // find the same id and still the first name.
    auto second = SignIn("device-known-001", "Guest_other");
    ASSERT_EQ(second->status, 200);
    const json body = json::parse(second->body);
    EXPECT_FALSE(body.contains("created"));  // false is the default, so it is left out
    EXPECT_EQ(Account(body["token"])["id"], Account(first["token"])["id"]);
    EXPECT_EQ(Account(body["token"])["username"], "Guest_known");
    // No username asked for: the server makes one up.
    auto made = json::parse(SignIn("device-unnamed-1")->body);
    EXPECT_EQ(Account(made["token"])["username"].get<std::string>().size(), 10u);
}

TEST_F(GameServerTest, TokenClaimsNameTheAccountAndExpire) {
    const std::string token = TokenFor("device-claims-01", "Guest_claims");
    // Cuts out the middle of the three parts between the dots. For "aaa.bbb.ccc" the dots are at 3
    // and 7, so the piece starts at 4 and is 7 - 3 - 1 = 3 characters long: "bbb".
    const std::string body = token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1);
    const json claims = json::parse(*SessionTokens::Base64UrlDecode(body));
    EXPECT_EQ(claims["uid"], Account(token)["id"]);
    EXPECT_EQ(claims["usn"], "Guest_claims");
    // 60 is the token lifetime set in Restart.
    EXPECT_EQ(claims["exp"], m_now.load() + 60);

    // One second past the expiry. The clock is set back before the signature checks that follow,
    // because an expired token would be refused whatever its signature.
    m_now += 61;
    auto res = m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    // A token whose signature does not hold is refused as well.
    m_now -= 61;
    std::string forged = token;
    // The signature's first letter carries six whole bits (its last may carry padding bits only).
    char& letter = forged[forged.rfind('.') + 1];
    letter = letter == 'A' ? 'B' : 'A';
    EXPECT_EQ(m_client->Get("/v2/account", {{"Authorization", "Bearer " + forged}})->status, 401);
    // Nor one whose last letter differs only in the bits past the signature's end.
    std::string respelled = token;
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // 43 letters of 6 bits hold 258 bits, two more than the signature's 256. A proper last letter
    // has those two bits at zero, so its index is a multiple of 4 and the flip moves it to the
    // next one, such as 'A' to 'B'. A lenient decoder would read the same 32 bytes from both
    // spellings, so the server has to tell the texts apart.
    respelled.back() = kAlphabet[kAlphabet.find(respelled.back()) ^ 1];  // 32 bytes end on two spare bits
    EXPECT_EQ(m_client->Get("/v2/account", {{"Authorization", "Bearer " + respelled}})->status, 401);
}

TEST_F(GameServerTest, RefreshTakesOnlyAValidRefreshToken) {
    const json session = json::parse(SignIn("device-refresh-1", "Guest_refresh")->body);
    auto refresh = [&](const std::string& token, const std::string& key = kKey) {
        return m_client->Post("/v2/account/session/refresh", {httplib::make_basic_authentication_header(key, "")},
                              json{{"token", token}}.dump(), "application/json");
    };
    struct Case {
        const char* name;
        std::string token, key;
        // Seconds the clock is moved forward for this one request.
        std::int64_t later;
        int status;
    };
    // The session token is tried while still unexpired, so its refusal is due to its type and not
    // its age. 601 is one second beyond the refresh lifetime of 600.
    const Case cases[] = {
        {"refresh token", session["refresh_token"], kKey, 0, 200},
        {"session token in its place", session["token"], kKey, 0, 401},
        {"wrong server key", session["refresh_token"], "nottherightkey", 0, 401},
        {"refresh token past its lifetime", session["refresh_token"], kKey, 601, 401},
        {"empty token", "", kKey, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_now += c.later;
        auto res = refresh(c.token, c.key);
        // Set back before the follow-up Account call and the next case, so the cases do not add
        // up.
        m_now -= c.later;
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.status == 200) {
            // Using the new token for a request proves that it is a working session token, not
            // just a field in the answer.
            EXPECT_EQ(Account(json::parse(res->body)["token"])["username"], "Guest_refresh");
        }
    }
}

TEST_F(GameServerTest, AccountUpdateChangesOnlyTheFieldsSent) {
    const std::string token = TokenFor("device-update-01", "Guest_update");
    // Exists only to occupy the username that the update below tries to take.
    TokenFor("device-update-02", "Guest_taken");
    Put(token, {{"display_name", "Skipper"}});
    // Sends the location alone; the display name from the update before must survive it.
    Put(token, {{"location", "DE"}});
    const json user = Account(token);
    EXPECT_EQ(user["display_name"], "Skipper");
    EXPECT_EQ(user["location"], "DE");
    EXPECT_EQ(user["username"], "Guest_update");
    auto clash = m_client->Put("/v2/account", {{"Authorization", "Bearer " + token}},
                               json{{"username", "Guest_taken"}}.dump(), "application/json");
    EXPECT_EQ(clash->status, 409);
    auto wrongType = m_client->Put("/v2/account", {{"Authorization", "Bearer " + token}},
                                   json{{"display_name", 7}}.dump(), "application/json");
    EXPECT_EQ(wrongType->status, 400);
    // Fields at their default are left out of the answer.
    const json fresh = Account(TokenFor("device-update-03"));
    EXPECT_FALSE(fresh.contains("display_name"));
    EXPECT_FALSE(fresh.contains("location"));
}

TEST_F(GameServerTest, MetadataWriteMergesAndTakesThePlayerFromTheSession) {
    const std::string token = TokenFor("device-meta-0001", "Guest_meta");
    const std::string other = TokenFor("device-meta-0002", "Guest_other");
    RpcPayload(token, "user_utils.update_user_metadata", {{"avatar_id", "1"}, {"frame_id", "2"}});
    // Claims another player's id. The server must put the session's own id in its place, keep
    // frame_id from the first write and replace avatar_id.
    RpcPayload(token, "user_utils.update_user_metadata", {{"avatar_id", "3"}, {"user_id", Account(other)["id"]}});
    // Metadata is JSON text stored in a string field of the account, hence the second parse.
    const json metadata = json::parse(Account(token)["metadata"].get<std::string>());
    EXPECT_EQ(metadata, (json{{"avatar_id", "3"}, {"frame_id", "2"}, {"user_id", Account(token)["id"]}}));
    EXPECT_EQ(json::parse(Account(other)["metadata"].get<std::string>()), json::object());
    // Metadata values must be text: the number 3 is refused where "3" was accepted above.
    auto notText = Rpc(token, "user_utils.update_user_metadata", {{"avatar_id", 3}});
    EXPECT_EQ(notText->status, 400);
}

TEST_F(GameServerTest, ScoresGoToTheGlobalAndTheCountryBoard) {
    const std::string de = TokenFor("device-score-001", "Guest_de");
    const std::string fr = TokenFor("device-score-002", "Guest_fr");
    const std::string none = TokenFor("device-score-003", "Guest_none");
    Put(de, {{"location", "DE"}});
    Put(fr, {{"location", "FR"}});
    auto submit = [&](const std::string& token, const std::string& score, const std::string& country) {
        // The user id and name in the payload are deliberately wrong. The boards read further down
        // list the real names, so the player is taken from the session.
        return RpcPayload(token, "clientrpc.leaderboard_submit_score_rpc",
                          {{"score", score}, {"leaderboardID", "leaderboard_all_time"}, {"userID", "someone"},
                           {"username", "someone"}, {"country_code", country}});
    };
    EXPECT_EQ(submit(de, "7", "US"), (json{{"score", 7}, {"rank", 1}}));
    // The clock moves between writes so that equal scores have different write times and their
    // order is fixed.
    ++m_now;
    EXPECT_EQ(submit(fr, "9", "DE"), (json{{"score", 9}, {"rank", 1}}));
    ++m_now;
    // The board now reads 9, 7, 7. Guest_de wrote its 7 first and keeps rank 2, so this player
    // gets rank 3.
    EXPECT_EQ(submit(none, "7", "de"), (json{{"score", 7}, {"rank", 3}}));  // ties rank by write time
    // A lower score must not renew the write time either: if it did, Guest_de would drop behind
    // the other 7 to rank 3.
    EXPECT_EQ(submit(de, "5", "DE"), (json{{"score", 7}, {"rank", 2}}));    // the best score stays

    // Read by a player already on the board: a reader without a record would join it.
    auto ownersOf = [&](const std::string& board, const std::string& reader) {
        json page = RpcPayload(reader, "leaderboard_utils.get_leaderboard_ranking",
                               {{"leaderboardId", board}, {"userId", "x"}, {"limit", "10"}, {"default_score", "0"},
                                {"cursor", ""}});
        std::vector<std::string> names;
        for (const json& record : page["records"]) names.push_back(record["username"]);
        return names;
    };
    // The account's location decides the local board, not the payload; a lower-case code is none.
    EXPECT_EQ(ownersOf("leaderboard_all_time", de), (std::vector<std::string>{"Guest_fr", "Guest_de", "Guest_none"}));
    // Guest_fr sent "DE" as its country and is still absent here, as is Guest_none, which has no
    // location and sent "de".
    EXPECT_EQ(ownersOf("leaderboard_all_time_DE", de), (std::vector<std::string>{"Guest_de"}));
    EXPECT_EQ(ownersOf("leaderboard_all_time_FR", fr), (std::vector<std::string>{"Guest_fr"}));

    struct Refusal {
        const char* name;
        json payload;
    };
    const Refusal refusals[] = {
        {"score not a number", {{"score", "lots"}, {"leaderboardID", "leaderboard_all_time"}}},
        {"negative score", {{"score", "-1"}, {"leaderboardID", "leaderboard_all_time"}}},
        {"unknown board", {{"score", "3"}, {"leaderboardID", "leaderboard_season"}}},
    };
    // These refusals arrive with status 200 and an error key inside the payload, unlike a
    // malformed call, which is answered with status 400.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(RpcPayload(de, "clientrpc.leaderboard_submit_score_rpc", r.payload).contains("error"));
    }
}

TEST_F(GameServerTest, RankingPagesWithCursorsAndAlwaysHasTheOwnRow) {
    std::vector<std::string> tokens;
    // Scores run from 10 for Guest_p0 to 50 for Guest_p4, so the highest index is at rank 1.
    for (int i = 0; i < 5; ++i) {
        tokens.push_back(TokenFor("device-page-000" + std::to_string(i), "Guest_p" + std::to_string(i)));
        RpcPayload(tokens.back(), "clientrpc.leaderboard_submit_score_rpc",
                   {{"score", std::to_string(10 * (i + 1))}, {"leaderboardID", "leaderboard_all_time"}});
    }
    const std::string newcomer = TokenFor("device-page-new1", "Guest_new");
    // Reads as the newcomer, who has submitted no score, in pages of two rows.
    auto page = [&](const std::string& cursor) {
        return RpcPayload(newcomer, "leaderboard_utils.get_leaderboard_ranking",
                          {{"leaderboardId", "leaderboard_all_time"}, {"userId", "x"}, {"limit", "2"},
                           {"default_score", "1"}, {"cursor", cursor}});
    };
    // This read also writes: it adds the newcomer's row with score 1, making six rows. The pages
    // are therefore ranks 1-2, 3-4 and 5-6, and the later reads rely on that.
    json first = page("");
    // A player without a record joins with the default score, behind everyone.
    EXPECT_EQ(first["owner_record"]["score"], 1);
    EXPECT_EQ(first["owner_record"]["rank"], 6);
    EXPECT_EQ(first["owner_account"]["username"], "Guest_new");
    // A cursor is left out where there is no page in that direction: no previous one on the first
    // page and no next one on the last.
    EXPECT_FALSE(first.contains("prev_cursor"));
    ASSERT_EQ(first["records"].size(), 2u);
    EXPECT_EQ(first["records"][0]["username"], "Guest_p4");
    EXPECT_EQ(first["records"][1]["rank"], 2);
    ASSERT_EQ(first["accounts"].size(), 2u);
    // Accounts come in the order of the records, so the same index refers to the same player.
    EXPECT_EQ(first["accounts"][0]["user_id"], first["records"][0]["owner_id"]);

    json second = page(first["next_cursor"]);
    EXPECT_EQ(second["records"][0]["rank"], 3);
    json third = page(second["next_cursor"]);
    EXPECT_EQ(third["records"][1]["username"], "Guest_new");
    EXPECT_FALSE(third.contains("next_cursor"));
    // Going back from ranks 5-6 leads to the page that starts at rank 3.
    EXPECT_EQ(page(third["prev_cursor"])["records"][0]["rank"], 3);

    auto bad = Rpc(newcomer, "leaderboard_utils.get_leaderboard_ranking",
                   {{"leaderboardId", "leaderboard_all_time"}, {"cursor", "not a cursor"}});
    EXPECT_EQ(bad->status, 400);
}

TEST_F(GameServerTest, ServerFunctionsNeedASessionAndAStringPayload) {
    const std::string token = TokenFor("device-rpc-00001");
    struct Case {
        const char* name;
        std::string path, authorization, body;
        int status;
    };
    // json("{}").dump() yields a quoted string, the form a call needs, whereas a bare {} is an
    // object and is refused. The session is valid in the last three cases, so they fail on the
    // payload or the function name.
    const Case cases[] = {
        {"no session", "/v2/rpc/user_utils.update_user_metadata", "", json("{}").dump(), 401},
        {"server key in place of a session", "/v2/rpc/user_utils.update_user_metadata",
         httplib::make_basic_authentication_header(kKey, "").second, json("{}").dump(), 401},
        {"payload not a JSON string", "/v2/rpc/user_utils.update_user_metadata", "Bearer " + token, "{}", 400},
        {"payload text not an object", "/v2/rpc/user_utils.update_user_metadata", "Bearer " + token, json("[1]").dump(), 400},
        {"unknown function", "/v2/rpc/no_such.function", "Bearer " + token, json("{}").dump(), 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Headers headers;
        // An empty entry sends no Authorization header at all, rather than an empty one.
        if (!c.authorization.empty()) headers.emplace("Authorization", c.authorization);
        auto res = m_client->Post(c.path.c_str(), headers, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // With exceptions turned off, a body that is not JSON parses to a discarded value, for
        // which contains is false. The case then fails as a normal check instead of throwing out
        // of the test.
        EXPECT_TRUE(json::parse(res->body, nullptr, false).contains("code"));
    }
}

// Fault texts have the form kind@path*count. The path is matched as a prefix unless it ends in $,
// and the count is the number of requests the fault hits.
TEST_F(GameServerTest, InjectedFaultsFireOnTheirPathsAsOftenAsAsked) {
    const std::string token = TokenFor("device-fault-001");
    std::string scratch;
    struct Case {
        const char* fault;
        int firstStatus;
        bool firstIsJson;
    };
    const Case cases[] = {
        {"401@/v2/account*2", 401, true},
        {"500@/v2/account*2", 500, true},
        {"garbage@/v2/account*2", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string error;
        auto fault = Fault::Parse(c.fault, error);
        ASSERT_TRUE(fault) << error;
        m_server->Faults().Add(*fault);
        // Two requests use up the count of 2. The third, after the loop, must succeed, which also
        // shows that no fault is left over for the next case.
        for (int i = 0; i < 2; ++i) {
            auto res = m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}});
            EXPECT_EQ(res->status, c.firstStatus);
            // The garbage fault keeps status 200, so a client can notice it only by failing to
            // parse the body.
            EXPECT_EQ(json::parse(res->body, nullptr, false).is_discarded(), !c.firstIsJson);
        }
        EXPECT_EQ(m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}})->status, 200);
    }
    // An exact path leaves longer ones alone.
    m_server->Faults().Add(*Fault::Parse("500@/v2/account$*1", scratch));
    // The sign-in path begins with /v2/account too, and without the $ this request would have used
    // up the single fault. The 500 on the next line shows it was still waiting.
    EXPECT_EQ(SignIn("device-fault-002")->status, 200);
    EXPECT_EQ(m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}})->status, 500);
    // Other paths are untouched; a dropped key goes from the answer and from a payload.
    m_server->Faults().Add(*Fault::Parse("drop:owner_account@/v2/rpc/leaderboard_utils", scratch));
    m_server->Faults().Add(*Fault::Parse("drop:user@/v2/account*1", scratch));
    EXPECT_FALSE(json::parse(m_client->Get("/v2/account", {{"Authorization", "Bearer " + token}})->body).contains("user"));
    json page = RpcPayload(token, "leaderboard_utils.get_leaderboard_ranking", {{"leaderboardId", "leaderboard_all_time"}});
    EXPECT_TRUE(page.contains("records"));
    // The key is removed from the JSON text inside the payload field, not just from the outer
    // body.
    EXPECT_FALSE(page.contains("owner_account"));
}

TEST(GameServerFaultText, ParsesEveryKindAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        Fault::Kind kind;
        const char* path;
        int remaining;
    };
    // A fault without a count has -1 remaining, and one without a path has an empty path. The $
    // stays in the parsed path. In the refused rows the last three values are fillers that are
    // never compared.
    const Case cases[] = {
        {"delay:250", true, Fault::Kind::Delay, "", -1},
        {"401@/v2/account*3", true, Fault::Kind::Unauthorized, "/v2/account", 3},
        {"500*1", true, Fault::Kind::Internal, "", 1},
        {"garbage@/v2/account/session/refresh", true, Fault::Kind::Garbage, "/v2/account/session/refresh", -1},
        {"drop:rank@/v2/rpc", true, Fault::Kind::DropKey, "/v2/rpc", -1},
        {"401@/v2/account$*2", true, Fault::Kind::Unauthorized, "/v2/account$", 2},
        {"404", false, Fault::Kind::Internal, "", 0},
        {"delay:soon", false, Fault::Kind::Internal, "", 0},
        {"401@v2/account", false, Fault::Kind::Internal, "", 0},
        {"500*0", false, Fault::Kind::Internal, "", 0},
        {"drop", false, Fault::Kind::Internal, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto fault = Fault::Parse(c.text, error);
        // Must be fatal: the checks below dereference the result, which is empty if the text was
        // refused.
        ASSERT_EQ(fault.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->path, c.path);
        EXPECT_EQ(fault->remaining, c.remaining);
    }
}

TEST_F(GameServerTest, RequestLogNamesRequestsAndHoldsNoSecret) {
    // The process id keeps test processes running at the same time from sharing a log. A leftover
    // file is removed first, since old rows could upset the count of three below.
    const auto file = std::filesystem::temp_directory_path() / ("gameserver-log-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    GameServerOptions options;
    options.requestLogFile = file.string();
    Restart(options);
    const std::string device = "device-secret-0001-abcdef";
    const json session = json::parse(SignIn(device, "Guest_log")->body);
    Account(session["token"]);
    std::string scratch;
    // Makes the third request fail on purpose, so that its row shows both the status sent and the
    // fault that caused it.
    m_server->Faults().Add(*Fault::Parse("500@/v2/rpc*1", scratch));
    Rpc(session["token"], "user_utils.update_user_metadata", json::object());
    m_server.reset();  // flushes and closes the log

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    const std::string log = text.str();
    // Covers the device id, both tokens and the server key, all of which were sent or received in
    // the requests above.
    for (const std::string& secret : {device, session["token"].get<std::string>(),
                                     session["refresh_token"].get<std::string>(), std::string(kKey)}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
    }
    std::vector<json> lines;
    std::istringstream rows(log);
    // The log holds one JSON object per line, and a broken row makes the parse throw.
    for (std::string row; std::getline(rows, row);) lines.push_back(json::parse(row));
    // One row per request in the order sent: the sign-in, the account read and the failed function
    // call.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["path"], "/v2/account/authenticate/device");
    EXPECT_EQ(lines[1]["method"], "GET");
    EXPECT_EQ(lines[2]["status"], 500);
    EXPECT_EQ(lines[2]["faults"], "500");
}

}  // namespace
}  // namespace ostrivo::gameserver
