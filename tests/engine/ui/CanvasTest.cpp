/*
 * Checks how a canvas is sized, how points travel between screen pixels, rect units and world
 * space, and in which order canvases are drawn. The tests set a screen size, build a scene with
 * the fixture's helpers and compare what the engine reports with numbers worked out by hand.
 * Screen points start at the lower left with y going up, and the scale factor is the number of
 * pixels per canvas unit. The fixture's canvas is scaled against 1080 x 1920, so at that size
 * units and pixels agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using CanvasTest = testing_support::UiTest;

TEST_F(CanvasTest, ScalerBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // The factor is 2 to the power of the mixed base-2 logs of w/1080 and h/1920. For 2160 x 1920
    // at 0.5 the logs are 1 and 0, their mix is 0.5 and the factor 1.414.
    const Case cases[] = {
        {1080, 1920, 0, 1},      {1080, 1920, 1, 1},         {1080, 1920, 0.5f, 1},
        {2160, 3840, 0.5f, 2},   {540, 960, 0, 0.5f},        {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f},  {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {1536, 2048, 0, 1536.0f / 1080}, {1536, 2048, 1, 2048.0f / 1920},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},  // not the 1.5 a straight blend would give
        {1080, 1920, 7, 1},      // match clamped
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(scaler->GetScaleFactor(), c.factor, 1e-4) << what;
        Canvas::ForceUpdateCanvases();
        // The canvas covers the screen in canvas units.
        EXPECT_NEAR(canvas->rectTransform()->rect().width, c.w / c.factor, 1e-2) << what;
        EXPECT_NEAR(canvas->rectTransform()->rect().height, c.h / c.factor, 1e-2) << what;
        const auto corners = canvas->rectTransform()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.w, 1e-2) << what;
        EXPECT_NEAR(corners[2].y, c.h, 1e-2) << what;
    }
    // Expand takes the smaller of the two ratios, here 2 and 1, and Shrink the larger. The size is
    // passed in, so the current screen plays no part.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NEAR(scaler->ComputeScaleFactor({2160, 1920}), 1.0f, 1e-5);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_NEAR(scaler->ComputeScaleFactor({2160, 1920}), 2.0f, 1e-5);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.5f);
    EXPECT_NEAR(scaler->ComputeScaleFactor({2160, 1920}), 1.5f, 1e-5);
}

TEST_F(CanvasTest, ScreenPointsConvertToRectLocalPoints) {
    Screen::SetSize(540, 960);  // scale factor 0.5
    Canvas* canvas = MakeCanvas();
    RectTransform* box = Box("box", canvas->transform(), {100, 0}, {200, 100});
    // The box's centre is 100 canvas units right of the screen centre: 50 pixels.
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {320, 480}, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // 50 pixels left of the box's centre at (320, 480) and 10 above it. Divided by 0.5 that is
    // (-100, 20), a point on the left edge, which the two checks below straddle by one pixel.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {270, 490}, nullptr, local));
    EXPECT_NEAR(local.x, -100, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {271, 490}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {269, 490}));
    // Turned a quarter, the box is tall instead of wide.
    box->SetLocalEulerAngles({0, 0, 90});
    // The box is 100 x 50 pixels on the screen. Turned, it reaches 50 up and 25 sideways, so 45 up
    // is inside and 45 to the right is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {320, 480 + 45}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {320 + 45, 480}));
}

TEST_F(CanvasTest, WorldTargetsMapOntoTheCanvasThroughTheCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 20, 0});
    auto* camera = camGo->AddComponent<Camera>();
    camera->SetOrthographicSize(10);  // 20 units tall on 1920 pixels: 96 pixels per unit
    Canvas* canvas = MakeCanvas();

    // World x runs to the right and world z up the screen: 540 + 480 = 1020 and 960 - 240 = 720.
    const glm::vec2 screen = RectTransformUtility::WorldToScreenPoint(camera, {5, 0, -2.5f});
    EXPECT_NEAR(screen.x, 540 + 5 * 96, 1e-2);
    EXPECT_NEAR(screen.y, 960 - 2.5f * 96, 1e-2);
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), screen, nullptr, local));
    EXPECT_NEAR(local.x, 5 * 96, 1e-2);
    EXPECT_NEAR(local.y, -2.5f * 96, 1e-2);
    // Screen space takes world positions as they are.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {3, 4, 5}), glm::vec2(3, 4));
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderThenEnableOrder) {
    Canvas* top = MakeCanvas("top", 10);
    Canvas* first = MakeCanvas("first", 0);
    Canvas* second = MakeCanvas("second", 0);
    // Its 99 would put it last, but a canvas placed under another canvas is not listed by itself.
    Canvas* nested = MakeCanvas("nested", 99);
    nested->transform()->SetParent(first->transform(), false);
    auto order = Engine::Current().Module<UiRenderer>().CanvasesInDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], first);
    EXPECT_EQ(order[1], second);
    EXPECT_EQ(order[2], top);
    second->gameObject()->SetActive(false);
    order = Engine::Current().Module<UiRenderer>().CanvasesInDrawOrder();
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
}  // namespace engine
