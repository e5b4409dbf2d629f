#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Random.h"
#include "level/GameState.h"
#include "tests/level/booster/BoosterFixture.h"

namespace ostrivo {
namespace {

using namespace testing_booster;
using Config = EventInGameConfig;

// Orders: 1, 2 small (colour 0), 3, 4, 5 medium, 6 to 9 small (colour 1). Boat 2 points down.
const std::vector<MapObject> kBoard = {
    {"Boat1_1LightOrange", 24, 24, 0},  {"Boat1_1LightOrange", 72, 24, 180},
    {"Boat2_1Blue", 24, 108, 0},        {"Boat2_1Blue", 72, 108, 0},        {"Boat2_1Blue", 120, 108, 0},
    {"Boat1_1LightGreen", 120, 24, 0},  {"Boat1_1LightGreen", 24, 192, 0}, {"Boat1_1LightGreen", 72, 192, 0},
    {"Boat1_1LightGreen", 120, 192, 0},
};

class BoardShuffleTest : public BoosterTest {
protected:
    struct Place {
        glm::vec3 position;
        float heading;
    };
    std::map<int, Place> Places() {
        std::map<int, Place> out;
        for (int order = 1; order <= 9; ++order) {
            BoatController* b = Boat(order);
            out[order] = {b->transform()->position(), b->transform()->localEulerAngles().y};
        }
        return out;
    }
    // The pairs the shuffle's draws make from these lists, drawn as the shuffle draws: sizes in
    // turn, each pair from the head of what is left.
    static std::map<int, int> ExpectedPairs(std::uint32_t seed, std::vector<std::vector<int>> lists) {
        engine::Random::InitState(seed);
        std::map<int, int> partner;
        for (std::vector<int>& list : lists) {
            const std::size_t pairs = list.size() / 2;
            for (std::size_t n = 0; n < pairs; ++n) {
                const int j = engine::Random::Range(1, static_cast<int>(list.size()));
                partner[list[0]] = list[static_cast<std::size_t>(j)];
                partner[list[static_cast<std::size_t>(j)]] = list[0];
                list.erase(list.begin() + j);
                list.erase(list.begin());
            }
        }
        return partner;
    }
};

TEST_F(BoardShuffleTest, SwapsExactlyThePairsItsDrawsGiveAndLeavesMovingAndOutsideBoats) {
    for (std::uint32_t seed : {3u, 11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Load(3, 5, kBoard);
        Boat(8)->CantControll = true;   // driving: keeps its way
        Boat(9)->IsOutOfPacking = true;  // already off the board
        const std::map<int, Place> before = Places();
        const std::map<int, int> partner = ExpectedPairs(seed, {{1, 2, 6, 7}, {3, 4, 5}});

        engine::Random::InitState(seed);
        Post(Config::MixAllBoatInmap);
        Seconds(4);

        const std::map<int, Place> after = Places();

        for (int order = 1; order <= 9; ++order) {
            const auto pair = partner.find(order);
            const Place& expected = before.at(pair == partner.end() ? order : pair->second);
            EXPECT_NEAR(glm::length(after.at(order).position - expected.position), 0, 1e-4f) << "boat " << order;
            EXPECT_EQ(after.at(order).heading, expected.heading) << "boat " << order;
        }
        EXPECT_EQ(partner.size(), 6u);  // two small pairs and one medium pair; one medium stays
        EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
        // Released: colliders back on, the lie swapped with the heading.
        for (const auto& [order, other] : partner) {
            EXPECT_TRUE(Boat(order)->Parts().BoatCollider->enabled()) << order;
            EXPECT_FALSE(Boat(order)->IsOutOfPacking) << order;  // the storm crossed no fence for it
            EXPECT_EQ(engine::Transform::NormalizeAngle(Boat(order)->CurrentRotation().y),
                      Boat(order)->transform()->localEulerAngles().y)
                << order;
        }
        Boat(8)->CantControll = false;
        Boat(9)->IsOutOfPacking = false;
    }
}

TEST_F(BoardShuffleTest, TheStormsTimeline) {
    Load(3, 5, kBoard);
    const std::map<int, Place> before = Places();
    engine::Random::InitState(5);
    Post(Config::MixAllBoatInmap);
    EXPECT_EQ(Posts(Config::OnDisableButtonInGame), 1);
    EXPECT_TRUE(m_storm->IsRunning());
    Seconds(0.7);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
    Seconds(0.1);  // 0.8 s: the pairs are with the storm
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
    EXPECT_EQ(m_storm->boats.size(), 8u);
    EXPECT_FALSE(Boat(1)->Parts().BoatCollider->enabled());
    Seconds(1.0);  // 1.8 s: swirling
    EXPECT_FALSE(m_storm->m_theStomeIsOver);
    Seconds(0.3);  // 2.1 s: landing
    EXPECT_TRUE(m_storm->m_theStomeIsOver);
    EXPECT_FALSE(m_storm->m_endStomeExcute);
    Seconds(0.95);  // 3.05 s: everything has snapped into place, the buttons are back
    EXPECT_FALSE(m_storm->IsRunning());
    EXPECT_TRUE(m_storm->boats.empty());
    EXPECT_EQ(Posts(Config::OnEnableButtonInGame), 1);
    int moved = 0;
    for (const auto& [order, place] : before) {
        const glm::vec3 now = Boat(order)->transform()->position();
        bool onAPlace = false;
        for (const auto& [other, p] : before) onAPlace = onAPlace || glm::length(now - p.position) < 1e-4f;
        EXPECT_TRUE(onAPlace) << "boat " << order;
        if (glm::length(now - place.position) > 1e-4f) ++moved;
    }
    EXPECT_EQ(moved, 8);  // three small pairs and a medium one
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
    Seconds(0.6);  // 3.65 s: still held
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
    Seconds(0.15);  // 3.8 s: released
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
    EXPECT_TRUE(m_storm->m_endStomeExcute);
    EXPECT_TRUE(Boat(1)->Parts().BoatCollider->enabled());
}

TEST_F(BoardShuffleTest, TheBoatListIsSortedByHeightOnTheBoardAndEveryBoatGoesFree) {
    Load(3, 5, kBoard);
    Post(Config::MixAllBoatInmap);
    Seconds(1.2);
    const auto& list = m_shuffle->ListBoats();
    ASSERT_EQ(list.size(), 9u);
    for (const auto& boat : list) EXPECT_TRUE(boat->FreeBoat) << boat->BoatOder;
    // Sorted when the pairs went, before anything moved: the top row first, each row in the
    // loader's order.
    std::vector<int> orders;
    for (const auto& boat : list) orders.push_back(boat->BoatOder);
    EXPECT_EQ(std::vector<int>(orders.begin(), orders.begin() + 3), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(std::vector<int>(orders.begin() + 3, orders.begin() + 6), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(std::vector<int>(orders.begin() + 6, orders.end()), (std::vector<int>{7, 8, 9}));
}

TEST_F(BoardShuffleTest, ASizeWithFewerThanTwoBoatsIsLeftAndTheStormStillPlays) {
    Load(3, 5, {{"Boat1_1LightOrange", 24, 24, 0}, {"Boat2_1Blue", 72, 108, 0}, {"Boat1_1LightGreen", 120, 192, 0}});
    Boat(3)->CantControll = true;  // the only other small boat is driving
    EXPECT_FALSE(m_shuffle->CanShuffle());
    EXPECT_FALSE(BoosterInGameController::CanUseBooster(*m_context, TypeBoosterIngame::Shuffle));
    Boat(3)->CantControll = false;
    EXPECT_TRUE(m_shuffle->CanShuffle());
    Boat(3)->CantControll = true;
    const glm::vec3 first = Boat(1)->transform()->position();
    Post(Config::MixAllBoatInmap);
    Seconds(4);
    EXPECT_EQ(Posts(Config::OnEnableButtonInGame), 1);
    EXPECT_EQ(Boat(1)->transform()->position(), first);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
}

}  // namespace
}  // namespace ostrivo
