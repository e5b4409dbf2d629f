#pragma once
#include <string>

#include "core/data/ListItemDataModel.h"
#include "core/data/ShopTabType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

class UIPopUpShop;

// One cosmetic cell of a shop row: its picture, the ad, coin and use buttons or the equipped
// mark, and the selection border. Its widgets are its own children.
class UIPopUpShopItem : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr float TrailPictureWidth = 450;

    engine::Image* m_itemAvatar = nullptr;
    engine::GameObject* m_buttonAds = nullptr;
    engine::GameObject* m_buttonCoin = nullptr;
    engine::GameObject* m_buttonUse = nullptr;
    engine::Text* m_textCoinToBuy = nullptr;
    engine::GameObject* m_textEquipped = nullptr;
    engine::GameObject* m_imgBoder = nullptr;
    engine::GameObject* m_panelBlock = nullptr;

    ShopItemDataModel m_itemData;
    bool m_isOwner = false;
    engine::Ref<UIPopUpShop> m_popupShop;
    int m_itemId = 0;
    int m_coinValue = 0;
    ShopTabType m_itemType = ShopTabType::TabBoat;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void SetupItem(UIPopUpShop* shop, const ShopItemDataModel& data, const std::string& sprite, ShopTabType tab);
    void SetSelected(bool selected);

    void OnSelectItem();
    void OnClickAds();
    void OnClickCoin();
    void OnButtonUse();

private:
    void Display(const std::string& sprite);
    void UnlockCurrentItem(bool isCoinUnlock);
};

}  // namespace ostrivo
