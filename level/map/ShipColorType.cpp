/*
 * Lays six lists of layer names out into one table of 36 boat layers at compile time. Both lookups
 * scan that table from the front and return a pointer into it, or null when nothing matches. The
 * table is constant and static, so the pointers stay valid for the whole run and the caller must
 * not free them.
 */
#include "level/map/ShipColorType.h"

namespace ostrivo {
namespace {

constexpr std::array<std::array<std::string_view, kColorsPerFamily>, 6> kFamilies{{
    {"Boat1_1LightOrange", "Boat1_1LightGreen", "Boat1_1Yellow", "Boat1_1Blue", "Boat1_1DarkPink", "Boat1_1LightPurple"},
    {"Boat1_2Orange", "Boat1_2Red", "Boat1_2Pink", "Boat1_2DarkPurple", "Boat1_2LightPink", "Boat1_2Green"},
    {"Boat2_1Blue", "Boat2_1LightGreen", "Boat2_1LightPink", "Boat2_1Yellow", "Boat2_1DarkOrange", "Boat2_1LightOrange"},
    {"Boat2_2DarkPurple", "Boat2_2DarkPink", "Boat2_2DarkOrange", "Boat2_2DarkRed", "Boat2_2LightYellow", "Boat2_2DarkBlue"},
    {"Boat3_1DarkPurple", "Boat3_1Orange", "Boat3_1LightBlue", "Boat3_1DarkGreen", "Boat3_1Blue", "Boat3_1DarkPink"},
    {"Boat3_2LightPink", "Boat3_2Brown", "Boat3_2Pink", "Boat3_2LightRed", "Boat3_2LightGreen", "Boat3_2Purple"},
}};

constexpr std::array<BoatLayer, 36> MakeLayers() {
    std::array<BoatLayer, 36> layers{};
    constexpr BoatType kSizes[3] = {BoatType::Small, BoatType::Medium, BoatType::Big};
    int n = 0;
    for (int color = 0; color < kColorsPerFamily; ++color) {
        for (int family = 0; family < 6; ++family) {
            // The row order of kFamilies decides size and family: row 3 gives 3 / 2 = 1, Medium,
            // and 3 % 2 = 1, the second family. With colour 2 that is Boat2_2DarkOrange, at place
            // 2 * 6 + 3 = 15.
            layers[n++] = BoatLayer{kFamilies[family][color], kSizes[family / 2], family % 2 == 1, color};
        }
    }
    return layers;
}
constexpr std::array<BoatLayer, 36> kLayers = MakeLayers();

}  // namespace

const std::array<BoatLayer, 36>& BoatLayersInOrder() { return kLayers; }

const BoatLayer* FindBoatLayer(std::string_view name) {
    for (const BoatLayer& layer : kLayers) {
        if (layer.Name == name) return &layer;
    }
    return nullptr;
}

const BoatLayer* FindBoatLayer(BoatType size, bool secondFamily, int colorIndex) {
    for (const BoatLayer& layer : kLayers) {
        if (layer.Size == size && layer.SecondFamily == secondFamily && layer.ColorIndex == colorIndex) return &layer;
    }
    return nullptr;
}

}  // namespace ostrivo
