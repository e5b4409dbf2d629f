/*
 * Checks ray and overlap queries against a fixed row of colliders along the x axis. The fixture
 * builds the row, a test sends queries through the world or through the static Physics functions,
 * and small helpers reduce the results to names, with distances for rays, so that content and
 * order are compared together. The queries must also reflect changes made since the last step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

// A layer number, not a mask; the queries take it as the bit 1 << kVineLayer.
constexpr int kVineLayer = 10;

// Along +x from the origin: a trigger gate, a rock, a vine on its own layer, a round buoy, and a
// far rock beyond a 50-unit ray.
class RaycastTest : public PhysicsTest {
protected:
    // The near faces on the axis lie at x 1.5, 3.5, 5.5, 7.5 and 59.5, from which the expected
    // distances follow. No step is run here, so queries have to work on a world that has not
    // stepped yet.
    void SetUp() override {
        Box("gate", {2, 0, 0}, glm::vec3(1), 0, {false, true});
        Box("rock", {4, 0, 0});
        Box("vine", {6, 0, 0})->SetLayer(kVineLayer);
        Circle("buoy", {8, 0, 0}, 0.5f);
        Box("far", {60, 0, 0});
    }

    static std::vector<std::pair<std::string, float>> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::pair<std::string, float>> out;
        for (const RaycastHit& h : hits) out.emplace_back(h.collider->gameObject()->name(), h.distance);
        return out;
    }
};

struct RayCase {
    const char* what;
    float originX;
    glm::vec3 direction;
    float maxDistance;
    int layerMask;
    QueryTriggers triggers;
    std::vector<std::pair<std::string, float>> hits;
};

TEST_F(RaycastTest, HitsEverythingAlongTheRayNearestFirst) {
    const auto all = kAllLayers;
    const auto collide = QueryTriggers::Collide;
    // A collider that holds the ray's origin is not hit: from x 4 the rock is missing and the vine
    // comes at 5.5 - 4 = 1.5. Distances are in world units whatever the length of the direction.
    // The far rock, 51.5 away from x 8, appears only without a length limit, and a direction
    // straight up finds nothing.
    const std::vector<RayCase> cases{
        {"everything", 0, {1, 0, 0}, 50, all, collide, {{"gate", 1.5f}, {"rock", 3.5f}, {"vine", 5.5f}, {"buoy", 7.5f}}},
        {"triggers skipped", 0, {1, 0, 0}, 50, all, QueryTriggers::Ignore, {{"rock", 3.5f}, {"vine", 5.5f}, {"buoy", 7.5f}}},
        {"vine layer masked out", 0, {1, 0, 0}, 50, ~(1 << kVineLayer), collide,
         {{"gate", 1.5f}, {"rock", 3.5f}, {"buoy", 7.5f}}},
        {"vine layer only", 0, {1, 0, 0}, 50, 1 << kVineLayer, collide, {{"vine", 5.5f}}},
        {"short ray", 0, {1, 0, 0}, 5, all, collide, {{"gate", 1.5f}, {"rock", 3.5f}}},
        {"from inside the rock", 4, {1, 0, 0}, 50, all, collide, {{"vine", 1.5f}, {"buoy", 3.5f}}},
        {"from inside the buoy", 8, {1, 0, 0}, 50, all, collide, {}},
        {"no length reaches far", 8, {1, 0, 0}, PhysicsWorld::kInfinity, all, collide, {{"far", 51.5f}}},
        {"direction scaled by the length", 0, {50, 0, 0}, 50, all, collide,
         {{"gate", 1.5f}, {"rock", 3.5f}, {"vine", 5.5f}, {"buoy", 7.5f}}},
        {"backwards from the rock's far side", 4.6f, {-1, 0, 0}, 50, all, collide, {{"rock", 0.1f}, {"gate", 2.1f}}},
        {"no direction", 0, {0, 1, 0}, 50, all, collide, {}},
    };
    for (const RayCase& c : cases) {
        const auto hits = Names(World().RaycastAll({c.originX, 0, 0}, c.direction, c.maxDistance, c.layerMask, c.triggers));
        ASSERT_EQ(hits.size(), c.hits.size()) << c.what;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].first, c.hits[i].first) << c.what;
            EXPECT_NEAR(hits[i].second, c.hits[i].second, 1e-4f) << c.what;
        }
    }
}

TEST_F(RaycastTest, HitCarriesPointAtRayHeightAndOutwardNormal) {
    // The ray runs at height 0.7, above the gate's top at 0.5, and still counts the gate among its
    // four hits: the query ignores heights, and the points carry the ray's own.
    const auto hits = Physics::RaycastAll({0, 0.7f, 0.2f}, {1, 0, 0}, 50);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[1].collider, ColliderOf(FindGameObject("rock")));
    EXPECT_NEAR(hits[1].point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[1].point.y, 0.7f, 1e-6f);
    EXPECT_NEAR(hits[1].point.z, 0.2f, 1e-6f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-5f);
    // The buoy is round: 0.2 off its axis the normal tilts out towards +z.
    EXPECT_NEAR(hits[3].normal.z, 0.4f, 1e-4f);
    // An offset of 0.2 on a radius of 0.5 gives z 0.4, which leaves the square root of 0.84 for x.
    EXPECT_NEAR(hits[3].normal.x, -std::sqrt(1 - 0.16f), 1e-4f);
    const auto nearest = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 50, kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject()->name(), "rock");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, 50));
}

TEST_F(RaycastTest, QueriesSeeCollidersMovedSinceTheLastStep) {
    // Lets the world take in the old places first. The changes below are followed by no further
    // step, so the queries themselves must notice them.
    Step();
    FindGameObject("rock")->transform()->SetPosition({0, 0, 5});
    FindGameObject("gate")->GetComponent<Collider>()->SetEnabled(false);
    const auto hits = Names(World().RaycastAll({0, 0, 0}, {1, 0, 0}, 50));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].first, "vine");
    const auto up = Names(World().RaycastAll({0, 0, 0}, {0, 0, 1}, 50));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0], (std::pair<std::string, float>{"rock", 4.5f}));
}

std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->gameObject()->name());
    return out;
}

TEST_F(RaycastTest, OverlapQueriesCountTouchingAndFollowHeading) {
    using Names = std::vector<std::string>;
    // Touching faces count, as for contacts.
    EXPECT_EQ(NamesOf(World().OverlapBox({4, 0, 0}, {1.5f, 1, 0.5f})), (Names{"gate", "rock", "vine"}));
    EXPECT_EQ(NamesOf(World().OverlapBox({4, 0, 0}, {1.5f, 1, 0.5f}, 0, kAllLayers, QueryTriggers::Ignore)),
              (Names{"rock", "vine"}));
    // Long along its own z: turned 90 degrees it lies along the row.
    EXPECT_EQ(NamesOf(World().OverlapBox({4, 0, 0}, {0.1f, 1, 3}, 0)), (Names{"rock"}));
    // Now x 1 to 7 is covered, which takes in the vine but stops short of the buoy at 7.5.
    EXPECT_EQ(NamesOf(World().OverlapBox({4, 0, 0}, {0.1f, 1, 3}, 90)), (Names{"gate", "rock", "vine"}));
    EXPECT_EQ(NamesOf(Physics::OverlapCircle({7, 0, 0}, 0.6f)), (Names{"vine", "buoy"}));
    EXPECT_EQ(NamesOf(Physics::OverlapCircle({7, 0, 0}, 0.6f, ~(1 << kVineLayer))), (Names{"buoy"}));
    // The vine ends at 6.5 and the buoy begins at 7.5, so a circle from 6.55 to 7.45 fits in the
    // gap.
    EXPECT_TRUE(World().OverlapCircle({7, 0, 0}, 0.45f).empty());
}

}  // namespace
}  // namespace physics_test
