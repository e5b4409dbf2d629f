#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/services/ServiceHub.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceScenario.h"
#include "tests/support/EngineFixture.h"

namespace services_test {

// A fresh engine, a private data folder and stand-ins installed from a scenario given as text.
class StandInTest : public testing_support::EngineTest {
protected:
    std::filesystem::path m_dir;

    StandInTest() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does so
        // for the tests within one process.
        m_dir = std::filesystem::temp_directory_path() /
                ("ostrivo-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run could still be there.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~StandInTest() override {
        engine::ServiceHub::Reset();
        std::filesystem::remove_all(m_dir);
    }

    void Install(const std::string& scenarioText) {
        std::string error;
        auto scenario = engine::ServiceScenario::Parse(scenarioText, error);
        ASSERT_TRUE(scenario) << error;
        engine::ServiceHub::InstallStandIns(*scenario, m_dir);
    }

    static double Now() { return engine::Engine::Current().time().realtime; }

    // Every line of services.jsonl as written on disk.
    std::vector<nlohmann::ordered_json> FileLines() const {
        std::vector<nlohmann::ordered_json> lines;
        // If the file does not exist, the stream fails to open and the result is an empty list. A
        // line that is not valid JSON makes parse throw.
        std::ifstream in(m_dir / engine::ServiceLog::FileName);
        std::string line;
        while (std::getline(in, line)) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    // Lines of the hub's log with this service and call/answer name.
    std::vector<nlohmann::ordered_json> Logged(const std::string& service, const char* kind, const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& line : engine::ServiceHub::Log()->Lines()) {
            // A line holds either "call" or "answer", and indexing a const JSON object by a key it
            // lacks is undefined, so contains() has to come first.
            if (line["service"] == service && line.contains(kind) && line[kind] == name) out.push_back(line);
        }
        return out;
    }
};

}  // namespace services_test
