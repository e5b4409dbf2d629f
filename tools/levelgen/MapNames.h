#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace ostrivo::levelgen {

// The size of a boat as the game counts it; pirates are reported apart (they never pair).
enum class BoatType { None = 0, Small = 1, Medium = 2, Big = 3, BoomBoat = 4 };

inline constexpr std::string_view kLayerPirates = "Pirate1";
inline constexpr std::string_view kLayerStepLimit = "StepLimit";
inline constexpr std::string_view kLayerFences = "Barriers";
inline constexpr std::string_view kLayerIce = "Ice";
inline constexpr std::string_view kLayerTimesLimit = "TimesLimit";
inline constexpr std::string_view kLayerTotalSteps = "TotalSteps";
inline constexpr std::string_view kPropertyId = "1";

// A boat layer: one size, one colour number 0 to 11 (6 to 11 are the second colour family).
struct BoatLayer {
    BoatType Type = BoatType::None;
    int Colour = 0;
};

// The 36 boat layers in the order the map loader numbers boats: for colour index 0 to 5, Small
// first family, Small second, Medium first, Medium second, Big first, Big second.
const std::array<BoatLayer, 36>& BoatLayersInNumberingOrder();
std::string_view BoatLayerName(BoatLayer layer);
std::optional<BoatLayer> FindBoatLayer(std::string_view name);

// Footprint in half-tile cells across and along the boat's axis.
int BoatWidthCells();
int BoatLengthCells(BoatType type, bool pirate);

// Props: every `ObjectType` name that places a prop, with its footprint in half-tile cells at
// rotation 0 (across x, along y). "Pirate1" and "StepLimit" are object types too but carry boats.
struct PropKind {
    std::string_view Name;
    int WidthCells = 2;
    int HeightCells = 2;
};
std::optional<PropKind> FindPropKind(std::string_view name);
const std::array<PropKind, 26>& PropKinds();

}  // namespace ostrivo::levelgen
