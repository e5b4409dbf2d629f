#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/startup/GameManager.h"
#include "core/config/KSDebugDataModel.h"
#include "core/config/KSGameConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/config/UIButtonGMTool.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Screen.h"
#include "engine/storage/EncryptedFileStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

class KSGameConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        m_logWasOn = engine::Log::Enabled();
        m_refreshRate = engine::Screen::refreshRate();
        m_targetFrameRate = engine::Screen::targetFrameRate();
        m_neverSleep = engine::Screen::neverSleep();
    }
    void TearDown() override {
        engine::Log::SetEnabled(m_logWasOn);
        engine::Screen::SetRefreshRate(m_refreshRate);
        engine::Screen::SetTargetFrameRate(m_targetFrameRate);
        engine::Screen::SetNeverSleep(m_neverSleep);
        SaveSetting::Reset();
    }

    // A debug settings file as a tester's device would have it.
    void LeaveDebugFile() {
        KSDebugDataModel left;
        left.IsSkipAds = true;
        left.CurrentCountry = "VN";
        ASSERT_TRUE(SaveSetting::Store()->Write("debug_data", engine::ToJsonText(left)));
    }
    static KSGameConfigSettings DebugModeAsked() {
        KSGameConfigSettings settings;
        settings.IsDebugMode = true;
        return settings;
    }
    bool SomethingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            if (entry.path().filename().string().find("debug_data.corrupt-") == 0) return true;
        }
        return false;
    }

    engine::test::TempDir m_data;
    bool m_logWasOn = true;
    int m_refreshRate = 60;
    int m_targetFrameRate = 60;
    bool m_neverSleep = false;
};

TEST_F(KSGameConfigTest, WhatEachKindOfBuildAllows) {
    struct Case {
        const char* name;
        KSGameConfig::BuildFlavour flavour;
        bool debugMode;
        bool logOn;
    };
    const Case cases[] = {
        {"debug tools, release", {true, true}, true, true},
        {"debug tools, debug", {true, false}, true, true},
        {"debug build without the tools", {false, false}, false, true},
        {"release build", {false, true}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::SetEnabled(true);
        LeaveDebugFile();

        KSGameConfig config(DebugModeAsked());  // as the start-up scene asks
        config.SetupDebugMode(c.flavour);
        config.LoadCachedDebug();

        EXPECT_EQ(config.IsDebugMode, c.debugMode);
        EXPECT_EQ(engine::Log::Enabled(), c.logOn);
        EXPECT_EQ(config.DebugConfig != nullptr, c.debugMode);
        // A settings file left on the device counts only where the tools are.
        EXPECT_EQ(config.IsSkipAds(), c.debugMode);
        EXPECT_EQ(config.DebugCountry(), c.debugMode ? "VN" : "");
        if (!c.logOn) {
            testing::internal::CaptureStderr();
            engine::Log::Error("the disk is full");
            engine::Log::Info("a quiet line");
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_NE(err.find("the disk is full"), std::string::npos);
            EXPECT_EQ(err.find("a quiet line"), std::string::npos);
        }
    }
}

TEST_F(KSGameConfigTest, CreationAppliesThisBuildsFlavour) {
#ifdef OSTRIVO_DEBUG_TOOLS
    const bool tools = true;
#else
    const bool tools = false;
#endif
#ifdef NDEBUG
    const bool release = true;
#else
    const bool release = false;
#endif
    EXPECT_EQ(KSGameConfig::ThisBuild().debugTools, tools);
    EXPECT_EQ(KSGameConfig::ThisBuild().release, release);

    LeaveDebugFile();
    engine::Screen::SetRefreshRate(120);
    auto* config = engine::GameObject::Create("Config")->AddComponent<KSGameConfig>(DebugModeAsked());
    EXPECT_EQ(KSGameConfig::Instance(), config);
    EXPECT_EQ(config->IsDebugMode, tools);
    EXPECT_EQ(config->IsSkipAds(), tools);
    EXPECT_EQ(engine::Log::Enabled(), !release || tools);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 120);
    EXPECT_TRUE(engine::Screen::neverSleep());
}

TEST_F(KSGameConfigTest, FrameRateFollowsTheScreenButNotBelowSixty) {
    const std::pair<int, int> cases[] = {{120, 120}, {144, 144}, {60, 60}, {30, 60}, {0, 60}};
    KSGameConfig config;
    for (const auto& [refresh, target] : cases) {
        engine::Screen::SetRefreshRate(refresh);
        config.FixFPSIssue();
        EXPECT_EQ(engine::Screen::targetFrameRate(), target) << refresh;
    }
}

TEST_F(KSGameConfigTest, DebugSettingsFileIsMadeReadAndReplacedWhenUnreadable) {
    const KSGameConfig::BuildFlavour tools{true, false};
    engine::EncryptedFileStore& store = *SaveSetting::Store();
    {
        // None yet: defaults, written back.
        KSGameConfig config(DebugModeAsked());
        config.SetupDebugMode(tools);
        config.LoadCachedDebug();
        ASSERT_TRUE(config.DebugConfig);
        EXPECT_FALSE(config.DebugConfig->IsSkipAds);
        EXPECT_TRUE(store.Read("debug_data").Ok());
    }
    {
        LeaveDebugFile();
        KSGameConfig config(DebugModeAsked());
        config.SetupDebugMode(tools);
        config.LoadCachedDebug();
        EXPECT_TRUE(config.IsSkipAds());
        EXPECT_EQ(config.DebugCountry(), "VN");
    }
    {
        // Not a record: defaults, the bad copy kept aside, a good file in its place.
        ASSERT_TRUE(store.Write("debug_data", "[1, 2]"));
        fs::remove(m_data / "debug_data.bak");
        KSGameConfig config(DebugModeAsked());
        config.SetupDebugMode(tools);
        config.LoadCachedDebug();
        EXPECT_FALSE(config.IsSkipAds());
        EXPECT_TRUE(SomethingMovedAside());
        const auto read = store.Read("debug_data");
        ASSERT_TRUE(read.Ok());
        KSDebugDataModel written;
        EXPECT_TRUE(engine::FromJsonText(read.text, written));
    }
}

TEST_F(KSGameConfigTest, DebugCountryStandsInForTheDevicesInTheLocationReport) {
    GameManager* manager = GameManager::Instance();
    RemoteConfigDataModel remote;
    remote.LocalizeSupport = R"({"ListCountry":["VN"]})";
    manager->UpdateNewRemoteconfig(remote, false);
    auto* config = engine::GameObject::Create("Config")->AddComponent<KSGameConfig>();
    config->IsDebugMode = true;
    config->DebugConfig = std::make_unique<KSDebugDataModel>();
    config->DebugConfig->CurrentCountry = "VN";
    EXPECT_EQ(manager->ReportUserLocation(), "VN");
    config->IsDebugMode = false;
    EXPECT_NE(manager->ReportUserLocation(), "VN");
}

// The button stays hidden unless debug mode is on and the debug panel's layout exists.
TEST_F(KSGameConfigTest, ToolButtonShowsOnlyInDebugModeWithThePanel) {
    engine::test::TempDir resources;
    const fs::path shipped = engine::Resources::Root();
    engine::Resources::SetRoot(resources.Path());
    fs::create_directories(resources / "UI");
    std::ofstream(resources / "UI/UI_Popup_GMTool.json") << "{}";

    struct Case {
        const char* name;
        bool config;
        bool debugMode;
        const char* layout;
        bool shown;
    };
    const Case cases[] = {
        {"no configuration", false, false, UIButtonGMTool::DefaultPanelLayout, false},
        {"debug mode off", true, false, UIButtonGMTool::DefaultPanelLayout, false},
        {"no panel", true, true, "UI/UI_Popup_Missing", false},
        {"debug mode and the panel", true, true, UIButtonGMTool::DefaultPanelLayout, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* configObject = nullptr;
        if (c.config) {
            configObject = engine::GameObject::Create("Config");
            configObject->AddComponent<KSGameConfig>()->IsDebugMode = c.debugMode;
        }
        engine::GameObject* button = engine::GameObject::Create("GMTool");
        auto* tool = button->AddComponent<UIButtonGMTool>(c.layout);
        EXPECT_EQ(button->activeSelf(), c.shown);
        EXPECT_EQ(tool->IsAvailable(), c.shown);
        engine::DestroyImmediate(button);
        if (configObject) engine::DestroyImmediate(configObject);
    }
    engine::Resources::SetRoot(shipped);

    // The game as shipped has the panel: shown in debug mode.
    auto* config = engine::GameObject::Create("Config")->AddComponent<KSGameConfig>();
    config->IsDebugMode = true;
    engine::GameObject* button = engine::GameObject::Create("GMTool");
    button->AddComponent<UIButtonGMTool>();
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
}  // namespace ostrivo
