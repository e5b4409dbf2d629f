/*
 * Spawns boats from the engine's pool and checks the state and the visible parts they have after
 * Init and Setup. Init comes first and brings a boat back to its defaults; Setup then applies the
 * colour index, the map rotation, the board ratio, the gate offset and the choice between boat and
 * dinosaur look. Spawn also hands each boat the fixture's level context, so a value that Init
 * reads from it must be set beforehand. The table tests give each boat back to the pool or simply
 * leave it on the board until TearDown shuts the engine down.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/Sprite.h"
#include "level/boat/BoatController.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/map/ShipColorType.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class BoatControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        BoardTemplates::Register(m_engine.templates());
        m_group = engine::GameObject::Create("Board")->transform();
    }
    void TearDown() override {
        // Shutdown comes before Reset, so boats still on the board are torn down while the save
        // settings are configured.
        m_engine.Shutdown();
        SaveSetting::Reset();
    }
    BoatController* Spawn(const char* templateName) {
        engine::GameObject* go = m_engine.pool().Spawn(templateName, "PrefabsBoat", m_group);
        // The context has to arrive before the caller runs Init, which takes the boat's speed from
        // it. A failed spawn skips this and gives the caller null.
        if (go) LevelPart::HandContext(*go, m_context);
        return go ? go->GetComponent<BoatController>() : nullptr;
    }

    engine::test::TempDir m_data;
    engine::Transform* m_group = nullptr;
    std::shared_ptr<LevelContext> m_context = LevelContext::Alone();
};

// Dirties a boat by hand and runs Init on that same object again, so the checks do not depend on
// which instance the pool would hand out.
TEST_F(BoatControllerTest, InitResetsABoatTakenFromThePool) {
    m_context->BoatMoveSpeed = 0.27f;
    GameManager::Instance()->RemoteConfigData().HasTutorialDirection = false;
    BoatController* boat = Spawn(BoardTemplates::BoatBig1);
    ASSERT_NE(boat, nullptr);
    boat->Init();
    // Colour 2 and a turn of 90 leave the colour index, rotation and IsHorizontal away from their
    // defaults, so the second Init has something to undo.
    boat->Setup(2, 90, 1.5f, 1, false);
    boat->BoatOder = 9;
    boat->IsOutOfPacking = boat->IsBoatStopMove = boat->IsBoatTaked = boat->CantControll = boat->EndBoatExcute = true;
    boat->FreeBoat = boat->HasMovedOnce = true;
    boat->MovedParticleIndex = 4;
    boat->CurrentBoatAcceleration = {1, 0, 0};
    boat->transform()->SetLocalScale(glm::vec3(3));
    const BoatParts& parts = boat->Parts();
    // A length of 9 matches no boat size. Init must bring back the length of this template, twice
    // the big half length, and not merely leave the size alone.
    parts.BoatCollider->SetSize({2, 1, 9});
    parts.BoatCollider->SetEnabled(false);
    parts.BoatDisplay->SetLocalEulerAngles({5, 0, 5});
    parts.ArrayDirrectionTutorial[0]->SetActive(true);

    boat->Init();
    EXPECT_EQ(boat->BoatOder, 0);
    // The flags are checked as one expression, so a failure says that some flag survived but not
    // which one.
    EXPECT_FALSE(boat->IsOutOfPacking || boat->IsBoatStopMove || boat->IsBoatTaked || boat->CantControll ||
                 boat->EndBoatExcute || boat->IsHorizontal || boat->FreeBoat || boat->HasMovedOnce);
    EXPECT_EQ(boat->MovedParticleIndex, 0);
    EXPECT_EQ(boat->CurrentBoatAcceleration, glm::vec3(0));
    EXPECT_EQ(boat->BoatColorIndex(), 0);
    EXPECT_EQ(boat->CurrentRotation(), glm::vec3(0));
    EXPECT_EQ(boat->CenterOutMapPos(), (std::pair<float, float>{0, 0}));
    EXPECT_EQ(boat->BoatSpeed(), 0.27f);
    EXPECT_EQ(boat->transform()->localScale(), glm::vec3(1));
    EXPECT_EQ(parts.BoatCollider->size(), glm::vec3(2, 1, 2 * BoardTemplates::BigHalfLength));
    EXPECT_TRUE(parts.BoatCollider->enabled());
    EXPECT_EQ(parts.BoatDisplay->localEulerAngles(), glm::vec3(0));
    EXPECT_FALSE(parts.ArrayDirrectionTutorial[0]->activeSelf());
}

TEST_F(BoatControllerTest, SetupGateRangeByTheBoardsShape) {
    struct Case {
        float ratio, offset, left, right;
    };
    for (const Case& c : {Case{1.0f, 1.0f, 0.0f, 2.0f}, Case{1.7f, 1.0f, -0.7f, 1.3f}, Case{0.6f, 2.0f, 1.0f, 3.0f}}) {
        BoatController* boat = Spawn(BoardTemplates::BoatSmall1);
        boat->Init();
        boat->Setup(0, 0, c.ratio, c.offset, false);
        EXPECT_NEAR(boat->CenterOutMapPos().first, c.left, 1e-5f) << c.ratio;
        EXPECT_NEAR(boat->CenterOutMapPos().second, c.right, 1e-5f) << c.ratio;
        // Once the boat is back in the pool, a later Spawn of the same template may hand out a
        // used one, which Init has to reset.
        m_engine.pool().Despawn(boat->gameObject());
    }
}

// A first-family boat's colour number is its index; the second family adds 6, so index 3 becomes 9
// and index 5 becomes 11. Size plays no part in the number.
TEST_F(BoatControllerTest, ColourNumbersAndHullColours) {
    struct Case {
        const char* templateName;
        BoatType size;
        bool second;
        int index;
        int number;
    };
    const Case cases[] = {
        {BoardTemplates::BoatSmall1, BoatType::Small, false, 3, 3},
        {BoardTemplates::BoatSmall2, BoatType::Small, true, 3, 9},
        {BoardTemplates::BoatMedium2, BoatType::Medium, true, 5, 11},
        {BoardTemplates::BoatBig1, BoatType::Big, false, 0, 0},
    };
    for (const Case& c : cases) {
        BoatController* boat = Spawn(c.templateName);
        boat->Init();
        boat->Setup(c.index, 0, 1, 1, false);
        EXPECT_EQ(boat->BoatType, c.size) << c.templateName;
        EXPECT_EQ(boat->IsSecondBoat(), c.second) << c.templateName;
        EXPECT_EQ(boat->GetBoatColor(), c.number) << c.templateName;
        const BoatLayer* layer = FindBoatLayer(c.size, c.second, c.index);
        // The checks below read the layer's name and colour, so the test must stop here on null.
        ASSERT_NE(layer, nullptr);
        // Each colour number shows a picture of its own size, family and colour.
        auto* hull = dynamic_cast<engine::SpriteRenderer*>(boat->Parts().BoatRenderer);
        // The cast gives null when the hull is drawn by another kind of renderer, and the sprite
        // checks below would then dereference it.
        ASSERT_NE(hull, nullptr) << layer->Name;
        const std::string size = c.size == BoatType::Small ? "small" : c.size == BoatType::Medium ? "medium" : "big";
        EXPECT_EQ(hull->sprite()->name(), "boat_" + size + (c.second ? "_2_" : "_1_") + std::string(layer->ColorName()));
        // The name alone does not prove that the picture was found, so a placeholder is ruled out
        // separately.
        EXPECT_FALSE(hull->sprite()->isPlaceholder()) << hull->sprite()->name();
        // A name outside the palette supplies the value to compare with, so a layer colour that
        // resolves to the same result fails.
        EXPECT_NE(BoardTemplates::HullColor(layer->ColorName()), BoardTemplates::HullColor("NoSuchColour")) << layer->Name;
    }
    BoatController* pirate = Spawn(BoardTemplates::PirateShip);
    pirate->Init();
    pirate->Setup(0, 0, 1, 1, false);
    // A pirate has no colour number. The -1 keeps it apart from a first-family boat with index 0,
    // the index given to Setup here.
    EXPECT_EQ(pirate->GetBoatColor(), -1);
}

TEST_F(BoatControllerTest, DinosaurFiguresDifferBySizeAndEveryColourNumberHasItsOwnSkin) {
    struct Size {
        BoatType size;
        const char* first;
        const char* second;
        const char* figure;
    };
    const Size sizes[] = {
        {BoatType::Small, BoardTemplates::BoatSmall1, BoardTemplates::BoatSmall2, "dino_small"},
        {BoatType::Medium, BoardTemplates::BoatMedium1, BoardTemplates::BoatMedium2, "dino_medium"},
        {BoatType::Big, BoardTemplates::BoatBig1, BoardTemplates::BoatBig2, "dino_big"},
    };
    // Collected over the three sizes, so the final count of 3 expects one scale shared by the
    // boats of a size and a different one for each size.
    std::set<float> scales;
    for (const Size& size : sizes) {
        // Starts empty for each size: two families of six colours must give 12 different names,
        // and a shared skin would make the set smaller. The same skin name may come back at
        // another size.
        std::set<std::string> skins;
        for (const char* templateName : {size.first, size.second}) {
            for (int index = 0; index < 6; ++index) {
                BoatController* boat = Spawn(templateName);
                boat->Init();
                boat->Setup(index, 0, 1, 1, true);
                const BoatParts& parts = boat->Parts();
                ASSERT_EQ(parts.AnimDino2d.size(), 2u);
                // Figure 0 is seen from the front, figure 1 from behind; both wear the boat's skin.
                EXPECT_EQ(parts.AnimDino2d[0]->skeletonData()->name(), size.figure);
                EXPECT_EQ(parts.AnimDino2d[1]->skeletonData()->name(), std::string(size.figure) + "_back");
                const std::string skin = parts.AnimDino2d[0]->skinName();
                EXPECT_EQ(parts.AnimDino2d[1]->skinName(), skin);
                skins.insert(skin);
                // The empty suffix is the front view. For the skin 2_Red of a small boat the two
                // pictures are dino_small_2_Red and dino_small_2_Red_back.
                for (const char* view : {"", "_back"}) {
                    const std::string picture = std::string(size.figure) + "_" + skin + view;
                    EXPECT_TRUE(engine::Sprite::Exists(picture)) << picture;
                }
                scales.insert(parts.AnimDino2d[0]->transform()->localScale().x);
                m_engine.pool().Despawn(boat->gameObject());
            }
        }
        EXPECT_EQ(skins.size(), 12u) << size.figure;  // one skin per colour number, none shared
    }
    EXPECT_EQ(scales.size(), 3u);  // each size stands at its own height
}

// The map's rotation runs against the transform's heading, so 90 on the map reads back as 270.
// CurrentRotation keeps the plain negative, -90, which is why the two are compared with different
// values.
TEST_F(BoatControllerTest, HeadingShadowAndFiguresByMapRotation) {
    struct Case {
        float rotation;
        float heading;
        bool horizontal;
        // The signs follow the boat's own axes and change with its heading so that the shadow
        // falls to the same side of the board. At heading 270 the local pair (1, 1) turns into
        // (-1, 1), the pair that the unturned boat has.
        float shadowX, shadowZ;  // signs of the shadow's offset
        // Index into AnimDino2d: 1, seen from behind, for bow up and bow left; 0, seen from the
        // front, for bow down and bow right.
        int figureShown;
        glm::vec3 figureTurn;
    };
    const DinoDirectionRoation turns;
    const Case cases[] = {
        {0, 0, false, -1, 1, 1, turns.Back},       // bow up
        {90, 270, true, 1, 1, 1, turns.Foward},    // bow left
        {180, 180, false, 1, -1, 0, turns.Left},   // bow down
        {270, 90, true, -1, -1, 0, turns.Right},   // bow right
    };
    for (const Case& c : cases) {
        for (bool dino : {false, true}) {
            BoatController* boat = Spawn(BoardTemplates::BoatMedium1);
            boat->Init();
            boat->Setup(1, c.rotation, 1, 1, dino);
            Frames(30);  // the shadow slides in 0.2 s
            EXPECT_EQ(boat->transform()->localEulerAngles().y, c.heading) << c.rotation;
            EXPECT_EQ(boat->CurrentRotation().y, -c.rotation) << c.rotation;
            EXPECT_EQ(boat->IsHorizontal, c.horizontal) << c.rotation;
            const BoatParts& parts = boat->Parts();
            const glm::vec3 shadow = parts.BoatFakeShadow->transform()->localPosition();
            // Only the sign is compared, and an offset of exactly 0 counts as negative.
            EXPECT_EQ(shadow.x > 0 ? 1.0f : -1.0f, c.shadowX) << c.rotation;
            EXPECT_EQ(shadow.z > 0 ? 1.0f : -1.0f, c.shadowZ) << c.rotation;
            EXPECT_EQ(boat->IsGamePlayDino(), dino);
            EXPECT_EQ(parts.BoatDisplay->gameObject()->activeSelf(), !dino) << c.rotation;
            EXPECT_EQ(parts.BoatFakeShadow->gameObject()->activeSelf(), !dino) << c.rotation;
            EXPECT_EQ(parts.BoatWave->activeSelf(), !dino) << c.rotation;
            for (int i = 0; i < 2; ++i) {
                // In the dinosaur look exactly one of the two figures may be active; in the boat
                // look both stay hidden.
                EXPECT_EQ(parts.AnimDino2d[i]->gameObject()->activeSelf(), dino && i == c.figureShown) << c.rotation;
            }
            // The turn is checked in the boat look too, where the figure is hidden. The expected
            // angles are normalised because an angle set as a negative can read back as its
            // positive equal.
            EXPECT_EQ(parts.AnimDino2d[c.figureShown]->transform()->localEulerAngles(),
                      engine::Transform::NormalizeEuler(c.figureTurn))
                << c.rotation;
            m_engine.pool().Despawn(boat->gameObject());
        }
    }
}

TEST_F(BoatControllerTest, DinosaurLookTakesTheSkinOfItsColour) {
    BoatController* boat = Spawn(BoardTemplates::BoatSmall2);
    boat->Init();
    boat->Setup(1, 0, 1, 1, true);
    // Second-family skins are named apart from the first family's colours.
    for (engine::SkeletonAnimation* figure : boat->Parts().AnimDino2d) EXPECT_EQ(figure->skinName(), "2_Red");
    // The argument is an index within the boat's own family, not a colour number: the boat stays
    // in the second family and both figures change skin.
    boat->ChangeColor(5);
    for (engine::SkeletonAnimation* figure : boat->Parts().AnimDino2d) EXPECT_EQ(figure->skinName(), "2_Green");
}

TEST_F(BoatControllerTest, BombBoatShowsTheBombOfItsLook) {
    BoatController* bomb = Spawn(BoardTemplates::BoomShip);
    bomb->Init();
    const BoatParts& parts = bomb->Parts();
    parts.FxExplosionSmoke->SetActive(true);
    // The smoke was switched on by hand above, so this second Init must be what hides it.
    bomb->Init();
    EXPECT_FALSE(parts.FxExplosionSmoke->activeSelf());
    bomb->Setup(0, 0, 1, 1, false);
    EXPECT_TRUE(parts.BoomObject->activeSelf());
    EXPECT_FALSE(parts.BoomObjectDino->activeSelf());
    bomb->Init();
    bomb->Setup(0, 0, 1, 1, true);
    EXPECT_FALSE(parts.BoomObject->activeSelf());
    EXPECT_TRUE(parts.BoomObjectDino->activeSelf());
    EXPECT_EQ(bomb->BoatType, BoatType::BoomBoat);
}

// CantControll and IsOutOfPacking are each raised alone, to show that either one is enough to keep
// idle3 from starting.
TEST_F(BoatControllerTest, DinosaurIdleOnlyForABoatAtRestOnTheBoard) {
    BoatController* boat = Spawn(BoardTemplates::BoatSmall1);
    boat->Init();
    boat->Setup(0, 0, 1, 1, true);  // bow up: the second figure shows
    // Reads track 0 of the figure that shows, with no null check, so it relies on an animation
    // being on that track already.
    auto current = [&] { return boat->Parts().AnimDino2d[1]->animationState().GetCurrent(0)->animationName(); };
    boat->CantControll = true;
    boat->AddDinoIdle();
    EXPECT_NE(current(), "idle3");
    boat->CantControll = false;
    boat->IsOutOfPacking = true;
    boat->AddDinoIdle();
    EXPECT_NE(current(), "idle3");
    boat->IsOutOfPacking = false;
    boat->AddDinoIdle();
    EXPECT_EQ(current(), "idle3");
    // By 3.2 s idle3 has given way to idle2 without another call to AddDinoIdle.
    Seconds(3.2);
    EXPECT_EQ(current(), "idle2");
}

}  // namespace
}  // namespace ostrivo
