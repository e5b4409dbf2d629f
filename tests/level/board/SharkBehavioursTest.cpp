#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Templates.h"
#include "level/MainGameController.h"
#include "level/boat/BoatController.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/dressing/BoardDressing.h"
#include "level/board/SharkBehaviours.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

// A shark on an empty board with real boats from the board's templates and a level controller
// over a fake map of two small boats (order numbers 1 and 2).
class SharkTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        m_engine.Module<engine::PhysicsWorld>();
        BoardTemplates::Register(m_engine.templates());
        BoardDressing::RegisterTemplates(m_engine.templates());
        m_board = engine::GameObject::Create("Board")->transform();
        m_bus.Listen(Config::OnDisableButtonInGame);
        m_bus.Listen(Config::OnEnableButtonInGame);

        m_map.layout = {FakeBoat{1, BoatType::Small, 0}, FakeBoat{2, BoatType::Small, 0}};
        engine::GameObject* go = engine::GameObject::Create("MainGameController");
        go->SetActive(false);
        m_controller = go->AddComponent<MainGameController>();
        m_controller->SetMapLoader(&m_map);
        m_map.controller = m_controller;
        go->SetActive(true);
    }
    void TearDown() override {
        m_engine.Shutdown();
        LevelTest::TearDown();
    }

    SharkBehaviours* Shark(std::vector<glm::vec3> waypoints) {
        engine::GameObject* go = m_engine.templates().Instantiate(BoardDressing::SharkTemplate, m_board);
        SharkBehaviours* shark = go->GetComponent<SharkBehaviours>();
        if (!waypoints.empty()) go->transform()->SetLocalPosition(waypoints.front());
        for (const glm::vec3& p : waypoints) shark->AddTarget(p);
        return shark;
    }
    // An idle small boat lying across the board (heading 90) with its order number.
    BoatController* Boat(int order, glm::vec3 at) {
        engine::GameObject* go = m_engine.pool().Spawn(BoardTemplates::BoatSmall1, "PrefabsBoat", m_board);
        BoatController* boat = go->GetComponent<BoatController>();
        boat->Init();
        go->transform()->SetLocalPosition(at);
        boat->Setup(0, 90, 1.5f, 0, false);
        boat->BoatOder = order;
        return boat;
    }
    static float X(SharkBehaviours* shark) { return shark->transform()->localPosition().x; }
    static float Heading(SharkBehaviours* shark) { return shark->transform()->localEulerAngles().y; }

    FakeMapLoader m_map;
    MainGameController* m_controller = nullptr;
    engine::Transform* m_board = nullptr;
};

TEST_F(SharkTest, WalksBetweenTwoWaypointsPausingASecondAtEachEnd) {
    SharkBehaviours* shark = Shark({{0, 0, 0}, {3, 0, 0}});
    // 3 units at 0.01 a frame: 300 frames (5 s) a leg, after a 1 s hold.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(X(shark), 0);
    EXPECT_EQ(shark->IndexMovement(), 1);
    EXPECT_NEAR(Heading(shark), 90, 1e-3);
    Seconds(1.1);  // 2 s in: a second of walking
    EXPECT_NEAR(X(shark), 0.6f, 0.03f);
    Seconds(4.1);  // 6.1 s: arrived and holding
    EXPECT_FLOAT_EQ(X(shark), 3);
    EXPECT_EQ(shark->IndexMovement(), 0);
    EXPECT_FALSE(shark->IsWalkingForwards());
    Seconds(0.7);  // still holding, turned for the way back
    EXPECT_FLOAT_EQ(X(shark), 3);
    EXPECT_NEAR(Heading(shark), 270, 1e-3);
    Seconds(5.5);  // 12.3 s: back at the start, holding again
    EXPECT_FLOAT_EQ(X(shark), 0);
    EXPECT_EQ(shark->IndexMovement(), 1);
    EXPECT_TRUE(shark->IsWalkingForwards());
}

TEST_F(SharkTest, FewerThanTwoWaypointsStayStill) {
    SharkBehaviours* none = Shark({});
    none->transform()->SetLocalPosition({5, 0, 5});
    SharkBehaviours* one = Shark({{1, 0, 1}});
    Seconds(3);
    EXPECT_EQ(none->transform()->localPosition(), glm::vec3(5, 0, 5));
    EXPECT_EQ(one->transform()->localPosition(), glm::vec3(1, 0, 1));
    EXPECT_EQ(none->IndexMovement(), 0);
    EXPECT_EQ(one->IndexMovement(), 0);
}

TEST_F(SharkTest, TurnsBackFromAnIdleBoat) {
    BoatController* boat = Boat(1, {4, 0, 0});
    SharkBehaviours* shark = Shark({{0, 0, 0}, {8, 0, 0}});
    // The shark's nose (0.6) meets the boat's side (1.0) some 2.4 units on, 5 s in.
    Seconds(5.5);
    EXPECT_FALSE(shark->IsWalkingForwards());
    EXPECT_EQ(shark->IndexMovement(), 0);
    const float turnedAt = X(shark);
    EXPECT_LT(turnedAt, 2.5f);
    Seconds(3);
    EXPECT_LT(X(shark), turnedAt);  // on its way back
    EXPECT_FALSE(boat->IsSinking());
    EXPECT_TRUE(m_controller->RemovedBoats().empty());
    EXPECT_EQ(m_controller->LevelBoatCount(), 2);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 0);
}

TEST_F(SharkTest, WrecksADrivingBoatOnceAndStaysPut) {
    BoatController* boat = Boat(2, {4, 0, 0});
    boat->CantControll = true;  // driving: out of the player's hands
    SharkBehaviours* shark = Shark({{0, 0, 0}, {8, 0, 0}});
    engine::Animator* animator = shark->GetComponent<engine::Animator>();
    Seconds(5.5);
    EXPECT_TRUE(boat->IsSinking());
    EXPECT_TRUE(shark->IsStanding());
    EXPECT_TRUE(animator->GetBool(OstrivoConfig::TriggerSharkStop));
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 1);
    ASSERT_NE(shark->Explosion(), nullptr);
    EXPECT_EQ(shark->Explosion()->transform()->parent(), shark->transform());
    // Settled once with the level: removed once, one boat fewer to free.
    EXPECT_EQ(m_controller->RemovedBoats(), std::vector<int>{2});
    EXPECT_EQ(m_controller->LevelBoatCount(), 1);
    EXPECT_EQ(m_controller->TotalBoatInMap(), 1);

    const float stoppedAt = X(shark);
    Seconds(8);  // the boat has sunk and gone back to the pool; the shark has not moved
    EXPECT_FLOAT_EQ(X(shark), stoppedAt);
    EXPECT_FALSE(boat->gameObject()->activeSelf());
    EXPECT_EQ(m_controller->RemovedBoats(), std::vector<int>{2});
    EXPECT_EQ(m_controller->LevelBoatCount(), 1);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnEnableButtonInGame)), 1);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);

    // A new game ends the long stop and returns the explosion.
    engine::GameObject* fx = shark->Explosion();
    Post(Config::OnNewGameStart);
    EXPECT_EQ(shark->Explosion(), nullptr);
    EXPECT_FALSE(m_engine.pool().IsSpawned(fx));
    Seconds(0.5);
    EXPECT_FALSE(shark->IsStanding());
    EXPECT_FALSE(animator->GetBool(OstrivoConfig::TriggerSharkStop));
    Seconds(1);
    EXPECT_GT(X(shark), stoppedAt);
}

TEST_F(SharkTest, TurnsToTheWayOfItsNextWaypoint) {
    struct Case {
        glm::vec3 direction;
        float heading;
    };
    for (const Case& c : {Case{{1, 0, 0}, 90}, Case{{-1, 0, 0}, 270}, Case{{0, 0, 1}, 0}, Case{{0, 0, -1}, 180},
                          Case{{-0.6f, 0, 0.8f}, 270}, Case{{0.6f, 0, -0.8f}, 90}}) {
        EXPECT_EQ(SharkBehaviours::HeadingFor(c.direction), c.heading) << c.direction.x << "," << c.direction.z;
    }
}

}  // namespace
}  // namespace ostrivo
