/*
 * Fills one row of the shop list, which holds cosmetic cells and coin cells side by side and shows
 * one kind at a time. OnLayoutLoaded finds the cells by name and has to run before either setup
 * call. Both setup calls start with RefreshView to switch the kind, then fill cells and hide spare
 * ones.
 */
#include "home/shop/UIPopUpShopHorizontalItem.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutError.h"
#include "home/shop/UIPopUpShopItem.h"
#include "home/shop/UIPopupShopItemIAP.h"

namespace ostrivo {
namespace {

// Accepts null and skips the SetActive call when the state already matches.
void Show(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

}  // namespace

void UIPopUpShopHorizontalItem::OnLayoutLoaded(engine::Layout&) {
    for (std::size_t i = 0; i < m_arrayButton.size(); ++i) {
        engine::Transform* cell = transform()->Find("Cell" + std::to_string(i));
        m_arrayButton[i] = cell ? cell->GetComponent<UIPopUpShopItem>() : nullptr;
        // Each cosmetic cell is required, whereas the IAP cells below are optional and end at the
        // first missing number.
        if (!m_arrayButton[i]) throw engine::LayoutError("shop row: no cosmetic cell 'Cell" + std::to_string(i) + "'");
    }
    m_arrayIAPItem.clear();
    for (int i = 0;; ++i) {
        engine::Transform* cell = transform()->Find("IAP" + std::to_string(i));
        UIPopupShopItemIAP* iap = cell ? cell->GetComponent<UIPopupShopItemIAP>() : nullptr;
        if (!iap) break;
        m_arrayIAPItem.push_back(iap);
    }
}

void UIPopUpShopHorizontalItem::RefreshView(ShopTabType tabType) {
    const bool coinTab = tabType == ShopTabType::TabCoin;
    for (UIPopupShopItemIAP* iap : m_arrayIAPItem) Show(iap, coinTab);
    for (UIPopUpShopItem* cell : m_arrayButton) Show(cell, !coinTab);
    for (engine::GameObject* cell : m_arrayButtonChallenge) {
        if (cell && cell->activeSelf()) cell->SetActive(false);
    }
}

void UIPopUpShopHorizontalItem::SetupBoat(UIPopUpShop* shop, const std::vector<Entry>& items, int currentId,
                                          ShopTabType tabType) {
    RefreshView(tabType);
    for (std::size_t j = 0; j < m_arrayButton.size(); ++j) {
        UIPopUpShopItem* cell = m_arrayButton[j];
        if (!cell) continue;
        // A last row with one item hides its second cell, which RefreshView has just shown.
        if (j >= items.size()) {
            Show(cell, false);
            continue;
        }
        Show(cell, true);
        cell->SetupItem(shop, items[j].item, items[j].sprite, tabType);
        cell->SetSelected(items[j].item.BoatID == currentId);
    }
}

void UIPopUpShopHorizontalItem::SetupIAP(const ShopCoinDataModel& entry) {
    RefreshView(ShopTabType::TabCoin);
    if (!entry.IsCoinItem || entry.Price == 0 || m_arrayIAPItem.empty()) return;
    m_arrayIAPItem[0]->SetupCoinFree(entry.Price);
    // RefreshView turned on all the IAP cells, but the free-coin row uses just the first.
    for (std::size_t i = 1; i < m_arrayIAPItem.size(); ++i) Show(m_arrayIAPItem[i], false);
}

}  // namespace ostrivo
