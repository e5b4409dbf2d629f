/*
 * Ties boat layer names to a size and colour number, and prop names to their footprints, through
 * two fixed tables. Lookup by name walks the numbering order and compares each layer's table name,
 * so both directions rest on the same boat table. Unknown names give an empty optional, and a
 * layer outside the table gives an empty name.
 */
#include "tools/levelgen/MapNames.h"

namespace ostrivo::levelgen {
namespace {

// [size 0..2][family 0..1][colour index 0..5]
constexpr std::string_view kBoatNames[3][2][6] = {
    {{"Boat1_1LightOrange", "Boat1_1LightGreen", "Boat1_1Yellow", "Boat1_1Blue", "Boat1_1DarkPink", "Boat1_1LightPurple"},
     {"Boat1_2Orange", "Boat1_2Red", "Boat1_2Pink", "Boat1_2DarkPurple", "Boat1_2LightPink", "Boat1_2Green"}},
    {{"Boat2_1Blue", "Boat2_1LightGreen", "Boat2_1LightPink", "Boat2_1Yellow", "Boat2_1DarkOrange", "Boat2_1LightOrange"},
     {"Boat2_2DarkPurple", "Boat2_2DarkPink", "Boat2_2DarkOrange", "Boat2_2DarkRed", "Boat2_2LightYellow", "Boat2_2DarkBlue"}},
    {{"Boat3_1DarkPurple", "Boat3_1Orange", "Boat3_1LightBlue", "Boat3_1DarkGreen", "Boat3_1Blue", "Boat3_1DarkPink"},
     {"Boat3_2LightPink", "Boat3_2Brown", "Boat3_2Pink", "Boat3_2LightRed", "Boat3_2LightGreen", "Boat3_2Purple"}},
};

// A table is needed because names do not always tell the size: "1x0_5" goes with 2 by 1 half-tile
// cells, but "StaticPropTree" has no numbers at all. The count in the type must follow the list
// when a prop is added.
constexpr std::array<PropKind, 26> kProps = {{
    {"StaticProp1x0_5", 2, 1},         {"StaticProp1x1", 2, 2},          {"StaticProp1x1Island", 2, 2},
    {"StaticPropTree", 2, 2},          {"StaticProp1x1Ice", 2, 2},       {"StaticProp1x1Pillar", 2, 2},
    {"StaticProp1x1Conch", 2, 2},      {"StaticProp1x1Shell", 2, 2},     {"StaticProp1x1StatueHead", 2, 2},
    {"StaticProp1x0_5WoodLog", 2, 1},  {"StaticProp1x1Rocket", 2, 2},    {"StaticProp1x1Square", 2, 2},
    {"StaticProp1x1Ship", 2, 2},       {"StaticProp1x1Post", 2, 2},      {"StaticProp1x0_5Wood", 2, 1},
    {"StaticProp0_3x0_3", 1, 1},       {"StaticProp1x1MushRoom", 2, 2},  {"StaticProp1x0_5Crystal", 2, 1},
    {"StaticProp1x0_5HeadBone", 2, 1}, {"StaticProp1x0_5HeadBone_v2", 2, 1}, {"StaticProp1x1BeeHive", 2, 2},
    {"StaticProp1x1LandField", 2, 2},  {"StaticProp1x1Bush", 2, 2},      {"StaticProp1x1Creeper", 2, 2},
    {"StaticProp1x1Lava", 2, 2},       {"StaticProp1x0_5Log", 2, 1},
}};

// A layer lands at 6 * colour index + 2 * (size - 1) + family. Medium with colour 8 has index 2
// and family 1, so it lands at 12 + 2 + 1 = 15.
std::array<BoatLayer, 36> MakeOrder() {
    std::array<BoatLayer, 36> order{};
    std::size_t i = 0;
    for (int colour = 0; colour < 6; ++colour) {
        for (BoatType type : {BoatType::Small, BoatType::Medium, BoatType::Big}) {
            order[i++] = {type, colour};
            order[i++] = {type, colour + 6};
        }
    }
    return order;
}

}  // namespace

const std::array<BoatLayer, 36>& BoatLayersInNumberingOrder() {
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const std::array<BoatLayer, 36> order = MakeOrder();
    return order;
}

std::string_view BoatLayerName(BoatLayer layer) {
    // None becomes -1 and BoomBoat becomes 3, so both are refused before the table is indexed.
    // Medium with colour 8 reads [1][1][2], "Boat2_2DarkOrange".
    const int size = static_cast<int>(layer.Type) - 1;
    if (size < 0 || size > 2 || layer.Colour < 0 || layer.Colour > 11) return {};
    return kBoatNames[size][layer.Colour / 6][layer.Colour % 6];
}

std::optional<BoatLayer> FindBoatLayer(std::string_view name) {
    for (const BoatLayer& layer : BoatLayersInNumberingOrder()) {
        if (BoatLayerName(layer) == name) return layer;
    }
    return std::nullopt;
}

int BoatWidthCells() { return 2; }

int BoatLengthCells(BoatType type, bool pirate) {
    // The pirate flag outranks the type, so a pirate is 3 cells long even when its type is None.
    if (pirate) return 3;
    switch (type) {
        case BoatType::Small: return 2;
        case BoatType::Medium: return 3;
        case BoatType::Big: return 4;
        case BoatType::BoomBoat: return 3;
        case BoatType::None: break;
    }
    return 0;
}

std::optional<PropKind> FindPropKind(std::string_view name) {
    for (const PropKind& kind : kProps) {
        if (kind.Name == name) return kind;
    }
    return std::nullopt;
}

const std::array<PropKind, 26>& PropKinds() { return kProps; }

}  // namespace ostrivo::levelgen
