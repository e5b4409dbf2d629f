#include "engine/services/ServiceHub.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/AnalyticsService.h"
#include "engine/services/AndroidBridgeStandIn.h"
#include "engine/services/ConsentService.h"
#include "engine/services/ReviewService.h"
#include "tests/engine/services/StandInFixture.h"

namespace {

class ServiceHubTest : public services_test::StandInTest {};

TEST_F(ServiceHubTest, WithNothingInstalledTheDefaultsAnswerAndLogInMemory) {
    // Back to the defaults, so nothing here depends on a scenario or on the data folder.
    engine::ServiceHub::Reset();
    engine::ServiceHub::Analytics().LogEvent("game_open", {});
    EXPECT_EQ(engine::ServiceHub::Android().GetSDKInt(), 34);
    EXPECT_EQ(engine::ServiceHub::Android().NetworkCountryIso(), "");
    EXPECT_TRUE(engine::ServiceHub::Android().IsNetworkReachable());
    EXPECT_FALSE(engine::ServiceHub::Consent().CanRequestAds());  // consent is asked by default
    // Only LogEvent left a line; the device and consent queries around it are not logged.
    EXPECT_EQ(engine::ServiceHub::Log()->Lines().size(), 1u);
    EXPECT_TRUE(engine::ServiceHub::Log()->File().empty());
}

TEST_F(ServiceHubTest, ARunTakesTheScenarioFromItsDataFolder) {
    std::ofstream(m_dir / engine::ServiceScenario::FileName) << R"({"device": {"network": "none", "sdkInt": 26}})";
    std::string error;
    // The empty second argument means that no explicit file is given, so the scenario is looked up
    // in the data folder under FileName.
    ASSERT_TRUE(engine::ServiceHub::InstallStandInsFor(m_dir, {}, error)) << error;
    EXPECT_EQ(engine::ServiceHub::Android().GetSDKInt(), 26);
    EXPECT_FALSE(engine::ServiceHub::Android().IsNetworkReachable());
    engine::ServiceHub::Android().OpenAppSettings();
    // The SDK and network queries before this wrote nothing, so the one line on disk belongs to
    // OpenAppSettings.
    ASSERT_EQ(FileLines().size(), 1u);
    EXPECT_EQ(FileLines()[0]["call"], "OpenAppSettings");

    // An explicit file wins over the data folder's.
    std::ofstream(m_dir / "other.json") << R"({"device": {"sdkInt": 30}})";
    // The data folder still holds its own scenario with sdkInt 26, so reading 30 shows which file
    // was used.
    ASSERT_TRUE(engine::ServiceHub::InstallStandInsFor(m_dir, m_dir / "other.json", error)) << error;
    EXPECT_EQ(engine::ServiceHub::Android().GetSDKInt(), 30);
}

TEST_F(ServiceHubTest, ABadScenarioChangesNothing) {
    Install(R"({"device": {"sdkInt": 28}})");
    // Valid JSON with a text where a whole number is required: it fails on the kind of value, not
    // on syntax.
    std::ofstream(m_dir / "bad.json") << R"({"device": {"sdkInt": "high"}})";
    std::string error;
    EXPECT_FALSE(engine::ServiceHub::InstallStandInsFor(m_dir, m_dir / "bad.json", error));
    EXPECT_NE(error.find("device.sdkInt"), std::string::npos) << error;
    // Still the 28 installed first: the scenario is checked before any service is replaced.
    EXPECT_EQ(engine::ServiceHub::Android().GetSDKInt(), 28);
}

TEST_F(ServiceHubTest, TestsSwapInTheirOwnImplementation) {
    // Gives fixed answers that differ from the defaults, such as 21 against 34 for the SDK, so the
    // checks below can tell which bridge replied.
    class OfflineBridge : public engine::AndroidBridge {
    public:
        int GetSDKInt() const override { return 21; }
        std::string PackageName() const override { return "p"; }
        std::string NetworkCountryIso() const override { return "VN"; }
        engine::NetworkReachability Reachability() const override { return engine::NetworkReachability::NotReachable; }
        std::string DeviceModel() const override { return "m"; }
        void OpenAppSettings() override {}
        bool IsPermissionGranted(const std::string&) const override { return false; }
        void RequestPermissions(const std::vector<std::string>&, PermissionResult) override {}
    };
    Install("{}");
    engine::ServiceHub::SetAndroid(std::make_shared<OfflineBridge>());
    EXPECT_EQ(engine::ServiceHub::Android().NetworkCountryIso(), "VN");
    EXPECT_EQ(engine::ServiceHub::Android().GetSDKInt(), 21);
}

TEST_F(ServiceHubTest, AnswersOfAReplacedStandInAreDropped) {
    Install(R"({"review": {"requestDelaySeconds": 0.5}})");
    auto task = engine::ServiceHub::Review().RequestReviewFlow();
    Install("{}");
    Seconds(1);
    EXPECT_FALSE(task.IsCompleted());
}

}  // namespace
