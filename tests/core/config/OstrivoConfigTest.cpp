#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "core/config/OstrivoConfig.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Random.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using H = HitDirection;

class OstrivoConfigTest : public testing_support::EngineTest {
protected:
    engine::Transform& BoatAt(float heading) {
        engine::GameObject* go = engine::GameObject::Create("boat");
        go->transform()->SetLocalEulerAngles({0, heading, 0});
        return *go->transform();
    }
};

TEST(OstrivoConfigPrices, EveryBoosterKind) {
    const std::map<TypeBoosterIngame, int> expected{
        {TypeBoosterIngame::AddSlot, 750}, {TypeBoosterIngame::Shuffle, 500}, {TypeBoosterIngame::Remove, 500},
        {TypeBoosterIngame::Revival, 750}, {TypeBoosterIngame::AddTime, 0},   {TypeBoosterIngame::Coin, 0}};
    for (const auto& [type, price] : expected) {
        EXPECT_EQ(OstrivoConfig::GetBoosterPrice(type), price) << static_cast<int>(type);
    }
}

TEST(OstrivoConfigRandom, DrawsOnlyFromWhatIsLeftAndUniformly) {
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(OstrivoConfig::RandomDifferentElements(0, 3, {0, 1}), 2);
    // Values outside the range and repeats in the list change nothing.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(OstrivoConfig::RandomDifferentElements(5, 8, {5, 5, 100, -3, 6}), 7);

    std::map<int, int> counts;
    const int draws = 7000;
    for (int i = 0; i < draws; ++i) ++counts[OstrivoConfig::RandomDifferentElements(0, 10, {2, 5, 7})];
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [value, count] : counts) {
        EXPECT_TRUE(value != 2 && value != 5 && value != 7) << value;
        EXPECT_GT(count, 850) << value;  // 1000 expected each
        EXPECT_LT(count, 1150) << value;
    }
}

TEST(OstrivoConfigRandom, NothingLeftIsAClearError) {
    EXPECT_THROW(OstrivoConfig::RandomDifferentElements(0, 3, {2, 0, 1}), std::invalid_argument);
    EXPECT_THROW(OstrivoConfig::RandomDifferentElements(4, 4, {}), std::invalid_argument);
    EXPECT_THROW(OstrivoConfig::RandomDifferentElements(5, 2, {}), std::invalid_argument);
}

TEST(OstrivoConfigDirections, SideHitFromTheFirstContactNormal) {
    struct Case {
        std::vector<glm::vec3> normals;
        H expected;
    };
    const std::vector<Case> cases{
        {{{1, 0, 0}}, H::Left},
        {{{-1, 0, 0}}, H::Right},
        {{{0, 0, 1}}, H::Back},
        {{{0, 0, -1}}, H::Forward},
        {{{0, 1, 0}}, H::Forward},
        {{{0.7071f, 0, 0.7071f}}, H::Forward},
        {{{1, 0, 5e-6f}}, H::Left},     // within the engine's tolerance
        {{{1, 0, 2e-5f}}, H::Forward},  // just outside it
        {{}, H::Forward},
        {{{-1, 0, 0}, {1, 0, 0}}, H::Right},  // only the first contact counts
    };
    for (const Case& c : cases) {
        engine::Collision collision;
        for (const glm::vec3& n : c.normals) collision.contacts.push_back({glm::vec3(0), n, 0});
        EXPECT_EQ(OstrivoConfig::ReturnDirection(c.normals), c.expected)
            << (c.normals.empty() ? -1 : c.normals[0].x) << " " << (c.normals.empty() ? -1 : c.normals[0].z);
        EXPECT_EQ(OstrivoConfig::ReturnDirection(collision), c.expected);
    }
}

TEST_F(OstrivoConfigTest, TravelDirectionAsASideByHeading) {
    const glm::vec3 forward{0, 0, 1}, back{0, 0, -1}, left{-1, 0, 0}, right{1, 0, 0};
    struct Case {
        float heading;
        glm::vec3 direction;
        H expected;
    };
    const std::vector<Case> cases{
        {0, forward, H::Back},      {0, back, H::Forward},    {0, left, H::Right},      {0, right, H::Left},
        {44.9f, forward, H::Back},  {45, forward, H::Right},  {90, back, H::Left},      {90, left, H::Forward},
        {90, right, H::Back},       {135, forward, H::Right}, {135.5f, forward, H::Forward},
        {180, forward, H::Forward}, {180, back, H::Back},     {180, left, H::Left},     {180, right, H::Right},
        {225, back, H::Back},       {225.5f, back, H::Right}, {270, forward, H::Left},  {270, left, H::Back},
        {270, right, H::Forward},   {315, left, H::Back},     {315.5f, left, H::Right}, {-90, forward, H::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OstrivoConfig::ReturnDirectionLocal(BoatAt(c.heading), c.direction), c.expected)
            << "heading " << c.heading << " direction " << c.direction.x << "," << c.direction.z;
    }
}

TEST_F(OstrivoConfigTest, SideHitTurnedByHeadingWrapsEveryQuarter) {
    const std::vector<glm::vec3> hitLeft{{1, 0, 0}}, hitRight{{-1, 0, 0}}, hitBack{{0, 0, 1}}, none{};
    struct Case {
        float heading;
        const std::vector<glm::vec3>* normals;
        H expected;
    };
    const std::vector<Case> cases{
        {0, &hitLeft, H::Left},     {0, &none, H::Forward},      {44, &hitBack, H::Back},
        {45, &none, H::Left},       {90, &none, H::Left},        {90, &hitRight, H::Forward},
        {90, &hitBack, H::Right},   {135, &hitLeft, H::Back},    {135.5f, &none, H::Back},
        {180, &hitLeft, H::Right},  {225, &hitBack, H::Forward}, {225.5f, &none, H::Right},
        {270, &hitLeft, H::Forward}, {315, &hitBack, H::Left},   {315.5f, &hitBack, H::Back},
    };
    for (const Case& c : cases) {
        engine::Transform& boat = BoatAt(c.heading);
        engine::Collision collision;
        for (const glm::vec3& n : *c.normals) collision.contacts.push_back({glm::vec3(0), n, 0});
        EXPECT_EQ(OstrivoConfig::ReturnDirectionLocal(boat, std::span<const glm::vec3>(*c.normals)), c.expected)
            << "heading " << c.heading;
        EXPECT_EQ(OstrivoConfig::ReturnDirectionLocal(boat, collision), c.expected) << "heading " << c.heading;
    }
}

TEST_F(OstrivoConfigTest, RotatingUnlessOnAQuarterHeadingExactly) {
    const std::vector<std::pair<float, bool>> cases{{0, false},   {90, false},  {180, false}, {270, false},
                                                    {-90, false}, {360, false}, {89.5f, true}, {45, true},
                                                    {0.01f, true}, {359.99f, true}};
    for (const auto& [heading, rotating] : cases) {
        EXPECT_EQ(OstrivoConfig::IsBoatRotating(BoatAt(heading)), rotating) << heading;
    }
    // The heading is the world one: a boat at 180 on a board turned by 90 faces 270.
    engine::GameObject* board = engine::GameObject::Create("board");
    board->transform()->SetLocalEulerAngles({0, 90, 0});
    engine::GameObject* boat = engine::GameObject::Create("boat", board->transform());
    boat->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_FALSE(OstrivoConfig::IsBoatRotating(*boat->transform()));
    EXPECT_EQ(OstrivoConfig::ReturnDirectionLocal(*boat->transform(), glm::vec3(0, 0, 1)), H::Left);
}

}  // namespace
}  // namespace ostrivo
