#pragma once

namespace ostrivo {

// The level state. Nothing ever enters IsMoving; it is kept for its number.
enum class GameState { Playing = 0, IsMoving = 1, Paused = 2, Ended = 3 };

// The offer after a lost attempt, chosen by the level controller and shown by the end-of-level
// dialog.
enum class StateContinue { ContinueSlot = 0, ContinueRevival = 1, Replay = 2, MoreTime = 3 };

// The one level state of the process, not reset by scene loads. A level is decided exactly once:
// once Ended, only a level load or a continue changes it, and every other writer (dialogs, the
// shuffle storm, a sinking boat, the time-up handler) is ignored.
class LevelGameState {
public:
    static GameState Get();
    // Any writer but a load or a continue: does nothing (and returns false) while Ended.
    static bool Set(GameState state);
    // A level load, fresh or continued, and the continue paths of the end-of-level dialog:
    // Playing from any state.
    static void StartAttempt();
};

}  // namespace ostrivo
