#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;
const glm::vec3 kAhead{0, 0, 1};
const glm::vec3 kBehind{0, 0, -1};

class BoatProbeTest : public BoatPlayTest {
protected:
    PhysicExcuting& Probe(BoatController* boat) { return *boat->physicExcuting(); }
};

// Which colliders a probe passes: the channel's fence strips always, a boat only while it drives
// and only when moving boats are asked to count as no obstacle; posts and idle boats never.
TEST_F(BoatProbeTest, PassableColliders) {
    Place(4, 6, {{0, 8, 0, T::Small}, {6, 8, 0, T::Small}}, {lg::LevelChain{1, {{0, 2}, {7, 2}}}});
    BoatController* idle = BoatAtCell(0, 8);
    BoatController* driving = BoatAtCell(6, 8);
    Tap(*driving);
    ASSERT_TRUE(driving->CantControll);
    auto collider = [](engine::GameObject* go) { return go->GetComponent<engine::Collider>(); };
    const struct {
        const engine::Collider* collider;
        bool withMovingBoats;
        bool passes;
    } cases[] = {
        {collider(Channel().fenceTop()), false, true},    {collider(Channel().fenceLeft()), false, true},
        {collider(Channel().fenceRight()), false, true},  {collider(Channel().fenceBottom()), false, true},
        {collider(Loader().ListFences().front().get()), true, false},
        {collider(idle->gameObject()), true, false},       {collider(idle->gameObject()), false, false},
        {collider(driving->gameObject()), true, true},     {collider(driving->gameObject()), false, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.collider, nullptr);
        EXPECT_EQ(PhysicExcuting::IsColliderValid(*c.collider, c.withMovingBoats), c.passes)
            << c.collider->gameObject()->name() << " " << c.withMovingBoats;
    }
}

// The clear-way probe: a lone boat sees nothing of its own and passes the fence strips of the
// channel; every hit along the ray counts, so a driving boat passed for a tap does not hide an
// idle one beyond it.
TEST_F(BoatProbeTest, ClearWayProbe) {
    Place(4, 8, {{0, 12, 0, T::Small}, {0, 6, 0, T::Small}, {0, 0, 0, T::Small}, {6, 12, 0, T::Small}});
    BoatController* prober = BoatAtCell(0, 12);
    BoatController* middle = BoatAtCell(0, 6);
    BoatController* lone = BoatAtCell(6, 12);
    EXPECT_TRUE(Probe(lone).CheckColisionBoat(kAhead, false, false));
    EXPECT_TRUE(Probe(lone).CheckColisionBoat(kBehind, false, false));

    EXPECT_FALSE(Probe(prober).CheckColisionBoat(kAhead, true, false));  // two idle boats ahead
    Tap(*middle);  // drives away up the lane; the top boat stays idle beyond it
    ASSERT_TRUE(middle->CantControll);
    EXPECT_FALSE(Probe(prober).CheckColisionBoat(kAhead, true, false));
    Tap(*BoatAtCell(0, 0));
    EXPECT_TRUE(Probe(prober).CheckColisionBoat(kAhead, true, false));   // only driving boats left
    EXPECT_FALSE(Probe(prober).CheckColisionBoat(kAhead, false, false));  // unless boats all count
}

// Rays are 50 world units long: an idle boat beyond them does not block.
TEST_F(BoatProbeTest, ProbesReachFiftyUnits) {
    Place(3, 8, {{0, 14, 0, T::Small}, {0, 0, 0, T::Small}, {4, 14, 0, T::Small}, {4, 8, 0, T::Small}});
    BoatController* far = BoatAtCell(0, 14);
    BoatController* near = BoatAtCell(4, 14);
    const float s = OstrivoConfig::MapScaleValue;
    // From the probe's farthest-forward ray origin to the near edge of the boat ahead.
    const float farGap = (BoatAtCell(0, 0)->BoardPosition().z - 1.1f - far->BoardPosition().z - 1.0f) * s;
    const float nearGap = (BoatAtCell(4, 8)->BoardPosition().z - 1.1f - near->BoardPosition().z - 1.0f) * s;
    ASSERT_GT(farGap, PhysicExcuting::range);
    ASSERT_LT(nearGap, PhysicExcuting::range);
    EXPECT_TRUE(Probe(far).CheckColisionBoat(kAhead, false, false));
    EXPECT_FALSE(Probe(near).CheckColisionBoat(kAhead, false, false));
}

// The free-distance probe: an obstacle ahead at 1.2 half lengths or more leaves room to go.
TEST_F(BoatProbeTest, FreeDistanceProbe) {
    Place(4, 6, {{0, 10, 0, T::Small}, {0, 8, 0, T::Small}, {6, 10, 0, T::Small}, {6, 7, 0, T::Small}});
    // Centres 2.4 apart: the other's edge 1.3 away, under 1.32; one cell more: 2.5 away.
    EXPECT_FALSE(Probe(BoatAtCell(0, 10)).CheckCanGoFoward(kAhead, true, false));
    EXPECT_TRUE(Probe(BoatAtCell(6, 10)).CheckCanGoFoward(kAhead, true, false));
}

struct TapCase {
    const char* name;
    std::vector<BoatAt> boats;  // the first one is tapped
    glm::vec3 way;
    float heading;
};

class TapWayTest : public BoatProbeTest, public testing::WithParamInterface<TapCase> {};

// A tap drives the boat ahead when the way is clear, turns it round when only the way behind is
// clear, and drives it ahead when both are blocked but the obstacle ahead leaves room.
TEST_P(TapWayTest, TheProbesChooseTheWay) {
    const TapCase& c = GetParam();
    Place(4, 6, c.boats);
    BoatController* boat = BoatAtCell(c.boats[0].x, c.boats[0].y);
    Tap(*boat);
    ASSERT_TRUE(boat->CantControll) << c.name;
    EXPECT_EQ(boat->CurrentBoatAcceleration, c.way) << c.name;
    EXPECT_FLOAT_EQ(boat->transform()->localEulerAngles().y, c.heading) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TapWayTest,
    testing::Values(TapCase{"clear ahead", {{2, 6, 0, T::Small}}, {0, 0, 1}, 0},
                    TapCase{"blocked ahead, clear behind", {{2, 6, 0, T::Small}, {2, 4, 0, T::Small}}, {0, 0, -1}, 180},
                    TapCase{"both blocked, room ahead",
                            {{2, 6, 0, T::Small}, {2, 3, 0, T::Small}, {2, 8, 0, T::Small}},
                            {0, 0, 1},
                            0},
                    TapCase{"across, blocked ahead", {{2, 6, 270, T::Small}, {4, 6, 0, T::Small}}, {-1, 0, 0}, 270}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string("case") + std::to_string(info.index); });

// Blocked both ways with no room, a tap drives the boat ahead into the bump; the next tap, its
// last move having ended in a bump, drives it the other way round.
TEST_F(BoatProbeTest, AfterABumpATapOnABlockedBoatDrivesItBackwards) {
    Place(4, 6, {{2, 6, 0, T::Small}, {2, 4, 0, T::Small}, {2, 8, 0, T::Small}});
    BoatController* boat = BoatAtCell(2, 6);
    Tap(*boat);
    EXPECT_EQ(boat->CurrentBoatAcceleration, glm::vec3(0, 0, 1));
    ASSERT_TRUE(m_engine.RunUntil([&] { return boat->IsBumping(); }, 2));
    ASSERT_TRUE(m_engine.RunUntil([&] { return !boat->IsBumping() && !boat->physicExcuting()->IsShaking(); }, 2));
    EXPECT_TRUE(boat->IsFirstMoved());
    Tap(*boat);
    ASSERT_TRUE(boat->CantControll);
    EXPECT_EQ(boat->CurrentBoatAcceleration, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(boat->transform()->localEulerAngles().y, 180);
}

}  // namespace
}  // namespace ostrivo::boat_test
