/*
 * Loads the shipped maps one at a time through the loader and checks that each gives a sound
 * board. SetUp gathers the names from ten lists; the loading tests then cut m_allMaps down to one
 * name before LoadLevel, so a failure can be pinned on a map. The loaded board is checked for
 * quiet logs, boat numbers without gaps, a stored solution that uses those numbers, and footprints
 * that stay apart. A second load with boat 1 left out shows that a number stays with its position.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "level/map/ShipColorType.h"
#include "tests/level/map/BoardFixture.h"

namespace ostrivo::board_test {
namespace {

// Every map the game ships, read from resources/BoatMaps as the game reads them.
class ShippedMapsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Loader().SetMapSource({});  // the game's own resources
        ASSERT_TRUE(Loader().LoadMapLists());
        // These point at the loader's own vectors, so what m_lists[0] sees changes as soon as a
        // test assigns m_allMaps.
        m_lists = {&Loader().m_allMaps,     &Loader().m_tenMapType1, &Loader().m_tenMapType2, &Loader().m_tenMapType3,
                   &Loader().m_tenMapType4, &Loader().m_tenMapType5, &Loader().m_tenMapType6, &Loader().m_tenMapType7,
                   &Loader().m_tenMapType8, &Loader().m_tenMapType9};
        for (const auto* list : m_lists) {
            // The names are copied, which lets a test walk m_names while it overwrites m_allMaps
            // on each pass.
            for (const std::string& name : *list) m_names.push_back(name);
        }
    }
    std::vector<const std::vector<std::string>*> m_lists;
    std::vector<std::string> m_names;
};

TEST_F(ShippedMapsTest, TheListsHoldTheMainMapsAndNineSetsOfTen) {
    EXPECT_GE(Loader().m_allMaps.size(), 60u);
    // Starts at 1 because entry 0 is the main list, which has a lower bound instead of a fixed
    // size.
    for (std::size_t i = 1; i < m_lists.size(); ++i) EXPECT_EQ(m_lists[i]->size(), 10u) << "set " << i;
}

TEST_F(ShippedMapsTest, EveryMapLoadsCleanlyWithItsBoatsNumberedAsItsSolutionNamesThem) {
    ASSERT_FALSE(m_names.empty());
    for (const std::string& name : m_names) {
        Loader().m_allMaps = {name};
        engine::LogCapture log;
        m_calls.clear();
        ASSERT_TRUE(LoadLevel()) << name << ": " << Loader().LastError();
        for (const auto& line : log.Lines()) {
            EXPECT_LT(line.level, engine::LogLevel::Warning) << name << ": " << line.text;
        }
        // Order numbers 1..n, each a live boat; the stored exit order taps every boat that counts.
        const int last = Loader().LastOrderNumber();
        // Together with the null check below this rules out gaps: with last at 12 there must be 12
        // boats, and each of the orders 1 to 12 must find one.
        ASSERT_EQ(static_cast<int>(Loader().ListBoatStayOnMap().size()), last) << name;
        std::set<int> mustLeave;
        for (int order = 1; order <= last; ++order) {
            BoatController* boat = Boat(order);
            ASSERT_NE(boat, nullptr) << name << " boat " << order;
            if (!boat->IsPirateBoat) mustLeave.insert(order);
            EXPECT_EQ(Loader().IsPirateBoat(order), boat->IsPirateBoat) << name;
        }
        EXPECT_EQ(Loader().LevelBoatCount(), static_cast<int>(mustLeave.size())) << name;

        std::string solutionPath = "BoatMaps/" + name;
        // Swaps the last four characters, so a name has to end in a four-character extension:
        // level.txt gives level.solution.json. The folder prefix keeps size() - 4 from wrapping
        // round.
        solutionPath.replace(solutionPath.size() - 4, 4, ".solution.json");
        const std::optional<std::string> solution = engine::Resources::LoadText(solutionPath);
        ASSERT_TRUE(solution.has_value()) << solutionPath;
        const nlohmann::json taps = nlohmann::json::parse(*solution).at("taps");
        std::set<int> tapped;
        for (const auto& tap : taps) {
            const int order = tap.get<int>();
            EXPECT_GE(order, 1) << name;
            EXPECT_LE(order, last) << name;
            EXPECT_TRUE(tapped.insert(order).second) << name << " taps " << order << " twice";
        }
        // The check runs one way: each boat that is no pirate must be tapped, while a solution
        // that also taps a pirate still passes.
        for (int order : mustLeave) EXPECT_TRUE(tapped.count(order)) << name << " never taps boat " << order;

        // Footprints on the half-tile lattice: no boat overlaps another boat or an obstacle.
        engine::Physics::SyncTransforms();
        const float s = Loader().MapRatioScale();
        for (const auto& boat : Loader().ListBoatStayOnMap()) {
            const glm::vec3 size = boat->Parts().BoatCollider->size();
            // The factor s / 2 turns the collider's full size into scaled half extents: 2 by 6 at
            // scale 0.5 gives 0.5 by 1.5.
            const auto hits = engine::Physics::OverlapBox(boat->transform()->position(), glm::vec3(size.x, 1, size.z) * (s / 2),
                                                          boat->transform()->eulerAngles().y, engine::kAllLayers,
                                                          engine::QueryTriggers::Ignore);
            for (engine::Collider* other : hits) {
                // The box lies on the boat itself, so hits from the boat's own hierarchy are
                // expected and anything else is an overlap.
                EXPECT_TRUE(other->transform()->IsChildOf(boat->transform()))
                    << name << ": boat " << boat->BoatOder << " overlaps " << other->gameObject()->name();
            }
        }
    }
}

TEST_F(ShippedMapsTest, OrderNumbersAreStableAcrossReloads) {
    // A copy, since the loop replaces m_allMaps while it goes through the names.
    const std::vector<std::string> mainMaps = Loader().m_allMaps;
    for (const std::string& name : mainMaps) {
        Loader().m_allMaps = {name};
        std::vector<glm::vec3> first;
        ASSERT_TRUE(LoadLevel()) << name;
        for (int order = 1; order <= Loader().LastOrderNumber(); ++order) first.push_back(Boat(order)->transform()->localPosition());
        ASSERT_TRUE(LoadLevel({1})) << name;  // a continue: boat 1 stays off, the others keep their numbers
        EXPECT_EQ(Boat(1), nullptr) << name;
        for (int order = 2; order <= Loader().LastOrderNumber(); ++order) {
            ASSERT_NE(Boat(order), nullptr) << name;
            // Positions were pushed from order 1 upwards, so boat 2 sits at first[1]. The
            // comparison has no tolerance: the same map must give the same coordinates.
            EXPECT_EQ(Boat(order)->transform()->localPosition(), first[static_cast<std::size_t>(order - 1)]) << name;
        }
    }
}

}  // namespace
}  // namespace ostrivo::board_test
