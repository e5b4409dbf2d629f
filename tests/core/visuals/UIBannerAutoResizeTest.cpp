/*
 * Checks how much room a game screen gives up to an advertising banner, and on which edge. The
 * fixture feeds banner availability and heights through the static Ads hooks and builds a screen
 * with MakeScreen; the tests then either call DoResizeBoard directly or let the first frame do the
 * work from the remote configuration. Heights are in screen pixels and are divided by the canvas
 * scale factor before they reach the spacers and the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/visuals/UIBannerAutoResize.h"
#include "core/visuals/UIExtensions.h"
#include "engine/runtime/Log.h"
#include "tests/engine/ui/UiFixture.h"

namespace ostrivo {
namespace {

// A game screen: the content rectangle stretched over the canvas, a spacer on the top and the
// bottom edge, and a top safe-area object.
class UIBannerAutoResizeTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        // The hooks read the fixture's members at call time, so a test can change a value after
        // SetUp and still have it used.
        UIBannerAutoResize::Ads() = {[this] { return m_bannerAvailable; }, [this] { return m_bannerHeight; },
                                     [this] { return m_mrecHeight; }};
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be cleared before it is destroyed.
        UIBannerAutoResize::Ads() = {};
        UiTest::TearDown();
    }

    // Builds a complete screen on a new canvas and points the members at it. A caller that loops
    // destroys the canvas before building the next one. The spacers start with no height on their
    // edges, so what is measured later was added by the resizer.
    UIBannerAutoResize* MakeScreen(bool autoResize = false) {
        m_canvas = MakeCanvas();
        engine::RectTransform* root = m_canvas->rectTransform();
        m_board = Rect("Board", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        m_top = Rect("TopAd", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        m_bottom = Rect("BottomAd", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
        m_safeArea = engine::GameObject::Create("TopSafeArea", root);
        engine::GameObject* holder = engine::GameObject::Create("Resizer", root);
        UIBannerAutoResize* resize = holder->AddComponent<UIBannerAutoResize>();
        resize->m_isAutoResize = autoResize;
        resize->m_mainCanvas = m_canvas;
        resize->m_boardResizer = m_board;
        resize->m_topAd = m_top;
        resize->m_bottomAd = m_bottom;
        resize->m_topSafeArea = m_safeArea;
        return resize;
    }
    // Returns the shared configuration by reference, so that values written by a test are those
    // the resizer reads.
    RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

    bool m_bannerAvailable = true;
    int m_bannerHeight = 168;
    int m_mrecHeight = 500;
    engine::Canvas* m_canvas = nullptr;
    engine::RectTransform* m_board = nullptr;
    engine::RectTransform* m_top = nullptr;
    engine::RectTransform* m_bottom = nullptr;
    engine::GameObject* m_safeArea = nullptr;
};

TEST_F(UIBannerAutoResizeTest, BannerPositionDecidesWhichEdgeMakesRoomInCanvasUnits) {
    struct Case {
        const char* name;
        int position;
        bool mrec;
        int screenWidth, screenHeight;
        float topSpacer, bottomSpacer, boardTop, boardBottom;
    };
    // Position 0 means no banner and 2 means the top. Room at the top is a negative offsetMax and
    // room at the bottom a positive offsetMin. At twice the reference size the factor is 2, so 168
    // pixels take up 84 canvas units.
    const std::vector<Case> cases = {
        {"no banner", 0, false, 1080, 1920, 0, 0, 0, 0},
        {"top", 2, false, 1080, 1920, 168, 0, -168, 0},
        {"bottom", 1, false, 1080, 1920, 0, 168, 0, 168},
        {"any other position is the bottom", 5, false, 1080, 1920, 0, 168, 0, 168},
        {"medium rectangle at the bottom", 1, true, 1080, 1920, 0, 500, 0, 500},
        {"twice the reference screen halves the room", 2, false, 2160, 3840, 84, 0, -84, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        UIBannerAutoResize* resize = MakeScreen();
        resize->DoResizeBoard(c.position, c.mrec);
        EXPECT_EQ(resize->m_isMREC, c.mrec);
        EXPECT_FLOAT_EQ(m_top->size().y, c.topSpacer);
        EXPECT_FLOAT_EQ(m_bottom->size().y, c.bottomSpacer);
        EXPECT_FLOAT_EQ(m_board->offsetMax().y, c.boardTop);
        EXPECT_FLOAT_EQ(m_board->offsetMin().y, c.boardBottom);
        EXPECT_FLOAT_EQ(m_board->offsetMin().x, 0.0f);
        EXPECT_FLOAT_EQ(m_board->offsetMax().x, 0.0f);
        engine::DestroyImmediate(m_canvas->gameObject());
    }
}

TEST_F(UIBannerAutoResizeTest, TheScaleFactorFollowsTheCanvasScalerMatch) {
    struct Case {
        int width, height;
        float match, factor;
    };
    // Width and height ratios are blended as powers weighted by the match. For 2160 x 1920 they
    // are 2 and 1 against 1080 x 1920, so match 0 gives 2, match 1 gives 1, and 0.5 gives the
    // square root of 2. Where both ratios agree, the match makes no difference.
    const std::vector<Case> cases = {
        {1080, 1920, 0.0f, 1.0f}, {1080, 1920, 0.7f, 1.0f}, {2160, 3840, 0.3f, 2.0f},
        {2160, 1920, 0.0f, 2.0f}, {2160, 1920, 1.0f, 1.0f}, {2160, 1920, 0.5f, 1.41421356f},
        {2160, 1920, 3.0f, 1.0f},  // the match is clamped to 0..1
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        UIBannerAutoResize* resize = MakeScreen();
        m_canvas->gameObject()->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(UIExtensions::GetScaleFactor(*m_canvas->gameObject()->GetComponent<engine::CanvasScaler>()),
                    c.factor, 1e-5f);
        // The same factor must reach the banner height: 168 / 2 = 84, and 168 / 1.414 is about
        // 118.8.
        EXPECT_NEAR(resize->AdHeightInCanvas(false), 168.0f / c.factor, 1e-3f) << c.width << "x" << c.height;
        engine::DestroyImmediate(m_canvas->gameObject());
    }
}

TEST_F(UIBannerAutoResizeTest, AZeroSizedScreenNeverReachesTheDivision) {
    engine::Screen::SetSize(0, 0);
    UIBannerAutoResize* resize = MakeScreen();
    // Capturing starts once the screen is built, so the message must come from the resize call.
    engine::LogCapture log;
    resize->DoResizeBoard(2, false);
    EXPECT_FLOAT_EQ(m_top->size().y, 0.0f);
    EXPECT_FLOAT_EQ(m_board->offsetMax().y, 0.0f);
    EXPECT_TRUE(log.Contains("[Banner]"));
}

TEST_F(UIBannerAutoResizeTest, StartResizesByTheRemotePositionAndHidesTheOptionalTopObjects) {
    struct Case {
        const char* name;
        bool autoResize, bannerAvailable, disableDisplay;
        int position;
        bool safeAreaShown, topShown;
        float boardTop;
    };
    // Room and visibility are decided separately. The board still moves by 168 when no banner is
    // available or the top spacer is hidden. Without auto resize nothing is touched, not even the
    // spacer that the configuration disables.
    const std::vector<Case> cases = {
        {"banner on top", true, true, false, 2, true, true, -168},
        {"no banner available", true, false, false, 2, false, true, -168},
        {"top spacer disabled", true, true, true, 2, true, false, -168},
        {"not auto", false, false, true, 2, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_bannerAvailable = c.bannerAvailable;
        // Written before the frame below, in which the resizer reads the configuration.
        Remote().BannerPosition = c.position;
        Remote().BannerDisableDisplay = c.disableDisplay;
        MakeScreen(c.autoResize);
        Frames(1);
        EXPECT_EQ(m_safeArea->activeSelf(), c.safeAreaShown);
        EXPECT_EQ(m_top->gameObject()->activeSelf(), c.topShown);
        EXPECT_FLOAT_EQ(m_board->offsetMax().y, c.boardTop);
        engine::DestroyImmediate(m_canvas->gameObject());
    }
}

TEST_F(UIBannerAutoResizeTest, UnwiredAdHooksReserveNothing) {
    // Replaces the hooks from SetUp with empty ones. Both calls must cope with that: the height
    // counts as 0 and the banner as unavailable, which hides the safe area.
    UIBannerAutoResize::Ads() = {};
    UIBannerAutoResize* resize = MakeScreen();
    resize->DoResizeBoard(1, false);
    resize->SetupTopOptional();
    EXPECT_FLOAT_EQ(m_board->offsetMin().y, 0.0f);
    EXPECT_FALSE(m_safeArea->activeSelf());  // no banner available
}

}  // namespace
}  // namespace ostrivo
