/*
 * Checks that a board with UIPopUpNotificationEx pauses the level while it is active and resumes
 * it when it is hidden, unless the level has already ended.
 */
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "level/MainGameController.h"
#include "level/ui/UIPopUpNotificationEx.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;

TEST_F(LevelUiTest, NotificationBoardPausesTheLevelWhileItShows) {
    engine::GameObject* board = engine::GameObject::Create("NotificationBoard");
    // Adding the component to an active object already counts as showing, so the pause needs no
    // SetActive call.
    board->AddComponent<UIPopUpNotificationEx>();
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
    board->SetActive(false);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);

    // A decided level stays decided.
    LevelGameState::Set(GameState::Ended);
    board->SetActive(true);
    board->SetActive(false);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
}

}  // namespace
}  // namespace ostrivo
