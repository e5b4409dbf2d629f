#pragma once

namespace ostrivo {

// The direction of a chain link, from one post to the next.
enum class Dir { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

}  // namespace ostrivo
