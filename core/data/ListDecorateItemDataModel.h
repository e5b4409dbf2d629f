#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/config/TypeBoosterIngame.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// A reward granted once when an area is complete.
struct DecorateRewardDataModel {
    TypeBoosterIngame Type = TypeBoosterIngame::AddSlot;
    int Value = 0;  // boosters or coins

    static constexpr auto Fields = std::tuple{engine::Field("Type", &DecorateRewardDataModel::Type),
                                              engine::Field("Value", &DecorateRewardDataModel::Value)};
};

// One buildable item of an area.
struct DecorateItemDataModel {
    // Unique over all areas; AvatarID % 10 is the item's index within its area.
    int AvatarID = 0;
    std::string ItemName;
    int Price = 0;  // stars
    // The integer part is the item's block; a fractional value is a follow-up entry of that block.
    float priorityLevel = 0;
    bool wasUpgraded = false;

    static constexpr auto Fields = std::tuple{engine::Field("AvatarID", &DecorateItemDataModel::AvatarID),
                                              engine::Field("ItemName", &DecorateItemDataModel::ItemName),
                                              engine::Field("Price", &DecorateItemDataModel::Price),
                                              engine::Field("priorityLevel", &DecorateItemDataModel::priorityLevel),
                                              engine::Field("wasUpgraded", &DecorateItemDataModel::wasUpgraded)};
};

// One decoration area.
struct AreaDecorateDataModel {
    int DecorateLevel = 0;
    std::string DecorateName;
    std::vector<DecorateRewardDataModel> ListReward;
    std::vector<DecorateItemDataModel> ListItemInDecorate;  // at most 10

    static constexpr auto Fields = std::tuple{
        engine::Field("DecorateLevel", &AreaDecorateDataModel::DecorateLevel),
        engine::Field("DecorateName", &AreaDecorateDataModel::DecorateName),
        engine::Field("ListReward", &AreaDecorateDataModel::ListReward),
        engine::Field("ListItemInDecorate", &AreaDecorateDataModel::ListItemInDecorate)};
};

// The decoration areas in the order the player builds them; the profile's CurrentDecorateMapLevel
// indexes this list.
struct ListDecorateItemDataModel {
    std::vector<AreaDecorateDataModel> ListDecorate;

    static constexpr auto Fields = std::tuple{engine::Field("ListDecorate", &ListDecorateItemDataModel::ListDecorate)};
};

}  // namespace ostrivo
