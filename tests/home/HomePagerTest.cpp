/*
 * Checks the paging rules of the home screen as plain calculations, with no scene or engine. The
 * tests play the part of the view: they call Held for frames with the finger down and Free for
 * frames without it, passing true on the frame of release, and feed each returned scroll value
 * into the next call. The pager answers with a Step saying where to scroll, whether to move the
 * highlight and whether to give feedback.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/HomePager.h"

namespace ostrivo {
namespace {

TEST(HomePagerTest, PagesSitEvenlyAndStartOnTheMiddleOne) {
    HomePager pager(3);
    // Page i of n sits at i / (n - 1), so three pages lie at 0, 0.5 and 1.
    EXPECT_FLOAT_EQ(pager.PageValue(0), 0.0f);
    EXPECT_FLOAT_EQ(pager.PageValue(1), 0.5f);
    EXPECT_FLOAT_EQ(pager.PageValue(2), 1.0f);
    const HomePager::Step step = pager.Start();
    EXPECT_EQ(pager.currentIndex(), 1);
    EXPECT_FLOAT_EQ(step.scrollValue, 0.5f);
    EXPECT_EQ(step.moveHighlight, 1);
    EXPECT_FALSE(step.playFeedback);
}

TEST(HomePagerTest, ReleaseDecidesThePageBySwipeOrByTheNearestPage) {
    struct Case {
        const char* name;
        int startPage;
        float dragTo;    // the list's scroll value under the finger at release
        float distance;  // release x minus press x, world units
        bool blocked;    // a dialog open or DoNotPush
        int page;
        bool feedback;
    };
    // Feedback is expected exactly where the page differs from the starting one. A swipe needs
    // more than one unit of travel and no block; otherwise the nearest page wins: 0.85 is 0.15
    // from page 2 but 0.35 from page 1.
    const Case cases[] = {
        {"finger left turns to the next page", 1, 0.5f, -1.5f, false, 2, true},
        {"finger right turns to the previous page", 1, 0.5f, 1.5f, false, 0, true},
        {"0.9 units is no swipe: stays on the nearest page", 1, 0.6f, -0.9f, false, 1, false},
        {"0.9 units is no swipe: settles on the page it was dragged to", 1, 0.85f, -0.9f, false, 2, true},
        {"exactly one unit is no swipe", 1, 0.5f, 1.0f, false, 1, false},
        {"a dialog open: no swipe turn", 1, 0.5f, -1.5f, true, 1, false},
        {"blocked but dragged far: the nearest page still wins", 1, 0.9f, -1.5f, true, 2, true},
        {"swiping right on page 0 keeps it, silently", 0, 0.0f, 1.5f, false, 0, false},
        {"swiping left on the last page keeps it, silently", 2, 1.0f, -1.5f, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomePager pager(3);
        pager.Start();
        // Start always lands on page 1, so other pages are reached by a tab click, and the
        // highlight is reported as arrived to end that move before the drag begins.
        if (c.startPage != 1) {
            pager.TabClicked(c.startPage);
            pager.HighlightArrived();
        }
        // The press is at x = 5, so a distance of -1.5 means a release at 3.5.
        pager.Held(true, 5.0f, pager.PageValue(c.startPage));
        pager.Held(false, 5.0f + c.distance, c.dragTo);
        const HomePager::Step step = pager.Free(true, 5.0f + c.distance, c.dragTo, c.blocked, 3);
        EXPECT_EQ(pager.currentIndex(), c.page);
        EXPECT_EQ(step.playFeedback, c.feedback);
        // Settling: a tenth of the way a frame, toward the chosen page.
        float value = step.scrollValue;
        // Each frame leaves nine tenths of the distance, so after 200 frames less than a millionth
        // of it remains.
        for (int frame = 0; frame < 200; ++frame) value = pager.Free(false, 0, value, c.blocked, 3).scrollValue;
        EXPECT_NEAR(value, pager.PageValue(c.page), 1e-3f);
    }
}

TEST(HomePagerTest, EasingMovesATenthOfTheRemainingDistanceEachFrame) {
    HomePager pager(3);
    pager.Start();
    pager.TabClicked(2);
    EXPECT_TRUE(pager.isTweening());
    const float v1 = pager.Free(false, 0, 0.5f, false, 3).scrollValue;
    // 0.5 + (1 - 0.5) / 10 = 0.55, and the next frame gives 0.55 + 0.45 / 10 = 0.595.
    EXPECT_FLOAT_EQ(v1, 0.55f);
    const float v2 = pager.Free(false, 0, v1, false, 3).scrollValue;
    EXPECT_FLOAT_EQ(v2, 0.595f);
    // The pager does not time the highlight's move itself; it counts as tweening until the caller
    // reports the arrival.
    pager.HighlightArrived();
    EXPECT_FALSE(pager.isTweening());
}

TEST(HomePagerTest, TabClicksOutsideThePagesDoNothing) {
    HomePager pager(3);
    pager.Start();
    // The nearest indexes outside the valid range 0 to 2, one on each side.
    for (int index : {-1, 3}) {
        const HomePager::Step step = pager.TabClicked(index);
        EXPECT_EQ(pager.currentIndex(), 1);
        // An empty value tells the caller to leave the highlight alone, which differs from moving
        // it to page 0.
        EXPECT_FALSE(step.moveHighlight.has_value());
        EXPECT_FALSE(step.playFeedback);
    }
}

TEST(HomePagerTest, TabsGrowAndRiseAsTheHighlightNears) {
    struct Case {
        float tabX, highlightX;
        float label, y, icon;
        bool selected;
    };
    // With near = 1 minus the distance, at least 0, the label is 0.75 x near, the height 10 + 80 x
    // near and the icon 0.75 + 0.3 x near. At distance 0.25, near is 0.75, giving 0.5625, 70 and
    // 0.975.
    const Case cases[] = {
        {2.0f, 2.0f, 0.75f, 90.0f, 1.05f, true},
        {2.0f, 2.5f, 0.375f, 50.0f, 0.9f, false},
        {2.0f, 0.5f, 0.0f, 10.0f, 0.75f, false},  // capped at one unit away
        {-1.0f, -1.25f, 0.5625f, 70.0f, 0.975f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tabX) + " vs " + std::to_string(c.highlightX));
        const HomePager::TabLook look = HomePager::LookOfTab(c.tabX, c.highlightX, 10.0f, 80.0f);
        EXPECT_FLOAT_EQ(look.labelScale, c.label);
        EXPECT_FLOAT_EQ(look.localY, c.y);
        EXPECT_FLOAT_EQ(look.iconScale, c.icon);
        EXPECT_EQ(look.selected, c.selected);
    }
}

}  // namespace
}  // namespace ostrivo
