/*
 * Drives Toggle components with taps at screen points and with direct setters, then checks their
 * state and the notifications they sent. MakeToggle gives each one a listener that appends its
 * name and new state to a shared list, so the tests can compare the order of events across toggles
 * as well as their number.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ToggleTest : public testing_support::UiTest {
protected:
    Toggle* MakeToggle(const std::string& name, glm::vec2 pos, ToggleGroup* group = nullptr) {
        Image* bg = ImageBox(name, m_canvas->transform(), pos, {100, 100});
        Image* check = ImageBox("Checkmark", bg->transform(), {0, 0}, {60, 60});
        // The checkmark covers the point the tests tap, so it is kept out of hit testing and the
        // background, which holds the Toggle, receives the tap.
        check->SetRaycastTarget(false);
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(check);
        if (group) t->SetGroup(group);
        t->onValueChanged().AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return t;
    }
    Canvas* m_canvas = MakeCanvas();
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickFlipsItAndShowsTheCheckmark) {
    Toggle* sound = MakeToggle("Sound", {0, 0});
    EXPECT_FALSE(sound->graphic()->enabled());
    Tap({540, 960});
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(sound->graphic()->enabled());
    Tap({540, 960});
    EXPECT_FALSE(sound->isOn());
    // Switches it on silently, so the next call finds nothing to change and the list stays at two
    // entries.
    sound->SetIsOnWithoutNotify(true);
    sound->SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound off"}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = m_canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* coins = MakeToggle("Coins", {-200, 0}, group);
    Toggle* boats = MakeToggle("Boats", {200, 0}, group);
    coins->SetIsOn(true);
    // 740 is the canvas centre 540 plus the offset 200, which is the middle of Boats.
    Tap({740, 960});
    EXPECT_TRUE(boats->isOn());
    EXPECT_FALSE(coins->isOn());
    Tap({740, 960});  // the one on stays on
    EXPECT_TRUE(boats->isOn());
    // The toggle being replaced reports off before the new one reports on, and the second tap on
    // Boats reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Coins on", "Coins off", "Boats on"}));
    // With switching off allowed, the same tap that did nothing above now leaves the group with
    // none on.
    group->SetAllowSwitchOff(true);
    Tap({740, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine
