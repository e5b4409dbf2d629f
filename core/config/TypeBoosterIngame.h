/*
 * Numbers the booster kinds and coins that decoration rewards name.
 */
#pragma once

namespace ostrivo {

enum class TypeBoosterIngame { AddSlot = 0, Shuffle = 1, Remove = 2, Revival = 3, AddTime = 4, Coin = 5 };

}  // namespace ostrivo
