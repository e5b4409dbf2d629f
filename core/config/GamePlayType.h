#pragma once

namespace ostrivo {

// A level's mode, set by the map loader; the level music follows it.
enum class GamePlayType { Normal = 0, Time = 1, Step = 2 };

}  // namespace ostrivo
