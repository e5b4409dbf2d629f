/*
 * Checks which backdrop a board shows for the boat or dinosaur theme and the remote type, and how
 * long that choice lasts. GetBGManager makes the choice on demand, and the tests then read its
 * index, the active objects and the water colours that share that index.
 */
#include <gtest/gtest.h>

#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Log.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "tests/level/map/BoardFixture.h"

namespace ostrivo::board_test {
namespace {

using ABTestBackGroundTest = BoardTest;

TEST_F(ABTestBackGroundTest, BackdropByThemeAndRemoteType) {
    // One combination of theme and remote type, with the expected index and whether the type must
    // be reported as unknown.
    struct Case {
        bool dino;
        int type;
        int index;
        bool warns;
    };
    // Boats get index 2 whatever the type. Dinosaurs get 3 for type 0 and 4 for type 1; type 7
    // falls back to 4 with a warning.
    for (const Case& c : {Case{false, 0, 2, false}, Case{false, 1, 2, false}, Case{true, 0, 3, false},
                          Case{true, 1, 4, false}, Case{true, 7, 4, true}}) {
        // A new board is needed for each row, because a boat choice, once made, would be returned
        // again for the dinosaur rows.
        m_board = LevelBoard::Create();
        ProfileManager::Instance()->SetIsUseSpine2D(c.dino);
        GameManager::Instance()->RemoteConfigData().TypeOfBackgroundDino = c.type;
        engine::LogCapture log;
        ABTestBackGround& backdrop = *m_board.Backdrop;
        BackgroundManager* chosen = backdrop.GetBGManager();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(backdrop.ChosenIndex(), c.index) << c.dino << " " << c.type;
        EXPECT_EQ(chosen, backdrop.m_arrayBGManager[c.index].get());
        EXPECT_EQ(backdrop.IsUseDino(), c.dino);
        for (std::size_t i = 0; i < backdrop.m_arrayBGManager.size(); ++i) {
            EXPECT_EQ(backdrop.m_arrayBGManager[i]->gameObject()->activeSelf(), static_cast<int>(i) == c.index) << i;
        }
        // The colour and offset arrays run parallel to the backdrops, so they must keep the same
        // order.
        EXPECT_EQ(backdrop.m_bgWater->shape().fill, backdrop.m_arrayMapWaterColor[c.index]);
        EXPECT_EQ(backdrop.m_bgWaterLimit->shape().fill, backdrop.m_arrayLimitWaterMap[c.index]);
        EXPECT_EQ(chosen->OffsetPosOutMap, backdrop.m_arrayOffsetPosOutMap[c.index]);
        EXPECT_EQ(log.Contains("TypeOfBackgroundDino"), c.warns);
    }
}

TEST_F(ABTestBackGroundTest, ADinosaurChoiceIsMadeAgainWhenTheThemeIsLeft) {
    ABTestBackGround& backdrop = *m_board.Backdrop;
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    backdrop.GetBGManager();
    // The fixture sets the remote type to 1, which gives index 4.
    EXPECT_EQ(backdrop.ChosenIndex(), 4);
    ProfileManager::Instance()->SetIsUseSpine2D(false);
    backdrop.GetBGManager();
    EXPECT_EQ(backdrop.ChosenIndex(), 2);
    // A boat choice stays once made.
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    backdrop.GetBGManager();
    EXPECT_EQ(backdrop.ChosenIndex(), 2);
}

}  // namespace
}  // namespace ostrivo::board_test
