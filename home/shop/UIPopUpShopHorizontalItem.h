#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/data/ListItemDataModel.h"
#include "core/data/ShopTabType.h"
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutHooks.h"
#include "home/shop/ShopCoinDataModel.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

class UIPopUpShop;
class UIPopUpShopItem;
class UIPopupShopItemIAP;

// One row of the shop list: two cosmetic cells, or the coin tab's cells.
class UIPopUpShopHorizontalItem : public engine::Component, public engine::LayoutHooks {
public:
    std::array<UIPopUpShopItem*, 2> m_arrayButton{};
    std::vector<engine::GameObject*> m_arrayButtonChallenge;  // cells of other lists
    std::vector<UIPopupShopItemIAP*> m_arrayIAPItem;

    void OnLayoutLoaded(engine::Layout& layout) override;

    // The row's items with their pictures; a cell without an item is hidden.
    struct Entry {
        ShopItemDataModel item;
        std::string sprite;
    };
    void SetupBoat(UIPopUpShop* shop, const std::vector<Entry>& items, int currentId, ShopTabType tabType);
    void SetupIAP(const ShopCoinDataModel& entry);
    // The coin-tab cells show only in the coin tab, the cosmetic cells in the others.
    void RefreshView(ShopTabType tabType);
};

}  // namespace ostrivo
