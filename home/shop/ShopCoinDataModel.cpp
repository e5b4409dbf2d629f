/*
 * Turns one layout string into a coin-tab entry, giving nullopt for malformed text instead of
 * throwing.
 */
#include "home/shop/ShopCoinDataModel.h"

#include <string_view>

namespace ostrivo {

std::optional<ShopCoinDataModel> ShopCoinDataModel::Parse(const std::string& text) {
    if (text == "offer") return ShopCoinDataModel{};
    constexpr std::string_view prefix = "coin:";
    // Six digits at most get through, so value peaks at 999999 and cannot overflow.
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size() || text.size() > prefix.size() + 6) return std::nullopt;
    int value = 0;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return ShopCoinDataModel{true, value};
}

}  // namespace ostrivo
