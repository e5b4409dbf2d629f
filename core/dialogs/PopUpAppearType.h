#pragma once

namespace ostrivo {

// How a dialog enters the screen.
enum class PopUpAppearType { None = 0, MoveDownToUp = 1, MoveUpToDown = 2, ScaleSmallToBig = 3, ScaleFromButton = 4 };

}  // namespace ostrivo
