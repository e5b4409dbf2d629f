/*
 * Checks how pointer input reaches objects seen through an orthographic camera: which collider is
 * picked, and in what order hover, press, drag and click callbacks arrive. A test builds named
 * targets, turns world points into screen positions, feeds input events one frame at a time and
 * compares the shared log in order. Hover, press target and drag last from frame to frame, so the
 * expected lines depend on the events fed before, and clearing the log does not reset that state.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Camera.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/PointerEventData.h"
#include "engine/runtime/Screen.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// Writes pointer callbacks as "object.Event"; OnPointerOver is only counted, it comes every frame.
class PointerRecorder : public Component {
public:
    explicit PointerRecorder(Lines* log) : m_log(log) {}
    void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }
    void OnPointerEnter(const PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Note("Exit", d); }
    void OnPointerOver(const PointerEventData&) override { ++overs; }
    void Update() override {
        // Lets a test see whether the press callbacks come before or after the Update of the same
        // frame.
        if (logPressFrame && Input::GetMouseButtonDown()) m_log->push_back(gameObject()->name() + ".Update(press frame)");
    }

    bool logPressFrame = false;
    int overs = 0;
    PointerEventData last;
    std::function<void()> onBeginDrag;

private:
    void Note(const char* what, const PointerEventData& d) {
        m_log->push_back(gameObject()->name() + "." + what);
        last = d;
        // The hook runs last because it may destroy the object and this recorder with it; the line
        // and the copy of the data are stored by then.
        if (onBeginDrag && std::string(what) == "BeginDrag") onBeginDrag();
    }
    Lines* m_log;
};

class PointerPickerTest : public PhysicsTest {
protected:
    Camera* m_camera = nullptr;

    void SetUp() override {
        Screen::SetSize(1080, 1920);
        GameObject* cam = GameObject::Create("camera");
        cam->transform()->SetPosition({0, 10, 0});
        m_camera = cam->AddComponent<Camera>();
        // The size is half the height of the view, so 10 units fill the 1920 pixels.
        m_camera->SetOrthographicSize(5);  // 192 pixels a unit
    }

    GameObject* Target(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        go->AddComponent<PointerRecorder>(&m_log);
        return go;
    }
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = m_camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Pointer(InputEvent::Kind kind, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        m_engine.input().Feed(e);
        // Running a frame after the event means a press and its release arrive in different
        // frames.
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        Pointer(InputEvent::Kind::PointerDown, at);
        Pointer(InputEvent::Kind::PointerUp, at);
    }
};

TEST_F(PointerPickerTest, TapGoesToTheTopmostSolidColliderOnly) {
    Target("water", {0, 0, 0}, {4, 1, 4});
    Target("boat", {0, 1, 0}, {1, 1, 2});
    Target("sensor", {0, 2, 0}, {3, 1, 3}, true);  // a trigger above the boat is not picked
    // The tops are at 0.5 for the water, 1.5 for the boat and 2.5 for the sensor, and the point
    // lies inside all three outlines.
    Tap(ScreenOf({0, 0, 0.5f}));
    EXPECT_EQ(m_log, (Lines{"boat.Enter", "boat.Down", "boat.Up", "boat.Click"}));
    m_log.clear();
    Tap(ScreenOf({1.5f, 0, 0}));  // beside the boat, still on the water
    // A release does not end the hover, so the pointer was still on the boat after the first tap
    // and the move to the water begins with the boat's exit.
    EXPECT_EQ(m_log, (Lines{"boat.Exit", "water.Enter", "water.Down", "water.Up", "water.Click"}));
}

TEST_F(PointerPickerTest, EqualHeightGoesToTheColliderThatJoinedLast) {
    GameObject* first = Target("first", {0, 0, 0}, glm::vec3(1));
    Target("second", {0.2f, 0, 0}, glm::vec3(1));
    Tap(ScreenOf({0.1f, 0, 0}));
    EXPECT_EQ(m_log, (Lines{"second.Enter", "second.Down", "second.Up", "second.Click"}));
    m_log.clear();
    // Leaving and rejoining makes this the latest collider to join, although no frame runs in
    // between.
    ColliderOf(first)->SetEnabled(false);
    ColliderOf(first)->SetEnabled(true);
    Tap(ScreenOf({0.1f, 0, 0}));
    EXPECT_EQ(m_log, (Lines{"second.Exit", "first.Enter", "first.Down", "first.Up", "first.Click"}));
}

TEST_F(PointerPickerTest, PressTargetKeepsTheDragAndClickNeedsReleaseOverIt) {
    GameObject* boat = Target("boat", {0, 0, 0}, glm::vec3(1));
    const glm::vec2 p = ScreenOf({0, 0, 0});
    Pointer(InputEvent::Kind::PointerDown, p);
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(5, 0));  // under the drag threshold
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(50, 0));
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(150, 0));  // off the boat: 96 pixels is its edge
    Frames(1);                                                      // held still: the drag goes on
    Pointer(InputEvent::Kind::PointerUp, p + glm::vec2(150, 0));
    // The exit follows from the hover alone. The drag stays with the pressed object, so the boat
    // goes on hearing it, but there is no click because the release is off the boat.
    EXPECT_EQ(m_log, (Lines{"boat.Enter", "boat.Down", "boat.BeginDrag", "boat.Drag", "boat.Exit", "boat.Drag",
                            "boat.Drag", "boat.Up", "boat.EndDrag"}));
    // This refers to the recorder's latest data, here from EndDrag, in which the drag flag and
    // press target are still set. The second drag below overwrites it, so the checks come first.
    const PointerEventData& d = boat->GetComponent<PointerRecorder>()->last;
    EXPECT_EQ(d.pressPosition, p);
    EXPECT_EQ(d.position, p + glm::vec2(150, 0));
    EXPECT_TRUE(d.dragging);
    EXPECT_EQ(d.pointerPress, boat);

    m_log.clear();
    Pointer(InputEvent::Kind::PointerDown, p);
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(60, 0));
    // The release is back over the boat, so a click is sent although a drag took place, between
    // the up and the end of the drag.
    Pointer(InputEvent::Kind::PointerUp, p);
    EXPECT_EQ(m_log, (Lines{"boat.Enter", "boat.Down", "boat.BeginDrag", "boat.Drag", "boat.Up", "boat.Click",
                            "boat.EndDrag"}));
    EXPECT_GT(boat->GetComponent<PointerRecorder>()->overs, 0);
}

TEST_F(PointerPickerTest, PressOnEmptyWaterDragsNothingAndReleaseOverABoatIsNoClick) {
    Target("boat", {0, 0, 0}, glm::vec3(1));
    const glm::vec2 boat = ScreenOf({0, 0, 0});
    // 400 pixels are about 2.1 units: well past the boat's edge at 96 pixels, yet within the half
    // width of the screen, 540.
    Pointer(InputEvent::Kind::PointerDown, boat + glm::vec2(400, 0));
    Pointer(InputEvent::Kind::PointerMove, boat);
    Pointer(InputEvent::Kind::PointerUp, boat);
    EXPECT_EQ(m_log, (Lines{"boat.Enter"}));
}

TEST_F(PointerPickerTest, PressIsDeliveredBeforeTheFramesUpdate) {
    Target("boat", {0, 0, 0}, glm::vec3(1))->GetComponent<PointerRecorder>()->logPressFrame = true;
    Pointer(InputEvent::Kind::PointerDown, ScreenOf({0, 0, 0}));
    EXPECT_EQ(m_log, (Lines{"boat.Enter", "boat.Down", "boat.Update(press frame)"}));
}

TEST_F(PointerPickerTest, TargetDestroyedMidDragHearsNothingMore) {
    GameObject* boat = Target("boat", {0, 0, 0}, glm::vec3(1));
    boat->GetComponent<PointerRecorder>()->onBeginDrag = [boat] { DestroyImmediate(boat); };
    const glm::vec2 p = ScreenOf({0, 0, 0});
    Pointer(InputEvent::Kind::PointerDown, p);
    // 40 pixels are enough to start the drag, and the hook destroys the boat inside BeginDrag.
    // Even the Drag that otherwise follows in the same frame is dropped, as are Exit, Up and
    // EndDrag.
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(40, 0));
    Pointer(InputEvent::Kind::PointerMove, p + glm::vec2(60, 0));
    Pointer(InputEvent::Kind::PointerUp, p + glm::vec2(60, 0));
    EXPECT_EQ(m_log, (Lines{"boat.Enter", "boat.Down", "boat.BeginDrag"}));
}

}  // namespace
}  // namespace physics_test
