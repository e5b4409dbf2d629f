#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "level/boat/BoatType.h"

namespace ostrivo {

// The boat layers: two colour families per size, six colours each. The value names are the layer
// names; a value's position is the colour index within its family.
enum class SmallShipColorType1 { Boat1_1LightOrange, Boat1_1LightGreen, Boat1_1Yellow, Boat1_1Blue, Boat1_1DarkPink, Boat1_1LightPurple };
enum class SmallShipColorType2 { Boat1_2Orange, Boat1_2Red, Boat1_2Pink, Boat1_2DarkPurple, Boat1_2LightPink, Boat1_2Green };
enum class MediumShipColorType1 { Boat2_1Blue, Boat2_1LightGreen, Boat2_1LightPink, Boat2_1Yellow, Boat2_1DarkOrange, Boat2_1LightOrange };
enum class MediumShipColorType2 { Boat2_2DarkPurple, Boat2_2DarkPink, Boat2_2DarkOrange, Boat2_2DarkRed, Boat2_2LightYellow, Boat2_2DarkBlue };
enum class BigShipColorType1 { Boat3_1DarkPurple, Boat3_1Orange, Boat3_1LightBlue, Boat3_1DarkGreen, Boat3_1Blue, Boat3_1DarkPink };
enum class BigShipColorType2 { Boat3_2LightPink, Boat3_2Brown, Boat3_2Pink, Boat3_2LightRed, Boat3_2LightGreen, Boat3_2Purple };

inline constexpr int kColorsPerFamily = 6;

// One boat layer: its name, size, family and colour index (0 to 5 within the family).
struct BoatLayer {
    std::string_view Name;
    BoatType Size = BoatType::Small;
    bool SecondFamily = false;
    int ColorIndex = 0;

    // 0 to 11: the second family counts from 6.
    int ColorNumber() const { return SecondFamily ? ColorIndex + kColorsPerFamily : ColorIndex; }
    // The colour's own name: "LightOrange" of "Boat1_1LightOrange".
    std::string_view ColorName() const { return Name.substr(7); }
};

// The 36 layers in the order boats are numbered: for colour index 0 to 5, Small first family,
// Small second, Medium first, Medium second, Big first, Big second.
const std::array<BoatLayer, 36>& BoatLayersInOrder();
const BoatLayer* FindBoatLayer(std::string_view name);
// The layer of a size, family and colour index; null for a size without layers.
const BoatLayer* FindBoatLayer(BoatType size, bool secondFamily, int colorIndex);

}  // namespace ostrivo
