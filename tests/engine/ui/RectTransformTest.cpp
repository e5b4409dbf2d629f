/*
 * Checks the arithmetic that ties anchors, pivot, anchored position and size delta to a rect, a
 * local position and world corners. Each test builds a small tree with the fixture's Box and Rect
 * helpers, changes it through one setter or a new parent, and compares the results with values
 * worked out by hand. No frame is run between a change and the reads after it, so the values must
 * already be up to date when asked for.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using RectTransformTest = testing_support::UiTest;

// Uses EXPECT, so a mismatch in one case does not stop the others; the text passed in tells which
// case and value failed.
void ExpectVec(glm::vec2 got, glm::vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionGiveRectAndLocalPosition) {
    // Parent 1000 x 2000 centred on (540, 960): its local rect runs -500..500, -1000..1000.
    RectTransform* parent = Box("parent", nullptr, {540, 960}, {1000, 2000});
    // The second line of fields is the input, the rest what must come out. For "bottom left" the
    // anchor is the parent corner (-500, -1000), so position (10, 20) gives local (-490, -980).
    // For "stretch with insets" the size is added to the anchored span: 1000 - 40 = 960 wide and
    // 2000 - 60 = 1940 high.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, pos, size;
        RectTransform::Rect rect;
        glm::vec2 local, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-490, -980}, {10, 20}, {110, 70}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {-100, -50, 100, 50}, {490, 980}, {-110, -70}, {-10, -20}},
        {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}, {-480, -970, 960, 1940}, {0, 0}, {20, 30}, {-20, -30}},
        {"top edge, full width", {0, 1}, {1, 1}, {.5f, 1}, {0, -100}, {0, 200}, {-500, -200, 1000, 200}, {0, 900}, {0, -300}, {0, -100}},
        {"pivot top left at centre", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 100}, {0, -100, 100, 100}, {0, 0}, {0, -100}, {100, 0}},
        {"left column, stretched vertically", {0, 0}, {0, 1}, {0, .5f}, {30, 0}, {200, -100}, {0, -950, 200, 1900}, {-470, 0}, {30, 50}, {230, -50}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
        const RectTransform::Rect r = rt->rect();
        ExpectVec({r.x, r.y}, {c.rect.x, c.rect.y}, std::string(c.name) + " rect min");
        ExpectVec(r.size(), c.rect.size(), std::string(c.name) + " rect size");
        ExpectVec({rt->localPosition().x, rt->localPosition().y}, c.local, std::string(c.name) + " local position");
        ExpectVec(rt->offsetMin(), c.offsetMin, std::string(c.name) + " offsetMin");
        ExpectVec(rt->offsetMax(), c.offsetMax, std::string(c.name) + " offsetMax");
        const auto corners = rt->GetWorldCorners();
        // Adding the parent's centre is enough because its pivot is its middle and nothing is
        // scaled or turned. Corner 0 is the bottom left, corner 2 the top right.
        ExpectVec({corners[0].x, corners[0].y}, glm::vec2(540, 960) + c.local + r.min(), std::string(c.name) + " bottom left");
        ExpectVec({corners[2].x, corners[2].y}, glm::vec2(540, 960) + c.local + r.max(), std::string(c.name) + " top right");
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeSettersKeepTheOtherEdges) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {1000, 1000});
    RectTransform* rt = Rect("child", parent, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // 1000 - 10 - 30 = 960 and 1000 - 20 - 40 = 940. Setting the second offset must not disturb
    // the first.
    ExpectVec(rt->rect().size(), {960, 940}, "inset size");
    ExpectVec(rt->offsetMin(), {10, 20}, "offsetMin kept");
    ExpectVec(rt->offsetMax(), {-30, -40}, "offsetMax kept");
    const auto before = rt->GetWorldCorners();
    // Going from 960 to 500 wide brings each side in by 230, and the height is untouched.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    const auto after = rt->GetWorldCorners();
    EXPECT_NEAR(rt->rect().width, 500, 1e-3);
    // Pivot in the middle: both sides move by the same amount.
    EXPECT_NEAR((after[0].x - before[0].x), -(after[2].x - before[2].x), 1e-3);
    EXPECT_NEAR(after[0].y, before[0].y, 1e-3);

    struct Edge {
        RectTransform::Edge edge;
        glm::vec2 min;  // world bottom-left corner wanted
    };
    // The parent spans -500..500. Left gives x = -500 + 10 = -490, Right gives 500 - 10 - 100 =
    // 390. The other axis keeps the centred 80, hence -40.
    for (Edge e : {Edge{RectTransform::Edge::Left, {-490, -40}}, Edge{RectTransform::Edge::Right, {390, -40}},
                   Edge{RectTransform::Edge::Bottom, {-40, -490}}, Edge{RectTransform::Edge::Top, {-40, 390}}}) {
        RectTransform* pinned = Box("pinned", parent, {0, 0}, {80, 80});
        pinned->SetInsetAndSizeFromParentEdge(e.edge, 10, 100);
        const auto c = pinned->GetWorldCorners();
        ExpectVec({c[0].x, c[0].y}, e.min, "edge " + std::to_string(static_cast<int>(e.edge)));
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {400, 400});
    RectTransform* corner = Rect("corner", parent, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    RectTransform* fill = Rect("fill", parent, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    RectTransform* inner = Rect("inner", fill, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    parent->SetSizeDelta({800, 600});
    // Read right after the resize, through the plain Transform API.
    EXPECT_NEAR(corner->localPosition().x, 390, 1e-3);
    EXPECT_NEAR(corner->localPosition().y, 290, 1e-3);
    EXPECT_NEAR(fill->rect().width, 780, 1e-3);
    // Two levels down: fill is now 780 x 580 around the origin, so its bottom left is (-390,
    // -290), and inner sits 5 in from there.
    EXPECT_NEAR(inner->position().x, -390 + 5, 1e-3);
    EXPECT_NEAR(inner->position().y, -290 + 5, 1e-3);
}

TEST_F(RectTransformTest, LocalPositionSetThroughTheTransformMovesTheAnchoredPosition) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {400, 400});
    RectTransform* rt = Rect("child", parent, {0, 1}, {0, 1}, {.5f, .5f}, {50, -50}, {20, 20});
    // What a move tween does each frame.
    rt->SetLocalPosition({-100, 100, 7});
    // The anchor is the parent's top left, (-200, 200), and the anchored position is measured from
    // it: -100 + 200 = 100 and 100 - 200 = -100.
    ExpectVec(rt->anchoredPosition(), {100, -100}, "anchored after a local move");
    parent->SetSizeDelta({600, 600});
    ExpectVec(rt->anchoredPosition(), {100, -100}, "anchored kept over a resize");
    // The top left anchor has moved to (-300, 300), which carries the child along.
    EXPECT_NEAR(rt->localPosition().x, -200, 1e-3);
    EXPECT_NEAR(rt->localPosition().y, 200, 1e-3);
    EXPECT_EQ(rt->localPosition().z, 7);  // depth is left alone

    // Re-parenting keeping the world position keeps the corners; without, the anchored position.
    RectTransform* other = Box("other", nullptr, {300, 300}, {100, 100});
    const auto before = rt->GetWorldCorners();
    rt->SetParent(other, true);
    const auto after = rt->GetWorldCorners();
    ExpectVec({after[0].x, after[0].y}, {before[0].x, before[0].y}, "world kept");
    // Read after the first move because keeping the world position changed it: the pivot at (-200,
    // 200) seen from the new anchor (250, 350) is (-450, -150).
    const glm::vec2 anchored = rt->anchoredPosition();
    // With false those same numbers now apply to the old parent's corner, so the child lands
    // elsewhere in the world.
    rt->SetParent(parent, false);
    ExpectVec(rt->anchoredPosition(), anchored, "anchored kept");
}

}  // namespace
}  // namespace engine
