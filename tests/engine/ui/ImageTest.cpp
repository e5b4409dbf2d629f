/*
 * Draws UI images into a recording painter and checks the calls it received: their kind, order,
 * rectangle and colour. Draw runs the renderer once over the current scene, so a test changes the
 * scene, draws again and compares. Painter coordinates are pixels with y going down, and a rect is
 * given by its top left corner, while canvas y goes up. On a 1080 x 1920 surface the canvas centre
 * is (540, 960), the starting point of the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;
using Kind = RecordingPainter::Kind;

class ImageTest : public testing_support::UiTest {
protected:
    // w and h are the size of the surface and need not match the screen; the picture is scaled to
    // the surface. The painter comes back by value, so recordings taken before and after a change
    // stay apart.
    RecordingPainter Draw(int w = 1080, int h = 1920) {
        RecordingPainter painter(w, h);
        Engine::Current().Module<UiRenderer>().Draw(painter);
        return painter;
    }
};

void ExpectRect(const PixelRect& r, PixelRect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01) << what;
    EXPECT_NEAR(r.y, want.y, 0.01) << what;
    EXPECT_NEAR(r.w, want.w, 0.01) << what;
    EXPECT_NEAR(r.h, want.h, 0.01) << what;
}

// Shoelace formula: sums the cross products of neighbouring points, the last paired with the
// first, and halves the total. The square (0,0), (1,0), (1,1), (0,1) sums to 2, which gives 1. The
// absolute value makes the winding direction irrelevant, and an empty list gives 0.
float Area(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

TEST_F(ImageTest, DrawsInHierarchyOrderAtItsScreenRect) {
    Canvas* canvas = MakeCanvas();
    Image* a = ImageBox("a", canvas->transform(), {0, 0}, {200, 100}, {1, 0, 0, 1});
    ImageBox("b", a->transform(), {0, 0}, {50, 50}, {0, 1, 0, 1});
    ImageBox("c", canvas->transform(), {300, 0}, {200, 100}, {0, 0, 1, 1});
    auto rects = Draw().Of(Kind::FillRect);
    ASSERT_EQ(rects.size(), 3u);
    // A 200 x 100 box at the centre starts at 540 - 100 and 960 - 50. A child is drawn right after
    // its parent and before the parent's next sibling.
    ExpectRect(rects[0].rect, {440, 910, 200, 100}, "a");
    ExpectRect(rects[1].rect, {515, 935, 50, 50}, "b, over a");
    ExpectRect(rects[2].rect, {740, 910, 200, 100}, "c, last sibling");
    EXPECT_EQ(rects[2].color, Color(0, 0, 1, 1));

    // A smaller window: the canvas scales down and the painter's pixels follow.
    Screen::SetSize(540, 960);
    rects = Draw(540, 960).Of(Kind::FillRect);
    ASSERT_EQ(rects.size(), 3u);
    ExpectRect(rects[0].rect, {220, 455, 100, 50}, "a at half size");
    // The same screen drawn into a bigger surface (a screenshot).
    rects = Draw(1080, 1920).Of(Kind::FillRect);
    ExpectRect(rects[0].rect, {440, 910, 200, 100}, "a on a surface twice the window");
}

TEST_F(ImageTest, GroupAlphaTintAndGreyMultiplyTheColour) {
    Canvas* canvas = MakeCanvas();
    Image* a = ImageBox("a", canvas->transform(), {0, 0}, {200, 100}, {1, 0, 0, 1});
    Image* b = ImageBox("b", a->transform(), {0, 0}, {50, 50}, {0, 1, 0, 0.5f});
    Image* c = ImageBox("c", canvas->transform(), {300, 0}, {200, 100}, {1, 0, 0, 1});
    a->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    b->SetTint({0.5f, 0.5f, 0.5f, 1});
    c->SetGreyscale(1);
    auto rects = Draw().Of(Kind::FillRect);
    ASSERT_EQ(rects.size(), 3u);
    // The group on a halves its alpha and that of its child b, whose colour already had 0.5: 0.5 x
    // 0.5 = 0.25. The tint halves b's green and leaves alpha alone. Full greyscale gives c one
    // value in all three channels.
    EXPECT_FLOAT_EQ(rects[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(rects[1].color.g, 0.5f);
    EXPECT_FLOAT_EQ(rects[1].color.a, 0.25f);
    EXPECT_NEAR(rects[2].color.r, 0.299f, 1e-5);
    EXPECT_NEAR(rects[2].color.g, 0.299f, 1e-5);
    EXPECT_NEAR(rects[2].color.b, 0.299f, 1e-5);
    a->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Draw().Of(Kind::FillRect).size(), 1u);  // a and b vanish
}

TEST_F(ImageTest, FillAmountCutsTheImage) {
    Canvas* canvas = MakeCanvas();
    Image* img = ImageBox("bar", canvas->transform(), {0, 0}, {200, 100});
    img->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        PixelRect rect;
    };
    // Origin 0 is left or bottom, 1 is right or top. A quarter of 200 is 50, so from the right the
    // piece starts at 440 + 150 = 590. The lower half starts at 910 + 50 = 960 because painter y
    // goes down.
    const Case straight[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {440, 910, 50, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {590, 910, 50, 100}},
        {Image::FillMethod::Vertical, 0, 0.5f, {440, 960, 200, 50}},
        {Image::FillMethod::Vertical, 1, 0.5f, {440, 910, 200, 50}},
    };
    for (const Case& c : straight) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        auto rects = Draw().Of(Kind::FillRect);
        ASSERT_EQ(rects.size(), 1u);
        ExpectRect(rects[0].rect, c.rect, "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin));
    }
    img->SetFillAmount(0);
    EXPECT_TRUE(Draw().calls.empty());

    // Radial: a quarter from the top clockwise covers the upper right; half from the bottom
    // clockwise the left side.
    img->SetFillMethod(Image::FillMethod::Radial360);
    struct Radial {
        int origin;
        float amount;
        bool right;       // which half each point must lie in
        bool checkUpper;  // and whether it must be the upper half (painter y grows downwards)
    };
    // The pieces must add up to 5000 of the 20000 square pixels for the quarter and to 10000 for
    // the half. The half from the bottom spans the upper and lower parts, so just its side is
    // checked.
    for (Radial r : {Radial{2, 0.25f, true, true}, Radial{0, 0.5f, false, false}}) {
        img->SetFillOrigin(r.origin);
        img->SetFillAmount(r.amount);
        const RecordingPainter p = Draw();
        float area = 0;
        for (const auto& call : p.Of(Kind::Polygon)) {
            area += Area(call.points);
            for (glm::vec2 pt : call.points) {
                if (r.right) {
                    EXPECT_GE(pt.x, 540 - 1e-3);
                } else {
                    EXPECT_LE(pt.x, 540 + 1e-3);
                }
                if (r.checkUpper) {
                    EXPECT_LE(pt.y, 960 + 1e-3);
                }
            }
        }
        // A piece that arrives as a plain rect instead of a polygon counts towards the area too.
        for (const auto& call : p.Of(Kind::FillRect)) area += call.rect.w * call.rect.h;
        EXPECT_NEAR(area, r.amount * 200 * 100, 1) << "origin " << r.origin;
    }
}

TEST_F(ImageTest, MaskClipsChildrenAndMayHideItsGraphic) {
    Canvas* canvas = MakeCanvas();
    Image* view = ImageBox("view", canvas->transform(), {0, 0}, {200, 100});
    ImageBox("row", view->transform(), {0, 0}, {400, 20});
    ImageBox("after", canvas->transform(), {0, 300}, {10, 10});
    auto* mask = view->gameObject()->AddComponent<Mask>();
    RecordingPainter p = Draw();
    // Five calls: the view, the clip pushed, the row, the clip popped, the image after it. Hiding
    // the mask's graphic drops the first and leaves the clipping in place.
    ASSERT_EQ(p.calls.size(), 5u);
    EXPECT_EQ(p.calls[0].kind, Kind::FillRect);  // the mask's own graphic
    EXPECT_EQ(p.calls[1].kind, Kind::PushClip);
    ExpectRect(p.calls[1].rect, {440, 910, 200, 100}, "clip");
    EXPECT_EQ(p.calls[2].kind, Kind::FillRect);
    EXPECT_EQ(p.calls[3].kind, Kind::PopClip);
    EXPECT_EQ(p.calls[4].kind, Kind::FillRect);  // outside the mask again
    mask->SetShowMaskGraphic(false);
    p = Draw();
    ASSERT_EQ(p.calls.size(), 4u);
    EXPECT_EQ(p.calls[0].kind, Kind::PushClip);
}

TEST_F(ImageTest, SpritesDrawTheirShapesAndPixels) {
    Canvas* canvas = MakeCanvas();
    Image* icon = ImageBox("icon", canvas->transform(), {0, 0}, {100, 100}, {1, 0.5f, 1, 1});
    SpriteShape back;
    back.color = {0.5f, 0.5f, 0.5f, 1};
    SpriteShape dot;
    dot.kind = SpriteShape::Kind::Ellipse;
    // Shape corners are fractions of the image's rect: 0.25 to 0.75 of 100 pixels is a 50 x 50 dot
    // starting at 490 + 25 = 515.
    dot.min = {0.25f, 0.25f};
    dot.max = {0.75f, 0.75f};
    icon->SetSprite(Sprite::FromShapes("Coin", {100, 50}, {back, dot}));
    RecordingPainter p = Draw();
    ASSERT_EQ(p.calls.size(), 2u);
    ExpectRect(p.calls[0].rect, {490, 910, 100, 100}, "back");
    EXPECT_EQ(p.calls[0].color, Color(0.5f, 0.25f, 0.5f, 1));  // sprite colour times image colour
    EXPECT_EQ(p.calls[1].kind, Kind::Circle);
    ExpectRect(p.calls[1].rect, {515, 935, 50, 50}, "dot");

    // The sprite keeps the full width of 100 and gets a height of 50, centred: 910 + 25 = 935. The
    // dot shrinks to 50 x 25 and can't be a circle.
    icon->SetPreserveAspect(true);  // 2:1 sprite in a square
    p = Draw();
    ExpectRect(p.calls[0].rect, {490, 935, 100, 50}, "kept aspect");
    EXPECT_EQ(p.calls[1].kind, Kind::Polygon);  // no longer round: an ellipse
    icon->SetNativeSize();
    EXPECT_EQ(icon->rectTransform()->rect().size(), glm::vec2(100, 50));

    // 2 x 2 pixels: a red top row (one rectangle) over a transparent one.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0};
    icon->SetSprite(Sprite::FromPixels("Flag", 2, 2, rgba));
    icon->SetColor({1, 1, 1, 1});
    p = Draw();
    ASSERT_EQ(p.calls.size(), 1u);
    ExpectRect(p.calls[0].rect, {515, 935, 50, 25}, "top row, square in the 100 x 50 rect");
    // 3 x 3 pixels need 36 bytes and the vector holds 16.
    EXPECT_THROW(Sprite::FromPixels("Bad", 3, 3, rgba), std::invalid_argument);
}

TEST_F(ImageTest, TurnedImagesDrawAsPolygons) {
    Canvas* canvas = MakeCanvas();
    Image* img = ImageBox("tilted", canvas->transform(), {0, 0}, {100, 100});
    img->transform()->SetLocalEulerAngles({0, 0, 45});
    const RecordingPainter p = Draw();
    ASSERT_EQ(p.calls.size(), 1u);
    ASSERT_EQ(p.calls[0].kind, Kind::Polygon);
    EXPECT_NEAR(Area(p.calls[0].points), 100 * 100, 1);
    // The highest corner has the smallest y. Half the diagonal is 70.71, so it lies at 889.29.
    float top = 1e9f;
    for (glm::vec2 pt : p.calls[0].points) top = std::min(top, pt.y);
    EXPECT_NEAR(top, 960 - 50 * std::sqrt(2.0f), 0.01);  // a corner points up
}

}  // namespace
}  // namespace engine
