/*
 * Runs the free-coin row, where both ways of claiming end in PayFreeCoins. SetupCoinFree stores
 * the amount and shows either the ad mark or the reminder, and OnButtonFree asks again at the
 * press whether today's coins were taken, so a row drawn earlier does not decide the path.
 */
#include "home/shop/UIPopupShopItemIAP.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/Text.h"
#include "home/shop/ShopServices.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

constexpr const char* kFreeCoinPlacement = TrackingEventParameterValue::SHOP;
constexpr const char* kFreeCoinSource = "ShopIAP";

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

engine::GameObject* Child(engine::Component& owner, const char* path) {
    engine::Transform* t = owner.transform()->Find(path);
    if (!t) throw engine::LayoutError(std::string("free-coin cell: no child '") + path + "'");
    return t->gameObject();
}

// Pays what the row shows: the coins, then "daily_get_free_coin".
void PayFreeCoins(int coin) {
    ShopServices& services = ShopServices::Get();
    // The claim is recorded before the coins are added, so code that reacts to the new balance
    // already finds today's coins taken.
    services.StoreFreeCoinTakenNow();
    services.CurrencyCoinEarn(coin, kFreeCoinSource, services.Level());
}

}  // namespace

void UIPopupShopItemIAP::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonFree", this, &UIPopupShopItemIAP::OnButtonFree);
}

void UIPopupShopItemIAP::OnLayoutLoaded(engine::Layout&) {
    m_btnFree = Child(*this, "BtnFree");
    m_notiButtonFree = Child(*this, "BtnFree/Noti");
    m_iconAdsButtonFree = Child(*this, "BtnFree/IconAds");
    // Clearing first keeps a repeated load from listing the texts twice. TxtReward is looked up
    // first because SetupCoinFree writes the amount into element 0.
    m_textNormalReward.clear();
    for (const char* name : {"TxtReward", "TxtRewardLabel"}) {
        if (engine::Transform* t = transform()->Find(name)) {
            if (auto* text = t->GetComponent<engine::Text>()) m_textNormalReward.push_back(text);
        }
    }
    if (m_textNormalReward.empty()) throw engine::LayoutError("free-coin cell: no 'TxtReward' text");
}

void UIPopupShopItemIAP::SetupCoinFree(int coin) {
    m_coin = coin;
    if (!m_textNormalReward.empty()) m_textNormalReward[0]->SetText(std::to_string(coin));
    Show(m_btnFree, true);
    const bool takenToday = ShopServices::Get().IsTodayShowFreeCoinAuto();
    Show(m_iconAdsButtonFree, takenToday);
    Show(m_notiButtonFree, !takenToday);
}

void UIPopupShopItemIAP::OnButtonFree() {
    ShopServices& services = ShopServices::Get();
    services.PlayButtonFeedback();
    // The callback captures this copy and not the cell, so it pays the amount that was pressed
    // even if the cell is gone or set up anew.
    const int coin = m_coin;
    if (services.IsTodayShowFreeCoinAuto()) {
        services.ViewRewardedVideo([coin] { PayFreeCoins(coin); }, {}, kFreeCoinPlacement, true);
    } else {
        PayFreeCoins(coin);
    }
    // Posted for the press, not for the payment: in the ad branch the coins may still be pending.
    PostEvent(this, EventInGameConfig::OnPlayerClickMoreOffer);
}

}  // namespace ostrivo
