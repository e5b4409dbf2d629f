/*
 * Drives the pointer over small scenes and checks which object it hits and what a button makes of
 * it. The first tests cast rays straight through the event system and look at the hit list,
 * topmost first. The button tests send pointer events through the fixture's helpers, then read the
 * click count, the pointer state and the tint. Points are screen pixels with y going up, equal to
 * canvas units because they assume a 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using EventSystemTest = testing_support::UiTest;

const glm::vec2 kCentre{540, 960};

// Two canvases: "low" (sorting 0) with a full-screen back, a panel with an inner box and a box
// hanging over its right edge, and a front box over the panel's centre; "high" (sorting 5, made
// first) with a badge in the upper left.
struct HitScene {
    Canvas* low;
    Canvas* high;
    Image *back, *panel, *inner, *overflow, *front, *badge;
};

TEST_F(EventSystemTest, TopmostRaycastTargetIsHit) {
    struct Case {
        const char* name;
        std::function<void(HitScene&)> change;
        glm::vec2 point;
        const char* expected;  // null: nothing
    };
    // Reach from the centre, in pixels: front 150, inner 100, panel 300, overflow from 250 to 450
    // on the right. So +200 meets the panel with only the back behind it, and +400 lies past the
    // panel's edge but on the overflow box, which a mask on the panel takes away.
    const Case cases[] = {
        {"later sibling on top", [](HitScene&) {}, kCentre, "front"},
        {"parent where no child is", [](HitScene&) {}, kCentre + glm::vec2(200, 0), "panel"},
        {"child outside its parent", [](HitScene&) {}, kCentre + glm::vec2(400, 0), "overflow"},
        {"higher sorting order on top", [](HitScene&) {}, kCentre + glm::vec2(-400, 800), "badge"},
        {"raycast target off", [](HitScene& s) { s.front->SetRaycastTarget(false); }, kCentre, "inner"},
        {"graphic disabled", [](HitScene& s) { s.front->SetEnabled(false); }, kCentre, "inner"},
        {"group not blocking", [](HitScene& s) { s.front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         kCentre, "inner"},
        {"group not blocking covers children",
         [](HitScene& s) {
             // The group takes the panel and the inner box out of the hits. The front box has to
             // go as well, or it would be hit before them.
             s.panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             s.front->gameObject()->SetActive(false);
         },
         kCentre, "back"},
        {"inactive object", [](HitScene& s) { s.front->gameObject()->SetActive(false); }, kCentre, "inner"},
        {"mask clips hits", [](HitScene& s) { s.panel->gameObject()->AddComponent<Mask>(); }, kCentre + glm::vec2(400, 0), "back"},
        {"lower sorting order below", [](HitScene& s) { s.high->SetSortingOrder(-1); }, kCentre + glm::vec2(-400, 800), "back"},
        {"disabled canvas", [](HitScene& s) { s.low->SetEnabled(false); }, kCentre, nullptr},
    };
    for (const Case& c : cases) {
        HitScene s{};
        // Made first but sorted at 5, so the badge case shows that sorting order counts before
        // creation order.
        s.high = MakeCanvas("high", 5);
        s.badge = ImageBox("badge", s.high->transform(), {-400, 800}, {100, 100});
        s.low = MakeCanvas("low", 0);
        s.back = ImageBox("back", s.low->transform(), {0, 0}, {1080, 1920});
        s.panel = ImageBox("panel", s.low->transform(), {0, 0}, {600, 600});
        s.inner = ImageBox("inner", s.panel->transform(), {0, 0}, {200, 200});
        s.overflow = ImageBox("overflow", s.panel->transform(), {350, 0}, {200, 200});
        s.front = ImageBox("front", s.low->transform(), {0, 0}, {300, 300});
        c.change(s);
        const auto hits = EventSystem::current()->RaycastAll(c.point);
        const std::string top = hits.empty() ? "nothing" : hits.front().gameObject->name();
        EXPECT_EQ(top, c.expected ? c.expected : "nothing") << c.name;
        // Both canvases go at once, so the next case finds neither leftover objects nor the last
        // change.
        DestroyImmediate(s.low->gameObject());
        DestroyImmediate(s.high->gameObject());
    }
}

TEST_F(EventSystemTest, HitsComeTopmostFirstAndTellWhetherThePointerIsOverUi) {
    Canvas* canvas = MakeCanvas();
    ImageBox("back", canvas->transform(), {0, 0}, {400, 400});
    Image* mid = ImageBox("mid", canvas->transform(), {0, 0}, {200, 200});
    ImageBox("top", mid->transform(), {0, 0}, {100, 100});
    std::vector<std::string> names;
    // mid and back are siblings and top is mid's child: a later sibling comes before an earlier
    // one, and a child before its parent.
    for (const RaycastResult& r : EventSystem::current()->RaycastAll(kCentre)) names.push_back(r.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"top", "mid", "back"}));

    MoveTo(kCentre);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    MoveTo(kCentre + glm::vec2(300, 0));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    // A group on the canvas covers the images below it, so the pointer at the centre counts as
    // over nothing.
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MoveTo(kCentre);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

// One canvas with a 300 x 120 image that carries the button, and a text label stretched over it.
// The click counter is an ordinary run-time listener, so RemoveAllListeners drops it too.
class ButtonTest : public EventSystemTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        image = ImageBox("BtnPlay", canvas->transform(), {0, -300}, {300, 120});
        button = image->gameObject()->AddComponent<Button>();
        auto* label = Rect("Label", image->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0})
                          ->gameObject()
                          ->AddComponent<Text>();
        label->SetText("PLAY");
        button->onClick().AddListener([this] { ++clicks; });
    }

    const glm::vec2 at = kCentre + glm::vec2(0, -300);
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickThroughItsLabelWhenPressedAndReleasedOverIt) {
    // The label has no Button, so the click has to pass up to the one on its parent.
    Tap(at + glm::vec2(10, 5));  // lands on the label, a raycast target of its own
    EXPECT_EQ(clicks, 1);

    Down(at);
    EXPECT_TRUE(button->isPointerDown());
    // 400 is well past the button's half width of 150, so the press ends without a click.
    Up(at + glm::vec2(400, 0));  // released away from it
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPointerDown());

    // Down and up inside one frame still click.
    Pointer(InputEvent::Kind::PointerDown, at);
    Pointer(InputEvent::Kind::PointerUp, at);
    Frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NoClickWhenNotInteractable) {
    button->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint(), button->colors().disabled);

    button->SetInteractable(true);
    // The button's own flag is on again here; the group above it is enough to block the click and
    // show the disabled colour.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint(), button->colors().disabled);
    group->SetInteractable(true);
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersAreRemovedByIdAndBoundOnesStay) {
    int other = 0, bound = 0;
    const int id = button->onClick().AddListener([&] { ++other; });
    button->onClick().AddBoundListener([&] { ++bound; });
    // A listener removing itself while the click runs.
    int selfRemoving = 0;
    // Declared first and captured by reference: the lambda reads the id when the click runs, after
    // AddListener has returned it.
    int selfId = 0;
    selfId = button->onClick().AddListener([&] {
        ++selfRemoving;
        button->onClick().RemoveListener(selfId);
    });
    // Three presses in all. The fixture's counter hears the first two, other and the self-removing
    // listener just the first, and the bound listener all three.
    button->Press();
    EXPECT_TRUE(button->onClick().RemoveListener(id));
    EXPECT_FALSE(button->onClick().RemoveListener(id));
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(selfRemoving, 1);
    button->onClick().RemoveAllListeners();
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bound, 3);
}

TEST_F(ButtonTest, HoverEntersAndExits) {
    MoveTo(at);
    EXPECT_TRUE(button->isPointerInside());
    EXPECT_EQ(image->tint(), button->colors().highlighted);
    MoveTo(at + glm::vec2(0, 400));
    EXPECT_FALSE(button->isPointerInside());
    EXPECT_EQ(image->tint(), button->colors().normal);
}

// The pointer is asked again only when it or the scene changes; every kind of change that can
// put the button under a still pointer, or take it away, must still move the hover.
TEST_F(ButtonTest, HoverFollowsTheSceneUnderAStillPointer) {
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    auto rect = [this] { return static_cast<RectTransform*>(image->transform()); };
    auto graphics = [this] { return image->gameObject()->GetComponentsInChildren<Graphic>(true); };
    const Case cases[] = {
        {"deactivated", [this] { image->gameObject()->SetActive(false); },
         [this] { image->gameObject()->SetActive(true); }},
        {"moved away", [&] { rect()->SetAnchoredPosition({0, 300}); },
         [&] { rect()->SetAnchoredPosition({0, -300}); }},
        {"moved through its transform", [this] { image->transform()->SetLocalPosition({0, 600, 0}); },
         [this] { image->transform()->SetLocalPosition({0, -300, 0}); }},
        {"shrunk", [&] { rect()->SetSizeDelta({200, 60}); },
         [&] { rect()->SetSizeDelta({300, 120}); }},
        // The label covers the button too, so it goes along.
        {"graphics disabled",
         [&] {
             for (Graphic* g : graphics()) g->SetEnabled(false);
         },
         [&] {
             for (Graphic* g : graphics()) g->SetEnabled(true);
         }},
        {"no raycast targets",
         [&] {
             for (Graphic* g : graphics()) g->SetRaycastTarget(false);
         },
         [&] {
             for (Graphic* g : graphics()) g->SetRaycastTarget(true);
         }},
        {"group lets rays through",
         [this] { image->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         [this] { image->gameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); }},
        {"covered by a higher canvas",
         [] {
             Canvas* cover = MakeCanvas("Cover", 1);
             ImageBox("Cover", cover->transform(), {0, 0}, {1080, 1920});
         },
         [] {
             if (GameObject* cover = FindGameObject("Cover")) cover->GetComponent<Canvas>()->SetSortingOrder(-1);
         }},
    };
    // 120 right and 40 up is inside the full button, which reaches 150 and 60, but outside the
    // shrunk one, which reaches 100 and 30.
    const glm::vec2 still = at + glm::vec2(120, 40);  // inside the button, off its label
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so each show has to undo its hide, or this check stops the
        // next case.
        MoveTo(still);
        ASSERT_TRUE(button->isPointerInside());
        c.hide();
        // No pointer event is sent from here to the end of the case, so a change of hover can come
        // only from the scene.
        Frames(2);
        EXPECT_FALSE(button->isPointerInside()) << "after it went";
        c.show();
        Frames(1);
        EXPECT_TRUE(button->isPointerInside()) << "after it came back";
    }
}

}  // namespace
}  // namespace engine
