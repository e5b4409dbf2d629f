#pragma once
#include <string>
#include <vector>

#include "core/data/ListDecorateItemDataModel.h"
#include "core/data/ListItemDataModel.h"

namespace ostrivo {

// Authoring aids for the data files: a picture paired with its record, whose number is read from
// the picture's name. The game does not read them at run time; the shop uses ItemShopDataModel as
// the record of a cell showing an item with its picture.

// One decoration item with its picture; the picture's name carries the item's id in its
// characters 18 to 20 ("decorate_item_pic_012" is 12).
struct ItemDecorateDataSetting {
    std::string Avatar;  // picture name; empty: none
    DecorateItemDataModel DecorateItem;

    // Sets DecorateItem.AvatarID from the picture's name (0 without a picture or a number there).
    void SetAvatar();
};

struct AreaDecorateDataModelSetting {
    int DecorateLevel = 0;
    std::string DecorateName;
    std::vector<DecorateRewardDataModel> ListReward;
    std::vector<ItemDecorateDataSetting> ListItemInDecorate;

    void SetAvatar();
};

// A shop item with its picture, whose name carries the item's number from its character 8 on
// ("ShopBoat100002" is 100002).
struct ItemShopDataModel {
    std::string Avatar;
    std::vector<ShopItemDataModel> ListBoats{ShopItemDataModel{}};

    // Sets the item's AvatarID from the picture's name (0 without a picture or a number there).
    void SetAvatar();
};

// The number written in `name` from `from` for at most `count` characters; 0 when there is none.
int NumberInName(const std::string& name, std::size_t from, std::size_t count);

}  // namespace ostrivo
