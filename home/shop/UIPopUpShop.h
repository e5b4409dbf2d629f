#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/data/ListItemDataModel.h"
#include "core/data/ShopTabType.h"
#include "core/dialogs/UIPopUp.h"
#include "engine/ui/ListView.h"
#include "home/shop/ShopCoinDataModel.h"

namespace engine {
class GameObject;
class ListView;
class ScrollRect;
class Text;
}  // namespace engine

namespace ostrivo {

class ShopServices;

// The cosmetic shop: four tabs of boat skins, map themes, sharks and trails, two items a row in
// a virtualized list, and the coin tab with the free-coin row. Opened in the level scene; its
// layout is "UI/UI_Popup_Shop" and each row is "UI/UI_Popup_Shop_Row".
class UIPopUpShop : public UIPopUp, public engine::ListViewDelegate {
public:
    static constexpr const char* RowLayoutPath = "UI/UI_Popup_Shop_Row";
    static constexpr float CosmeticRowHeight = 500;
    static constexpr float NextVelocity = 400;

    // Views.
    engine::Text* m_txtPlayerCoin = nullptr;
    engine::Text* m_txtPlayerStar = nullptr;
    engine::ScrollRect* m_scrollView = nullptr;
    engine::GameObject* m_btnSetting = nullptr;
    engine::GameObject* m_btnClose = nullptr;
    std::vector<engine::GameObject*> m_buttonTabs;  // by ShopTabType; "Selected" inside shows the current
    engine::ListView* m_scroller = nullptr;
    std::vector<std::string> m_arrayBoatSprites;
    std::vector<std::string> m_arrayMapSprites;
    std::vector<std::string> m_arraySharkSprites;
    std::vector<std::string> m_arrayTrailSprites;
    std::vector<ShopCoinDataModel> m_arrayCoinRewardsData;

    // Row heights and layout.
    float m_coinPackSizeHeight = 217;
    float m_itemSize = 470;
    int m_numberOfCollum = 2;
    int m_tabCount = 0;
    ShopTabType m_shopTabType = ShopTabType::TabCoin;
    int m_currentItemBoatSelected = 0;
    int m_listCellCount = 0;
    bool m_isInit = false;
    std::map<int, float> m_dicPositionListSong;  // normalized scroll position per tab
    int m_currentItemIndex = 0;
    int m_currentItemCount = 0;
    bool m_isHasMoreItem = false;
    int m_boatIndex = 0;
    int m_mapIndex = 0;
    int m_sharkIndex = 0;
    int m_trailIndex = 0;  // the wake shows the trail only after a reload too
    bool m_isInGame = false;

    // Shared by every shop for the life of the process.
    static inline int m_currentTabView = 4;
    static inline float m_currentPosition = 0;

    // Hooks.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    // The in-level form (the buy-booster dialog's): close shown, settings hidden.
    void OpenInGame();
    void OnButtonChangeTabView(int index);
    void RefreshUI(bool isKeepingPosition);
    void OnButtonBack();
    void OnButtonNext();
    void SetIDItemSelecting(int index) { m_currentItemBoatSelected = index; }

    // The list view's questions.
    int GetCellCount(engine::ListView& list) override;
    float GetCellSize(engine::ListView& list, int index) override;
    engine::GameObject* GetCellView(engine::ListView& list, int index) override;
    void ScrollerScrolled(float normalizedPosition);

    // Listeners.
    void OnCoinChanged(const std::any& sender);
    void OnPlayerClickMoreOffer(const std::any& sender);
    // "onopenpopupshop": true from the buy-booster dialog (the in-level form), false from the
    // level screen's shop button (the coin tab).
    void OnOpenPopupShop(const std::any& sender);

    ShopServices& Services();
    const ListItemDataModel& TabItems(ShopTabType tab);
    const std::vector<std::string>& TabSprites(ShopTabType tab) const;
    // The equipped ids differ from those at set-up (the trail included).
    bool HasLookChanged();

private:
    void WriteCoinAndStar();
    void LoadTabs();

    ListItemDataModel m_boats, m_maps, m_sharks, m_trails;
    bool m_setUp = false;  // the first-time set-up ran
    int m_scrollListener = 0;
};

}  // namespace ostrivo
