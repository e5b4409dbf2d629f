#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/profile/SaveSetting.h"
#include "engine/services/ServiceHub.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServiceScenario.h"
#include "services/AdsController.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"
#include "services/KSAdsSettings.h"
#include "services/KS_MMPManager.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace services_test {

// A fresh run: an engine, a data folder with its stores, stand-ins from a scenario, and the
// process-wide service state of the managers back at its start.
class ServicesTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;

    ServicesTest() {
        ostrivo::SaveSetting::Configure(m_data.Path());
        ostrivo::FirebaseManager::IsInitSuccess = false;
        ostrivo::KS_MMPManager::ResetStatics();
        ostrivo::AdsController::ResetStatics();
        ostrivo::AdsManager::CurrentAdsController.Reset();
        ostrivo::KSAdsSettings::Set({"app-key-1234", "app-open-unit"});
        Install("{}");
    }
    ~ServicesTest() override {
        m_engine.Shutdown();
        engine::ServiceHub::Reset();
        ostrivo::KSAdsSettings::Reset();
        ostrivo::SaveSetting::Reset();
    }

    void Install(const std::string& scenarioText) {
        std::string error;
        auto scenario = engine::ServiceScenario::Parse(scenarioText, error);
        ASSERT_TRUE(scenario) << error;
        engine::ServiceHub::InstallStandIns(*scenario, m_data.Path());
    }

    static double Now() { return engine::Engine::Current().time().realtime; }

    // The lines of the services log with this service and call (or answer) name.
    static std::vector<nlohmann::ordered_json> Logged(const std::string& service, const char* kind,
                                                      const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& line : engine::ServiceHub::Log()->Lines()) {
            if (line["service"] == service && line.contains(kind) && line[kind] == name) out.push_back(line);
        }
        return out;
    }
    // Names of the analytics events that reached the service, in order.
    static std::vector<std::string> EventsSent() {
        std::vector<std::string> names;
        for (const auto& line : Logged("analytics", "call", "LogEvent")) names.push_back(line["data"]["name"]);
        return names;
    }
    static nlohmann::ordered_json LastEvent(const std::string& name) {
        nlohmann::ordered_json found;
        for (const auto& line : Logged("analytics", "call", "LogEvent")) {
            if (line["data"]["name"] == name) found = line["data"];
        }
        return found;
    }
    // Makes the analytics service ready as start-up does.
    static void MarkAnalyticsReady() {
        ostrivo::FirebaseManager::IsInitSuccess = true;
        ostrivo::EventDispatcher::Instance()->PostEvent(ostrivo::KSEventID::FirebaseInitSuccess);
    }
};

}  // namespace services_test
