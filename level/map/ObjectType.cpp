/*
 * Converts object types to and from their text names through one table indexed by the enum's
 * numeric value, so both directions always agree.
 */
#include "level/map/ObjectType.h"

namespace ostrivo {
namespace {

// Order matters: entry i names the type whose value is i, so "Pirate1" at index 16 belongs to
// value 16. Too few strings would still compile, leaving empty names at the end.
constexpr std::array<std::string_view, kObjectTypeCount> kNames{
    "StaticProp1x0_5",         "StaticProp1x1",          "StaticProp1x1Island",    "StaticPropTree",
    "StaticProp1x1Ice",        "StaticProp1x1Pillar",    "StaticProp1x1Conch",     "StaticProp1x1Shell",
    "StaticProp1x1StatueHead", "StaticProp1x0_5WoodLog", "StaticProp1x1Rocket",    "StaticProp1x1Square",
    "StaticProp1x1Ship",       "StaticProp1x1Post",      "StaticProp1x0_5Wood",    "StaticProp0_3x0_3",
    "Pirate1",                 "StepLimit",              "StaticProp1x1MushRoom",  "StaticProp1x0_5Crystal",
    "StaticProp1x0_5HeadBone", "StaticProp1x0_5HeadBone_v2", "StaticProp1x1BeeHive", "StaticProp1x1LandField",
    "StaticProp1x1Bush",       "StaticProp1x1Creeper",   "StaticProp1x1Lava",      "StaticProp1x0_5Log",
};

// The casts rely on the enum values running from 0 without gaps.
constexpr std::array<ObjectType, kObjectTypeCount> MakeAll() {
    std::array<ObjectType, kObjectTypeCount> all{};
    for (int i = 0; i < kObjectTypeCount; ++i) all[i] = static_cast<ObjectType>(i);
    return all;
}
constexpr std::array<ObjectType, kObjectTypeCount> kAll = MakeAll();

}  // namespace

// A value outside the table yields an empty view instead of reading past the array.
std::string_view ObjectTypeName(ObjectType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kObjectTypeCount ? kNames[i] : std::string_view{};
}

// Matches the whole name, case included; an unknown name gives nullopt.
std::optional<ObjectType> ParseObjectType(std::string_view name) {
    for (int i = 0; i < kObjectTypeCount; ++i) {
        if (kNames[i] == name) return static_cast<ObjectType>(i);
    }
    return std::nullopt;
}

const std::array<ObjectType, kObjectTypeCount>& AllObjectTypes() { return kAll; }

// Works by exclusion, so a newly added type counts as a prop unless it is ruled out here.
bool IsPropType(ObjectType type) { return type != ObjectType::Pirate1 && type != ObjectType::StepLimit; }

}  // namespace ostrivo
