/*
 * Sets the level's game state to Paused on enable and to Playing on disable, whatever it was
 * before.
 */
#include "level/ui/UIPopUpNotificationEx.h"

#include "level/MainGameController.h"

namespace ostrivo {

void UIPopUpNotificationEx::OnEnable() { MainGameController::SetMainGameState(GameState::Paused); }

void UIPopUpNotificationEx::OnDisable() { MainGameController::SetMainGameState(GameState::Playing); }

}  // namespace ostrivo
