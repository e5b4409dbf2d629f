#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/MenuHomeManager.h"
#include "level/MainGameController.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// Whole launches of the game on the virtual clock, with the services' stand-ins scripted by a
// scenario file in the data folder.
class GameScenesTest : public ::testing::Test {
protected:
    fs::path m_root = fs::temp_directory_path() / ("ostrivo-scenes-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_root); }

    fs::path Folder(const std::string& name, const std::string& scenario) {
        const fs::path dir = m_root / name;
        fs::create_directories(dir);
        if (!scenario.empty()) std::ofstream(dir / "services-scenario.json") << scenario;
        return dir;
    }
    // One launch run for `seconds` in a process of its own, as a player's launches are (the ad
    // network's start-up is once per process); the summary's scene trace.
    static nlohmann::ordered_json Launch(const fs::path& dir, double seconds) {
        const fs::path out = dir / "summary.json";
        fs::remove(out);
        const pid_t child = ::fork();
        if (child == 0) {
            HeadlessOptions options;
            options.dataDir = dir;
            int code = 1;
            {
                HeadlessRunner runner(options);
                if (runner.Boot()) {
                    runner.RunFrames(static_cast<int>(seconds * 60));
                    std::ofstream(out) << runner.Summary()["sceneTrace"].dump();
                    code = 0;
                }
            }
            ::_exit(code);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(out);
        if (!in) return nlohmann::ordered_json::array();
        return nlohmann::ordered_json::parse(in);
    }
    // A returning player's launch (the first launch runs in its own process), in this process,
    // run until start-up has handed over to home.
    static std::unique_ptr<HeadlessRunner> ReturningPlayerAtHome(const fs::path& dir) {
        Launch(dir, 12);
        HeadlessOptions options;
        options.dataDir = dir;
        auto runner = std::make_unique<HeadlessRunner>(options);
        EXPECT_TRUE(runner->Boot());
        runner->RunFrames(12 * 60);
        return runner;
    }
    // When the start-up scene handed over, and to which scene.
    static std::pair<int, double> HandOver(const nlohmann::ordered_json& trace) {
        if (trace.size() < 2) return {-1, -1};
        return {trace[1]["index"].get<int>(), trace[1]["time"].get<double>()};
    }
    static int FirstTimeFlag(const fs::path& dir) {
        engine::Preferences prefs(dir / engine::Preferences::FileName);
        return KSPlayerPrefsDefine::GetInt(prefs, KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME);
    }
};

TEST_F(GameScenesTest, FirstLaunchGoesToTheLevelThenEveryLaunchGoesHome) {
    const fs::path dir = Folder("first", "");
    const auto first = Launch(dir, 12);
    EXPECT_EQ(first[0]["index"], SceneID::SplashScreen);
    EXPECT_EQ(HandOver(first).first, SceneID::MainGame);
    EXPECT_TRUE(fs::exists(dir / "user_data"));
    EXPECT_EQ(FirstTimeFlag(dir), 1);

    const auto second = Launch(dir, 12);
    EXPECT_EQ(HandOver(second).first, SceneID::MenuHome);
    EXPECT_LT(HandOver(second).second, 12.5) << "within the start-up waits";
}

TEST_F(GameScenesTest, ReturningStartUpWaitsForTheServicesUpToTheirLimits) {
    // Consent takes the same time in every case, so each case is measured against the one whose
    // remote configuration is there at the first poll. Each 0.2 s poll may end up to a frame late.
    const double frame = 1.0 / 60;
    struct Case {
        const char* name;
        const char* scenario;
        double extraMin, extraMax;  // seconds beyond the base case
    };
    const char* base = R"({"remoteConfig": {"outcome": "success", "delaySeconds": 0.05}})";
    const std::vector<Case> cases = {
        {"remote never", R"({"remoteConfig": {"outcome": "never"}})", 25 * 0.2, 25 * (0.2 + frame) + frame},
        {"remote late", R"({"remoteConfig": {"outcome": "success", "delaySeconds": 2.5}})", 1.0, 25 * (0.2 + frame)},
        {"app-open ad never loads",
         R"({"remoteConfig": {"outcome": "success", "delaySeconds": 0.05, "values": {"AppOpenEnableGameOpen": true}},
             "appOpen": {"fill": false}})",
         49 * 0.2, 50 * (0.2 + frame) + frame},
        {"app-open ad loads late",
         R"({"remoteConfig": {"outcome": "success", "delaySeconds": 0.05, "values": {"AppOpenEnableGameOpen": true}},
             "appOpen": {"loadDelaySeconds": 4}})",
         2.0, 49 * 0.2},
    };
    auto returning = [&](const std::string& name, const char* scenario) {
        const fs::path dir = Folder(name, scenario);
        Launch(dir, 14);  // the first launch
        EXPECT_EQ(FirstTimeFlag(dir), 1) << name;
        return HandOver(Launch(dir, 16));
    };
    const auto [baseScene, baseTime] = returning("base", base);
    ASSERT_EQ(baseScene, SceneID::MenuHome);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [scene, time] = returning(c.name, c.scenario);
        EXPECT_EQ(scene, SceneID::MenuHome);
        EXPECT_GE(time - baseTime, c.extraMin - 1e-6);
        EXPECT_LE(time - baseTime, c.extraMax + 1e-6);
    }
}

TEST_F(GameScenesTest, HomePlayButtonStartsTheLevelThroughTheLoadingScene) {
    const fs::path dir = Folder("play", "");
    auto runner = ReturningPlayerAtHome(dir);
    ASSERT_EQ(runner->engine().scenes().GetActiveScene().buildIndex, SceneID::MenuHome);
    auto* home = engine::FindObjectOfType<MenuHomeManager>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->PlayText(0), "PLAY " + std::to_string(ProfileManager::Instance()->Level() + 1));
    engine::FindGameObject("BtnPlay")->GetComponent<engine::Button>()->Press();
    runner->RunFrames(4 * 60);
    const auto trace = runner->Summary()["sceneTrace"];
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[2]["index"], SceneID::LoadingScene);
    EXPECT_EQ(trace[3]["index"], SceneID::MainGame);
    EXPECT_GE(trace[3]["time"].get<double>() - trace[2]["time"].get<double>(), 2.0) << "the level's minimum";
    EXPECT_NE(engine::FindObjectOfType<MainGameController>(), nullptr);  // the level scene is up
}

TEST_F(GameScenesTest, AnInterruptWritesThePendingProfileSaveAtOnce) {
    const fs::path dir = Folder("quit", "");
    auto runner = ReturningPlayerAtHome(dir);
    ASSERT_EQ(runner->engine().scenes().GetActiveScene().buildIndex, SceneID::MenuHome);
    ProfileManager::Instance()->SetCoin(ProfileManager::Instance()->Coin() + 777);  // written 0.2 s later
    const int coins = ProfileManager::Instance()->Coin();
    ::raise(SIGINT);
    runner->RunFrames(1);  // the quit notice goes out from the frame's input step
    EXPECT_TRUE(runner->engine().quitRequested());
    auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
    ASSERT_TRUE(read.Ok());
    UserDataModel saved;
    ASSERT_TRUE(engine::FromJsonText(read.text, saved));
    EXPECT_EQ(saved.Coin, coins);
}

}  // namespace
}  // namespace ostrivo
