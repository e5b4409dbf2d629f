// A press that a widget takes never reaches the boat under it, even when the press and the
// release come in one frame and the widget's dialog closes in that frame.
#include <string>

#include "engine/runtime/Camera.h"
#include "level/GameState.h"
#include "level/MainGameController.h"
#include "level/boat/BoatController.h"
#include "tests/level/screen/LevelScreenFixture.h"

namespace ostrivo {
namespace {

using namespace testing_screen;

// Puts a boat of the board right under a screen point.
BoatController* BoatUnder(glm::vec2 at) {
    engine::Camera* camera = engine::Camera::main();
    for (BoatController* boat : engine::FindObjectsOfType<BoatController>()) {
        if (boat->IsOutOfPacking || !boat->gameObject()->activeInHierarchy() || !camera) continue;
        const glm::vec3 p = boat->transform()->position();
        const glm::vec3 w = camera->ScreenToWorldPoint({at.x, at.y, 0});
        boat->transform()->SetPosition({w.x, p.y, w.z});
        return boat;
    }
    return nullptr;
}

struct Press {
    const char* name;
    bool pauseFirst;       // the widget is on the pause dialog
    const char* widget;    // by name
    GameState stateAfter;  // the press itself still does its job
};

class ClickThrough : public ::testing::TestWithParam<Press> {};

TEST_P(ClickThrough, TheBoatUnderAPressedWidgetStaysPut) {
    const Press& c = GetParam();
    LevelScreen screen(4, "boat", kWindows[1]);
    ASSERT_TRUE(screen.Ok()) << screen.Error();
    screen.Seconds(3);
    if (c.pauseFirst) {
        auto pause = WidgetBox(Screen(), "TopBar/BtnPause");
        ASSERT_TRUE(pause);
        screen.TapWithinOneFrame(pause->Centre());
        screen.Seconds(1);
        ASSERT_EQ(MainGameController::MainGameState(), GameState::Paused) << "the pause dialog is open";
    }
    engine::GameObject* widget = engine::FindGameObject(c.widget);
    ASSERT_NE(widget, nullptr) << c.widget;
    auto box = WidgetBox(widget->transform()->parent(), widget->name());
    ASSERT_TRUE(box) << c.widget << " is on the screen";
    BoatController* boat = BoatUnder(box->Centre());
    ASSERT_NE(boat, nullptr);
    screen.Seconds(0.1);
    const glm::vec3 before = boat->transform()->position();

    screen.TapWithinOneFrame(box->Centre());
    screen.Seconds(1);
    EXPECT_EQ(MainGameController::MainGameState(), c.stateAfter);
    EXPECT_FALSE(boat->CantControll) << "the boat under " << c.widget << " started to drive";
    EXPECT_FLOAT_EQ(boat->transform()->position().x, before.x);
    EXPECT_FLOAT_EQ(boat->transform()->position().z, before.z);
}

INSTANTIATE_TEST_SUITE_P(Widgets, ClickThrough,
                         ::testing::Values(Press{"PauseButton", false, "BtnPause", GameState::Paused},
                                           Press{"ResumeClosesItsDialogInTheSameFrame", true, "BtnBack", GameState::Playing}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrivo
