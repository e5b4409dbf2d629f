/*
 * Draws primitives and text into small software surfaces and judges the result by reading pixels
 * back. Shape and clip tests probe points chosen just inside and just outside an edge, while text
 * tests scan the surface for ink, because glyph shapes depend on the font. Text measurement and
 * the text cache are checked through the painter's own answers. Each painter starts from a known
 * background, without which the probes would mean nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SoftwarePainter.h"
#include "tests/engine/platform/PixelProbe.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgb;

const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Rgb kRedRgb{255, 0, 0};
const Rgb kBlackRgb{0, 0, 0};

// One drawing with a pixel it must cover and a pixel it must leave alone.
struct PrimitiveCase {
    const char* name;
    std::function<void(Painter&)> draw;
    glm::ivec2 inside;
    glm::ivec2 outside;
};

TEST(SdlPainter, PrimitivesCoverTheirShapeAndNothingElse) {
    // The outside points sit close to the shape or within its bounding box. The circle has radius
    // 30 around (100, 100): (100, 125) is 25 away and inside, (125, 125) about 35 away and
    // outside, though a square would cover it. The line is 10 thick around y = 100, so it reaches
    // 105: row 104 is hit and row 108 is not.
    const std::vector<PrimitiveCase> cases{
        {"rect", [](Painter& p) { p.FillRect({20, 30, 50, 40}, kRed); }, {25, 65}, {75, 50}},
        {"triangle", [](Painter& p) { p.FillPolygon({{10, 10}, {110, 10}, {10, 110}}, kRed); }, {20, 20}, {90, 90}},
        {"circle", [](Painter& p) { p.FillCircle({100, 100}, 30, kRed); }, {100, 125}, {125, 125}},
        {"thick line", [](Painter& p) { p.Line({20, 100}, {180, 100}, kRed, 10); }, {100, 104}, {100, 108}},
        {"hairline", [](Painter& p) { p.Line({20, 50}, {180, 50}, kRed, 1); }, {100, 50}, {100, 52}},
        {"stroke", [](Painter& p) { p.StrokeRect({40, 40, 100, 100}, kRed, 4); }, {41, 90}, {90, 90}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh painter per case keeps one shape's pixels from satisfying another's probe.
        SoftwarePainter painter(200, 200);
        painter.Clear(kBlack);
        c.draw(painter);
        EXPECT_EQ(PixelAt(painter.surface(), c.inside.x, c.inside.y), kRedRgb);
        EXPECT_EQ(PixelAt(painter.surface(), c.outside.x, c.outside.y), kBlackRgb);
    }
}

TEST(SdlPainter, TranslucentFillBlendsWithWhatIsBelow) {
    SoftwarePainter painter(50, 50);
    painter.Clear({0, 0, 1, 1});
    painter.FillRect({0, 0, 50, 50}, {1, 0, 0, 0.5f});
    // Half of red over half of blue is 127.5 in each channel, so the tolerance leaves room for
    // rounding either way.
    EXPECT_TRUE(Near(PixelAt(painter.surface(), 25, 25), Rgb{128, 0, 127}, 2)) << PixelAt(painter.surface(), 25, 25);
}

TEST(SdlPainter, ClipsNestByIntersectionAndAnEmptyOneDropsEverything) {
    SoftwarePainter painter(100, 100);
    painter.Clear(kBlack);
    painter.PushClip({0, 0, 50, 100});
    painter.PushClip({25, 0, 75, 100});  // together: x 25..50
    painter.FillRect({0, 0, 100, 10}, kRed);
    painter.PopClip();
    painter.PopClip();
    // Column 10 lies only in the first clip, 30 in both and 60 only in the second, so using either
    // clip alone would fail one of these checks.
    EXPECT_EQ(PixelAt(painter.surface(), 10, 5), kBlackRgb);
    EXPECT_EQ(PixelAt(painter.surface(), 30, 5), kRedRgb);
    EXPECT_EQ(PixelAt(painter.surface(), 60, 5), kBlackRgb);

    // Disjoint clips leave nothing: SDL itself would read an empty clip as "no clip".
    painter.PushClip({0, 20, 10, 10});
    painter.PushClip({50, 50, 10, 10});
    painter.FillRect({0, 0, 100, 100}, kRed);
    painter.FillCircle({55, 55}, 20, kRed);
    painter.PopClip();
    painter.PopClip();
    // One probe lies in each of the two clips, so this catches the inner clip replacing the outer
    // one as well as the inner one being ignored.
    EXPECT_EQ(PixelAt(painter.surface(), 55, 55), kBlackRgb);
    EXPECT_EQ(PixelAt(painter.surface(), 5, 25), kBlackRgb);

    // With the clips gone, drawing reaches everywhere again.
    painter.FillRect({0, 90, 100, 10}, kRed);
    EXPECT_EQ(PixelAt(painter.surface(), 5, 95), kRedRgb);
    EXPECT_EQ(PixelAt(painter.surface(), 95, 95), kRedRgb);
}

// Where the ink of a text lies: the bounding box of pixels that are not background.
struct Ink {
    // The minimum starts huge and the maximum at -1, so the first ink pixel replaces both. Without
    // ink they keep these values, so check the count before trusting the box.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int count = 0;
    bool sawColour = false;
};

Ink FindInk(SDL_Surface* s, const Rgb& background, const Rgb& colour) {
    Ink ink;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const Rgb c = PixelAt(s, x, y);
            // The comparison is exact, so faint blended edge pixels count as ink too.
            if (c == background) continue;
            ++ink.count;
            // A single pixel near the colour is enough; thin strokes may have few fully covered
            // pixels.
            ink.sawColour = ink.sawColour || Near(c, colour, 8);
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

TEST(SdlPainter, TextIsDrawnInItsColourWhereItsAlignmentPutsIt) {
    // Without a font the ink checks would fail for a reason that has nothing to do with alignment.
    ASSERT_FALSE(SdlPainter::FontPath(false).empty()) << "fonts-dejavu-core is missing";
    struct Case {
        TextAlign align;
        bool left, top;
    };
    for (const Case& c : {Case{TextAlign::UpperLeft, true, true}, Case{TextAlign::LowerRight, false, false}}) {
        SoftwarePainter painter(300, 200);
        painter.Clear(kBlack);
        TextStyle style;
        style.size = 24;
        style.color = {1, 1, 0, 1};
        style.align = c.align;
        painter.Text("Harbour", {0, 0, 300, 200}, style);
        const Ink ink = FindInk(painter.surface(), kBlackRgb, {255, 255, 0});
        // Must come before the position checks: empty ink has a maximum of -1, which would pass as
        // upper left.
        ASSERT_GT(ink.count, 50);
        EXPECT_TRUE(ink.sawColour);
        // Upper-left text must end before the middle, at 150 of 300 pixels; lower-right text must
        // reach it.
        EXPECT_EQ(ink.maxX < 150, c.left);
        EXPECT_EQ(ink.maxY < 100, c.top);
    }
}

TEST(SdlPainter, OutlineAndBoldWidenTextAndTheOutlineHasItsColour) {
    SoftwarePainter painter(400, 120);
    TextStyle plain;
    plain.size = 32;
    const glm::vec2 base = painter.MeasureText("Dock 7", plain);
    EXPECT_GT(base.x, 40);
    EXPECT_GT(base.y, 20);
    TextStyle bold = plain;
    bold.bold = true;
    EXPECT_GT(painter.MeasureText("Dock 7", bold).x, base.x);
    TextStyle outlined = plain;
    outlined.outlineWidth = 3;
    outlined.outlineColor = {0, 0, 1, 1};
    // The outline adds its width on both sides: 2 * 3 = 6 pixels.
    EXPECT_FLOAT_EQ(painter.MeasureText("Dock 7", outlined).x, base.x + 6);

    painter.Clear(kBlack);
    outlined.color = {1, 1, 1, 1};
    painter.Text("Dock 7", {0, 0, 400, 120}, outlined);
    // Text and outline have different pure colours, so finding both shows that neither hides the
    // other completely.
    EXPECT_TRUE(FindInk(painter.surface(), kBlackRgb, {0, 0, 255}).sawColour);
    EXPECT_TRUE(FindInk(painter.surface(), kBlackRgb, {255, 255, 255}).sawColour);
}

TEST(SdlPainter, SameTextInAnotherColourReusesItsTexture) {
    SoftwarePainter painter(200, 100);
    TextStyle style;
    style.size = 20;
    painter.Text("Coins", {0, 0, 200, 100}, style);
    // Colour and alpha change but the count stays at one, so they cannot be part of what
    // identifies a cached text. Size is, as the step from 20 to 21 shows.
    style.color = {0, 1, 0, 0.5f};
    painter.Text("Coins", {0, 0, 200, 100}, style);
    EXPECT_EQ(painter.cachedTexts(), 1u);
    style.size = 21;
    painter.Text("Coins", {0, 0, 200, 100}, style);
    EXPECT_EQ(painter.cachedTexts(), 2u);
}

}  // namespace
}  // namespace engine
