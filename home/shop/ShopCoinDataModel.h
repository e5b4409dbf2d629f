#pragma once
#include <optional>
#include <string>

namespace ostrivo {

// An entry of the shop's coin tab, set in the layout. A coin item with a nonzero price is the
// free-coin row, and the price is the amount it shows (and pays).
struct ShopCoinDataModel {
    bool IsCoinItem = false;
    int Price = 0;

    // "coin:100" is a coin item of 100; "offer" an entry that is not. Anything else: none.
    static std::optional<ShopCoinDataModel> Parse(const std::string& text);
};

}  // namespace ostrivo
