/*
 * Draws Text components through the UiRenderer module into a recording painter and checks the
 * strings, styles and rects that come out. Label hangs a 600 by 100 box with 40-point centred text
 * in the middle of a canvas that the test's labels share, and Draw renders what is on that canvas
 * at that moment. A label left alive therefore shows up in later draws. The TextFormat test at the
 * end calls the static formatter and needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;
using Kind = RecordingPainter::Kind;

class TextTest : public testing_support::UiTest {
protected:
    Text* Label(const std::string& s, bool rich) {
        // Made on first use, not in the fixture's constructor, so a test can still set the screen
        // size before a canvas exists.
        if (!m_canvas) m_canvas = MakeCanvas();
        auto* t = Box("label", m_canvas->transform(), {0, 0}, {600, 100})->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetRichText(rich);
        t->SetFontSize(40);
        t->SetAlignment(TextAlign::MiddleCenter);
        return t;
    }
    RecordingPainter Draw(int w = 1080, int h = 1920) {
        RecordingPainter painter(w, h);
        Engine::Current().Module<UiRenderer>().Draw(painter);
        return painter;
    }
    Canvas* m_canvas = nullptr;
};

TEST_F(TextTest, MarkupStaysLiteralWithRichTextOff) {
    // A player's name is shown exactly as typed.
    const std::string name = "<color=#ff0000>Admin</color> <b>x</b><size=90>";
    Label(name, false);
    const RecordingPainter p = Draw();
    ASSERT_EQ(p.Texts(), std::vector<std::string>{name});
    EXPECT_FALSE(p.Of(Kind::Text)[0].style.bold);
}

TEST_F(TextTest, RichTextAppliesItsThreeTagsAndShowsOthersAsWritten) {
    Text* t = Label("<b>Hi</b> <color=#ff0000>red</color><size=20>s</size>", true);
    t->SetColor({1, 1, 1, 1});
    RecordingPainter p = Draw();
    const auto runs = p.Of(Kind::Text);
    ASSERT_EQ(p.Texts(), (std::vector<std::string>{"Hi", " ", "red", "s"}));
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_FALSE(runs[1].style.bold);
    EXPECT_EQ(runs[2].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].style.size, 20);
    EXPECT_EQ(runs[2].style.size, 40);
    // The runs of one line are laid out left to right, so each must start further right than the
    // one before.
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_GT(runs[i].rect.x, runs[i - 1].rect.x);
    // Centred: the line's halves sit either side of the centre.
    const float left = runs.front().rect.x, right = runs.back().rect.x + runs.back().rect.w;
    EXPECT_NEAR((left + right) / 2, 540, 0.01);

    // This label has to go before the loop, because each draw below is compared with a list
    // holding a single string.
    DestroyImmediate(t->gameObject());
    // An unsupported tag, a named colour, a stray closing tag, a negative size and bare angle
    // brackets: each comes out as one run, unchanged.
    for (const char* literal : {"<i>x</i>", "<color=red>x</color>", "a </b> b", "<size=-3>x", "1 < 2 > 0"}) {
        Text* other = Label(literal, true);
        EXPECT_EQ(Draw().Texts(), std::vector<std::string>{literal}) << literal;
        DestroyImmediate(other->gameObject());
    }
    const auto lines = Text::ParseRichText("a\n<b>b</b>", Text::Run{});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1][0].bold);
}

TEST_F(TextTest, SizeAndBoxFollowTheCanvasScale) {
    // Half the default 1080 by 1920 in both directions, so the canvas scale is 0.5: font 40
    // becomes 20, outline 2 becomes 1, and the 600-wide box becomes 300, starting at 270 - 150 =
    // 120.
    Screen::SetSize(540, 960);
    Text* t = Label("LEVEL 12", false);
    t->SetOutline(2, {0, 0, 0, 1});
    const RecordingPainter p = Draw(540, 960);
    ASSERT_EQ(p.Of(Kind::Text).size(), 1u);
    const auto call = p.Of(Kind::Text)[0];
    EXPECT_FLOAT_EQ(call.style.size, 20);
    EXPECT_FLOAT_EQ(call.style.outlineWidth, 1);
    EXPECT_EQ(call.style.align, TextAlign::MiddleCenter);
    EXPECT_NEAR(call.rect.x, 120, 0.01);
    EXPECT_NEAR(call.rect.w, 300, 0.01);
}

TEST(TextFormat, FillsNumberedPlaceholders) {
    EXPECT_EQ(Text::Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Text::Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Text::Format("x{0}", 1.5f), "x1.5");
    // A whole double prints without a decimal part.
    EXPECT_EQ(Text::Format("{0}", 2.0), "2");
    // Doubled braces stand for single ones, so "{{0}}" gives the literal "{0}" and takes no
    // argument.
    EXPECT_EQ(Text::Format("{{0}} {0}", 7), "{0} 7");
    // An index without an argument, a name in place of a number and a lone brace are copied as
    // they stand.
    EXPECT_EQ(Text::Format("{2} {x} {", 1), "{2} {x} {");
    EXPECT_EQ(Text::Format("{0}", true), "True");
}

}  // namespace
}  // namespace engine
