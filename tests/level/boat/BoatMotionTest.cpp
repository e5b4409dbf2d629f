#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Time.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;

// Positions of boats after each physics step (made after the boats, so it runs after them).
class StepRecorder : public engine::Component {
public:
    std::vector<BoatController*> boats;
    std::vector<std::vector<glm::vec3>> steps;
    void FixedUpdate() override {
        steps.resize(boats.size());
        for (std::size_t i = 0; i < boats.size(); ++i) steps[i].push_back(boats[i]->transform()->position());
    }
};

// The physics steps a boat has driven: its recorded positions from the first one that moved.
std::vector<glm::vec3> FromFirstMove(const std::vector<glm::vec3>& steps) {
    std::size_t i = 1;
    while (i < steps.size() && steps[i] == steps[0]) ++i;
    return {steps.begin() + static_cast<std::ptrdiff_t>(i - 1), steps.end()};
}

class BoatMotionTest : public BoatPlayTest {
protected:
    void RunTo(double t, double frame) {
        while (engine::Time::timeAsDouble() + 1e-9 < t) Frames(1, frame);
    }
    bool Moves(BoatController& boat, double seconds = 0.5) {
        const glm::vec3 before = boat.BoardPosition();
        Seconds(seconds);
        return glm::distance(before, boat.BoardPosition()) > 0.01f;
    }
};

// The same taps at 30, 60 and 144 frames a second: each boat's way, step by step from its first
// move, is the same (a tap starts the motion at the next physics step, whenever the frame falls).
TEST_F(BoatMotionTest, MotionDependsOnPhysicsStepsOnly) {
    std::vector<std::vector<std::vector<glm::vec3>>> runs;
    double start = 1.0;
    for (double fps : {30.0, 60.0, 144.0}) {
        const double frame = 1.0 / fps;
        Place(4, 5, {BoatAt{0, 0, 0, T::Big}, BoatAt{4, 6, 90, T::Medium}});
        auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<StepRecorder>();
        recorder->boats = {BoatAtCell(0, 0), BoatAtCell(4, 6)};
        RunTo(start, frame);
        Tap(*recorder->boats[0]);
        // The second boat sets off once the first is out of its way.
        RunTo(start + 3.0, frame);
        Tap(*recorder->boats[1]);
        RunTo(start + 7.0, frame);
        runs.push_back(recorder->steps);
        engine::DestroyImmediate(recorder->gameObject());
        start += 12.0;
    }
    for (std::size_t boat = 0; boat < 2; ++boat) {
        const auto reference = FromFirstMove(runs[0][boat]);
        ASSERT_GT(reference.size(), 150u);
        // The first step moves by the speed, per step.
        EXPECT_NEAR(glm::distance(reference[0], reference[1]), 0.27f * OstrivoConfig::MapScaleValue, 1e-3f);
        for (std::size_t run = 1; run < runs.size(); ++run) {
            const auto way = FromFirstMove(runs[run][boat]);
            for (std::size_t i = 0; i < 150; ++i) {
                ASSERT_NEAR(way[i].x, reference[i].x, 1e-3f) << "boat " << boat << " run " << run << " step " << i;
                ASSERT_NEAR(way[i].z, reference[i].z, 1e-3f) << "boat " << boat << " run " << run << " step " << i;
            }
        }
    }
}

struct DragCase {
    int screenWidth;
    float pixels;
    bool starts;
};

class DragThresholdTest : public BoatMotionTest, public testing::WithParamInterface<DragCase> {
protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        BoatMotionTest::TearDown();
    }
};

// A held drag starts a boat only past 15 units of the 1080-wide reference canvas: 15 pixels on a
// phone-sized window, 7.5 on a window half as wide.
TEST_P(DragThresholdTest, HeldDragStartsPastFifteenCanvasUnits) {
    const DragCase& c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenWidth * 16 / 9);
    Place(3, 4, {BoatAt{2, 2, 0, T::Small}});
    BoatController* boat = Boats().at(0);
    const glm::vec2 at = ScreenOf(*boat);
    Feed(engine::InputEvent::Kind::PointerDown, at);
    Frames(1);
    Feed(engine::InputEvent::Kind::PointerMove, at + glm::vec2(0, c.pixels));
    Frames(3);
    EXPECT_EQ(boat->CantControll, c.starts);
    EXPECT_EQ(boat->IsSelected(), !c.starts);
    if (c.starts) {
        EXPECT_FLOAT_EQ(boat->CurrentBoatAcceleration.z, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DragThresholdTest,
                         testing::Values(DragCase{1080, 15, false}, DragCase{1080, 16, true}, DragCase{540, 7, false},
                                         DragCase{540, 8, true}, DragCase{2160, 30, false}, DragCase{2160, 31, true}));

struct SideDrag {
    int rotation;
    glm::vec2 drag;
    glm::vec3 way;
    float heading;  // after the turn check
};

class SidewaysDragTest : public BoatMotionTest, public testing::WithParamInterface<SideDrag> {};

// Only the component along the boat's own axis counts, however small; a drag backwards turns the
// boat round at once so that it drives bow first.
TEST_P(SidewaysDragTest, TheComponentAlongTheAxisPicksTheWay) {
    const SideDrag& c = GetParam();
    const bool across = c.rotation == 90 || c.rotation == 270;
    Place(4, 4, {BoatAt{3, 3, c.rotation, across ? T::Small : T::Small}});
    BoatController* boat = Boats().at(0);
    Drag(*boat, c.drag, 1);
    ASSERT_TRUE(boat->CantControll);
    EXPECT_EQ(boat->CurrentBoatAcceleration, c.way);
    EXPECT_FLOAT_EQ(boat->transform()->localEulerAngles().y, c.heading);
}

INSTANTIATE_TEST_SUITE_P(Drags, SidewaysDragTest,
                         testing::Values(SideDrag{0, {40, 0}, {0, 0, -1}, 180}, SideDrag{0, {40, 2}, {0, 0, 1}, 0},
                                         SideDrag{0, {-40, -3}, {0, 0, -1}, 180}, SideDrag{180, {0, 30}, {0, 0, 1}, 0},
                                         SideDrag{270, {0, 40}, {-1, 0, 0}, 270}, SideDrag{270, {3, 40}, {1, 0, 0}, 90},
                                         SideDrag{90, {-20, 0}, {-1, 0, 0}, 270}));

// With the automatic flip off, a boat dragged backwards drives tail first when the way behind it
// is blocked, and turns round when it is clear.
TEST_F(BoatMotionTest, WithoutAutoFlipABoatDrivesTailFirstUnlessTheWayBehindIsClear) {
    GameManager::Instance()->RemoteConfigData().BoatAutoFlip = false;
    Place(4, 6, {BoatAt{0, 2, 0, T::Small}, BoatAt{0, 4, 0, T::Small}, BoatAt{6, 2, 0, T::Small}});
    BoatController* blocked = BoatAtCell(0, 2);  // another idle boat right behind it
    BoatController* free = BoatAtCell(6, 2);
    Drag(*blocked, {0, -40}, 1);
    EXPECT_EQ(blocked->CurrentBoatAcceleration, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(blocked->transform()->localEulerAngles().y, 0);
    Drag(*free, {0, -40}, 1);
    EXPECT_EQ(free->CurrentBoatAcceleration, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(free->transform()->localEulerAngles().y, 180);
}

// "lockallboatmove" stops every boat, driving or not, and no tap is taken, even with the level
// playing again, until "removeboattutorial" lets them go.
TEST_F(BoatMotionTest, TheLevelEndLockHoldsUntilTheBoatsAreReleased) {
    Place(4, 6, {BoatAt{0, 0, 180, T::Small}, BoatAt{6, 6, 0, T::Small}});
    BoatController* driving = BoatAtCell(0, 0);
    BoatController* idle = BoatAtCell(6, 6);
    Tap(*driving);
    Seconds(0.1);
    EventBus()->PostEvent(EventInGameConfig::LockAllBoatMove);
    EXPECT_TRUE(driving->IsLocked());
    EXPECT_FALSE(Moves(*driving));
    LevelGameState::StartAttempt();
    Tap(*idle);
    EXPECT_FALSE(idle->CantControll);
    EXPECT_FALSE(Moves(*driving));

    EventBus()->PostEvent(EventInGameConfig::RemoveBoatTutorial);
    EXPECT_TRUE(Moves(*driving));
    Tap(*idle);
    EXPECT_TRUE(idle->CantControll);
    EXPECT_TRUE(Moves(*idle));
}

// While the level is paused no boat moves, no stop runs down and no tap is taken.
TEST_F(BoatMotionTest, APausedLevelHoldsEveryBoat) {
    Place(4, 6, {BoatAt{0, 4, 0, T::Small}, BoatAt{6, 4, 0, T::Small}});
    BoatController* driving = BoatAtCell(0, 4);
    BoatController* idle = BoatAtCell(6, 4);
    Tap(*driving);
    driving->PauseBoatMoving(0.3f);
    LevelGameState::Set(GameState::Paused);
    EXPECT_FALSE(Moves(*driving, 1.0));
    EXPECT_NEAR(driving->DeltaTimeMove(), 0.3f, 1e-4f);
    Tap(*idle);
    EXPECT_FALSE(idle->CantControll);
    LevelGameState::Set(GameState::Playing);
    Seconds(0.4);
    EXPECT_FALSE(driving->IsBoatStopMove);
    EXPECT_TRUE(Moves(*driving));
}

// A boat driven into ice backs off and freezes for 3 s: taps are lost meanwhile; after the thaw
// it is idle (its bump ended the move) and the next tap drives it.
TEST_F(BoatMotionTest, AFrozenBoatIsIdleAfterTheThawAndTakesTapsAgain) {
    Place(4, 6, {BoatAt{2, 6, 0, T::Small}}, {}, {lg::LevelChain{1, {{0, 2}, {7, 2}}}});
    BoatController* boat = Boats().at(0);
    Drag(*boat, {0, 40}, 1);
    ASSERT_TRUE(m_engine.RunUntil([&] { return boat->IsIceBlock(); }, 3));
    EXPECT_EQ(m_services.Count("event:/SFXs/IceCreate"), 1);
    EXPECT_EQ(std::count(m_achievements.begin(), m_achievements.end(), "freeze"), 1);
    Seconds(1.5);
    EXPECT_FALSE(boat->CantControll);
    const glm::vec3 frozenAt = boat->BoardPosition();
    Tap(*boat);
    EXPECT_FALSE(boat->CantControll);
    Seconds(0.5);
    EXPECT_EQ(boat->BoardPosition(), frozenAt);

    Seconds(1.2);
    EXPECT_FALSE(boat->IsIceBlock());
    EXPECT_FALSE(boat->IsBoatStopMove);
    EXPECT_FALSE(boat->CantControll);
    EXPECT_EQ(m_services.Count("event:/SFXs/IceCrack"), 1);
    EXPECT_EQ(boat->BoardPosition(), frozenAt);
    Tap(*boat);
    EXPECT_TRUE(boat->CantControll);
    EXPECT_TRUE(Moves(*boat));
}

}  // namespace
}  // namespace ostrivo::boat_test
