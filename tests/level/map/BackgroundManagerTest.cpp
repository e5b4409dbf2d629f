/*
 * Checks how a backdrop picture and its island are moved and scaled until markers on them meet the
 * corners of a board. Build makes a small hierarchy with the scales of the real one.
 * SetPositiopnBackground then takes the top corner and SetPositiopnIsland the bottom one, in that
 * order, and the second call does the bounded fitting. The last test covers the size adjustment,
 * which works on a picture that hasn't been scaled yet.
 */
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level/map/BackgroundManager.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

// A bare backdrop in the level board's units: canvas 0.018, anchors 0.045, island 0.18 world units.
class BackgroundManagerTest : public testing_support::EngineTest {
protected:
    // Scales multiply down the tree: 0.018 * 2.5 = 0.045 for the anchors and 0.018 * 10 = 0.18 for
    // the island. The left marker takes positive x, so 1250 lands at 22.5 in world units.
    void Build(glm::vec3 leftTopMarker, glm::vec3 rightTopMarker) {
        engine::GameObject* canvas = engine::GameObject::Create("Backdrop");
        canvas->transform()->SetLocalScale(glm::vec3(0.018f));
        m_bg = canvas->AddComponent<BackgroundManager>();
        auto child = [](const char* name, engine::Transform* parent, glm::vec3 at = glm::vec3(0), float scale = 1) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            go->transform()->SetLocalPosition(at);
            go->transform()->SetLocalScale(glm::vec3(scale));
            return go->transform();
        };
        engine::Transform* anchors = child("Anchors", canvas->transform(), glm::vec3(0), 2.5f);
        m_bg->m_leftTopAnchorPos = child("LeftTop", anchors);
        m_bg->m_rightTopAnchorPos = child("RightTop", anchors);
        m_bg->m_leftBotAnchorPos = child("LeftBot", anchors);
        engine::Transform* picture = child("Picture", canvas->transform(), {0, 0, 100});
        m_bg->m_rectBackground = picture;
        m_bg->m_realMapLeftTopPos = child("MarkerLeftTop", picture, leftTopMarker);
        m_bg->m_realMapRightTopPos = child("MarkerRightTop", picture, rightTopMarker);
        engine::Transform* islandLayer = child("IslandLayer", canvas->transform(), glm::vec3(0), 10);
        m_bg->m_rectIslandBot = child("Island", islandLayer, {0, 0, -150});
        m_bg->m_realIslandLeftBotPos = child("MarkerIsland", m_bg->m_rectIslandBot.get());
        // OnEnable is called by hand at the end, because the component was added before its
        // picture, anchors and markers existed.
        m_bg->OnEnable();
    }
    BackgroundManager* m_bg = nullptr;
};

TEST_F(BackgroundManagerTest, PictureMovesUntilItsMarkersMeetTheBoardsCorners) {
    Build({1250, 0, 1500}, {-1250, 0, 1500});
    // The stored origin is the picture's x and z, not its x and y.
    EXPECT_EQ(m_bg->Original(), glm::vec2(0, 100));
    struct Case {
        glm::vec3 top, bottom;
    };
    for (const Case& c : {Case{{22.5f, 1, 22.5f}, {22.5f, 1, -25.2f}}, Case{{22.5f, 1, 32.1f}, {22.5f, 1, -34.1f}},
                          Case{{23.4f, 1, 16.1f}, {23.4f, 1, -18.0f}}}) {
        const float b = m_bg->SetPositiopnBackground(c.top);
        // For a corner at x = 22.5 the result is 22.5 / 0.045 = 500; for 23.4 it is 520.
        EXPECT_NEAR(b, c.top.x / 0.045f, 1e-2f);  // the anchor's local x
        // The first call leaves the picture at its origin. From the second case on, this also
        // shows that it undoes the placement and the -700 left by the case before.
        EXPECT_EQ(m_bg->m_rectBackground->localPosition(), glm::vec3(0, 0, 100));
        m_bg->SetPositiopnIsland(c.bottom);
        EXPECT_LE(m_bg->LastFitPasses(), BackgroundManager::kMaxFitPasses);
        EXPECT_NEAR(m_bg->m_realMapLeftTopPos->position().x, c.top.x, 0.15f);
        EXPECT_NEAR(m_bg->m_realMapLeftTopPos->position().z, c.top.z, 0.05f);
        EXPECT_NEAR(m_bg->m_realMapRightTopPos->position().x, -c.top.x, 0.5f);
        EXPECT_NEAR(m_bg->m_realIslandLeftBotPos->position().z, c.bottom.z, 0.15f);
        EXPECT_EQ(m_bg->m_rectBackground->localPosition().y, -700);  // behind the board
    }
}

TEST_F(BackgroundManagerTest, FittingStopsAtItsBoundKeepsThePlacementAndLogsOnce) {
    // Both top markers at one point: the right one can never meet the mirrored anchor.
    Build({1250, 0, 1500}, {1250, 0, 1500});
    m_bg->SetPositiopnBackground({22.5f, 1, 30});
    // The capture starts after the first call, so the count covers the fitting alone.
    engine::LogCapture log;
    m_bg->SetPositiopnIsland({22.5f, 1, -30});
    // One more than the bound is how a failed fit is told apart from one that succeeded on its
    // last allowed pass.
    EXPECT_EQ(m_bg->LastFitPasses(), BackgroundManager::kMaxFitPasses + 1);
    EXPECT_EQ(log.Count("did not fit"), 1u);
    // The last placement stays: moved and grown, not put back.
    EXPECT_NE(m_bg->m_rectBackground->localPosition().z, 100);
    EXPECT_GT(m_bg->m_rectBackground->localScale().x, 1.5f);
    EXPECT_EQ(m_bg->m_rectBackground->localPosition().y, -700);
}

TEST_F(BackgroundManagerTest, SizeChangesOnlyBeforeTheFirstScaling) {
    Build({1250, 0, 1500}, {-1250, 0, 1500});
    // An amount of 1 stands for 0.45 of scale, so the picture goes from 1 to 0.55. The later
    // AddBGSize(0.5) has no effect, as the scale has already left its original value.
    m_bg->MinusBgSize(3);  // clamped to 1: 0.45 less
    EXPECT_NEAR(m_bg->m_rectBackground->localScale().x, 0.55f, 1e-6f);
    EXPECT_EQ(m_bg->OriginBGScale(), glm::vec3(1));
    m_bg->AddBGSize(0.5f);
    EXPECT_NEAR(m_bg->m_rectBackground->localScale().x, 0.55f, 1e-6f);

    // A second build gives an unscaled picture, so adding works: 0.2 * 0.45 = 0.09, which makes
    // 1.09.
    Build({1250, 0, 1500}, {-1250, 0, 1500});
    m_bg->AddBGSize(0.2f);
    EXPECT_NEAR(m_bg->m_rectBackground->localScale().z, 1.09f, 1e-6f);
}

}  // namespace
}  // namespace ostrivo
