#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One cosmetic of the shop: a boat skin, map theme, shark or trail.
struct ShopItemDataModel {
    int AvatarID = 0;  // picture index within the item's shop tab
    int BoatID = 0;    // the id the profile's owned lists and equipped ids hold
    bool CantOpen = false;
    std::string ItemName;
    std::string ItemDescriptions;
    std::string SkillName;
    std::string ReasonCantOpen;
    int Price = 0;  // coins; 0 means it is unlocked by rewarded ads
    int CountAdsToUnlock = 0;

    static constexpr auto Fields = std::tuple{
        engine::Field("AvatarID", &ShopItemDataModel::AvatarID),
        engine::Field("BoatID", &ShopItemDataModel::BoatID),
        engine::Field("CantOpen", &ShopItemDataModel::CantOpen),
        engine::Field("ItemName", &ShopItemDataModel::ItemName),
        engine::Field("ItemDescriptions", &ShopItemDataModel::ItemDescriptions),
        engine::Field("SkillName", &ShopItemDataModel::SkillName),
        engine::Field("ReasonCantOpen", &ShopItemDataModel::ReasonCantOpen),
        engine::Field("Price", &ShopItemDataModel::Price),
        engine::Field("CountAdsToUnlock", &ShopItemDataModel::CountAdsToUnlock)};
};

// One shop tab's items, in the order the shop shows them ("ListBoats" in every tab's file).
struct ListItemDataModel {
    std::vector<ShopItemDataModel> ListBoats;

    static constexpr auto Fields = std::tuple{engine::Field("ListBoats", &ListItemDataModel::ListBoats)};
};

}  // namespace ostrivo
