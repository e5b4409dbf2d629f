#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "level/boat/BoatController.h"
#include "level/map/LevelBoard.h"
#include "level/MainGameController.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/map/MapLoader.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/level/LevelCoreFakes.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo::board_test {

// The level's services with the achievements and sounds of the board in the fixture's lists.
class BoardServices final : public testing_level::FakeLevelServices {
public:
    BoardServices(std::vector<std::string>& calls, std::vector<std::string>& sounds) : m_calls(calls), m_sounds(sounds) {}
    void LogAchievement(std::string_view id, int v, bool save) override {
        m_calls.push_back("LogAchievement(" + std::string(id) + "," + std::to_string(v) + "," + (save ? "true" : "false") + ")");
    }
    void PlaySound(const std::string& path) override { m_sounds.push_back(path); }

private:
    std::vector<std::string>& m_calls;
    std::vector<std::string>& m_sounds;
};

// The level board of the level scene, its maps read from tests/level/data/BoatMaps, with every
// hook and the tutorial events recorded.
class BoardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        SaveSetting::Configure(m_data.Path());
        RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        remote.TenLevelFirstType = 0;
        remote.IsUseTollgroveFolow = true;
        remote.MinLevelToShowTutorial = 7;
        remote.LevelShowTutWay = 12;
        remote.TypeOfBackgroundDino = 1;
        ProfileManager::Instance()->SetLevel(0);
        ProfileManager::Instance()->SetIsUseSpine2D(false);

        // The level around the board: a controller that hears the boat count (inactive, so it loads
        // nothing itself) and the limits, whose settings are recorded.
        engine::GameObject* controller = engine::GameObject::Create("MainGameController");
        controller->SetActive(false);
        m_controller = controller->AddComponent<MainGameController>();
        m_limits = engine::GameObject::Create("Limits")->AddComponent<UILimitedTimeManager>();
        m_context->Controller = m_controller;
        m_context->Limits = m_limits;
        m_controller->SetContext(m_context);
        m_limits->SetContext(m_context);
        m_limits->LimitSet().Add([this](UILimitedTimeManager::TypePlay kind, int limit) {
            const bool time = kind == UILimitedTimeManager::TypePlay::Time;
            m_calls.push_back(std::string(time ? "SetLimitTime(" : "SetLimitStep(") + std::to_string(limit) + ")");
        });

        for (const char* id : {"setdelayloadtutorial", "ondisabletutorial", "changetutorialpos", "changecontenttutorial"}) {
            const std::string name = id;
            EventBus()->RegisterListener(id, EventDispatcher::Callback::Unique([this, name](const std::any& payload) {
                std::string entry = name;
                if (const float* f = std::any_cast<float>(&payload)) entry += "(" + std::to_string(*f).substr(0, 3) + ")";
                if (const std::string* s = std::any_cast<std::string>(&payload)) entry += "(" + *s + ")";
                m_events.push_back(entry);
            }));
        }

        m_board = LevelBoard::Create();
        m_board.Connect(m_context);
        // The shipped lists are read by Create; each test names its own maps.
        for (auto* list : {&Loader().m_allMaps, &Loader().m_tenMapType1, &Loader().m_tenMapType2, &Loader().m_tenMapType3,
                           &Loader().m_tenMapType4, &Loader().m_tenMapType5, &Loader().m_tenMapType6,
                           &Loader().m_tenMapType7, &Loader().m_tenMapType8, &Loader().m_tenMapType9}) {
            list->clear();
        }
        Loader().SetMapSource([](const std::string& folder, const std::string& name) { return ReadTestFile(folder, name); });
    }

    void TearDown() override {
        m_engine.Shutdown();  // the profile writes its last save while the data folder is set
        SaveSetting::Reset();
    }

    static std::optional<std::string> ReadTestFile(const std::string& folder, const std::string& name) {
        std::ifstream file(std::filesystem::path(OSTRIVO_LEVEL_TEST_DATA) / folder / name, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    MapLoader& Loader() { return *m_board.Loader; }

    // Loads the player's level; true when the board was placed.
    bool LoadLevel(const std::vector<int>& removed = {}) {
        Loader().LoadMap(removed);
        return Loader().LoadSucceeded();
    }

    // Loads one map as level index 0.
    bool Load(const std::string& map, const std::vector<int>& removed = {}) {
        Loader().m_allMaps = {map};
        m_calls.clear();
        m_events.clear();
        return LoadLevel(removed);
    }

    // The live boats of the board by order number (removed ones have none).
    BoatController* Boat(int order) {
        for (const auto& boat : Loader().ListBoatStayOnMap()) {
            if (boat && boat->BoatOder == order) return boat.get();
        }
        return nullptr;
    }

    // Children of a group object under the map object, in order.
    std::vector<engine::GameObject*> Group(const std::string& name) {
        std::vector<engine::GameObject*> out;
        if (engine::Transform* group = Loader().transform()->Find(name)) {
            for (engine::Transform* child : group->children()) out.push_back(child->gameObject());
        }
        return out;
    }

    engine::test::TempDir m_data;
    std::vector<std::string> m_calls;
    std::vector<std::string> m_events;
    std::vector<std::string> m_sounds;
    std::shared_ptr<LevelContext> m_context = std::make_shared<LevelContext>(std::make_shared<BoardServices>(m_calls, m_sounds));
    LevelBoard m_board;
    MainGameController* m_controller = nullptr;
    UILimitedTimeManager* m_limits = nullptr;
};

}  // namespace ostrivo::board_test
