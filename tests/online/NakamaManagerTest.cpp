// The game-server client against the stand-in server: sign-in, restore, refresh, sign-in again,
// the retry rules and their bounds, credentials, the account and country, metadata and scores.
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "online/Helpers.h"
#include "tests/online/OnlineFixture.h"
#include "tools/gameserver/GameServerStore.h"

namespace ostrivo::test {
namespace {

using gameserver::Fault;

// Faults are written as text: a kind or status, "@", a path pattern and an optional "*count". Text
// that doesn't parse fails the test with the parser's message but doesn't stop it; the caller then
// goes on with a default Fault.
Fault ParseFault(const std::string& text) {
    std::string error;
    std::optional<Fault> fault = Fault::Parse(text, error);
    EXPECT_TRUE(fault) << error;
    return fault.value_or(Fault{});
}

constexpr const char* kDeviceAuth = "/v2/account/authenticate/device";
constexpr const char* kRefresh = "/v2/account/session/refresh";
// A prefix of the sign-in and refresh paths above. Requests() compares whole paths, so counts of
// account reads don't pick up sign-ins, but a fault pattern needs a closing "$" to tell them
// apart.
constexpr const char* kAccount = "/v2/account";

using NakamaManagerTest = OnlineTest;

TEST_F(NakamaManagerTest, FirstLaunchSignsInWithANewDeviceIdAndTheGuestName) {
    // Set up before the manager exists, so the lines written during sign-in are captured for the
    // checks at the end.
    engine::LogCapture log;
    NakamaManager* manager = ReadyManager();

    const std::string deviceId = Credential(Constants::DeviceIdKey);
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b, all in lower case.
    EXPECT_TRUE(std::regex_match(deviceId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    // The name is worked out here independently of the manager: dashes removed, hashed, first 10
    // hex digits kept. With the 6 characters of "Guest_" that makes 16.
    const std::string guest = "Guest_" + Helpers::GetHashString(std::regex_replace(deviceId, std::regex("-"), "")).substr(0, 10);
    EXPECT_EQ(guest.size(), 16u);
    EXPECT_EQ(Prefs().GetString(Constants::Username), guest);
    EXPECT_EQ(Prefs().GetString(Constants::DisplayName), guest);
    EXPECT_EQ(manager->User()->Username, guest);
    EXPECT_EQ(Prefs().GetString(Constants::UserID), manager->User()->Id);
    EXPECT_EQ(manager->Session()->userId, manager->User()->Id);

    // Tokens and the device id only in the credential store, never in the preferences or the log.
    EXPECT_EQ(Credential(Constants::AuthTokenKey), manager->Session()->authToken);
    EXPECT_FALSE(Credential(Constants::RefreshTokenKey).empty());
    for (const char* key : {Constants::DeviceIdKey, Constants::AuthTokenKey, Constants::RefreshTokenKey}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
    // Searches the captured lines for the secret values themselves. An empty value would be found
    // in any line, so this also relies on all three credentials being set by now.
    for (const std::string& secret : {deviceId, Credential(Constants::AuthTokenKey), Credential(Constants::RefreshTokenKey)}) {
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.Contains("[Nakama] Device authenticated"));
    EXPECT_TRUE(log.Contains("[Nakama] Account retrieved"));

    // The country went to the server once and is remembered.
    EXPECT_EQ(manager->User()->Location, "DE");
    EXPECT_EQ(Prefs().GetString(Constants::UserCountryCode), "DE");
}

// Each case runs two managers in turn on one server: the first leaves a stored session behind, the
// second has to start from it. The 25 h and 23 h lifetimes lie on either side of the remaining
// time at which a token gets refreshed early.
TEST_F(NakamaManagerTest, StoredSessionIsUsedRefreshedOrReplaced) {
    struct Case {
        const char* name;
        std::int64_t tokenLifetime;
        // These two flags overwrite a stored token with junk between the two managers, so the
        // second one meets it at start.
        bool breakRefreshToken;
        bool breakAuthToken;
        // Requests expected from the second manager. A refused refresh counts in both columns: 1
        // refresh that fails, then 1 sign-in.
        int refreshes;
        int signIns;
    };
    const Case cases[] = {
        {"25 h left: used as it is", 25 * 3600, false, false, 0, 0},
        {"23 h left: refreshed", 23 * 3600, false, false, 1, 0},
        {"refresh refused: signed in again", 23 * 3600, true, false, 1, 1},
        {"stored token unreadable: signed in again", 25 * 3600, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameserver::GameServerOptions options = Options();
        options.tokenLifetime = c.tokenLifetime;
        // A new server per case starts with an empty request log, which is why the refresh count
        // below can be compared as it is.
        StartServer(options);
        NakamaManager* first = MakeManager();
        ASSERT_TRUE(RunUntil([&] { return first->IsReady(); }));
        const std::string account = first->User()->Id;
        const std::string oldAuth = Credential(Constants::AuthTokenKey);
        const std::string oldRefresh = Credential(Constants::RefreshTokenKey);
        // The object is destroyed here, so its pointer must leave m_made too; otherwise TearDown
        // would destroy it a second time.
        engine::DestroyImmediate(first->gameObject());
        m_made.clear();
        if (c.breakRefreshToken) SaveSetting::Credentials()->Set(Constants::RefreshTokenKey, "not-a-refresh-token");
        if (c.breakAuthToken) SaveSetting::Credentials()->Set(Constants::AuthTokenKey, "garbage");
        // Taken after the first manager has signed in, so that its request is not charged to the
        // second.
        const int signInsBefore = Requests("POST", kDeviceAuth);

        NakamaManager* next = MakeManager();
        ASSERT_TRUE(RunUntil([&] { return next->IsReady(); }));
        EXPECT_EQ(next->User()->Id, account);  // the same device keeps its account
        EXPECT_EQ(Requests("POST", kRefresh), c.refreshes);
        EXPECT_EQ(Requests("POST", kDeviceAuth) - signInsBefore, c.signIns);
        // Applies to the plain refresh alone. Where a sign-in followed, the session was replaced
        // as a whole and the old refresh token says nothing.
        if (c.refreshes == 1 && c.signIns == 0) {
            // The new auth token is stored; the stored refresh token stays as it was.
            EXPECT_NE(Credential(Constants::AuthTokenKey), oldAuth);
            EXPECT_EQ(Credential(Constants::RefreshTokenKey), oldRefresh);
        }
        engine::DestroyImmediate(next->gameObject());
        m_made.clear();
        // The tokens belong to this case's server. Without them the next case's first manager has
        // to sign in afresh; the device id stays in place.
        SaveSetting::Credentials()->Delete(Constants::AuthTokenKey);
        SaveSetting::Credentials()->Delete(Constants::RefreshTokenKey);
    }
}

// Server errors are tried up to three times in all, while a refusal or an unusable reply is final
// at once. Each case waits for its closing log line, then lets more time pass to show that no
// further request follows.
TEST_F(NakamaManagerTest, SignInRetriesOnlyWhatCanBeRepeatedAndNeverLoops) {
    struct Case {
        const char* name;
        std::string fault;  // empty: the server is stopped
        // Counts the first request as well: with "*2" two requests get a 500 and the third goes
        // through, which makes 3.
        int attempts;       // device sign-in requests the server sees
        bool signedIn;
        // Doubles as the signal that the outcome is reached, so it has to be text logged at the
        // end of the sign-in, not on the way.
        const char* logged;
    };
    const Case cases[] = {
        {"500 twice: the third attempt signs in", "500@/v2/account/authenticate/device*2", 3, true,
         "[Nakama] Device authenticated"},
        {"500 every time: three attempts, then it gives up", "500@/v2/account/authenticate/device", 3, false,
         "[Nakama] Error authenticating device: Internal server error (HTTP 500"},
        {"wrong server key (401): asked once", "401@/v2/account/authenticate/device", 1, false,
         "[Nakama] Error authenticating device: Auth token invalid (HTTP 401, code 16)"},
        {"not JSON: asked once", "garbage@/v2/account/authenticate/device", 1, false,
         "[Nakama] Error authenticating device: the server's reply is not JSON"},
        {"the token field missing: asked once", "drop:token@/v2/account/authenticate/device", 1, false,
         "[Nakama] Error authenticating device: the server's session has no token"},
        {"server stopped", "", 0, false, "[Nakama] Error authenticating device: the server is unreachable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartServer(Options());
        if (c.fault.empty()) {
            // Stopped but not destroyed, because Requests() still reads this server's log
            // afterwards and must find 0 sign-ins.
            m_server->Stop();
        } else {
            // The fault has to be in place before the manager is made, as the manager signs in
            // without being asked.
            m_server->Faults().Add(ParseFault(c.fault));
        }
        engine::LogCapture log;
        NakamaManager* manager = MakeManager();
        ASSERT_TRUE(RunUntil([&] { return log.Contains(c.logged); }));
        Seconds(10);  // room for any retry that should not come
        EXPECT_EQ(Requests("POST", kDeviceAuth), c.attempts);
        EXPECT_EQ(manager->IsInitialized(), c.signedIn);
        engine::DestroyImmediate(manager->gameObject());
        m_made.clear();
        SaveSetting::Credentials()->Delete(Constants::AuthTokenKey);
        SaveSetting::Credentials()->Delete(Constants::RefreshTokenKey);
    }
}

TEST_F(NakamaManagerTest, RefusedAccountReadSignsInOnceMoreAndThenStops) {
    NakamaManager* manager = ReadyManager();
    // The "$" ends the path, so account reads are refused while the new sign-in still succeeds.
    // With no count the fault also hits the second read, which is where an unbounded retry would
    // start to loop.
    m_server->Faults().Add(ParseFault("401@/v2/account$"));
    const int readsBefore = Requests("GET", kAccount);
    const int signInsBefore = Requests("POST", kDeviceAuth);
    int failed = 0;
    int succeeded = 0;
    engine::LogCapture log;
    // The callbacks count their calls instead of setting flags, so a failure reported once for
    // each refused read would show up as 2.
    manager->UpdateAccount([&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(RunUntil([&] { return failed == 1; }));
    Seconds(10);
    EXPECT_EQ(Requests("GET", kAccount) - readsBefore, 2);  // the read, and the one after the new sign-in
    EXPECT_EQ(Requests("POST", kDeviceAuth) - signInsBefore, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(log.Contains("[Nakama] HTTP Status Code: 401"));
    EXPECT_TRUE(log.Contains("[Nakama] Device re-authenticated"));
}

TEST_F(NakamaManagerTest, TakenGuestNameSignsInOnceMoreWithoutAName) {
    // Another install already holds the name this device's id gives.
    const std::string deviceId = "7d2f0c8e-1b7a-4c55-9a6e-2f3b4c5d6e7f";
    // A fixed id stored in advance makes the guest name predictable, so the other account can take
    // it before the manager starts.
    SaveSetting::Credentials()->Set(Constants::DeviceIdKey, deviceId);
    gameserver::UserRow other;
    other.id = "other-account";
    other.username = "Guest_" + NakamaManager::GeneratedUUID(deviceId);
    ASSERT_EQ(m_server->Store().CreateUser("some-other-device", other), gameserver::StoreResult::Ok);

    NakamaManager* manager = ReadyManager();
    // The first request asks for the taken name and is refused; the second leaves the name out and
    // gets an account.
    EXPECT_EQ(Requests("POST", kDeviceAuth), 2);
    EXPECT_NE(manager->User()->Id, "other-account");
    EXPECT_NE(manager->User()->Username, other.username);
}

TEST_F(NakamaManagerTest, PlainCredentialsMoveIntoTheCredentialStore) {
    // An older build kept the device id and the tokens among the preferences.
    NakamaManager* first = ReadyManager();
    const std::string deviceId = Credential(Constants::DeviceIdKey);
    const std::string account = first->User()->Id;
    engine::DestroyImmediate(first->gameObject());
    m_made.clear();
    // Puts the data into the older layout. Each value must be copied to the preferences before it
    // is deleted from the credential store, since the copy reads it from there.
    for (const char* key : {Constants::DeviceIdKey, Constants::AuthTokenKey, Constants::RefreshTokenKey}) {
        Prefs().SetString(key, Credential(key));
        SaveSetting::Credentials()->Delete(key);
    }

    NakamaManager* manager = ReadyManager();
    // The same account shows that the moved credentials were really used, not replaced by those of
    // a new device.
    EXPECT_EQ(manager->User()->Id, account);
    EXPECT_EQ(Credential(Constants::DeviceIdKey), deviceId);
    // Both halves matter: a value left in the preferences would still be in plain text, and one
    // missing from the credential store would be lost.
    for (const char* key : {Constants::DeviceIdKey, Constants::AuthTokenKey, Constants::RefreshTokenKey}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
        EXPECT_FALSE(Credential(key).empty()) << key;
    }
}

TEST_F(NakamaManagerTest, BlankStoredDeviceIdCountsAsMissingAndTheNewOneStays) {
    SaveSetting::Credentials()->Set(Constants::DeviceIdKey, "   ");
    NakamaManager* manager = MakeManager();
    // Asked for directly, without waiting for a sign-in. The three blanks would pass a plain test
    // for emptiness; 36 characters are 32 hex digits and 4 dashes.
    const std::string made = manager->GetDeviceId();
    EXPECT_EQ(made.size(), 36u);
    EXPECT_EQ(manager->GetDeviceId(), made);
    EXPECT_EQ(Credential(Constants::DeviceIdKey), made);
}

TEST_F(NakamaManagerTest, CustomLoginFlagKeepsTheDeviceSignedOut) {
    Prefs().SetInt(Constants::LoggedByCustom, 1);
    NakamaManager* manager = MakeManager();
    Seconds(2);
    // The condition never holds, so this simply runs frames for 0.3 s of real time. The server
    // answers in real time, and a stray sign-in request needs that chance to reach its log.
    RunUntil([] { return false; }, 0.3);
    // The client exists even though nobody is signed in: the flag holds back the sign-in, not the
    // connection setup. A refused server address, by contrast, leaves no client at all.
    EXPECT_NE(manager->Client(), nullptr);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(Requests("POST", kDeviceAuth), 0);
}

TEST_F(NakamaManagerTest, ServerAddressMustBeHttpsUnlessOnThisMachine) {
    struct Case {
        const char* uri;
        // The accepted address loses its trailing slash and keeps its port. Plain http passes for
        // the two loopback forms alone; another scheme, a missing scheme, a port above 65535 and
        // empty text are refused.
        const char* base;  // empty: refused
    };
    const Case cases[] = {
        {"https://game.example.com", "https://game.example.com"},
        {"https://game.example.com:7350/", "https://game.example.com:7350"},
        {"http://127.0.0.1:7350", "http://127.0.0.1:7350"},
        {"http://localhost:7350/", "http://localhost:7350"},
        {"http://game.example.com", ""},
        {"ftp://game.example.com", ""},
        {"game.example.com", ""},
        {"https://game.example.com:99999", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        std::string why;
        const std::optional<std::string> base = ConnectionConfigurations::BaseUrl(c.uri, why);
        EXPECT_EQ(base.value_or(""), c.base);
        // A reason is given exactly when the address is refused, so callers can log it without a
        // further check.
        EXPECT_EQ(why.empty(), base.has_value());
    }
    // A refused address leaves the game offline without a request.
    ConnectionConfigurations::Set({"http://game.example.com", kServerKey, ""});
    engine::LogCapture log;
    NakamaManager* manager = MakeManager();
    Seconds(1);
    EXPECT_EQ(manager->Client(), nullptr);
    EXPECT_TRUE(log.Contains("[Nakama] the server address is refused"));
}

TEST_F(NakamaManagerTest, CountryCodeIsTwoUpperCaseLettersElseUS) {
    struct Case {
        std::string served;  // what the lookup service answers
        const char* stored;
    };
    // Lower case is not converted but rejected: "fr" gives US, not FR. So do three letters, an
    // empty answer and a letter with a digit.
    const Case cases[] = {{"FR", "FR"}, {"fr", "US"}, {"FRA", "US"}, {"", "US"}, {"F1", "US"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        gameserver::GameServerOptions options = Options();
        options.country = c.served;
        StartServer(options);
        // Without its id and auth token the manager starts as a new device, whose account has no
        // location yet, so the lookup's answer decides what is stored.
        SaveSetting::Credentials()->Delete(Constants::DeviceIdKey);
        SaveSetting::Credentials()->Delete(Constants::AuthTokenKey);
        NakamaManager* manager = ReadyManager();
        EXPECT_EQ(manager->User()->Location, c.stored);
        EXPECT_EQ(Prefs().GetString(Constants::UserCountryCode), c.stored);
        engine::DestroyImmediate(manager->gameObject());
        m_made.clear();
    }
}

TEST_F(NakamaManagerTest, FailedCountryLookupGivesUSAndRunsOncePerRun) {
    // Breaks the country lookup alone. ReadyManager still finishes, because the fallback US also
    // counts as a location.
    m_server->Faults().Add(ParseFault("garbage@/json.gp"));
    engine::LogCapture log;
    NakamaManager* manager = ReadyManager();
    EXPECT_EQ(manager->User()->Location, "US");
    EXPECT_TRUE(log.Contains("[GeoPlugin] Can't parse json data: <html>"));

    // A server that keeps the location empty is not asked again on every read.
    gameserver::UserChange clear;
    clear.location = "";
    m_server->Store().UpdateUser(manager->User()->Id, clear, 1);
    int reads = 0;
    // The three reads are started together without waiting in between, and each one finds the
    // location empty on the server.
    for (int i = 0; i < 3; ++i) manager->UpdateAccount([&] { ++reads; });
    ASSERT_TRUE(RunUntil([&] { return reads == 3; }));
    Seconds(2);
    // The single request is the one made while the manager got ready; the empty location did not
    // cause another, even after the failed lookup.
    EXPECT_EQ(Requests("GET", "/json.gp"), 1);
}

TEST_F(NakamaManagerTest, MetadataWriteKeepsOtherEntriesAndNamesTheAccount) {
    NakamaManager* manager = ReadyManager();
    bool done = false;
    manager->UpdateUserMetadata({{"avatar_id", "1"}, {"frame_id", "2"}}, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Must be cleared before the second write, or the wait below would end at once on the first
    // write's result.
    done = false;
    manager->UpdateUserMetadata({{"avatar_id", "3"}}, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));  // runs after the account was read again
    // The second write changed avatar_id from 1 to 3 and left frame_id alone, so a write merges
    // into the stored entries. The user_id entry is there although neither call passed it.
    EXPECT_EQ(manager->GetUserMetadata(),
              (TextMap{{"avatar_id", "3"}, {"frame_id", "2"}, {"user_id", manager->User()->Id}}));
}

TEST_F(NakamaManagerTest, CallsBeforeTheAccountIsReadYieldTheirNeutralValue) {
    // Delays account reads but, thanks to the "$", not the sign-in. That opens a gap in which the
    // manager is initialized but not yet ready, and the calls below have to fall into it.
    m_server->Faults().Add(ParseFault("delay:300@/v2/account$"));
    NakamaManager* manager = MakeManager();
    ASSERT_TRUE(RunUntil([&] { return manager->IsInitialized(); }));
    ASSERT_FALSE(manager->IsReady());
    engine::LogCapture log;
    auto score = manager->UpdateScore(3, Constants::LeaderboardAllTimeID);
    auto page = manager->GetLeaderboardData(Constants::LeaderboardAllTimeID, 10, "", 0);
    bool called = false;
    manager->UpdateUserMetadata({{"avatar_id", "1"}}, [&] { called = true; }, [&] { called = true; });
    ASSERT_TRUE(RunUntil([&] { return score.IsDone() && page.IsDone(); }));
    EXPECT_EQ(score.Result(), (NakamaManager::ScoreAndRank{-1, -1}));
    // Two layers: the outer optional is filled because the call ran to its end, the inner one is
    // empty because there was no page to give.
    ASSERT_TRUE(page.Result());
    EXPECT_FALSE(*page.Result());
    EXPECT_EQ(manager->GetUserMetadata(), TextMap{});
    // Neither callback runs, not even the one for failure, so a caller must not wait for one of
    // them when the account isn't ready.
    EXPECT_FALSE(called);
    // One line for each of the four calls: score, page, metadata write and metadata read. More are
    // allowed.
    EXPECT_GE(log.Count("[Nakama] NakamaManager is not available!"), 4u);
}

TEST_F(NakamaManagerTest, WonLevelScoreReachesBothBoardsAndThePageShowsTheOwnRow) {
    NakamaManager* manager = ReadyManager();
    auto submitted = manager->UpdateScore(12, Constants::LeaderboardAllTimeID);
    ASSERT_TRUE(RunUntil([&] { return submitted.IsDone(); }));
    EXPECT_EQ(submitted.Result(), (NakamaManager::ScoreAndRank{12, 1}));

    // One submission to the all-time board has to appear on the country board too. Its suffix is
    // the account's location, DE from the fixture's lookup.
    for (const std::string board : {"leaderboard_all_time", "leaderboard_all_time_DE"}) {
        SCOPED_TRACE(board);
        auto page = manager->GetLeaderboardData(board, 20, "", 0);
        ASSERT_TRUE(RunUntil([&] { return page.IsDone(); }));
        // Kept as a local value because data below refers into it.
        const std::optional<std::optional<LeaderboardData>> result = page.Result();
        ASSERT_TRUE(result && *result);
        const LeaderboardData& data = **result;
        ASSERT_EQ(data.players.size(), 1u);
        EXPECT_EQ(data.players[0].userID, manager->User()->Id);
        EXPECT_EQ(data.players[0].score, 12);
        EXPECT_EQ(data.players[0].countryCode, "DE");
        EXPECT_EQ(data.currentUser.rank, 1);
        EXPECT_EQ(data.currentUser.username, manager->User()->Username);
        EXPECT_EQ(data.currentUser.avatarID, 0);  // no avatar in the metadata yet
    }
}

}  // namespace
}  // namespace ostrivo::test

namespace ostrivo::test {
namespace {

// Asking for a score that doesn't exist yet creates it: the newcomer gets a 0 on the board and
// with it a real rank, here 1, instead of an error value.
TEST_F(NakamaManagerTest, OwnScoreAndRankSubmitsZeroForANewcomer) {
    NakamaManager* manager = ReadyManager();
    auto first = manager->GetUserScoreAndRank(Constants::LeaderboardAllTimeID);
    ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
    EXPECT_EQ(first.Result(), (NakamaManager::ScoreAndRank{0, 1}));
    EXPECT_EQ(Requests("POST", "/v2/rpc/clientrpc.leaderboard_submit_score_rpc"), 1);

    auto submitted = manager->UpdateScore(12, Constants::LeaderboardAllTimeID);
    ASSERT_TRUE(RunUntil([&] { return submitted.IsDone(); }));
    auto after = manager->GetUserScoreAndRank(Constants::LeaderboardAllTimeID);
    ASSERT_TRUE(RunUntil([&] { return after.IsDone(); }));
    EXPECT_EQ(after.Result(), (NakamaManager::ScoreAndRank{12, 1}));
    // The newcomer's 0 and the 12 make two submissions. The second query found a score and added
    // none, so a query can't overwrite a result with 0.
    EXPECT_EQ(Requests("POST", "/v2/rpc/clientrpc.leaderboard_submit_score_rpc"), 2);
}

TEST_F(NakamaManagerTest, SceneCopyBesideTheKeptOneSignsInButIsNotReturned) {
    NakamaManager* kept = MakeManager();
    NakamaManager* copy = MakeManager();
    EXPECT_EQ(NakamaManager::Instance(), kept);
    // The fixture created the object as "client"; the manager that becomes the instance renames
    // its own object.
    EXPECT_EQ(kept->gameObject()->name(), NakamaManager::SingletonName);
    ASSERT_TRUE(RunUntil([&] { return kept->IsReady() && copy->IsReady(); }));
    EXPECT_EQ(Requests("POST", kDeviceAuth), 2);
    EXPECT_EQ(kept->User()->Id, copy->User()->Id);  // one device id, one account
}

TEST_F(NakamaManagerTest, TournamentStateFollowsTheAccountsEntries) {
    NakamaManager* manager = ReadyManager();
    const std::int64_t now = engine::WallClock::UnixSeconds();
    // Entries carry a start and a duration in seconds, as text. With 1000 s, this one began 100 s
    // ago and has 900 s left; the one below ended 4000 s ago.
    const std::string running = std::to_string(now - 100);
    const std::string ended = std::to_string(now - 5000);
    using State = NakamaManager::TournamentState;
    // Claim and rank are reported apart from the state: an ended tournament is Inactive yet keeps
    // its claim and its rank 2. A rank of -1 means that no usable entry gave one.
    struct Case {
        const char* name;
        nlohmann::json entries;
        State state;
        bool claimed;
        int rank;
    };
    const Case cases[] = {
        {"none of the type", nlohmann::json::array({{{"category", "2"}, {"start_time", running}, {"duration", "1000"}}}),
         State::Inactive, false, -1},
        {"running, claimed", nlohmann::json::array({{{"category", "1"}, {"start_time", running}, {"duration", "1000"},
                                                     {"is_claimed", "true"}, {"rank", "4"}}}),
         State::ActiveClaimed, true, 4},
        {"running, not claimed", nlohmann::json::array({{{"category", "1"}, {"start_time", running}, {"duration", "1000"},
                                                         {"is_claimed", "false"}, {"rank", "4"}}}),
         State::Active, false, 4},
        {"running, no claim", nlohmann::json::array({{{"category", "1"}, {"start_time", running}, {"duration", "1000"}}}),
         State::Active, false, -1},
        {"ended, claimed", nlohmann::json::array({{{"category", "1"}, {"start_time", ended}, {"duration", "1000"},
                                                   {"is_claimed", "true"}, {"rank", "2"}}}),
         State::Inactive, true, 2},
        {"ended, no claim", nlohmann::json::array({{{"category", "1"}, {"start_time", ended}, {"duration", "1000"}}}),
         State::Inactive, false, -1},
        {"no times: skipped", nlohmann::json::array({{{"category", "1"}, {"is_claimed", "true"}, {"rank", "2"}}}),
         State::Inactive, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        // The whole list is stored as JSON text under one metadata key, so each case replaces the
        // list before it. Waiting for the callback matters, since the state is worked out from the
        // account as last read.
        manager->UpdateUserMetadata({{"tournaments_data", c.entries.dump()}}, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        const NakamaManager::TournamentStatus status = manager->DefineTournamentState(NakamaManager::TournamentType::KingsCup);
        EXPECT_EQ(status.state, c.state);
        EXPECT_EQ(status.claimed, c.claimed);
        EXPECT_EQ(status.rank, c.rank);
    }
}

TEST(OnlineHelpers, TimeStampsHashesAndGuestNames) {
    using std::chrono::milliseconds;
    const Helpers::TimePoint epoch{};
    struct Stamp {
        Helpers::TimePoint at;
        std::int64_t seconds;
    };
    // Rounds to the nearest second, with exact halves going to the even one: 1.5 s and 2.5 s both
    // give 2, 2.501 s gives 3, and half a second before the epoch gives 0.
    const Stamp stamps[] = {{epoch + milliseconds(400), 0},  {epoch + milliseconds(1500), 2},
                            {epoch + milliseconds(2500), 2}, {epoch + milliseconds(2501), 3},
                            {epoch - milliseconds(500), 0},  {epoch + std::chrono::seconds(1'800'000'000), 1'800'000'000}};
    for (const Stamp& s : stamps) EXPECT_EQ(Helpers::DateTimeToUnixTimestamp(s.at), s.seconds);
    EXPECT_EQ(Helpers::GetHashString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(NakamaManager::GeneratedUUID("abc-def"), "e80b501709");  // MD5 of "abcdef"
    const std::string a = Helpers::NewUuid();
    EXPECT_NE(a, Helpers::NewUuid());

    // 86400 + 3600 + 60 + 1 = 90061 s. The text has no place for days, so the full span reads
    // 01:01:01; at 90000 there are 61 s left, and past the end it stays at zero instead of going
    // negative.
    const TournamentData day{"", "", 0, 90061};  // 1 day, 1 h, 1 min, 1 s
    EXPECT_EQ(day.TimeLeft(0), "01:01:01");
    EXPECT_EQ(day.TimeLeft(90000), "00:01:01");
    EXPECT_EQ(day.TimeLeft(100000), "00:00:00");
}

}  // namespace
}  // namespace ostrivo::test
