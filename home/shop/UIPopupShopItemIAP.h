#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ostrivo {

// A cell of the shop's coin tab; the free-coin row: its coins once a day at once, then for a
// rewarded ad.
class UIPopupShopItemIAP : public engine::Component, public engine::LayoutHooks {
public:
    engine::GameObject* m_btnFree = nullptr;
    engine::GameObject* m_notiButtonFree = nullptr;    // the reminder dot
    engine::GameObject* m_iconAdsButtonFree = nullptr;  // the ad mark on the button
    std::vector<engine::Text*> m_textNormalReward;     // the first shows the amount
    int m_coin = 0;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void SetupCoinFree(int coin);
    void OnButtonFree();
};

}  // namespace ostrivo
