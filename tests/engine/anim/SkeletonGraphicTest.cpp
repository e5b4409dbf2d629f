/*
 * Draws a figure as a screen widget straight into a pixel rectangle, with no camera or draw passes
 * involved. The recorder keeps adding shapes, so it is emptied by hand before a draw that must be
 * counted alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "tests/engine/anim/RecordingPainter.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;

class SkeletonGraphicTest : public testing_support::EngineTest {};

TEST_F(SkeletonGraphicTest, FitsTheFigureIntoTheWidgetRect) {
    std::string error;
    auto data = SkeletonData::Parse(R"({
        "size": 2,
        "skins": {"default": "#00ff00"},
        "parts": [ {"shape": "circle", "x": 0, "y": 0.5, "radius": 1, "tint": true} ],
        "animations": {"pop_up": {"duration": 0.5, "scaleFrom": 0}} })",
                                    "icon", error);
    ASSERT_TRUE(data) << error;
    auto* icon = GameObject::Create("icon")->AddComponent<SkeletonGraphic>();
    icon->SetSkeletonData(data);

    RecordingPainter painter;
    // The shorter side sets the scale: 100 pixels for size 2 is 50 per unit. The rectangle's
    // middle is (250, 250), so a disc half a unit up lies at y 225.
    icon->Draw(painter, PixelRect{100, 200, 300, 100});  // 100 pixels for 2 units
    ASSERT_EQ(painter.shapes.size(), 1u);
    EXPECT_NEAR(painter.shapes[0].centre.x, 250, 0.01f);
    EXPECT_NEAR(painter.shapes[0].centre.y, 250 - 25, 0.01f);  // half a unit up
    EXPECT_NEAR(painter.shapes[0].radius, 50, 0.01f);
    EXPECT_EQ(painter.shapes[0].color, glm::vec4(0, 1, 0, 1));

    // The same tracks as on the board: popping in starts from nothing.
    icon->animationState().SetAnimation(0, "pop_up", false);
    painter.shapes.clear();
    icon->Draw(painter, PixelRect{100, 200, 300, 100});
    // At scale 0 no shape is drawn at all, not a circle of radius 0.
    EXPECT_TRUE(painter.shapes.empty());
    // Well past the 0.5 s run, which does not loop and so stays at full size.
    Seconds(1);
    icon->Draw(painter, PixelRect{100, 200, 300, 100});
    ASSERT_EQ(painter.shapes.size(), 1u);
    EXPECT_NEAR(painter.shapes[0].radius, 50, 0.01f);

    icon->gameObject()->SetActive(false);
    painter.shapes.clear();
    // Draw itself checks that the object is active, even when called directly.
    icon->Draw(painter, PixelRect{100, 200, 300, 100});
    EXPECT_TRUE(painter.shapes.empty());
}

}  // namespace
}  // namespace engine
