/*
 * Drives the map loader over small test maps and checks what it places, scales, counts, announces
 * and gives back. A typical test loads a map by name, then reads the loader's lists, the objects
 * grouped under their layer's name, and the calls, events and sounds the fixture recorded. The map
 * choice tests swap the map source so that the content stays the same and the chosen name and
 * index tell the result. Preferences, profile level and pooled objects carry over from one load to
 * the next within a test, so the order of loads and resets is part of what is being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/storage/Preferences.h"
#include "level/map/BackgroundManager.h"
#include "level/map/BoardCamera.h"
#include "tests/level/map/BoardFixture.h"

namespace ostrivo::board_test {
namespace {

// Absolute tolerance for positions and sizes that the loader works out in floats, in unscaled
// board units.
constexpr float kEps = 1e-4f;

// The ASSERT leaves just this helper, so a null transform is reported and the calling test carries
// on. Height is not compared.
void ExpectAt(const engine::Transform* t, float x, float z, const std::string& what) {
    ASSERT_NE(t, nullptr) << what;
    EXPECT_NEAR(t->localPosition().x, x, kEps) << what;
    EXPECT_NEAR(t->localPosition().z, z, kEps) << what;
}

using MapLoaderTest = BoardTest;

// ---- Placement ---------------------------------------------------------------------------------

TEST_F(MapLoaderTest, PlacesBoatsAtTheirPointsWithHeadingMinusRotation) {
    ASSERT_TRUE(Load("Pairs.tmx")) << Loader().LastError();
    struct Case {
        int order;
        float x, z;
        float heading;  // as the transform reads it back
        float kept;     // as the boat keeps it
        bool horizontal;
        int color;
        const char* group;
    };
    // The board is 3 by 5 tiles of 2.4 units centred on the origin, so it spans x -3.6 to 3.6 and
    // z -6 to 6. Boat 1 sits in the middle of a corner tile: -3.6 + 1.2 = -2.4 and 6 - 1.2 = 4.8.
    // A kept heading of -90 reads back from the transform as 270, and -270 as 90; those two
    // quarter turns are the horizontal ones.
    const Case cases[] = {
        {1, -2.4f, 4.8f, 0, 0, false, 0, "Boat1_1LightOrange"},
        {2, 0.0f, 4.8f, 270, -90, true, 0, "Boat1_1LightOrange"},
        {3, 2.4f, 2.4f, 180, -180, false, 6, "Boat1_2Orange"},
        {4, -2.4f, -2.4f, 90, -270, true, 6, "Boat1_2Orange"},
    };
    for (const Case& c : cases) {
        BoatController* boat = Boat(c.order);
        ASSERT_NE(boat, nullptr) << c.order;
        ExpectAt(boat->transform(), c.x, c.z, "boat " + std::to_string(c.order));
        // Compared exactly, unlike the positions: a heading has to be a clean quarter turn.
        EXPECT_EQ(boat->transform()->localEulerAngles().y, c.heading) << c.order;
        EXPECT_EQ(boat->CurrentRotation().y, c.kept) << c.order;
        EXPECT_EQ(boat->IsHorizontal, c.horizontal) << c.order;
        EXPECT_EQ(boat->GetBoatColor(), c.color) << c.order;
        EXPECT_EQ(boat->BoatType, BoatType::Small) << c.order;
        EXPECT_EQ(boat->transform()->parent()->gameObject()->name(), c.group) << c.order;
        EXPECT_TRUE(boat->CompareTag(OstrivoConfig::TagBoat));
    }
    EXPECT_EQ(Loader().LevelBoatCount(), 4);
    EXPECT_EQ(Loader().TileMapWidth(), 3);
    // The level hears of the board once: no limit, then the count, then the level start.
    EXPECT_EQ(m_calls, std::vector<std::string>{"SetLimitTime(0)"});
    EXPECT_EQ(m_controller->LevelBoatCount(), 4);
    EXPECT_EQ(m_controller->TotalBoatInMap(), 4);
}

TEST_F(MapLoaderTest, OrderNumbersFollowTheLayerOrderNotTheFileAndStayAcrossReloads) {
    struct Case {
        int order;
        const char* group;
        float x, z;
        BoatType type;
        bool pirate;
    };
    // Numbers run on from one group to the next: 1 for the orange boat, 2 and 3 for the blue pair,
    // up to 7 and 8 for the bomb boats. The pirate uses up number 6 although it is left out of the
    // level's count.
    const Case cases[] = {
        {1, "Boat1_2Orange", 1.2f, -6.0f, BoatType::Small, false},
        {2, "Boat2_1Blue", -3.6f, 3.0f, BoatType::Medium, false},
        {3, "Boat2_1Blue", -1.2f, -3.0f, BoatType::Medium, false},
        {4, "Boat1_1Yellow", 1.2f, 6.0f, BoatType::Small, false},
        {5, "Boat3_2Purple", 3.6f, 2.4f, BoatType::Big, false},
        {6, "Pirate1", 1.2f, -1.2f, BoatType::Medium, true},
        {7, "StepLimit", -1.2f, 0.6f, BoatType::BoomBoat, false},
        {8, "StepLimit", 3.6f, -4.2f, BoatType::BoomBoat, false},
    };
    // From the second round on, the load replaces an existing board, so a number, type or pirate
    // flag left over from the previous round would show up here.
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
        EXPECT_EQ(Loader().LastOrderNumber(), 8);
        EXPECT_EQ(Loader().ListBoatStayOnMap().size(), 8u);
        for (const Case& c : cases) {
            BoatController* boat = Boat(c.order);
            ASSERT_NE(boat, nullptr) << "load " << load << " boat " << c.order;
            EXPECT_EQ(boat->transform()->parent()->gameObject()->name(), c.group) << c.order;
            ExpectAt(boat->transform(), c.x, c.z, "boat " + std::to_string(c.order));
            EXPECT_EQ(boat->BoatType, c.type) << c.order;
            EXPECT_EQ(boat->IsPirateBoat, c.pirate) << c.order;
        }
        EXPECT_EQ(Loader().PirateBoatCount(), 1);
        EXPECT_EQ(Loader().LevelBoatCount(), 7);  // pirates do not count
    }
    // A pirate has no colour to pair by and reports -1, whereas the coloured boats of Pairs.tmx
    // report 0 and 6.
    EXPECT_EQ(Boat(6)->GetBoatColor(), -1);
    EXPECT_EQ(Boat(7)->GetBoatColor(), Boat(8)->GetBoatColor());  // bomb boats pair with each other
}

TEST_F(MapLoaderTest, ContinuedAttemptKeepsRemovedBoatsInactiveAndTheOthersNumbers) {
    // The list holds the order numbers already taken off the board: here a counted boat and the
    // pirate.
    ASSERT_TRUE(Load("Everything.tmx", {2, 6})) << Loader().LastError();
    EXPECT_TRUE(Loader().IsContinueLevel());
    ASSERT_EQ(Loader().ListBoatStayOnMap().size(), 8u);
    int inactive = 0;
    for (const auto& boat : Loader().ListBoatStayOnMap()) {
        if (!boat->gameObject()->activeSelf()) {
            ++inactive;
            // A removed boat still fills its place in the list, but its number is reset to 0, so a
            // lookup by its old number finds nothing.
            EXPECT_EQ(boat->BoatOder, 0);
        }
    }
    EXPECT_EQ(inactive, 2);
    EXPECT_EQ(Boat(2), nullptr);
    EXPECT_EQ(Boat(6), nullptr);
    for (int order : {1, 3, 4, 5, 7, 8}) EXPECT_NE(Boat(order), nullptr) << order;
    // Eight boats less the pirate make 7 that count, and taking out boat 2 leaves 6. Removing the
    // pirate as well changes nothing in the count.
    EXPECT_EQ(Loader().LevelBoatCount(), 6);
    EXPECT_EQ(m_controller->LevelBoatCount(), 6);
}

TEST_F(MapLoaderTest, ChainsGetPostsAndEvenlySpacedPieces) {
    ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
    struct Piece {
        const char* name;
        float x, z, turn;
    };
    // Placement order is part of the expectation: the two posts of a stretch, then the pieces
    // between them. The first stretch is 4.8 long and gets four buoys, hence five steps of 0.96
    // from 5.4: 4.44, 3.48, 2.52, 1.56. Pieces along z are turned by 90, pieces along x are not.
    const std::vector<Piece> fences{
        {"FencePost", -3.0f, 5.4f, 0},  {"FencePost", -3.0f, 0.6f, 0}, {"Buoy", -3.0f, 4.44f, 90},
        {"Buoy", -3.0f, 3.48f, 90},     {"Buoy", -3.0f, 2.52f, 90},    {"Buoy", -3.0f, 1.56f, 90},
        {"FencePost", -0.6f, 5.4f, 0},  {"FencePost", 0.6f, 5.4f, 0},  {"Buoy", 0.0f, 5.4f, 0},
        {"FencePost", 4.2f, -1.8f, 0},  // a later run of chain 1 starts a chain of its own
    };
    // The first stretch is 3.6 long with three ropes, so four steps of 0.9; the second is 2.4 long
    // with two ropes, so three steps of 0.8. The corner post at (-0.6, -6.6) belongs to both
    // stretches but is placed once.
    const std::vector<Piece> ice{
        {"IcePost", -4.2f, -6.6f, 0}, {"IcePost", -0.6f, -6.6f, 0}, {"IceRope", -3.3f, -6.6f, 0},
        {"IceRope", -2.4f, -6.6f, 0}, {"IceRope", -1.5f, -6.6f, 0}, {"IcePost", -0.6f, -4.2f, 0},
        {"IceRope", -0.6f, -5.8f, 90}, {"IceRope", -0.6f, -5.0f, 90},
    };
    // Fences and ice share the barrier tag and differ in the object layer, so code that tells them
    // apart has to look at the layer.
    for (const auto& [layer, expected, objectLayer] :
         {std::tuple{"Barriers", fences, 0}, std::tuple{"Ice", ice, OstrivoConfig::LayerVines}}) {
        const std::vector<engine::GameObject*> placed = Group(layer);
        // Stops here on a different count, because the loop indexes the expected list by the
        // placed one.
        ASSERT_EQ(placed.size(), expected.size()) << layer;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const std::string what = std::string(layer) + " #" + std::to_string(i);
            EXPECT_EQ(placed[i]->name(), expected[i].name) << what;
            ExpectAt(placed[i]->transform(), expected[i].x, expected[i].z, what);
            EXPECT_EQ(placed[i]->transform()->localEulerAngles().y, expected[i].turn) << what;
            EXPECT_TRUE(placed[i]->CompareTag(OstrivoConfig::TagBarriers)) << what;
            EXPECT_EQ(placed[i]->layer(), objectLayer) << what;
            // The pieces themselves stay unscaled; the board's scale sits on the map object above
            // them.
            EXPECT_EQ(placed[i]->transform()->localScale(), glm::vec3(1)) << what;
        }
    }
    // The loader's fence list holds the ten pieces of the fence layer and leaves out the eight ice
    // pieces.
    EXPECT_EQ(Loader().ListFences().size(), fences.size());
}

TEST_F(MapLoaderTest, NoBoatSlipsThroughAChain) {
    ASSERT_TRUE(Load("Everything.tmx"));
    // The physics works in world units, while the points in this test are board units, so centres
    // and half sizes are multiplied by the same scale.
    const float s = Loader().MapRatioScale();
    // The overlap queries look at the physics world, so the placed transforms are carried over to
    // it before the first query.
    engine::Physics::SyncTransforms();
    // A boat driving along x across the fence chain at x -3.0 (z 0.6 to 5.4), and one driving
    // along z across the ice chain at z -6.6 (x -4.2 to -0.6), meet a post or piece wherever they cross.
    auto blocked = [&](glm::vec3 centre, glm::vec3 half) {
        for (engine::Collider* c : engine::Physics::OverlapBox(centre * s, half * s)) {
            if (c->CompareTag(OstrivoConfig::TagBarriers)) return true;
        }
        return false;
    };
    // The box reaches 1.0 to either side along the chain, while neighbouring buoys are 0.96 apart,
    // so no crossing point lies between two pieces out of reach of both. The small step tries
    // points on and between the pieces.
    for (float z = 0.6f; z <= 5.4f; z += 0.05f) EXPECT_TRUE(blocked({-3.0f, 0, z}, {1.1f, 1, 1.0f})) << z;
    for (float x = -4.2f; x <= -0.6f; x += 0.05f) EXPECT_TRUE(blocked({x, 0, -6.6f}, {1.0f, 1, 1.1f})) << x;
    // The counter-check: without it, a query that reported a hit everywhere would pass both loops.
    EXPECT_FALSE(blocked({3.0f, 0, -6.0f}, {1.0f, 1, 1.1f}));  // open water
}

TEST_F(MapLoaderTest, ChainSpacingByTheLargestGap) {
    // Two chains: posts a quarter tile (0.6 units) apart, and posts one tile apart from x -2.4.
    struct Case {
        float minSize;
        std::vector<float> pieceXs;
    };
    // The one-tile stretch runs from x -2.4 to 0. With a largest gap of 1.0 it needs two buoys,
    // 2.4 / 3 = 0.8 apart, at -1.6 and -0.8. The larger settings still put one in the middle, at
    // -1.2. The posts a quarter tile apart get no buoy in the three cases.
    const Case cases[] = {
        {1.0f, {-1.6f, -0.8f}},
        {2.5f, {-1.2f}},  // one tile apart and a gap above a tile: one middle buoy
        {5.0f, {-1.2f}},
    };
    for (const Case& c : cases) {
        // Set before the load, since the pieces are spaced while the map is being placed.
        Loader().m_minSize = c.minSize;
        ASSERT_TRUE(Load("CloseChain.tmx")) << Loader().LastError();
        // Keeps the placement order, which the expected lists follow from -x to +x.
        std::vector<float> xs;
        for (engine::GameObject* go : Group("Barriers")) {
            if (go->name() == "Buoy") xs.push_back(go->transform()->localPosition().x);
        }
        ASSERT_EQ(xs.size(), c.pieceXs.size()) << "m_minSize " << c.minSize;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.pieceXs[i], kEps) << "m_minSize " << c.minSize;
    }
}

TEST_F(MapLoaderTest, PropsByTypeWithHeadingAndCollider) {
    ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
    ASSERT_EQ(Loader().ListProp().size(), 2u);
    const std::vector<engine::GameObject*> rocket = Group("StaticProp1x1Rocket");
    const std::vector<engine::GameObject*> log = Group("StaticProp1x0_5Log");
    ASSERT_EQ(rocket.size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    ExpectAt(rocket[0]->transform(), 3.6f, 6.0f, "rocket");
    EXPECT_EQ(rocket[0]->transform()->localEulerAngles().y, 270);
    ExpectAt(log[0]->transform(), -3.6f, -4.8f, "log");
    // The collider is measured in the log's own space, before the board's scale.
    const glm::vec3 collider = log[0]->GetComponent<engine::BoxCollider>()->size();
    EXPECT_NEAR(collider.x, 2.0f, kEps);
    EXPECT_NEAR(collider.z, 0.8f, kEps);
    EXPECT_TRUE(log[0]->CompareTag(OstrivoConfig::TagBarriers));

    Loader().DisableProp();
    EXPECT_FALSE(rocket[0]->activeSelf());
    Loader().DisableFences();
    for (engine::GameObject* go : Group("Barriers")) EXPECT_FALSE(go->activeSelf());
}

// ---- Limits and play types ---------------------------------------------------------------------

TEST_F(MapLoaderTest, LimitsAndPlayTypes) {
    struct Case {
        const char* map;
        std::vector<int> removed;
        GamePlayType type;
        int moves;
        int boats;
        // Null means that the load must not announce a limit.
        const char* limitCall;
    };
    // A continue differs by play type: the timed map announces nothing and leaves the countdown
    // stopped, while the step map announces its 12 moves again. A step limit of 0 counts as no
    // limit, so StepZero.tmx is a Normal level. In both continues one counted boat is missing, so
    // 2 becomes 1 and 7 becomes 6.
    const Case cases[] = {
        {"Pairs.tmx", {}, GamePlayType::Normal, 0, 4, "SetLimitTime(0)"},
        {"Timed.tmx", {}, GamePlayType::Time, 0, 2, "SetLimitTime(90)"},
        {"Timed.tmx", {1}, GamePlayType::Time, 0, 1, nullptr},  // a continue: the countdown waits
        {"Everything.tmx", {}, GamePlayType::Step, 12, 7, "SetLimitStep(12)"},  // the time is ignored
        {"Everything.tmx", {4}, GamePlayType::Step, 12, 6, "SetLimitStep(12)"},
        {"StepZero.tmx", {}, GamePlayType::Normal, 0, 2, "SetLimitTime(0)"},  // bomb boats still placed
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(c.map, c.removed)) << c.map << ": " << Loader().LastError();
        EXPECT_EQ(Loader().CurrentGamePlayType(), c.type) << c.map;
        EXPECT_EQ(Loader().LimitMoves(), c.moves) << c.map;
        EXPECT_EQ(Loader().LevelBoatCount(), c.boats) << c.map;
        if (c.limitCall) {
            // Compares the whole record, so a second limit call would fail too. The loop doesn't
            // clear the record itself; it relies on the fixture's Load starting a new one.
            EXPECT_EQ(m_calls, std::vector<std::string>{c.limitCall}) << c.map;
        } else {
            EXPECT_TRUE(m_calls.empty()) << c.map;
            EXPECT_FALSE(m_limits->IsCountdownStarted()) << c.map;
        }
        EXPECT_EQ(m_limits->IsLimitTime(), c.type == GamePlayType::Time) << c.map;
        EXPECT_EQ(m_limits->IsLimitSStep(), c.type == GamePlayType::Step) << c.map;
        EXPECT_EQ(m_controller->LevelBoatCount(), c.boats) << c.map;
    }
    ASSERT_TRUE(Load("StepZero.tmx"));
    EXPECT_EQ(Loader().ListBoatStayOnMap().size(), 2u);
    // The two boats are still on the board, so the bomb boats don't count as finished even though
    // the level has no step limit.
    EXPECT_FALSE(Loader().IsFinishLevelLimitStep());
}

TEST_F(MapLoaderTest, BoardStateQueries) {
    ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
    EXPECT_FALSE(Loader().IsAllBoatOutParking());
    EXPECT_FALSE(Loader().IsFinishLevelLimitStep());
    // Boats 7 and 8 are the bomb boats. One is marked as out and the other is switched off, and
    // either state counts as gone; the other boats, still on the board, don't hold this query
    // back.
    Boat(7)->IsOutOfPacking = true;
    Boat(8)->gameObject()->SetActive(false);
    EXPECT_TRUE(Loader().IsFinishLevelLimitStep());
    // The other query looks beyond the bomb boats: it turned false above with the full board and
    // turns true once the whole list is marked as out.
    for (const auto& boat : Loader().ListBoatStayOnMap()) boat->IsOutOfPacking = true;
    EXPECT_TRUE(Loader().IsAllBoatOutParking());
}

// ---- Frame and scale ---------------------------------------------------------------------------

TEST_F(MapLoaderTest, FrameScaleBackdropAndCameraByBoardSize) {
    struct Case {
        const char* map;
        int w, h;
        float cameraSize;
    };
    for (const Case& c : {Case{"Pairs.tmx", 3, 5, 54}, Case{"Everything.tmx", 4, 6, 46}, Case{"Wide.tmx", 5, 3, 44},
                          Case{"Tall.tmx", 5, 8, 44}}) {
        ASSERT_TRUE(Load(c.map)) << Loader().LastError();
        // A tile is 2.4 units, so Pairs.tmx at 3 by 5 tiles measures 7.2 by 12.
        const float w = 2.4f * static_cast<float>(c.w), h = 2.4f * static_cast<float>(c.h);
        // For Pairs.tmx this is 22.5 / (3.6 + 2.4) = 3.75, for Everything.tmx 22.5 / (4.8 + 2.4) =
        // 3.125. A wider board gets a smaller scale, and the number of rows has no part in it.
        const float s = 22.5f / (w / 2 + 2.4f);  // the board and its channel are 45 units wide
        EXPECT_NEAR(Loader().MapRatioScale(), s, 1e-3f) << c.map;
        EXPECT_NEAR(OstrivoConfig::MapScaleValue, s, 1e-3f) << c.map;
        EXPECT_NEAR(Loader().transform()->localScale().x, s, 1e-3f) << c.map;
        EXPECT_NEAR(Loader().m_bgMapBG->localScale().z, s, 1e-3f) << c.map;
        EXPECT_NEAR(Loader().m_parentTriggerLimit->localScale().x, s, 1e-3f) << c.map;
        EXPECT_NEAR(Loader().m_bgMapBoatStaying->shape().size.x, w / 2, kEps) << c.map;
        // The four limits lie 1.2, half a tile, outside the board. For Pairs.tmx that is x -4.8
        // and 4.8, z 7.2 and -7.2.
        ExpectAt(Loader().m_leftMapLimit.get(), -w / 2 - 1.2f, 0, c.map);
        ExpectAt(Loader().m_rightMapLimit.get(), w / 2 + 1.2f, 0, c.map);
        ExpectAt(Loader().m_topMapLimit.get(), 0, h / 2 + 1.2f, c.map);
        ExpectAt(Loader().m_botMapLimit.get(), 0, -h / 2 - 1.2f, c.map);
        // The markers called left sit at positive x, which is why the right one is compared with
        // -top.x further down. They stand a whole tile outside the board, and the lower one 3.12
        // outside: (6.0, 8.4) and (6.0, -9.12) for Pairs.tmx.
        ExpectAt(Loader().m_limitLeftTopPos.get(), w / 2 + 2.4f, h / 2 + 2.4f, c.map);
        ExpectAt(Loader().m_limitLeftBotPos.get(), w / 2 + 2.4f, -(h / 2 + 3.12f), c.map);

        BackgroundManager* backdrop = Loader().Backdrop();
        ASSERT_NE(backdrop, nullptr);
        // The backdrop is fitted in a limited number of passes, so it may stop slightly off the
        // markers; the tolerances below are wider than kEps for that reason.
        EXPECT_LE(backdrop->LastFitPasses(), BackgroundManager::kMaxFitPasses) << c.map;
        const glm::vec3 top = Loader().m_limitLeftTopPos->position();
        EXPECT_NEAR(backdrop->m_realMapLeftTopPos->position().x, top.x, 0.15f) << c.map;
        EXPECT_NEAR(backdrop->m_realMapLeftTopPos->position().z, top.z, 0.05f) << c.map;
        EXPECT_NEAR(backdrop->m_realMapRightTopPos->position().x, -top.x, 0.5f) << c.map;
        EXPECT_NEAR(backdrop->m_realIslandLeftBotPos->position().z, Loader().m_limitLeftBotPos->position().z, 0.15f)
            << c.map;

        engine::Camera* camera = m_board.Camera.get();
        EXPECT_EQ(camera->orthographicSize(), c.cameraSize) << c.map;
        // The whole frame shows on the portrait screen, and the probe rays reach across the board.
        const float halfWidthView = c.cameraSize * camera->aspect();
        EXPECT_LT(top.x, halfWidthView) << c.map;
        const float centre = camera->transform()->position().z;
        EXPECT_LT(top.z, centre + c.cameraSize) << c.map;
        EXPECT_GT(Loader().m_limitLeftBotPos->position().z, centre - c.cameraSize) << c.map;
        // The largest view is the tightest case: at size 54 and aspect 0.5625 it is 60.75 wide,
        // and the frame's 45 units fill about 0.74 of that.
        EXPECT_GT(2 * top.x, 0.7f * 2 * halfWidthView) << "the board fills the screen's width: " << c.map;
    }
}

TEST_F(MapLoaderTest, TypicalBoardIsCrossedByTheProbeRays) {
    ASSERT_TRUE(Load("Everything.tmx"));
    // Six rows of 2.4 units at a scale of 3.125 come to 45 world units.
    const float boardHeight = 2.4f * 6 * Loader().MapRatioScale();
    EXPECT_LT(boardHeight, 50.0f);
}

// ---- Map choice --------------------------------------------------------------------------------

class MapChoiceTest : public BoardTest {
protected:
    // The base set-up has to come first, because the loader whose map source is replaced here
    // belongs to the fixture.
    void SetUp() override {
        BoardTest::SetUp();
        // Every name reads as the same small map; the choice is seen in CurrentMapName.
        Loader().SetMapSource([](const std::string& folder, const std::string&) { return ReadTestFile(folder, "Pairs.tmx"); });
    }
    // The number in a name equals its index in the list, so a test can check name and index
    // against each other.
    void Maps(int count) {
        Loader().m_allMaps.clear();
        for (int i = 0; i < count; ++i) Loader().m_allMaps.push_back("M" + std::to_string(i));
    }
    // Levels count from 0, so level 5 takes the sixth map. A failed load is reported without
    // stopping, and the name returned then means nothing.
    std::string MapForLevel(int level) {
        ProfileManager::Instance()->SetLevel(level);
        EXPECT_TRUE(LoadLevel()) << Loader().LastError();
        return Loader().CurrentMapName();
    }
    // Reads the stored flag directly: 1 once a map has been drawn for a level past the end of the
    // list, 0 when the next load may draw again.
    int PassedLevelOver() { return SaveSetting::Prefs()->GetInt(KSPlayerPrefsDefine::IS_PASSED_LEVEL_OVER.key); }
};

TEST_F(MapChoiceTest, FirstTenMapsByTheRemoteSet) {
    Maps(30);
    for (int i = 0; i < 10; ++i) Loader().m_tenMapType3.push_back("T3_" + std::to_string(i));
    Loader().m_tenMapType9 = {"T9_0", "T9_1"};  // too short a set: the main list fills in
    struct Case {
        int level;
        int type;
        const char* expected;
    };
    // A set replaces the main list for the first ten levels: level 9 of set 3 is T3_9, while level
    // 10 is M10 again. Set 9 has two names here, so level 1 finds T9_1 and level 2 falls back to
    // M2. Set numbers 12, -1 and 5 supply no maps in this test and leave the main list in use.
    const Case cases[] = {
        {0, 0, "M0"}, {5, 3, "T3_5"}, {9, 3, "T3_9"}, {10, 3, "M10"}, {4, 12, "M4"},
        {4, -1, "M4"}, {4, 5, "M4"},  {1, 9, "T9_1"}, {2, 9, "M2"},
    };
    for (const Case& c : cases) {
        GameManager::Instance()->RemoteConfigData().TenLevelFirstType = c.type;
        EXPECT_EQ(MapForLevel(c.level), c.expected) << "level " << c.level << " set " << c.type;
        // The index stays the level's own even when the name came from a set.
        EXPECT_EQ(Loader().CurrentMapIndex(), c.level);
    }
}

TEST_F(MapChoiceTest, PastTheLastMapABagDealsOneMapPerClearedLevel) {
    Maps(100);
    // Level 130 lies past M99, so the map is drawn and can't be told in advance; the test checks
    // its range and then that it stays put.
    const std::string first = MapForLevel(130);
    const int index = Loader().CurrentMapIndex();
    // With more than twenty maps the first twenty are left out of the draw, so 100 maps leave the
    // indices 20 to 99.
    EXPECT_GE(index, 20);
    EXPECT_LT(index, 100);
    EXPECT_EQ(first, "M" + std::to_string(index));
    EXPECT_EQ(PassedLevelOver(), 1);
    // Replays and continues keep the map.
    EXPECT_EQ(MapForLevel(130), first);
    ProfileManager::Instance()->SetLevel(130);
    // A continue with boats taken out also has to keep the drawn map, or those order numbers would
    // refer to another board.
    ASSERT_TRUE(LoadLevel({1, 2}));
    EXPECT_EQ(Loader().CurrentMapName(), first);
    // A win clears the flag: the next level draws a new map from the bag.
    std::set<int> drawn{index};
    // Nine more levels and the first draw make ten different maps out of the 80 in the bag, so the
    // bag doesn't run out during the test.
    for (int level = 131; level < 140; ++level) {
        // Reset by hand, as no level is actually won here. With the flag still at 1 the load would
        // keep the current map, as the replay above did.
        SaveSetting::Prefs()->SetInt(KSPlayerPrefsDefine::IS_PASSED_LEVEL_OVER.key, 0);
        MapForLevel(level);
        const int next = Loader().CurrentMapIndex();
        EXPECT_GE(next, 20);
        EXPECT_LT(next, 100);
        // The insert reports false for an index that is already in the set, so a repeat fails at
        // the level where it happens.
        EXPECT_TRUE(drawn.insert(next).second) << "the bag dealt " << next << " twice";
    }
}

TEST_F(MapChoiceTest, BagOfTwentyMapsOrFewerDealsFromTheFirst) {
    // Twenty is the edge: leaving out the first twenty maps would leave nothing to draw, so the
    // range starts at 0. Level 40 is past the end of each of the three lists.
    for (int count : {1, 15, 20}) {
        Maps(count);
        // The previous round left the flag at 1, which would keep its map instead of drawing from
        // the new list.
        SaveSetting::Prefs()->SetInt(KSPlayerPrefsDefine::IS_PASSED_LEVEL_OVER.key, 0);
        MapForLevel(40);
        EXPECT_GE(Loader().CurrentMapIndex(), 0) << count;
        EXPECT_LT(Loader().CurrentMapIndex(), count) << count;
    }
}

TEST_F(MapLoaderTest, MapListsFromTheListFile) {
    ASSERT_TRUE(Loader().LoadMapLists());  // the test folder's maps.json
    EXPECT_EQ(Loader().m_allMaps, (std::vector<std::string>{"Pairs.tmx", "Everything.tmx", "Timed.tmx"}));
    EXPECT_EQ(Loader().m_tenMapType3, (std::vector<std::string>{"Timed.tmx", "Pairs.tmx"}));
    // A set the file doesn't fill ends up as an empty list and doesn't make the load fail.
    EXPECT_TRUE(Loader().m_tenMapType1.empty());

    engine::LogCapture log;
    // The text is valid JSON with a number where the list belongs, so this reaches the check of
    // the value's kind and not the parser's own errors.
    Loader().SetMapSource([](const std::string&, const std::string&) { return std::optional<std::string>("{\"allMaps\": 3}"); });
    EXPECT_FALSE(Loader().LoadMapLists());
    EXPECT_TRUE(log.Contains("BoatMaps/maps.json: 'allMaps' is not a list"));
}

// ---- Broken maps -------------------------------------------------------------------------------

TEST_F(MapLoaderTest, BrokenMapsGiveClearErrorsAndPlaceNoBoard) {
    struct Case {
        const char* map;
        const char* fragment;
    };
    // The fragments cover different stages: the path, reading the file, its XML, the map's
    // attributes, and then its layers and objects. Where an object is at fault, the message names
    // it and its layer.
    const Case cases[] = {
        {"BadXml.tmx", "BoatMaps/BadXml.tmx:"},
        {"MissingWidth.tmx", "attribute 'width' is missing"},
        {"Isometric.tmx", "orientation 'isometric' is not supported"},
        {"MissingObjectId.tmx", "has no 'id' attribute"},
        {"UnknownLayer.tmx", "unknown object layer 'Boat1_1Purple'"},
        {"BadRotation.tmx", "object 1 of layer 'Boat1_1Blue' has rotation 45"},
        {"TwiceLayer.tmx", "object layer 'Boat1_1Blue' appears twice"},
        {"Outside.tmx", "object 2 of layer 'Boat1_1Blue' lies outside the map"},
        {"NoSuchMap.tmx", "BoatMaps/NoSuchMap.tmx: the map file cannot be read"},
        {"../Pairs.tmx", "not a plain relative path"},
    };
    for (const Case& c : cases) {
        // A good board goes in first, so the failed load has something to clear away and the
        // checks for an empty board mean something.
        ASSERT_TRUE(Load("Everything.tmx"));
        // Created after the good load, so the messages it holds come from the broken map.
        engine::LogCapture log;
        EXPECT_FALSE(Load(c.map)) << c.map;
        const std::string file = std::string("BoatMaps/") + c.map;
        EXPECT_NE(Loader().LastError().find(file), std::string::npos) << Loader().LastError();
        EXPECT_NE(Loader().LastError().find(c.fragment), std::string::npos) << Loader().LastError();
        EXPECT_TRUE(log.Contains("the level map was not loaded: " + Loader().LastError())) << c.map;
        EXPECT_TRUE(log.Contains(file)) << c.map;
        // No board: nothing under the map object, nothing spawned, no count, no level start.
        EXPECT_EQ(Loader().transform()->childCount(), 0) << c.map;
        EXPECT_TRUE(Loader().ListBoatStayOnMap().empty()) << c.map;
        EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsBoat"), 0) << c.map;
        EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsProp"), 0) << c.map;
        EXPECT_TRUE(m_calls.empty()) << c.map;
        // The 7 is what the good load reported. It stays because the failed load tells the
        // controller nothing, neither a new count nor a zero.
        EXPECT_EQ(m_controller->LevelBoatCount(), 7) << c.map;
        EXPECT_EQ(m_controller->TotalBoatInMap(), 7) << c.map;
    }
    // With an empty list there is no map to choose, so the load fails with a message about the
    // list and not about a file.
    Loader().m_allMaps.clear();
    EXPECT_FALSE(LoadLevel({}));
    EXPECT_NE(Loader().LastError().find("no maps are listed"), std::string::npos);
}

// ---- Pools, unloading ----------------------------------------------------------------------------

TEST_F(MapLoaderTest, PoolsAreRegisteredOnceAndUnloadingReturnsEverything) {
    ASSERT_TRUE(Load("Everything.tmx"));
    const std::vector<std::string> registered = Loader().ArrayItemPoolCreated();
    // The four horn fences of the dinosaur theme have pools too, although this load uses posts and
    // buoys: pools are registered for both themes.
    const std::set<std::string> expected{"StaticProp1x1Rocket", "StaticProp1x0_5Log", "HornFence0", "HornFence1",
                                         "HornFence2",          "HornFence3",         "FencePost",  "Buoy",
                                         "IcePost",             "IceRope"};
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()), expected);
    // The set comparison above would hide a name registered twice; the equal sizes rule that out.
    EXPECT_EQ(registered.size(), expected.size());
    EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsBoat"), 8);
    // Ten fence pieces, eight ice pieces and two props.
    EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsProp"), 10 + 8 + 2);

    ASSERT_TRUE(Load("Everything.tmx"));
    // Loading again must register no further pools, and the unchanged boat count shows that the
    // first board's boats went back before the new ones were taken.
    EXPECT_EQ(Loader().ArrayItemPoolCreated(), registered);
    EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsBoat"), 8);

    Loader().UnloadCurrentMap();
    EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsBoat"), 0);
    EXPECT_EQ(m_engine.pool().SpawnedCount("PrefabsProp"), 0);
    EXPECT_EQ(Loader().transform()->childCount(), 0);
    // The board's scale is taken off again as well, on the map object and on the backdrop's map.
    EXPECT_EQ(Loader().transform()->localScale(), glm::vec3(1));
    EXPECT_EQ(Loader().m_bgMapBG->localScale(), glm::vec3(1));
    EXPECT_EQ(Loader().LastOrderNumber(), 0);
    EXPECT_EQ(Loader().PirateBoatCount(), 0);
    Frames(1);  // the groups go at the end of the frame
}

TEST_F(MapLoaderTest, PooledBoatsComeBackWithTheirTemplateHeading) {
    ASSERT_TRUE(Load("Pairs.tmx"));
    // The pointers serve as identities and are compared without being followed.
    std::vector<BoatController*> first;
    for (const auto& boat : Loader().ListBoatStayOnMap()) first.push_back(boat.get());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Load("Pairs.tmx"));
    std::vector<BoatController*> again;
    for (const auto& boat : Loader().ListBoatStayOnMap()) again.push_back(boat.get());
    // Compared as sets, because the pool may hand the same boats out in another order.
    EXPECT_EQ(std::set<BoatController*>(first.begin(), first.end()), std::set<BoatController*>(again.begin(), again.end()));
    // After four loads the heading is still the one from the map. A turn added to what the boat
    // had from its last use would have moved it on.
    EXPECT_EQ(Boat(2)->transform()->localEulerAngles().y, 270);
    EXPECT_EQ(Boat(4)->transform()->localEulerAngles().y, 90);
}

// ---- Pirates, tutorial timing ------------------------------------------------------------------

TEST_F(MapLoaderTest, FirstPiratesPostTheirTipAndRaiseTheAchievementOncePerNewIndex) {
    // The maps at index 3 and 4 are the same file with a pirate, so what differs between the two
    // levels is the index.
    Loader().m_allMaps = {"Pairs.tmx", "Pairs.tmx", "Pairs.tmx", "Everything.tmx", "Everything.tmx"};
    ProfileManager::Instance()->SetLevel(3);
    ASSERT_TRUE(LoadLevel({}));
    const std::string tip = std::string("changecontenttutorial(") + OstrivoConfig::TextPirateBoatAppear + ")";
    EXPECT_NE(std::find(m_events.begin(), m_events.end(), "changetutorialpos"), m_events.end());
    EXPECT_NE(std::find(m_events.begin(), m_events.end(), tip), m_events.end());
    EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "LogAchievement(prirate,1,true)"), 1);
    EXPECT_EQ(ProfileManager::Instance()->PirateFound(), 3);

    // Cleared so that the second load of the same level is judged by what it adds.
    m_events.clear();
    m_calls.clear();
    ASSERT_TRUE(LoadLevel({}));
    EXPECT_EQ(std::find(m_events.begin(), m_events.end(), tip), m_events.end());
    EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "LogAchievement(prirate,1,true)"), 0);

    // A new index raises the achievement again even though the map is the same, and the profile
    // then remembers 4 instead of 3.
    ProfileManager::Instance()->SetLevel(4);
    ASSERT_TRUE(LoadLevel({}));
    EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "LogAchievement(prirate,1,true)"), 1);
    EXPECT_EQ(ProfileManager::Instance()->PirateFound(), 4);
}

TEST_F(MapLoaderTest, TutorialTimingByLevel) {
    // Twelve entries make the levels 0 to 11 valid without drawing from the bag.
    Loader().m_allMaps.assign(12, "Pairs.tmx");
    struct Case {
        int level;
        bool followFlow;
        const char* expected;
        bool tutorial;
    };
    // With the follow flow on, levels 0 and 2 are tutorial maps with the short delay; with it off,
    // level 0 still is but level 1 is not. Level 7 switches the tutorial off instead of giving a
    // delay.
    const Case cases[] = {
        {0, true, "setdelayloadtutorial(2.0)", true},  {2, true, "setdelayloadtutorial(2.0)", true},
        {3, true, "setdelayloadtutorial(5.0)", false}, {7, true, "ondisabletutorial", false},
        {11, true, "setdelayloadtutorial(5.0)", false},  // the make-way tip's level
        {0, false, "setdelayloadtutorial(2.0)", true}, {1, false, "setdelayloadtutorial(5.0)", false},
    };
    for (const Case& c : cases) {
        GameManager::Instance()->RemoteConfigData().IsUseTollgroveFolow = c.followFlow;
        ProfileManager::Instance()->SetLevel(c.level);
        m_events.clear();
        ASSERT_TRUE(LoadLevel({}));
        // Compares the full list, so a load has to post exactly one timing event and nothing else.
        EXPECT_EQ(m_events, std::vector<std::string>{c.expected}) << "level " << c.level;
        EXPECT_EQ(Loader().IsTutorialMap(), c.tutorial) << "level " << c.level;
    }
}

TEST_F(MapLoaderTest, ReplayFlagIsClearedByALoad) {
    SaveSetting::Prefs()->SetInt(KSPlayerPrefsDefine::IS_REPLAY_LEVEL.key, 1);
    ASSERT_TRUE(Load("Pairs.tmx"));
    EXPECT_EQ(SaveSetting::Prefs()->GetInt(KSPlayerPrefsDefine::IS_REPLAY_LEVEL.key), 0);
}

// ---- Dinosaur theme ----------------------------------------------------------------------------

TEST_F(MapLoaderTest, DinosaurThemeUsesJeepsHornFencesAndFiguresDrawnRightToLeft) {
    // Set before the load, because the theme decides which objects are taken from the pools.
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
    EXPECT_TRUE(Loader().IsMapDino());
    const std::vector<engine::GameObject*> pirates = Group("Pirate1");
    ASSERT_EQ(pirates.size(), 1u);
    EXPECT_EQ(pirates[0]->name(), "JeepCar");
    EXPECT_FALSE(pirates[0]->GetComponent<BoatController>()->IsGamePlayDino());  // jeeps keep their own look
    for (engine::GameObject* go : Group("Barriers")) EXPECT_TRUE(go->name().starts_with("HornFence")) << go->name();
    EXPECT_EQ(Group("Barriers")[0]->name(), "HornFence0");

    // The coloured boats come first, sorted by x descending and z ascending, each lowered a little.
    const auto& list = Loader().ListBoatStayOnMap();
    ASSERT_EQ(list.size(), 8u);
    // Eight boats less one pirate and two bomb boats leave five coloured ones at the front of the
    // list.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(list[i]->IsPirateBoat);
        EXPECT_NE(list[i]->BoatType, BoatType::BoomBoat);
        EXPECT_TRUE(list[i]->IsGamePlayDino());
        // A hundredth of a unit per place, so the fifth boat lies at -0.04. The differing heights
        // give overlapping figures a fixed order.
        EXPECT_NEAR(list[i]->transform()->localPosition().y, -0.01f * static_cast<float>(i), 1e-6f);
        if (i > 0) {
            const glm::vec3 a = list[i - 1]->transform()->localPosition(), b = list[i]->transform()->localPosition();
            // Boats with equal x are ordered by z, and equal z is accepted so that a tie doesn't
            // fail.
            EXPECT_TRUE(a.x > b.x || (a.x == b.x && a.z <= b.z)) << i;
        }
    }
}

TEST_F(MapLoaderTest, IdleAnimationEveryFiveSecondsInTheDinosaurTheme) {
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    ASSERT_TRUE(Load("Pairs.tmx"));
    // Stops just short of the five seconds; the 0.2 that follow bring the total to 5.1 and past
    // the first pick.
    Seconds(4.9);
    EXPECT_TRUE(m_sounds.empty());
    Seconds(0.2);
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_TRUE(m_sounds[0].starts_with("event:/SFXs/FXDino/DinoGo")) << m_sounds[0];
    int idle3 = 0;
    for (const auto& boat : Loader().ListBoatStayOnMap()) {
        for (engine::SkeletonAnimation* figure : boat->Parts().AnimDino2d) {
            // A figure may have nothing playing on track 0, so the entry is checked before its
            // name is read.
            auto entry = figure->animationState().GetCurrent(0);
            if (entry && entry->animationName() == "idle3") ++idle3;
        }
    }
    EXPECT_EQ(idle3, 2);  // both figures of the picked boat

    // With no boats on the board the pick does nothing.
    m_sounds.clear();
    // The failed load is the means of getting an empty board here: it clears the old boats and
    // places none.
    EXPECT_FALSE(Load("UnknownLayer.tmx"));
    // Eleven seconds are long enough for two more picks, so the timer gets to run against the
    // empty list.
    Seconds(11);
    EXPECT_TRUE(m_sounds.empty());
}

}  // namespace
}  // namespace ostrivo::board_test
