/*
 * Runs animated figures inside a test engine and checks them from two sides: the component's own
 * state (skin, track entry, pose) and the shapes that reach the painter. A test creates an object,
 * gives it figure data, lets simulated time pass, and then reads the state or draws all passes
 * into a fresh recorder. A starting skin or animation is set before the figure data, because the
 * data call builds the figure from them; changing the starting skin later needs a forced
 * Initialize.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Log.h"
#include "tests/engine/anim/RecordingPainter.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;

// One tinted disc, so the drawing is easy to find.
std::shared_ptr<const SkeletonData> Disc() {
    std::string error;
    auto data = SkeletonData::Parse(R"({
        "skins": {"default": "#ffffff", "red": "#ff0000"},
        "parts": [ {"shape": "circle", "x": 0.5, "y": 0, "radius": 0.5, "tint": true} ],
        "animations": {"up": {"duration": 1, "bob": 0.5}, "still": {"duration": 1}} })",
                                    "disc", error);
    // ASSERT_TRUE can only be used in functions returning void, so this helper uses EXPECT_TRUE
    // and still returns what it got.
    EXPECT_TRUE(data) << error;
    return data;
}

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Ten units of height on 1920 pixels give the 192 pixels per unit that the expected
        // positions below rest on.
        GameObject::Create("camera")->AddComponent<Camera>();  // at the origin, 5 units half height
    }
    SkeletonAnimation* MakeFigure(glm::vec3 at = {0, 0, 0}) {
        GameObject* go = GameObject::Create("boat");
        go->transform()->SetPosition(at);
        return go->AddComponent<SkeletonAnimation>();
    }
    // Each call starts with an empty recorder and returns it by value, so two drawings can be held
    // side by side.
    RecordingPainter Draw() {
        RecordingPainter painter;  // 1080 x 1920, the headless screen: 192 pixels per unit
        DrawPasses::DrawAll(painter);
        return painter;
    }
};

TEST_F(SkeletonAnimationTest, BuildsWithItsStartingSkinAndAnimation) {
    SkeletonAnimation* fig = MakeFigure();
    fig->SetInitialSkinName("Red");
    fig->SetStartingAnimation("idle2", true);
    // The skin and the animation named above take effect in this call, without a frame in between.
    ASSERT_TRUE(fig->SetSkeletonData("dino"));
    EXPECT_EQ(fig->skinName(), "Red");
    auto entry = fig->animationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "idle2");
    EXPECT_TRUE(entry->loop());

    Seconds(1);
    EXPECT_NEAR(entry->trackTime(), 1.0f, 1e-3f);
    fig->SetTimeScale(2);
    Seconds(0.5);
    // The time scale applies only from when it was set: 1 s at scale 1, then 0.5 s at scale 2,
    // makes 2.
    EXPECT_NEAR(entry->trackTime(), 2.0f, 1e-3f);

    // Rebuilt with another skin: the starting animation begins again.
    fig->SetInitialSkinName("Blue");
    fig->Initialize(true);
    EXPECT_EQ(fig->skinName(), "Blue");
    // The entry fetched before the rebuild can still be read, but it has ended; the running one
    // must be fetched again with GetCurrent.
    EXPECT_TRUE(entry->ended());
    EXPECT_FLOAT_EQ(fig->animationState().GetCurrent(0)->trackTime(), 0);
}

TEST_F(SkeletonAnimationTest, SkinsByNameAndUnknownNamesLogged) {
    SkeletonAnimation* fig = MakeFigure();
    fig->SetSkeletonData(Disc());
    EXPECT_EQ(fig->skinName(), "default");
    LogCapture log;
    EXPECT_TRUE(fig->SetSkin("red"));
    EXPECT_EQ(fig->skinColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(fig->SetSkin("green"));
    // A refused skin leaves the former one in place.
    EXPECT_EQ(fig->skinName(), "red");
    EXPECT_TRUE(log.Contains("SkeletonAnimation 'boat': skin 'green' not found in figure 'disc', ignored"));
    // Even for an unknown name the result can be dereferenced, so calls can be chained; valid() is
    // what tells that nothing was set.
    EXPECT_FALSE(fig->animationState().SetAnimation(0, "fly", false)->valid());
    EXPECT_TRUE(log.Contains("SkeletonAnimation 'boat': SetAnimation: animation 'fly' not found in figure 'disc', ignored"));
    Frames(2);  // and nothing breaks

    SkeletonAnimation* none = MakeFigure();
    EXPECT_FALSE(none->SetSkeletonData("no_such_figure"));
    EXPECT_FALSE(none->valid());
    // The same holds when there is no figure at all.
    EXPECT_FALSE(none->animationState().SetAnimation(0, "idle", true)->valid());
}

TEST_F(SkeletonAnimationTest, DrawnAtItsPlaceTintedAndPosedByTheAnimation) {
    SkeletonAnimation* fig = MakeFigure({1, 0, 2});
    fig->SetInitialSkinName("red");
    fig->SetSkeletonData(Disc());
    fig->transform()->SetLocalScale({2, 2, 2});

    // (1, 2) on the board: 0.5 + 1 / 5.625 across, 0.3 down the 1920 pixels.
    const float cx = 1080 * (0.5f + 1 / 5.625f), cy = 1920 * 0.3f;
    // In pixels the board point is (732, 576): 540 + 1 * 192 across and 960 - 2 * 192 down. So z,
    // not y, moves a figure up the screen.
    RecordingPainter still = Draw();
    ASSERT_EQ(still.shapes.size(), 1u);
    EXPECT_NEAR(still.shapes[0].centre.x, cx + 192, 0.5f);  // the disc sits 0.5 units right, times 2
    EXPECT_NEAR(still.shapes[0].centre.y, cy, 0.5f);
    // Radius 0.5 times scale 2 times 192 pixels.
    EXPECT_NEAR(still.shapes[0].radius, 192, 0.5f);
    EXPECT_EQ(still.shapes[0].color, glm::vec4(1, 0, 0, 1));

    fig->animationState().SetAnimation(0, "up", true);
    Seconds(0.25);  // a quarter run: the bob is at its height, 0.5 units
    RecordingPainter up = Draw();
    ASSERT_EQ(up.shapes.size(), 1u);
    // The object's scale enlarges the bob too: 0.5 units become 192 pixels, which lifts the disc
    // from y 576 to 384.
    EXPECT_NEAR(up.shapes[0].centre.y, cy - 0.5f * 192 * 2, 2.0f);

    // Turned to face the other way, the figure is mirrored.
    fig->animationState().SetAnimation(0, "still", true);
    fig->transform()->SetLocalEulerAngles({0, 180, 0});
    Frames(1);
    // The disc's offset changes side, from 732 + 192 to 732 - 192 = 540. at(0) throws if nothing
    // was drawn, where [0] would be undefined.
    EXPECT_NEAR(Draw().shapes.at(0).centre.x, cx - 192, 0.5f);

    fig->SetEnabled(false);
    EXPECT_TRUE(Draw().shapes.empty());
    fig->SetEnabled(true);
    // Enabling is enough to be drawn again; the figure data need not be set anew.
    EXPECT_EQ(Draw().shapes.size(), 1u);
    Destroy(fig->gameObject());
    Frames(1);
    EXPECT_TRUE(Draw().shapes.empty());
}

TEST_F(SkeletonAnimationTest, HigherFiguresCoverLowerOnes) {
    // The higher figure is created first, so drawing in order of creation would fail the checks
    // below.
    SkeletonAnimation* high = MakeFigure({-1, 0.02f, 0});
    high->SetInitialSkinName("red");
    high->SetSkeletonData(Disc());
    SkeletonAnimation* low = MakeFigure({1, 0.01f, 0});
    low->SetSkeletonData(Disc());
    RecordingPainter painter = Draw();
    ASSERT_EQ(painter.shapes.size(), 2u);
    EXPECT_EQ(painter.shapes[0].color, glm::vec4(1, 1, 1, 1));  // the lower one first
    EXPECT_EQ(painter.shapes[1].color, glm::vec4(1, 0, 0, 1));

    // Raised from 0.01 to 0.03, past the other's 0.02, the white disc must now come last: the
    // order follows the present height, not the one at creation.
    low->transform()->SetPosition({1, 0.03f, 0});
    painter = Draw();
    EXPECT_EQ(painter.shapes[1].color, glm::vec4(1, 1, 1, 1));
}

TEST_F(SkeletonAnimationTest, ClearedTracksHoldThePoseUntilSetupPose) {
    SkeletonAnimation* fig = MakeFigure();
    fig->SetSkeletonData(Disc());
    fig->animationState().SetAnimation(0, "up", true);
    Seconds(0.25);
    fig->animationState().ClearTracks();
    Frames(3);
    // Clearing stops the animation but does not touch the pose, so the bob's peak from 0.25 s is
    // still there three frames later. Only SetToSetupPose brings it back to 0.
    EXPECT_NEAR(fig->pose().offset.y, 0.5f, 0.01f);
    fig->SetToSetupPose();
    EXPECT_FLOAT_EQ(fig->pose().offset.y, 0);
}

TEST_F(SkeletonAnimationTest, PoppingInGrowsFromNothing) {
    SkeletonAnimation* fig = MakeFigure();
    fig->SetStartingAnimation("pop_up", false);
    fig->SetSkeletonData("dino");
    // No frame has run yet: setting the data must already apply the first pose, or the figure
    // would show at full size before it grows.
    EXPECT_FLOAT_EQ(fig->pose().scale, 0);
    Seconds(0.2);
    EXPECT_NEAR(fig->pose().scale, 0.5f, 0.02f);
    Seconds(1);
    EXPECT_FLOAT_EQ(fig->pose().scale, 1);  // a single run holds its end
}

}  // namespace
}  // namespace engine
