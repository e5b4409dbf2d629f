/*
 * Keeps the level state behind a latch: of two Set(Ended) calls without a StartAttempt between
 * them, only the first returns true.
 */
#include "level/GameState.h"

namespace ostrivo {
namespace {

GameState g_mainGameState = GameState::Playing;

}  // namespace

GameState LevelGameState::Get() { return g_mainGameState; }

bool LevelGameState::Set(GameState state) {
    if (g_mainGameState == GameState::Ended) return false;
    g_mainGameState = state;
    return true;
}

void LevelGameState::StartAttempt() { g_mainGameState = GameState::Playing; }

}  // namespace ostrivo
