#include "engine/services/ServiceScenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::ServiceScenario;

TEST(ServiceScenario, MissingKeysTakeTheirDefaults) {
    std::string error;
    // Names one key of one section, so the other keys of that section and all other sections must
    // come from the defaults.
    auto scenario = ServiceScenario::Parse(R"({"consent": {"outcome": "refused"}})", error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->Text("consent", "outcome"), "refused");
    EXPECT_DOUBLE_EQ(scenario->Number("consent", "delaySeconds"), 0.3);
    EXPECT_TRUE(scenario->Bool("consent", "required"));
    EXPECT_EQ(scenario->Text("remoteConfig", "outcome"), "success");
    // The default is a list of one, the same shape the getter gives for a written list.
    EXPECT_EQ(scenario->BoolList("interstitial", "fill"), std::vector<bool>{true});
    // This key has no default value, so the getter returns an empty optional instead of a number
    // such as 0 that could pass for an id.
    EXPECT_FALSE(scenario->Integer("notifications", "openedById"));
    EXPECT_EQ(scenario->Integer("device", "sdkInt"), 34);
    EXPECT_FALSE(scenario->Bool("appOpen", "thread"));
}

TEST(ServiceScenario, ReadsEveryKindOfValue) {
    std::string error;
    auto scenario = ServiceScenario::Parse(R"({
        "remoteConfig": {"delaySeconds": 1.5, "outcome": "never", "values": {"A": "x", "B": 12, "C": true}},
        "interstitial": {"fill": [false, false, true], "loadDelaySeconds": 0},
        "notifications": {"openedById": 2000},
        "device": {"network": "none", "networkCountryIso": "vn"},
        "analytics": {"thread": true}})",
                                           error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_DOUBLE_EQ(scenario->Number("remoteConfig", "delaySeconds"), 1.5);
    EXPECT_EQ(scenario->Text("remoteConfig", "outcome"), "never");
    // Raw hands back the JSON itself, so values of mixed kinds, here a text, a number and a bool,
    // stay in one object.
    EXPECT_EQ(scenario->Raw("remoteConfig", "values").size(), 3u);
    EXPECT_EQ(scenario->BoolList("interstitial", "fill"), (std::vector<bool>{false, false, true}));
    // An explicit 0 is kept and not taken for a missing value.
    EXPECT_DOUBLE_EQ(scenario->Number("interstitial", "loadDelaySeconds"), 0.0);
    EXPECT_EQ(scenario->Integer("notifications", "openedById"), 2000);
    EXPECT_EQ(scenario->Text("device", "network"), "none");
    EXPECT_EQ(scenario->Text("device", "networkCountryIso"), "vn");
    EXPECT_TRUE(scenario->Bool("analytics", "thread"));
}

TEST(ServiceScenario, BadInputIsRefusedWithTheKeyNamed) {
    struct Case {
        const char* text;
        const char* errorFragment;
    };
    // Sections and keys that are not known are refused instead of ignored, so a misspelling such
    // as "consnet" cannot quietly leave a test running on defaults. The other rows break the rule
    // for a value: its kind, its range, its allowed words or, for fill, a list with at least one
    // entry. No conversion is made, so the text "1" is not a number of seconds and 33.5 is not cut
    // to 33.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"consnet": {}})", "unknown section \"consnet\""},
        {R"({"consent": 3})", "consent must be an object"},
        {R"({"consent": {"delaySecond": 1}})", "unknown key consent.delaySecond"},
        {R"({"consent": {"outcome": "yes"}})", "consent.outcome must be one of obtained, refused, failed"},
        {R"({"remoteConfig": {"delaySeconds": -1}})", "remoteConfig.delaySeconds must be a number of seconds"},
        {R"({"remoteConfig": {"delaySeconds": "1"}})", "remoteConfig.delaySeconds must be a number of seconds"},
        {R"({"remoteConfig": {"values": {"A": null}}})", "remoteConfig.values.A must be a text"},
        {R"({"interstitial": {"fill": []}})", "interstitial.fill must be true, false or a non-empty list"},
        {R"({"interstitial": {"fill": [true, 1]}})", "interstitial.fill must be true, false or a non-empty list"},
        {R"({"device": {"sdkInt": 33.5}})", "device.sdkInt must be a whole number"},
        {R"({"appOpen": {"thread": "yes"}})", "appOpen.thread must be true or false"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left from the row before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ServiceScenario::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.errorFragment), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(ServiceScenario, LoadNamesTheFileItCouldNotUse) {
    const auto dir = std::filesystem::temp_directory_path() / "ostrivo-scenario-load-test";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(ServiceScenario::Load(dir / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    // The JSON is well formed but the word is not an allowed outcome, so the error has to carry
    // both the key from parsing and the file name added by loading.
    std::ofstream(dir / "bad.json") << R"({"review": {"requestOutcome": "maybe"}})";
    EXPECT_FALSE(ServiceScenario::Load(dir / "bad.json", error));
    EXPECT_NE(error.find("review.requestOutcome"), std::string::npos) << error;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(ServiceScenario, AskingForAKeyTheFormatLacksIsAProgrammingError) {
    ServiceScenario scenario;
    // Throws instead of returning a default: key names are written in code, so a wrong one is a
    // mistake there and not in the scenario.
    EXPECT_THROW(scenario.Number("consent", "nope"), std::logic_error);
    // The key exists but holds a number, so asking for it as a bool is refused in the same way.
    EXPECT_THROW(scenario.Bool("consent", "delaySeconds"), std::logic_error);
}

}  // namespace
