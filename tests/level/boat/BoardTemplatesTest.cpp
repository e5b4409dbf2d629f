/*
 * Builds board objects from their registered templates and compares tags, layers, bodies and
 * collider sizes with tables of expected values. The fixture registers the templates before a test
 * body runs, and each test then instantiates its rows by name in one loop. The boat table is
 * written out by hand; the obstacle table is partly generated from the object types, so a new prop
 * type is picked up without a new row.
 */
#include <gtest/gtest.h>

#include "core/config/OstrivoConfig.h"
#include "core/profile/SaveSetting.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"
#include "level/boat/BoatController.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/map/ObjectType.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class BoardTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // GoogleTest makes a new fixture for each test, so saved settings go to a directory that
        // no other test here shares.
        SaveSetting::Configure(m_data.Path());
        BoardTemplates::Register(m_engine.templates());
    }
    void TearDown() override {
        // The engine goes down while the save settings still point at m_data, which is destroyed
        // only after TearDown.
        m_engine.Shutdown();
        SaveSetting::Reset();
    }
    engine::test::TempDir m_data;
};

TEST_F(BoardTemplatesTest, BoatsAreTaggedKinematicBodiesWithTheirFootprints) {
    struct Case {
        const char* name;
        BoatType type;
        bool pirate;
        bool second;
        // Half the hull along z: the collider must be twice as long, so 1.1 expects a size of 2.2.
        float halfLength;
    };
    // Type and length are separate columns because one does not settle the other: the BoomShip row
    // has the medium length of 1.7 but a type of its own.
    const Case cases[] = {
        {BoardTemplates::BoatSmall1, BoatType::Small, false, false, 1.1f},
        {BoardTemplates::BoatMedium1, BoatType::Medium, false, false, 1.7f},
        {BoardTemplates::BoatBig1, BoatType::Big, false, false, 2.3f},
        {BoardTemplates::BoatSmall2, BoatType::Small, false, true, 1.1f},
        {BoardTemplates::BoatMedium2, BoatType::Medium, false, true, 1.7f},
        {BoardTemplates::BoatBig2, BoatType::Big, false, true, 2.3f},
        {BoardTemplates::PirateShip, BoatType::Medium, true, false, 1.7f},
        {BoardTemplates::JeepCar, BoatType::Medium, true, false, 1.7f},
        {BoardTemplates::BoomShip, BoatType::BoomBoat, false, false, 1.7f},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = m_engine.templates().Instantiate(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_EQ(go->tag(), OstrivoConfig::TagBoat) << c.name;
        EXPECT_EQ(go->layer(), 0) << c.name;
        auto* body = go->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_TRUE(body->isKinematic()) << c.name;
        auto* collider = go->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << c.name;
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NEAR(collider->size().x, 2.0f, 1e-5f) << c.name;
        EXPECT_NEAR(collider->size().z, 2 * c.halfLength, 1e-5f) << c.name;
        auto* boat = go->GetComponent<BoatController>();
        ASSERT_NE(boat, nullptr) << c.name;
        EXPECT_EQ(boat->BoatType, c.type) << c.name;
        EXPECT_EQ(boat->IsPirateBoat, c.pirate) << c.name;
        EXPECT_EQ(boat->IsSecondBoat(), c.second) << c.name;
        EXPECT_EQ(boat->Parts().ArrayBoatsTextures.at(0).Textures.size(), 6u) << c.name;
        // Only the pirate rows go without figures; the BoomShip row is expected to have the pair.
        EXPECT_EQ(boat->Parts().AnimDino2d.size(), c.pirate ? 0u : 2u) << c.name;
    }
}

TEST_F(BoardTemplatesTest, ObstaclesStopBoatsAndIceFreezesThem) {
    struct Case {
        // An owned string, because the prop names are built inside a loop and are gone after each
        // pass.
        std::string name;
        float width, length;
        int layer;
    };
    std::vector<Case> cases{
        {BoardTemplates::FencePost, 0.7f, 0.7f, 0},
        {BoardTemplates::Buoy, 0.7f, 0.7f, 0},
        {BoardTemplates::IcePost, 0.7f, 0.7f, OstrivoConfig::LayerVines},
        {BoardTemplates::IceRope, 0.7f, 0.7f, OstrivoConfig::LayerVines},
    };
    for (const char* horn : BoardTemplates::HornFences) cases.push_back({horn, 0.7f, 0.7f, 0});
    for (ObjectType type : AllObjectTypes()) {
        if (!IsPropType(type)) continue;
        const std::string name(ObjectTypeName(type));
        // The name's prefix decides the footprint: StaticProp1x0_5 gives 2.0 by 0.8,
        // StaticProp0_3x0_3 gives 0.8 by 0.8, and the other props 2.0 by 2.0.
        const bool half = name.starts_with("StaticProp1x0_5");
        const bool cell = name.starts_with("StaticProp0_3x0_3");
        const int layer = type == ObjectType::StaticProp1x1Ice ? OstrivoConfig::LayerVines : 0;
        cases.push_back({name, cell ? 0.8f : 2.0f, half || cell ? 0.8f : 2.0f, layer});
    }
    // The loop above does not read this list, so the count has to change by hand when a prop is
    // added to it.
    EXPECT_EQ(BoardTemplates::PropList().size(), 26u);
    for (const Case& c : cases) {
        engine::GameObject* go = m_engine.templates().Instantiate(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_EQ(go->tag(), OstrivoConfig::TagBarriers) << c.name;
        EXPECT_EQ(go->layer(), c.layer) << c.name;
        EXPECT_EQ(go->GetComponent<engine::Rigidbody>(), nullptr) << c.name;
        auto* collider = go->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << c.name;
        EXPECT_NEAR(collider->size().x, c.width, 1e-5f) << c.name;
        EXPECT_NEAR(collider->size().z, c.length, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace ostrivo
