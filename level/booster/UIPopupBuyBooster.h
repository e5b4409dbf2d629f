#pragma once
#include <any>
#include <functional>
#include <string>

#include "core/config/TypeBoosterIngame.h"
#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Painter.h"
#include "services/TrackingEventName.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ostrivo {

// The dialog through which a booster the player has none of is bought with coins, used from
// stock, or granted for a rewarded ad; then the booster takes effect on the board.
class UIPopupBuyBooster : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_BuyBooster";
    static constexpr const char* TrackingName = TrackingEventName::POPUP_BUY_BOOSTER;
    static constexpr const char* m_shuffleAnimString = "idle_doi_item";
    static constexpr const char* m_addSlotAnimString = "idle_continue2";
    static constexpr const char* m_removeAnimString = "idle_kkcau";

    // Layout references.
    engine::Text* m_coinText = nullptr;
    engine::Text* m_descText = nullptr;
    engine::SkeletonGraphic* m_boosterAnimation = nullptr;
    engine::Text* m_buyPrice = nullptr;
    engine::Button* m_buttonAds = nullptr;
    engine::Button* m_btnUse = nullptr;
    engine::Button* m_btnBuy = nullptr;
    engine::Text* m_boosterCountText = nullptr;
    engine::Color m_white{1, 1, 1, 1};
    engine::Color m_red{0.93f, 0.25f, 0.2f, 1};

    // Opens the dialog over the level ("UI/UI_PopUp_BuyBooster", no entry animation, 0.4 s,
    // scale kept, dark background) and fills it for the booster. Null without a dialog layer.
    static UIPopupBuyBooster* Open(TypeBoosterIngame boosterType);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void Init(TypeBoosterIngame boosterType);
    // Also on "updatebuyboosterpopup".
    void RefreshView(const std::any& sender = {});

    // Handlers.
    void OnButtonBuy();
    void UseBooster();
    void OnButtonWatchAds();
    void OnButtonClose();

    TypeBoosterIngame BoosterType() const { return m_boosterType; }
    int Price() const { return m_price; }
    const std::string& TrackingOpen() const { return m_trackingOpen; }
    const std::string& TrackingClose() const { return m_trackingClose; }

    // "AddSlot", "Shuffle", ... as the analytics names spell them.
    static std::string BoosterName(TypeBoosterIngame type);
    static std::string LowerName(TypeBoosterIngame type);
    static int OwnedCount(TypeBoosterIngame type);

private:
    // The booster works on the board; `refund` gives back what was paid if it turns out to do
    // nothing there.
    void TakeEffect(std::function<void()> refund);
    bool Refused() const;

    TypeBoosterIngame m_boosterType = TypeBoosterIngame::AddSlot;
    int m_price = 0;
    std::string m_trackingOpen;
    std::string m_trackingClose;
    bool m_inited = false;  // Init ran for this showing
};

}  // namespace ostrivo
