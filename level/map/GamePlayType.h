#pragma once

namespace ostrivo {

// The level's mode, as the in-level screen keeps it.
enum class GamePlayType { Normal = 0, Time = 1, Step = 2 };

}  // namespace ostrivo
