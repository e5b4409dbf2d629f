/*
 * Checks two pieces of canvas arithmetic against hand-worked numbers: the scale factor a
 * CanvasScaler gives for a screen size, and where a board point lands on a canvas. Both tests take
 * a canvas from the fixture and walk a table of cases. The first changes the screen size, while
 * the second leaves it alone and counts on 1080 x 1920.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/visuals/UIExtensions.h"
#include "engine/runtime/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace ostrivo {
namespace {

class UIExtensionsTest : public testing_support::UiTest {};

TEST_F(UIExtensionsTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int width, height;
        float match;
        float factor;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1},   {1080, 1920, 0.5f, 1}, {1080, 1920, 1, 1},
        {2160, 3840, 0, 2},   {2160, 3840, 0.7f, 2},
        {2160, 1920, 0, 2},   {2160, 1920, 1, 1},    {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {2160, 1920, 3, 1},   {2160, 1920, -1, 2},  // the match is clamped to 0..1
    };
    engine::CanvasScaler* scaler = MakeCanvas()->gameObject()->GetComponent<engine::CanvasScaler>();
    // For 2160 x 1920 the width ratio is 2 and the height ratio 1. A match of 0.5 averages their
    // logarithms and gives 2^0.5, about 1.414, where a plain average would give 1.5.
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(UIExtensions::GetScaleFactor(*scaler), c.factor, 1e-5f) << c.width << "x" << c.height << " " << c.match;
    }
}

TEST_F(UIExtensionsTest, BoardPointsMapOntoTheCanvas) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Canvas::ForceUpdateCanvases();
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);  // 20 units tall, 11.25 wide on 1080 x 1920
    const float halfWidth = 10 * 1080.0f / 1920.0f;

    struct Case {
        glm::vec3 world;
        glm::vec2 onCanvas;  // from the canvas centre
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}},
        {{halfWidth / 2, 0, 5}, {270, 480}},
        {{-halfWidth, 0, -10}, {-540, -960}},
        {{100, 0, 100}, {540, 960}},  // off screen: held at the edge
    };
    // World x maps to canvas x and world z to canvas y. halfWidth is 5.625, so x = 2.8125 gives
    // 270 of 540, and z = 5 out of 10 gives 480 of 960.
    for (const Case& c : cases) {
        const glm::vec2 p = UIExtensions::UIToWorldPosition(*canvas, *camera, c.world);
        EXPECT_NEAR(p.x, c.onCanvas.x, 1e-3f) << c.world.x << " " << c.world.z;
        EXPECT_NEAR(p.y, c.onCanvas.y, 1e-3f) << c.world.x << " " << c.world.z;

        // A screen-space canvas's world is the screen: the point lands under the board point.
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        const glm::vec3 ui = UIExtensions::WorldToUISpace(*canvas, c.world);
        EXPECT_NEAR(ui.x, screen.x, 1e-2f);
        EXPECT_NEAR(ui.y, screen.y, 1e-2f);
        EXPECT_NEAR(ui.z, 0, 1e-4f);
    }
}

}  // namespace
}  // namespace ostrivo
