#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A 400 x 400 view (screen y 760..1160) over a 1200-tall content hung from its top.
class ScrollRectTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        Image* view = ImageBox("Viewport", canvas->transform(), {0, 0}, {400, 400});
        view->gameObject()->AddComponent<Mask>();
        content = Rect("Content", view->transform(), {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1200});
        content->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](glm::vec2 p) { positions.push_back(p.y); });
        Frames(1);
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndItsNormalizedPosition) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // top shown
    Drag({540, 900}, {540, 1100}, 10, false);
    EXPECT_NEAR(y(), 200, 1e-3);  // under the finger, threshold included
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 0.75f, 1e-4);
    EXPECT_GT(scroll->velocity().y, 500);  // 1200 per second of drag, blended in

    // Let go: it coasts on, slows, and an overshoot past the end springs back.
    Up({540, 1100});
    Frames(3);
    EXPECT_GT(y(), 210);
    Seconds(6);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0));
    EXPECT_LE(y(), 800 + 0.5f);
    EXPECT_GT(y(), 400);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 400, 1e-3);
    Frames(1);
    EXPECT_NEAR(positions.back(), 0.5f, 1e-4);
}

TEST_F(ScrollRectTest, PulledPastTheEdgeElasticSpringsBackAndClampedStops) {
    Drag({540, 1100}, {540, 900}, 10, false);  // pulling the top down
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);  // resisted
    Up({540, 900});
    Seconds(2);
    EXPECT_NEAR(y(), 0, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({540, 1100}, {540, 900}, 10);
    EXPECT_NEAR(y(), 0, 1e-3);
    scroll->SetInertia(false);
    Drag({540, 900}, {540, 1100}, 10);
    Frames(10);
    EXPECT_NEAR(y(), 200, 1e-3);  // no coasting without inertia
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsAndCancelsItsClick) {
    Image* cell = ImageBox("Cell", content->transform(), {0, 0}, {300, 100});
    cell->rectTransform()->SetAnchors({.5f, 1}, {.5f, 1});
    cell->rectTransform()->SetPivot({.5f, 1});
    cell->rectTransform()->SetAnchoredPosition({0, -50});  // screen y 1010..1110
    auto* button = cell->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    Drag({540, 1060}, {540, 1066}, 2);  // a shaky tap, inside the drag threshold
    EXPECT_EQ(clicks, 1);
    Drag({540, 1060}, {540, 1160}, 5, false);
    EXPECT_EQ(EventSystem::current()->pointerDrag(), scroll->gameObject());
    EXPECT_FALSE(button->isPointerDown());
    Up({540, 1160});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 99);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    MoveTo({540, 960});
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.scroll = -2;  // towards the player: further down the list
    m_engine.input().Feed(e);
    Frames(1);
    EXPECT_NEAR(y(), 80, 1e-3);
    e.scroll = 5;
    m_engine.input().Feed(e);
    Frames(1);
    EXPECT_NEAR(y(), 0, 1e-3);  // clamped at the top
}

}  // namespace
}  // namespace engine
