#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace ostrivo {

// Things a map can hold besides the coloured boats; the value names are the prop layer names.
enum class ObjectType {
    StaticProp1x0_5 = 0,
    StaticProp1x1 = 1,
    StaticProp1x1Island = 2,
    StaticPropTree = 3,
    StaticProp1x1Ice = 4,
    StaticProp1x1Pillar = 5,
    StaticProp1x1Conch = 6,
    StaticProp1x1Shell = 7,
    StaticProp1x1StatueHead = 8,
    StaticProp1x0_5WoodLog = 9,
    StaticProp1x1Rocket = 10,
    StaticProp1x1Square = 11,
    StaticProp1x1Ship = 12,
    StaticProp1x1Post = 13,
    StaticProp1x0_5Wood = 14,
    StaticProp0_3x0_3 = 15,
    Pirate1 = 16,
    StepLimit = 17,
    StaticProp1x1MushRoom = 18,
    StaticProp1x0_5Crystal = 19,
    StaticProp1x0_5HeadBone = 20,
    StaticProp1x0_5HeadBone_v2 = 21,
    StaticProp1x1BeeHive = 22,
    StaticProp1x1LandField = 23,
    StaticProp1x1Bush = 24,
    StaticProp1x1Creeper = 25,
    StaticProp1x1Lava = 26,
    StaticProp1x0_5Log = 27,
};

inline constexpr int kObjectTypeCount = 28;

// The value name, which is also the layer name.
std::string_view ObjectTypeName(ObjectType type);
std::optional<ObjectType> ParseObjectType(std::string_view name);
// Every value in number order.
const std::array<ObjectType, kObjectTypeCount>& AllObjectTypes();
// Pirate1 and StepLimit carry boats; every other value is a prop.
bool IsPropType(ObjectType type);

}  // namespace ostrivo
