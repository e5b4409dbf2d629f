/*
 * Ties the shop's component classes to the names under which the layout registry knows them.
 */
#include "home/shop/ShopLayouts.h"

#include "engine/ui/LayoutRegistry.h"
#include "home/shop/UIPopUpShop.h"
#include "home/shop/UIPopUpShopHorizontalItem.h"
#include "home/shop/UIPopUpShopItem.h"
#include "home/shop/UIPopupShopItemIAP.h"

namespace ostrivo {
namespace {

template <class T>
void Component(const char* name) {
    // The check makes a repeated call harmless and leaves a name that is already registered as it
    // was.
    if (!engine::LayoutRegistry::Has(name)) engine::LayoutRegistry::Register<T>(name);
}

}  // namespace

void RegisterShopLayoutComponents() {
    Component<UIPopUpShop>("UIPopUpShop");
    Component<UIPopUpShopHorizontalItem>("UIPopUpShopHorizontalItem");
    Component<UIPopUpShopItem>("UIPopUpShopItem");
    Component<UIPopupShopItemIAP>("UIPopupShopItemIAP");
}

}  // namespace ostrivo
