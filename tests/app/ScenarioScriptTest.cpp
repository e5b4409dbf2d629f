/*
 * Checks the scenario scripts in two stages: ParseScenario turning text into timed actions or one
 * error, and ScenarioPlayer turning those actions into pointer input while the engine runs. The
 * parser tests need no engine. The player test loads parsed actions, supplies a locator for boat
 * positions, and advances time in steps around each action.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "app/ScenarioScript.h"
#include "engine/runtime/Input.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

// The tap at 0.5 is written after the drag at 1.0 and must still come out first. The comment and
// the blank line yield no action.
TEST(ScenarioScript, ParsesActionsInTimeOrder) {
    const auto parsed = ParseScenario(
        "# opening\n"
        "at 1.0 drag boat 2 40 -10\n"
        "at 0.5 tap boat 3\n"
        "\n"
        "at 2 press BtnPause\n",
        "s.txt");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_EQ(parsed.actions.size(), 3u);
    EXPECT_EQ(parsed.actions[0].kind, ScenarioAction::Kind::TapBoat);
    EXPECT_EQ(parsed.actions[0].boat, 3);
    EXPECT_EQ(parsed.actions[1].kind, ScenarioAction::Kind::DragBoat);
    EXPECT_EQ(parsed.actions[1].drag, glm::vec2(40, -10));
    EXPECT_EQ(parsed.actions[2].widget, "BtnPause");
}

TEST(ScenarioScript, BadLinesNameTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap boat 3", "s.txt:1: expected 'at <seconds>'"},
        {"at x tap boat 3", "s.txt:1: expected 'at <seconds>'"},
        {"at -1 tap boat 3", "s.txt:1: expected 'at <seconds>'"},
        {"# c\nat 1 tap boat", "s.txt:2: expected 'tap boat <order number>'"},
        {"at 1 tap boat 0", "s.txt:1: expected 'tap boat <order number>'"},
        {"at 1 tap boat 2.5", "s.txt:1: expected 'tap boat <order number>'"},
        {"at 1 drag boat 2 40", "s.txt:1: expected 'drag boat <n> <dx> <dy>'"},
        {"at 1 swim boat 2", "s.txt:1: unknown action 'swim' (tap, drag or press)"},
        {"at 1 press", "s.txt:1: expected 'press <widget name>'"},
        {"at 1 tap boat 2 now", "s.txt:1: unexpected 'now' at the end of the line"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScenario(c.text, "s.txt");
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.actions.empty());
    }
}

TEST(ScenarioScript, NumbersMeanTheSameUnderACommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next setlocale call may overwrite the string that was returned.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const auto parsed = ParseScenario("at 1.5 drag boat 1 12.5 0", "s.txt");
    // Restored before the checks: a failing ASSERT leaves the test at once and would pass the
    // comma locale on to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_DOUBLE_EQ(parsed.actions[0].time, 1.5);
    EXPECT_FLOAT_EQ(parsed.actions[0].drag.x, 12.5f);
}

// Records where the pointer was at each press and release, as a component of the game would see
// them.
class Pointer : public engine::Component {
public:
    void Update() override {
        if (engine::Input::GetMouseButtonDown()) downs.push_back(engine::Input::mousePosition());
        if (engine::Input::GetMouseButtonUp()) ups.push_back(engine::Input::mousePosition());
    }
    std::vector<glm::vec2> downs, ups;
};

using ScenarioPlayerTest = testing_support::EngineTest;

TEST_F(ScenarioPlayerTest, TapsAndDragsBecomePointerInputAtTheirTimes) {
    auto* pointer = engine::GameObject::Create("pointer")->AddComponent<Pointer>();
    auto& player = m_engine.Module<ScenarioPlayer>();
    player.Load(ParseScenario("at 0.5 tap boat 3\nat 1 drag boat 3 40 0\nat 2 tap boat 9", "s").actions);
    // Boat 3 is the only one with a position; any other counts as not on the screen.
    player.SetLocators([](int order) -> std::optional<glm::vec2> {
        if (order == 3) return glm::vec2(100, 200);
        return std::nullopt;
    }, nullptr, 0.5f);
    // 0.45 s is just short of the tap at 0.5. The next step reaches 0.55, by which time both press
    // and release must have come.
    Seconds(0.45);
    EXPECT_TRUE(pointer->downs.empty());
    Seconds(0.1);
    ASSERT_EQ(pointer->downs.size(), 1u);
    ASSERT_EQ(pointer->ups.size(), 1u);
    // Now at 1.25 s, so the drag begun at 1.0 has been released as well.
    Seconds(0.7);
    ASSERT_EQ(pointer->ups.size(), 2u);
    EXPECT_EQ(pointer->ups[1], glm::vec2(120, 200));  // 40 canvas units at half a pixel each
    // At 2.25 s the tap on boat 9 has come due. It is noted as a problem and does not keep the
    // script from finishing.
    Seconds(1.0);
    EXPECT_TRUE(player.Finished());
    ASSERT_EQ(player.problems().size(), 1u);
    EXPECT_EQ(player.problems()[0], "line 3: boat 9 is not on the screen");
}

}  // namespace
}  // namespace ostrivo
