#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Screen.h"
#include "level/GameState.h"
#include "level/MainGameController.h"
#include "level/board/BarrierFinish.h"
#include "level/board/BoardChannel.h"
#include "level/board/ExampleScript.h"
#include "level/boat/TriggerBoatOutMap.h"
#include "level/boat/BoatController.h"
#include "level/boat/PhysicExcuting.h"
#include "level/map/BackgroundManager.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/LevelBoard.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/map/MapLoader.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/level/LevelCoreFakes.h"
#include "tests/support/EngineFixture.h"
#include "tools/levelgen/Level.h"
#include "tools/levelgen/LevelWriter.h"

namespace ostrivo::boat_test {

namespace lg = levelgen;

// A boat of a test board, in half-tile cells from the board's top-left corner (rotation as a map
// stores it: 0 bow up, 90 bow left, 180 bow down, 270 bow right).
struct BoatAt {
    int x = 0;
    int y = 0;
    int rotation = 0;
    lg::BoatType type = lg::BoatType::Small;
    int colour = 0;
    bool pirate = false;
};

// The level scene's board (real templates, map loader, channel and level controller) with maps
// written on the fly, driven through the pointer like a player.
class BoatPlayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Random::InitState(11);
        SaveSetting::Configure(m_data.Path());
        LevelGameState::StartAttempt();
        RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        remote.TenLevelFirstType = 0;
        remote.BoatAutoFlip = true;
        remote.TypeOfCollision = 0;
        ProfileManager::Instance()->SetLevel(30);  // past every first-level tutorial
        ProfileManager::Instance()->SetIsUseSpine2D(false);
        ProfileManager::Instance()->SetIsRated(true);
        m_context->BoatMoveSpeed = 0.27f;

        m_board = LevelBoard::Create();
        m_board.Connect(m_context);
    }

    void TearDown() override {
        LevelGameState::StartAttempt();
        m_engine.Shutdown();
        SaveSetting::Reset();
    }

    // Places a board of `width` x `height` tiles with these boats (and chains), numbered by the
    // map loader's fixed order, and lays the channel around it.
    void Place(int width, int height, const std::vector<BoatAt>& boats, std::vector<lg::LevelChain> fences = {},
               std::vector<lg::LevelChain> ice = {}) {
        lg::Level level;
        level.Name = "test";
        level.Width = width;
        level.Height = height;
        for (const BoatAt& b : boats) {
            lg::LevelBoat boat;
            boat.Type = b.pirate ? lg::BoatType::Medium : b.type;
            boat.Pirate = b.pirate;
            boat.Colour = b.pirate ? -1 : b.colour;
            boat.Rotation = b.rotation;
            boat.Origin = {b.x, b.y};
            level.Boats.push_back(boat);
        }
        for (const lg::LevelBoat& boat : level.Boats) {
            if (boat.Type == lg::BoatType::BoomBoat) level.StepLimit = 30;  // bomb boats come with a step limit
        }
        level.Fences = std::move(fences);
        level.Ice = std::move(ice);
        PlaceLevel(level);
    }

    void PlaceLevel(lg::Level level) {
        lg::AssignOrderNumbers(level);
        m_level = level;
        const std::string text = lg::LevelWriter::ToTmx(level);
        Loader().SetMapSource([text](const std::string&, const std::string&) { return std::optional<std::string>(text); });
        // Past the first maps, so no tutorial runs; every index names the test map.
        Loader().m_allMaps.assign(31, "test.tmx");
        if (!m_controller) {
            // The level scene: the controller loads its first level when it is created.
            engine::GameObject* go = engine::GameObject::Create("MainGameController");
            go->SetActive(false);
            m_controller = go->AddComponent<MainGameController>();
            m_context->Controller = m_controller;
            m_controller->SetContext(m_context);
            go->SetActive(true);
        } else {
            m_controller->LoadCurrentLevel({});
        }
        ASSERT_TRUE(Loader().LastError().empty()) << Loader().LastError();
        ASSERT_EQ(Loader().TileMapWidth(), level.Width);
        Frames(1);
    }

    MapLoader& Loader() { return *m_board.Loader; }
    BoardChannel& Channel() { return *m_board.Channel; }

    BoatController* Boat(int order) {
        for (const auto& boat : Loader().ListBoatStayOnMap()) {
            if (boat && boat->BoatOder == order) return boat.get();
        }
        return nullptr;
    }
    std::vector<BoatController*> Boats() {
        std::vector<BoatController*> out;
        for (const auto& boat : Loader().ListBoatStayOnMap()) {
            if (boat && boat->gameObject()->activeInHierarchy()) out.push_back(boat.get());
        }
        return out;
    }
    // The boat placed with its footprint's top-left cell at (x, y).
    BoatController* BoatAtCell(int x, int y) {
        for (const lg::LevelBoat& b : m_level.Boats) {
            if (b.Origin.X == x && b.Origin.Y == y) return Boat(b.Order);
        }
        return nullptr;
    }

    glm::vec2 ScreenOf(const BoatController& boat) const {
        const glm::vec3 p = m_board.Camera->WorldToScreenPoint(boat.transform()->position());
        return {p.x, p.y};
    }

    void Feed(engine::InputEvent::Kind kind, glm::vec2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        m_engine.input().Feed(e);
    }
    // Press and release on the boat within one frame.
    void Tap(const BoatController& boat) {
        const glm::vec2 at = ScreenOf(boat);
        Feed(engine::InputEvent::Kind::PointerDown, at);
        Feed(engine::InputEvent::Kind::PointerUp, at);
        Frames(1);
    }
    void Tap(int order) { Tap(*Boat(order)); }
    // Press on the boat, move by `pixels` over a few frames, release.
    void Drag(const BoatController& boat, glm::vec2 pixels, int steps = 6) {
        const glm::vec2 at = ScreenOf(boat);
        Feed(engine::InputEvent::Kind::PointerDown, at);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Feed(engine::InputEvent::Kind::PointerMove, at + pixels * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Feed(engine::InputEvent::Kind::PointerUp, at + pixels);
        Frames(1);
    }

    // Runs until every listed boat is credited or `seconds` pass; true when all were.
    bool RunUntilCredited(const std::vector<BoatController*>& boats, double seconds) {
        return m_engine.RunUntil(
            [&] { return std::all_of(boats.begin(), boats.end(), [](BoatController* b) { return b->IsBoatTaked; }); },
            seconds);
    }

    int TimesRemoved(int order) const {
        const auto& removed = m_controller->RemovedBoats();
        return static_cast<int>(std::count(removed.begin(), removed.end(), order));
    }

    engine::test::TempDir m_data;
    std::shared_ptr<testing_level::FakeLevelServices> m_fake = std::make_shared<testing_level::FakeLevelServices>();
    std::shared_ptr<LevelContext> m_context = std::make_shared<LevelContext>(m_fake);
    testing_level::FakeServices& m_services = m_fake->core;
    std::vector<std::string>& m_achievements = m_fake->core.achievements;
    LevelBoard m_board;
    MainGameController* m_controller = nullptr;
    lg::Level m_level;
};

}  // namespace ostrivo::boat_test
