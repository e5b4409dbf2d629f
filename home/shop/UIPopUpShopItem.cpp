/*
 * Fills one cosmetic cell from an item record and turns its button presses into unlocks and
 * equips. SetupItem stores the record with the ownership answer, then Display picks the buttons
 * from those fields. The press handlers change state through ShopUnlock and then have the popup
 * select this item and refresh. Here m_isOwner is written only in SetupItem, so a changed
 * ownership shows in the cell once SetupItem runs again.
 */
#include "home/shop/UIPopUpShopItem.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/shop/ShopServices.h"
#include "home/shop/ShopUnlock.h"
#include "home/shop/UIPopUpShop.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

// A null object is skipped, so Display can run before the widgets are bound; an object already in
// the wanted state gets no second SetActive call.
void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Throws instead of returning null, so a layout that lacks a child stops at load and not at some
// later press.
engine::GameObject* Child(engine::Component& owner, const char* path) {
    engine::Transform* t = owner.transform()->Find(path);
    if (!t) throw engine::LayoutError(std::string("shop cell: no child '") + path + "'");
    return t->gameObject();
}

template <class T>
T* ChildWidget(engine::Component& owner, const char* path) {
    T* widget = Child(owner, path)->GetComponent<T>();
    if (!widget) throw engine::LayoutError(std::string("shop cell: '") + path + "' lacks its widget");
    return widget;
}

}  // namespace

void UIPopUpShopItem::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnSelectItem", this, &UIPopUpShopItem::OnSelectItem);
    binder.Bind("OnClickAds", this, &UIPopUpShopItem::OnClickAds);
    binder.Bind("OnClickCoin", this, &UIPopUpShopItem::OnClickCoin);
    binder.Bind("OnButtonUse", this, &UIPopUpShopItem::OnButtonUse);
}

void UIPopUpShopItem::OnLayoutLoaded(engine::Layout&) {
    m_itemAvatar = ChildWidget<engine::Image>(*this, "Avatar");
    m_buttonAds = Child(*this, "BtnAds");
    m_buttonCoin = Child(*this, "BtnCoin");
    m_textCoinToBuy = ChildWidget<engine::Text>(*this, "BtnCoin/TxtPrice");
    m_buttonUse = Child(*this, "BtnUse");
    m_textEquipped = Child(*this, "TxtEquipped");
    m_imgBoder = Child(*this, "Border");
    m_panelBlock = Child(*this, "Block");
}

// Every field has to be stored before Display, which reads the type, id, price and ownership from
// the cell and takes only the picture as an argument.
void UIPopUpShopItem::SetupItem(UIPopUpShop* shop, const ShopItemDataModel& data, const std::string& sprite,
                                ShopTabType tab) {
    m_itemType = tab;
    m_popupShop = shop;
    m_itemData = data;
    m_itemId = data.BoatID;
    m_coinValue = data.Price;
    m_isOwner = ShopServices::Get().IsOwned(tab, m_itemId);
    Display(sprite);
}

void UIPopUpShopItem::Display(const std::string& sprite) {
    if (m_itemAvatar) {
        // An empty name clears the picture, so a reused cell does not keep the one of its former
        // item.
        m_itemAvatar->SetSprite(sprite.empty() ? nullptr : engine::Sprite::Find(sprite));
        m_itemAvatar->SetNativeSize();
        // Trail pictures are brought to one width with their proportions kept. SetNativeSize has
        // to run first, because the size it leaves is the one scaled here: 300 by 200 becomes 450
        // by 300. A zero width is left alone, as it would be the divisor.
        if (m_itemType == ShopTabType::TabTrail) {
            auto* rect = static_cast<engine::RectTransform*>(m_itemAvatar->transform());
            const glm::vec2 size = rect->sizeDelta();
            rect->SetAnchoredPosition({0, 0});
            if (size.x > 0) rect->SetSizeDelta({TrailPictureWidth, size.y * TrailPictureWidth / size.x});
        }
    }
    Show(m_panelBlock, false);
    ShopServices& services = ShopServices::Get();
    if (m_isOwner) {
        Show(m_buttonAds, false);
        Show(m_buttonCoin, false);
        // An owned item shows exactly one of the equipped mark and the use button, and neither way
        // to pay.
        const bool equipped = services.Equipped(m_itemType) == m_itemId;
        Show(m_textEquipped, equipped);
        Show(m_buttonUse, !equipped);
        return;
    }
    Show(m_buttonUse, false);
    Show(m_textEquipped, false);
    // The price also selects the way to pay: 0 offers the ad button, while 500, say, offers the
    // coin button with 500 on it.
    Show(m_buttonAds, m_coinValue == 0);
    Show(m_buttonCoin, m_coinValue != 0);
    if (m_textCoinToBuy) m_textCoinToBuy->SetText(std::to_string(m_coinValue));
}

void UIPopUpShopItem::SetSelected(bool selected) { Show(m_imgBoder, selected); }

void UIPopUpShopItem::OnSelectItem() {
    ShopServices::Get().PlayButtonFeedback();
    UIPopUpShop* shop = m_popupShop.get();
    if (!shop) return;
    shop->SetIDItemSelecting(m_itemId);
    shop->RefreshUI(false);
}

void UIPopUpShopItem::OnClickAds() {
    ShopServices& services = ShopServices::Get();
    services.PlayButtonFeedback();
    // The callback may run after the cell is gone, so it holds a Ref and checks it; a captured
    // this could dangle.
    engine::Ref<UIPopUpShopItem> self(this);
    services.ViewRewardedVideo(
        [self] {
            UIPopUpShopItem* item = self.get();
            if (!item) return;
            item->UnlockCurrentItem(false);
            ShopServices::Get().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_SHOP);
        },
        {}, TrackingEventName::VIEW_ADS_TO_UNLOCK_SHOP, true);
}

void UIPopUpShopItem::OnClickCoin() {
    ShopServices& services = ShopServices::Get();
    services.PlayButtonFeedback();
    // Only a balance below the price is refused: with a price of 500, 499 coins lead to tab view 4
    // and 500 coins buy the item.
    if (services.Coin() < m_coinValue) {
        if (UIPopUpShop* shop = m_popupShop.get()) {
            if (UIPopUpShop::m_currentTabView != 4) shop->OnButtonChangeTabView(4);
        }
        return;
    }
    UnlockCurrentItem(true);
}

// Shared end of the ad and coin paths. The flag tells ShopUnlock which of them it was, and the
// unlock comes before the popup check, so it does not depend on the popup still being there.
void UIPopUpShopItem::UnlockCurrentItem(bool isCoinUnlock) {
    ShopUnlock::UnlockCurrentItem(ShopServices::Get(), m_itemType, m_itemData, isCoinUnlock);
    UIPopUpShop* shop = m_popupShop.get();
    if (!shop) return;
    shop->SetIDItemSelecting(m_itemId);
    shop->RefreshUI(false);
}

void UIPopUpShopItem::OnButtonUse() {
    ShopServices& services = ShopServices::Get();
    services.PlayButtonFeedback();
    // Equipping comes before the refresh, so that cells set up again by it read the new equipped
    // id.
    ShopUnlock::Equip(services, m_itemType, m_itemId);
    UIPopUpShop* shop = m_popupShop.get();
    if (!shop) return;
    shop->SetIDItemSelecting(m_itemId);
    shop->RefreshUI(false);
}

}  // namespace ostrivo
