#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/profile/SaveSetting.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Preferences.h"
#include "online/ConnectionConfigurations.h"
#include "online/NakamaManager.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"
#include "tools/gameserver/GameServer.h"

namespace ostrivo::test {

// A data folder, a stand-in game server on a free loopback port and the game's settings pointing
// at it. Frames run on the virtual clock while the server answers in real time.
class OnlineTest : public testing_support::EngineTest {
protected:
    static constexpr const char* kServerKey = "onlinetestkey";

    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        StartServer(Options());
    }
    void TearDown() override {
        for (engine::GameObject* go : m_made) engine::DestroyImmediate(go);
        m_server.reset();
        ConnectionConfigurations::Reset();
        SaveSetting::Reset();
    }

    // The stand-in's settings for these tests: its lookup answers DE.
    static gameserver::GameServerOptions Options() {
        gameserver::GameServerOptions options;
        options.country = "DE";
        return options;
    }
    void StartServer(gameserver::GameServerOptions options) {
        m_server.reset();
        options.serverKey = kServerKey;
        m_server = std::make_unique<gameserver::GameServer>(std::move(options));
        ASSERT_TRUE(m_server->Start(0));
        ConnectionConfigurations::Set({m_server->Url(), kServerKey, m_server->Url() + "/json.gp"});
    }

    // Frames until `done` holds or `wallSeconds` of real time have passed.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    NakamaManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("client");
        m_made.push_back(go);
        return go->AddComponent<NakamaManager>();
    }
    // A manager that signed in and read its account (and its country).
    NakamaManager* ReadyManager() {
        NakamaManager* manager = MakeManager();
        EXPECT_TRUE(RunUntil([&] { return manager->IsReady() && !manager->User()->Location.empty(); }));
        return manager;
    }

    int Requests(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& entry : m_server->RequestLog()) n += entry.method == method && entry.path == path;
        return n;
    }
    std::string Credential(const char* key) { return SaveSetting::Credentials()->Get(key).value_or(""); }
    engine::Preferences& Prefs() { return *SaveSetting::Prefs(); }

    engine::test::TempDir m_data;
    std::unique_ptr<gameserver::GameServer> m_server;
    std::vector<engine::GameObject*> m_made;
};

}  // namespace ostrivo::test
