#pragma once
#include <string>

namespace ostrivo {

enum class DailyItemType { Shark = 0, Map = 1, Coin = 2, Trail = 3 };

// One day of the daily reward's table; the table is set in the dialog's layout, one per day view.
struct ItemRewardDataModel {
    DailyItemType Type = DailyItemType::Coin;
    int CoinValue = 0;
    int CoinImage = 0;  // index into the day view's coin pictures
    int ItemID = 0;     // the cosmetic's id
    std::string ItemName;
};

}  // namespace ostrivo
