/*
 * Checks the rectangle helpers against a 400 x 400 parent: sizes must change around a fixed pivot,
 * edges and corners must land where they are put, and pivot, anchors and scale must be replaced as
 * asked. The tests build a child with chosen anchors and pivot, call a helper and read the offsets
 * or the local position back. Several calls act on the same rectangle in turn, so a later check
 * starts from what the earlier setter left.
 */
#include <gtest/gtest.h>

#include "core/visuals/ExcuteRecTranform.h"
#include "tests/engine/ui/UiFixture.h"

namespace ostrivo {
namespace {

using engine::RectTransform;

class ExcuteRecTranformTest : public testing_support::UiTest {
protected:
    RectTransform* Parent() { return Box("Parent", nullptr, {0, 0}, {400, 400}); }
};

TEST_F(ExcuteRecTranformTest, SetSizeKeepsThePivotWhereItIs) {
    struct Case {
        const char* name;
        glm::vec2 pivot;
        glm::vec2 offsetMin;
        glm::vec2 offsetMax;
    };
    // 100 x 50 grown to 200 x 80, anchored at the parent's centre.
    const Case cases[] = {
        {"centred pivot: both sides", {0.5f, 0.5f}, {-100, -40}, {100, 40}},
        {"lower left pivot: right and up only", {0, 0}, {0, 0}, {200, 80}},
        {"upper right pivot: left and down only", {1, 1}, {-200, -80}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Parent();
        RectTransform* t = Rect("Child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {0, 0}, {100, 50});
        const glm::vec3 pivotBefore = t->localPosition();
        // The growth of 100 x 30 is shared out by the pivot. With a centred pivot the lower left
        // offset goes from (-50, -25) to (-100, -40), and the upper right one from (50, 25) to
        // (100, 40).
        ExcuteRecTranform::SetSize(*t, {200, 80});
        EXPECT_EQ(ExcuteRecTranform::GetSize(*t), glm::vec2(200, 80));
        EXPECT_EQ(t->offsetMin(), c.offsetMin);
        EXPECT_EQ(t->offsetMax(), c.offsetMax);
        // The position is read after a new layout pass, so it comes from the new offsets and not
        // from a value kept from before the resize.
        t->UpdateLayout();
        EXPECT_EQ(t->localPosition(), pivotBefore);
    }
}

TEST_F(ExcuteRecTranformTest, SizeOfAStretchedRectChangesByItsOffsets) {
    RectTransform* parent = Parent();
    RectTransform* bar = Rect("Bar", parent, {0, 0}, {1, 0}, {0, 0.5f}, {0, 20}, {-40, 30});  // 360 wide
    ASSERT_FLOAT_EQ(ExcuteRecTranform::GetWidth(*bar), 360);
    // The anchors span the parent's 400, so a width of 100 needs a size delta of -300; writing 100
    // there would give 500.
    ExcuteRecTranform::SetWidth(*bar, 100);
    EXPECT_FLOAT_EQ(ExcuteRecTranform::GetWidth(*bar), 100);
    EXPECT_FLOAT_EQ(ExcuteRecTranform::GetHeight(*bar), 30);
    ExcuteRecTranform::SetHeight(*bar, 10);
    EXPECT_EQ(ExcuteRecTranform::GetSize(*bar), glm::vec2(100, 10));

    ExcuteRecTranform::SetLeft(*bar, 15);
    ExcuteRecTranform::SetRight(*bar, 25);
    // Both insets count inwards, so the right one appears as a negative offset: 25 becomes -25.
    EXPECT_FLOAT_EQ(bar->offsetMin().x, 15);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -25);
    EXPECT_FLOAT_EQ(ExcuteRecTranform::GetWidth(*bar), 360);  // 400 less the two insets
}

TEST_F(ExcuteRecTranformTest, CornerSettersPlaceThatCornerAndKeepZ) {
    // The last pivot differs in x and y, so swapped axes would show up.
    const glm::vec2 pivots[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0.25f, 0.75f}};
    const glm::vec2 target{30, -70};
    for (const glm::vec2 pivot : pivots) {
        SCOPED_TRACE(testing::Message() << pivot.x << ", " << pivot.y);
        RectTransform* t = Rect("Box", Parent(), {0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {0, 0}, {120, 60});
        t->SetLocalPosition({0, 0, 5});
        // Finds a corner in parent space from the pivot position and the rectangle, whose origin
        // is relative to the pivot. For pivot (0.25, 0.75) and size 120 x 60 the origin is (-30,
        // -45), so a lower left corner at (30, -70) means a pivot at (60, -25).
        const auto corner = [&](glm::vec2 at) {
            const RectTransform::Rect r = t->rect();
            return glm::vec2(t->localPosition()) + glm::vec2(r.x, r.y) + at * r.size();
        };
        ExcuteRecTranform::SetLeftBottomPosition(*t, target);
        EXPECT_EQ(corner({0, 0}), target);
        ExcuteRecTranform::SetLeftTopPosition(*t, target);
        EXPECT_EQ(corner({0, 1}), target);
        ExcuteRecTranform::SetRightBottomPosition(*t, target);
        EXPECT_EQ(corner({1, 0}), target);
        ExcuteRecTranform::SetRightTopPosition(*t, target);
        EXPECT_EQ(corner({1, 1}), target);
        ExcuteRecTranform::SetPositionOfPivot(*t, target);
        EXPECT_EQ(glm::vec2(t->localPosition()), target);
        // Checked after five setters have run, so none of them may have flattened the depth of 5.
        EXPECT_FLOAT_EQ(t->localPosition().z, 5);
    }
}

TEST_F(ExcuteRecTranformTest, PivotAnchorsAndScale) {
    RectTransform* t = Rect("Box", Parent(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    t->SetLocalScale({2, 3, 4});
    // The anchors start stretched over the parent; both must collapse to the same point as the
    // pivot.
    ExcuteRecTranform::SetPivotAndAnchors(*t, {0, 1});
    EXPECT_EQ(t->pivot(), glm::vec2(0, 1));
    EXPECT_EQ(t->anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(t->anchorMax(), glm::vec2(0, 1));
    ExcuteRecTranform::SetDefaultScale(*t);
    EXPECT_EQ(t->localScale(), glm::vec3(1, 1, 1));
}

}  // namespace
}  // namespace ostrivo
