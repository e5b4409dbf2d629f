#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "app/ScenarioScript.h"
#include "core/notifications/NotificationManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/WallClock.h"
#include "engine/services/LocalNotificationStandIn.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A first launch in a process of its own (the ad network starts once per process), run past the
// start-up into the first level; for the currency events that level is won, its coins credited
// on the home screen, and coins spent as the shop spends them. What the stand-ins were told, from
// services.jsonl.
engine::DateTime LaunchTime() {
    engine::DateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 29;
    t.hour = 22;
    t.minute = 30;
    t.utcOffsetMinutes = 60;
    return t;
}
const engine::DateTime kLaunchTime = LaunchTime();

// The first level played with its stored solution, then home from the end-of-level dialog, until
// the home screen has credited the level's coins. Empty when that happened, else what did not.
std::string WinTheFirstLevelAndGoHome(HeadlessRunner& runner) {
    LevelRunOptions options;
    options.level = 0;
    options.autoplay = true;
    options.untilDecided = true;
    LevelRun level(runner, options);
    std::string error;
    if (!level.Start(error)) return "the first level did not start: " + error;
    level.Run();
    if (level.Summary()["result"] != "win") return "the first level was not won: " + level.Summary().dump();
    const int coins = ProfileManager::Instance()->Coin();
    ScenarioAction home;
    home.kind = ScenarioAction::Kind::Press;
    // The win view with or without its next-level button, whichever the dialog shows.
    home.widget = engine::FindGameObject("BtnHomeWinNext") ? "BtnHomeWinNext" : "BtnHomeWin";
    home.time = runner.engine().time().time;
    auto& player = runner.engine().Module<ScenarioPlayer>();
    player.Append(home);
    for (int frame = 0; frame < 60 * 60 && ProfileManager::Instance()->Coin() == coins; ++frame) runner.RunFrames(1);
    if (!player.problems().empty()) return player.problems().back();
    if (ProfileManager::Instance()->Coin() == coins) return "the home screen credited no coins";
    return {};
}

class ServiceWiringTest : public ::testing::Test {
protected:
    fs::path m_dir = fs::temp_directory_path() / ("ostrivo-wiring-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_dir); }

    std::vector<Json> FirstLaunchLog(std::optional<int> launchedFromNotification = std::nullopt, bool winAndSpend = false) {
        fs::create_directories(m_dir);
        const pid_t child = ::fork();
        if (child == 0) {
            engine::FixedWallClock clock(kLaunchTime);
            HeadlessOptions options;
            options.dataDir = m_dir;
            options.launchedFromNotification = launchedFromNotification;
            int code = 1;
            {
                HeadlessRunner runner(options);
                if (runner.Boot()) {
                    runner.RunFrames(14 * 60);
                    code = 0;
                    if (winAndSpend) {
                        const std::string problem = WinTheFirstLevelAndGoHome(runner);
                        if (problem.empty()) {
                            ProfileManager::Instance()->CurrencyCoinSpend(30, "boat2", 0);
                            runner.RunFrames(60);
                        } else {
                            std::fprintf(stderr, "%s\n", problem.c_str());
                            code = 2;
                        }
                    }
                }
            }
            ::_exit(code);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::vector<Json> lines;
        std::ifstream in(m_dir / "services.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    static std::vector<Json> Calls(const std::vector<Json>& log, const std::string& service, const std::string& call) {
        std::vector<Json> out;
        for (const Json& line : log) {
            if (line.value("service", "") == service && line.value("call", "") == call) out.push_back(line["data"]);
        }
        return out;
    }
};

TEST_F(ServiceWiringTest, FirstLaunchAndAWonLevelReportFreeBoostersAndCoinsWithTheirKindsAndMirrors) {
    const std::vector<Json> log = FirstLaunchLog(std::nullopt, true);
    ASSERT_FALSE(log.empty());
    std::vector<Json> earns, spends;
    for (const Json& event : Calls(log, "analytics", "LogEvent")) {
        if (event["name"] == "earn_virtual_currency") earns.push_back(event["parameters"]);
        if (event["name"] == "spend_virtual_currency") spends.push_back(event["parameters"]);
    }
    // The five free boosters in their order, then the coins; "level" an integer (the first level
    // as the number 1).
    const std::vector<std::string> currencies{"booster_shuffle", "booster_octopus", "booster_extraslot", "booster_revive",
                                              "booster_addtime", "coin"};
    ASSERT_EQ(earns.size(), currencies.size());
    for (std::size_t i = 0; i < earns.size(); ++i) {
        SCOPED_TRACE(currencies[i]);
        EXPECT_EQ(earns[i]["virtual_currency_name"], currencies[i]);
        EXPECT_TRUE(earns[i]["value"].is_number_integer());
        EXPECT_TRUE(earns[i]["level"].is_number_integer());
        EXPECT_EQ(earns[i]["source"], i + 1 < earns.size() ? "free" : "level");
    }
    EXPECT_EQ(earns.front()["level"], 1);
    EXPECT_EQ(earns.back()["value"], 50);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]["item_name"], "boat2");

    // Mirrors: one attribution earn per earn, and exactly one attribution spend per spend.
    int earnMirrors = 0, spendMirrors = 0;
    for (const Json& event : Calls(log, "attribution", "TrackEvent")) {
        if (event["event"] == "ostrivo_currency_earn") ++earnMirrors;
        if (event["event"] == "ostrivo_currency_spend") {
            ++spendMirrors;
            // Level 0 stands for the player's own, 1 once the first level is won.
            EXPECT_EQ(event["partnerParameters"].dump(),
                      R"([["currency","coin"],["value","30"],["level_name","1"],["source","boat2"]])");
        }
    }
    EXPECT_EQ(earnMirrors, static_cast<int>(currencies.size()));
    EXPECT_EQ(spendMirrors, 1);

    // Level events carry the level as text.
    int levelEvents = 0;
    for (const Json& event : Calls(log, "analytics", "LogEvent")) {
        if (event["name"] == "level_start" || event["name"] == "level_completed") {
            ++levelEvents;
            EXPECT_TRUE(event["parameters"]["level"].is_string()) << event.dump();
        }
    }
    EXPECT_GE(levelEvents, 2) << "the level's start and completion";
}

TEST_F(ServiceWiringTest, TheRemindersAreMirroredWithFireTimesForTheRunnersClock) {
    const std::vector<Json> log = FirstLaunchLog();
    ASSERT_FALSE(log.empty());
    std::ifstream in(m_dir / engine::LocalNotificationStandIn::MirrorFileName);
    ASSERT_TRUE(in) << "notifications.json written";
    const Json mirror = Json::parse(in);
    // What the shipped list gives at the launch time: entry i under 1000 x (i + 1), the ones
    // that would pass hour 23 left out.
    const std::vector<NotificationDataModelEx> list = NotificationManager::LoadList();
    ASSERT_FALSE(list.empty());
    Json expected = Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::optional<engine::DateTime> fire = NotificationManager::FireTimeFor(list[i], kLaunchTime);
        if (!fire || list[i].Data.empty()) continue;
        expected.push_back({{"id", 1000 * static_cast<int>(i + 1)}, {"fireTime", fire->ToIso8601()}, {"repeat", list[i].IsRepeat}});
    }
    ASSERT_FALSE(expected.empty());
    Json actual = Json::array();
    for (const Json& entry : mirror) {
        actual.push_back({{"id", entry["id"]}, {"fireTime", entry["fireTime"]}, {"repeat", entry["repeat"]}});
        EXPECT_FALSE(entry["title"].get<std::string>().empty());
        EXPECT_FALSE(entry["body"].get<std::string>().empty());
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(ServiceWiringTest, ALaunchFromANotificationReportsItsId) {
    const std::vector<Json> log = FirstLaunchLog(2000);
    int clicks = 0;
    for (const Json& event : Calls(log, "analytics", "LogEvent")) {
        if (event["name"] != "notification_click") continue;
        ++clicks;
        EXPECT_EQ(event["parameters"]["id"], "2000");
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ostrivo
