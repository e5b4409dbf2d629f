#pragma once

// The boats own the size enumeration; until their header is in the tree the bar keeps the same one.
#if __has_include("level/boat/BoatType.h")
#include "level/boat/BoatType.h"
#else
namespace ostrivo {
enum class BoatType { None = 0, Small = 1, Medium = 2, Big = 3, BoomBoat = 4 };
}  // namespace ostrivo
#endif

namespace ostrivo {

// A boat that left the board, as the match bar keeps it.
struct BoatTargetDataModel {
    ::ostrivo::BoatType BoatType = ::ostrivo::BoatType::None;
    int BoatColor = 0;  // 0 to 11; a pirate's own negative number in the bar
    int BoatCount = 0;  // remaining count of a target
    int BoatID = 0;     // the boat's order number
};

// What the level controller hands to the match bar for one boat.
struct BoatFlyToTarget {
    int Position = 0;  // index of the matching target, 0 when none
    BoatTargetDataModel BoatData;
};

// Two icons pair when size and colour number are equal; a negative number (a pirate) never pairs.
inline bool IsTwin(const BoatTargetDataModel& a, const BoatTargetDataModel& b) {
    return a.BoatColor >= 0 && b.BoatColor >= 0 && a.BoatType == b.BoatType && a.BoatColor == b.BoatColor;
}

}  // namespace ostrivo
