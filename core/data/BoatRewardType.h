#pragma once
#include <cstdint>

namespace ostrivo {

// What an achievement pays; the numbers are the tables' values.
enum class BoatRewardType : std::int32_t {
    None = 0,
    Coin = 1,
    Life = 2,
    AddSlot = 3,
    Shuffle = 4,
    Remove = 5,
    Revival = 6,
    AddTime = 7,
};

}  // namespace ostrivo
