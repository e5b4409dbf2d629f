#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// How the stand-ins of the outside services answer: outcomes and delays by service, read from a
// JSON file (by default "services-scenario.json" in the data folder) or given by tests. Every
// section and key is optional; a missing one takes its default. Unknown sections or keys and
// values of the wrong type or out of range are errors, reported with the key's path, so a typo
// never silently runs the defaults. Delays are seconds of the engine's real time; "thread": true
// makes a section answer on the stand-ins' worker thread instead of the main thread.
//
//   {
//     "analytics":    {"dependencies": "available"|"unavailable"|"never", "delaySeconds": 0.1},
//     "remoteConfig": {"outcome": "success"|"failure"|"canceled"|"never", "delaySeconds": 0.5,
//                      "values": {"Key": "text" | 12 | 1.5 | true}},
//     "attribution":  {"deferredDeepLink": "" | "ostrivo://..."},
//     "mediation":    {"initOutcome": "success"|"never", "initDelaySeconds": 0.5},
//     "interstitial": {"fill": true | [false, true], "loadDelaySeconds": 0.5,
//                      "showOutcome": "success"|"failure", "showSeconds": 2, "revenue": 0.001,
//                      "currency": "USD", "clicked": false},
//     "rewarded":     {... as interstitial, "autoLoad": true,
//                      "reward": "beforeClose"|"afterClose"|"none", "rewardDelaySeconds": 0.05},
//     "banner":       {"fill": true, "loadDelaySeconds": 0.5, "revenue": 0.0001, "currency": "USD",
//                      "clicked": false},
//     "appOpen":      {"initDelaySeconds": 0.2, "fill": true, "loadDelaySeconds": 1,
//                      "showOutcome": "success"|"failure", "showSeconds": 2,
//                      "revenueMicros": 1000, "currency": "USD"},
//     "consent":      {"required": true, "outcome": "obtained"|"refused"|"failed",
//                      "delaySeconds": 0.3, "formAvailable": true, "formDelaySeconds": 0.1,
//                      "showSeconds": 1},
//     "notifications":{"permission": "granted"|"denied", "permissionDelaySeconds": 0.2,
//                      "openedById": null | 1000},
//     "review":       {"requestOutcome": "success"|"failure", "requestDelaySeconds": 0.3,
//                      "launchOutcome": "success"|"failure", "launchDelaySeconds": 1},
//     "device":       {"network": "wifi"|"mobile"|"none", "sdkInt": 34, "networkCountryIso": "",
//                      "packageName": "com.kestrane.ostrivo", "deviceModel": "desktop",
//                      "permissions": "granted"|"denied", "permissionDelaySeconds": 0.2}
//   }
//
// A "fill" list scripts successive loads (the last entry repeats). Every section also takes
// "thread" (false).
class ServiceScenario {
public:
    static constexpr const char* FileName = "services-scenario.json";

    // Every value at its default.
    ServiceScenario();

    // Empty optional, with `error` saying which key is wrong and why, for bad input.
    static std::optional<ServiceScenario> Parse(std::string_view text, std::string& error);
    static std::optional<ServiceScenario> FromJson(const nlohmann::ordered_json& json, std::string& error);
    static std::optional<ServiceScenario> Load(const std::filesystem::path& file, std::string& error);

    // Typed reads of a known key (defaults filled in). Asking for a key the format does not have,
    // or with the wrong type, is a programming error and throws std::logic_error.
    double Number(std::string_view section, std::string_view key) const;
    bool Bool(std::string_view section, std::string_view key) const;
    std::string Text(std::string_view section, std::string_view key) const;
    std::optional<std::int64_t> Integer(std::string_view section, std::string_view key) const;
    // "fill": one entry per load, the last one repeating.
    std::vector<bool> BoolList(std::string_view section, std::string_view key) const;
    const nlohmann::ordered_json& Raw(std::string_view section, std::string_view key) const;

    // The whole scenario with the defaults filled in.
    const nlohmann::ordered_json& Values() const { return m_values; }

private:
    nlohmann::ordered_json m_values;
};

}  // namespace engine
