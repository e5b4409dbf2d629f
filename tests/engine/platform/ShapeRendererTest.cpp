/*
 * Places shapes on the board, draws them through the camera into a 200 by 200 software surface and
 * probes the pixel under chosen world points. A test adds shapes, calls Draw and then reads with
 * At, which sees whatever was drawn last; after a change to the scene Draw has to run again. At 20
 * pixels per unit, probes need to stay a few hundredths of a unit away from edges.
 */
#include <gtest/gtest.h>

#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SoftwarePainter.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Screen.h"
#include "tests/engine/platform/PixelProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

const Color kHull{1, 0, 0, 1};
const Rgb kHullRgb{255, 0, 0};

// A 200 x 200 view of the board, 10 units across, drawn with just the world pass.
class ShapeDrawing : public testing_support::EngineTest {
protected:
    void SetUp() override {
        Screen::SetSize(200, 200);
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
        cam->GetComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
    }
    void TearDown() override { Screen::SetSize(1080, 1920); }

    // Clears first, so a shape that has moved or been hidden leaves no pixels from the previous
    // drawing.
    SDL_Surface* Draw() {
        m_painter.Clear({0, 0, 0, 1});
        ShapeRenderer::DrawAll(m_painter);
        return m_painter.surface();
    }
    Rgb At(glm::vec3 world) {
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        // Flips y, since the camera counts from the bottom and the surface from the top; the 200
        // must match the height set in SetUp.
        return PixelAt(m_painter.surface(), static_cast<int>(s.x), static_cast<int>(200 - s.y));
    }
    ShapeRenderer* Add(const char* name, Shape shape, glm::vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<ShapeRenderer>(std::move(shape));
    }

    SoftwarePainter m_painter{200, 200};
};

TEST_F(ShapeDrawing, HullFollowsHeadingPositionAndScale) {
    Shape hull;
    hull.kind = ShapeKind::Polygon;
    hull.points = ShapeRenderer::Hull(1, 3);
    hull.fill = kHull;
    ShapeRenderer* boat = Add("Boat", hull, {1, 0, 0});
    for (float heading : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(heading);
        Transform* t = boat->transform();
        t->SetEulerAngles({0, heading, 0});
        Draw();
        // Probes are built from the object's own axes, so the same offsets hold for each heading.
        // The hull is 3 long and 1 wide: 1.3 along and 0.4 across is outside at the tapered bow
        // but inside at the stern.
        const glm::vec3 p = t->position(), f = t->forward(), r = t->right();
        // Beside the bow's point is open water; beside the stern is hull.
        EXPECT_EQ(At(p + f * 1.3f + r * 0.4f), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(p - f * 1.3f + r * 0.4f), kHullRgb);
        EXPECT_EQ(At(p + f * 1.4f), kHullRgb);
    }
    boat->transform()->SetEulerAngles({0, 0, 0});
    boat->transform()->SetLocalScale({2, 1, 2});
    Draw();
    // Doubling moves the stern from 1.5 to 3 units behind the centre, so a point 2.8 behind is
    // hull only if scale is applied.
    EXPECT_EQ(At({1, 0, -2.8f}), kHullRgb);
}

TEST_F(ShapeDrawing, SortingOrderDecidesWhatIsOnTopAndInactiveShapesAreNotDrawn) {
    Shape top;
    top.fill = {0, 1, 0, 1};
    top.sortingOrder = 5;
    Shape below;
    below.fill = kHull;
    below.size = {3, 3};
    // The shape meant to be on top is added first, so drawing in order of creation would hide it
    // and fail the test.
    Add("Top", top, {0, 0, 0});
    ShapeRenderer* under = Add("Below", below, {0, 0, 0});
    Draw();
    EXPECT_EQ(At({0, 0, 0}), (Rgb{0, 255, 0}));
    // Within the lower square, which reaches 1.5 from the centre, but beyond the upper shape.
    EXPECT_EQ(At({1.2f, 0, 1.2f}), kHullRgb);

    under->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(At({1.2f, 0, 1.2f}), (Rgb{0, 0, 0}));
    // The object is switched on again so that the next check depends on the component's own switch
    // alone.
    under->gameObject()->SetActive(true);
    under->SetEnabled(false);
    Draw();
    EXPECT_EQ(At({1.2f, 0, 1.2f}), (Rgb{0, 0, 0}));
}

TEST_F(ShapeDrawing, CircleOutlineAndLineAreDrawnInWorldUnits) {
    Shape rock;
    rock.kind = ShapeKind::Circle;
    rock.radius = 1;
    rock.fill = {0, 0, 1, 1};
    rock.outline = {1, 1, 1, 1};
    rock.outlineWidth = 0.4f;
    Add("Rock", rock, {-2, 0, 0});
    Shape fence;
    fence.kind = ShapeKind::Line;
    // The second coordinate of a shape point runs along world z, so this line spans z from -2 to
    // 2.
    fence.points = {{0, -2}, {0, 2}};
    fence.fill = kHull;
    fence.outlineWidth = 0.5f;
    Add("Fence", fence, {3, 0, 0});
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), (Rgb{0, 0, 255}));
    // The point is 1.05 from the centre, just past the radius of 1, so the outline must reach
    // outside the edge; by 1.4 it must have ended.
    EXPECT_EQ(At({-2, 0, 1.05f}), (Rgb{255, 255, 255}));
    EXPECT_EQ(At({-2, 0, 1.4f}), (Rgb{0, 0, 0}));
    // For a line, outlineWidth is its thickness: 0.5 around x = 3 reaches 3.25, so 3.2 is hit and
    // 3.4 is not.
    EXPECT_EQ(At({3.2f, 0, 1.5f}), kHullRgb);
    EXPECT_EQ(At({3.4f, 0, 1.5f}), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace engine
