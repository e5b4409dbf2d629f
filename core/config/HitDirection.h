#pragma once

namespace ostrivo {

// The side of a boat that was hit, in the boat's own frame.
enum class HitDirection { Forward = 0, Right = 1, Back = 2, Left = 3 };

}  // namespace ostrivo
