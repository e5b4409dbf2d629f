/*
 * Runs the shop dialog: it reads the layout's settings, feeds rows to the list view and decides
 * how the player leaves. Start records the equipped look and makes the first RefreshUI call, which
 * loads the tables and hooks up the list. RefreshUI then sets the row count for the current tab
 * before it reloads the list, whose callbacks answer from that state. The current tab and scroll
 * position are static and so outlive one dialog, while the per-tab positions belong to the
 * instance. On the way out, the recorded look decides between resuming the level and reloading it.
 */
#include "home/shop/UIPopUpShop.h"

#include <algorithm>
#include <stdexcept>

#include "core/achievements/AchievementID.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/shop/ShopServices.h"
#include "home/shop/UIPopUpShopHorizontalItem.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

constexpr const char* kShowEvent = TrackingEventName::POPUP_SHOP_SHOW;
constexpr const char* kCloseEvent = TrackingEventName::POPUP_SHOP_CLOSE;
// One key serves both cosmetic and coin rows, because the same row layout holds both kinds of cell
// and its setup call shows the kind that is needed.
constexpr const char* kRowKey = "ShopRow";

// Relies on the cosmetic tabs being numbered from 0 and the coin tab coming after them.
bool IsCosmeticTab(int tab) { return tab >= 0 && tab < static_cast<int>(ShopTabType::TabCoin); }

}  // namespace

ShopServices& UIPopUpShop::Services() { return ShopServices::Get(); }

void UIPopUpShop::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_arrayBoatSprites = properties.GetStrings("boatSprites");
    m_arrayMapSprites = properties.GetStrings("mapSprites");
    m_arraySharkSprites = properties.GetStrings("sharkSprites");
    m_arrayTrailSprites = properties.GetStrings("trailSprites");
    m_coinPackSizeHeight = properties.GetFloat("coinPackSizeHeight", m_coinPackSizeHeight);
    m_itemSize = properties.GetFloat("itemSize", m_itemSize);
    // At least one column, because RefreshUI divides by this number.
    m_numberOfCollum = std::max(1, properties.GetInt("numberOfCollum", m_numberOfCollum));
    // Cleared first so that reading the properties again replaces the rows instead of adding to
    // them.
    m_arrayCoinRewardsData.clear();
    for (const std::string& text : properties.GetStrings("coinRows")) {
        const std::optional<ShopCoinDataModel> entry = ShopCoinDataModel::Parse(text);
        if (!entry) throw engine::LayoutError("coin row '" + text + "' is neither \"coin:<amount>\" nor \"offer\"");
        m_arrayCoinRewardsData.push_back(*entry);
    }
}

void UIPopUpShop::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonChangeTabView", this, &UIPopUpShop::OnButtonChangeTabView);
    binder.Bind("OnButtonBack", this, &UIPopUpShop::OnButtonBack);
    binder.Bind("OnButtonNext", this, &UIPopUpShop::OnButtonNext);
}

void UIPopUpShop::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_txtPlayerCoin = layout.Find<engine::Text>("TxtCoin");
    m_txtPlayerStar = layout.Find<engine::Text>("TxtStar");
    // Both lookups use the same name, so that object has to carry both components: the ScrollRect
    // takes the push from OnButtonNext, the ListView supplies the rows.
    m_scrollView = layout.Find<engine::ScrollRect>("ScrollView");
    m_scroller = layout.Find<engine::ListView>("ScrollView");
    m_btnSetting = layout.FindObject("BtnSetting");
    m_btnClose = layout.FindObject("BtnBack");
    m_buttonTabs.clear();
    // The scan ends at the first missing number: with Tab0, Tab1 and Tab3 only two buttons are
    // kept. The numbering must have no gaps, as a button's place in the vector is the tab number
    // RefreshUI compares.
    for (int i = 0;; ++i) {
        engine::GameObject* tab = layout.FindObjectOptional("Tab" + std::to_string(i));
        if (!tab) break;
        m_buttonTabs.push_back(tab);
    }
}

void UIPopUpShop::OnEnable() {
    UIPopUp::OnEnable();
    // Coin changes are not heard while the shop is disabled, so the labels are brought up to date
    // on each enable.
    WriteCoinAndStar();
    RegisterListener(this, KSEventID::CoinChanged, &UIPopUpShop::OnCoinChanged);
    RegisterListener(this, Events::OnPlayerClickMoreOffer, &UIPopUpShop::OnPlayerClickMoreOffer);
    RegisterListener(this, Events::OnOpenPopupShop, &UIPopUpShop::OnOpenPopupShop);
}

void UIPopUpShop::OnDisable() {
    RemoveListener(this, KSEventID::CoinChanged, &UIPopUpShop::OnCoinChanged);
    RemoveListener(this, Events::OnPlayerClickMoreOffer, &UIPopUpShop::OnPlayerClickMoreOffer);
    RemoveListener(this, Events::OnOpenPopupShop, &UIPopUpShop::OnOpenPopupShop);
    // Nothing is logged when the engine is gone or quitting, so shutting the game down does not
    // count as closing the shop.
    if (engine::Engine* engine = engine::Engine::TryCurrent(); engine && !engine->quitting()) {
        Services().LogEventAccumulated(kCloseEvent, {});
    }
}

void UIPopUpShop::TrackingShowPopup() { Services().LogEventAccumulated(kShowEvent, {}); }

// Logged when hidden (OnDisable), however the shop was left.
void UIPopUpShop::TrackingClosePopup() {}

void UIPopUpShop::Start() {
    ShopServices& services = Services();
    // The back button is the shop's close: it gives the haptic tick through its button feedback.
    UIPopUp::Start();
    // This is the look that HasLookChanged compares against on leaving. The boat is kept as its
    // table position and the other three as ids, so both places must convert the boat in the same
    // way.
    m_boatIndex = services.Position(ShopTabType::TabBoat, services.Equipped(ShopTabType::TabBoat));
    m_mapIndex = services.Equipped(ShopTabType::TabMap);
    m_sharkIndex = services.Equipped(ShopTabType::TabShark);
    m_trailIndex = services.Equipped(ShopTabType::TabTrail);
    services.LogAchievementDailySequence(AchievementID::OPEN_SHOP, 1, true);
    // From here on OnOpenPopupShop may refresh the list itself.
    m_setUp = true;
    RefreshUI(false);
}

// Leaves the current tab alone. The flag set here is what makes ClosePopUp post the booster
// events.
void UIPopUpShop::OpenInGame() {
    if (m_btnClose) m_btnClose->SetActive(true);
    if (m_btnSetting) m_btnSetting->SetActive(false);
    m_isInGame = true;
    WriteCoinAndStar();
}

void UIPopUpShop::WriteCoinAndStar() {
    ShopServices& services = Services();
    if (m_txtPlayerCoin) m_txtPlayerCoin->SetText(std::to_string(services.Coin()));
    if (m_txtPlayerStar) m_txtPlayerStar->SetText(std::to_string(services.Star()));
}

// Takes copies, and only at the first RefreshUI, so a table that changes in the services later
// does not alter the rows of a shop already set up.
void UIPopUpShop::LoadTabs() {
    ShopServices& services = Services();
    m_boats = services.Items(ShopTabType::TabBoat);
    m_maps = services.Items(ShopTabType::TabMap);
    m_sharks = services.Items(ShopTabType::TabShark);
    m_trails = services.Items(ShopTabType::TabTrail);
}

const ListItemDataModel& UIPopUpShop::TabItems(ShopTabType tab) {
    switch (tab) {
        case ShopTabType::TabBoat: return m_boats;
        case ShopTabType::TabMap: return m_maps;
        case ShopTabType::TabShark: return m_sharks;
        case ShopTabType::TabTrail: return m_trails;
        default: {
            // Static because a reference is returned, so the empty table has to outlive the call.
            static const ListItemDataModel none;
            return none;
        }
    }
}

const std::vector<std::string>& UIPopUpShop::TabSprites(ShopTabType tab) const {
    switch (tab) {
        case ShopTabType::TabBoat: return m_arrayBoatSprites;
        case ShopTabType::TabMap: return m_arrayMapSprites;
        case ShopTabType::TabShark: return m_arraySharkSprites;
        case ShopTabType::TabTrail: return m_arrayTrailSprites;
        default: {
            static const std::vector<std::string> none;
            return none;
        }
    }
}

// Recomputes everything the list callbacks depend on, then reloads the list. The tab type and row
// count must be set before ReloadData, since GetCellCount, GetCellSize and GetCellView read them.
void UIPopUpShop::RefreshUI(bool isKeepingPosition) {
    ShopServices& services = Services();
    if (!m_isInit) {
        LoadTabs();
        m_tabCount = static_cast<int>(m_buttonTabs.size());
        if (m_scroller) {
            m_scroller->SetDelegate(this);
            // The listener reaches the shop through a Ref that is tested on each scroll, not
            // through a bare this.
            engine::Ref<UIPopUpShop> self(this);
            m_scrollListener = m_scroller->onScrolled().AddListener([self](float position) {
                if (UIPopUpShop* shop = self.get()) shop->ScrollerScrolled(position);
            });
        }
        const int equipped = services.Equipped(ShopTabType::TabBoat);
        // An equipped boat id above 100 is preselected. Any other value selects the first boat of
        // the table, or 0 when the table is empty.
        m_currentItemBoatSelected = equipped > 100 ? equipped : (m_boats.ListBoats.empty() ? 0 : m_boats.ListBoats[0].BoatID);
        m_isInit = true;
    }
    // A tab the layout does not have falls back to the coin tab.
    if (m_currentTabView < 0 || m_currentTabView > static_cast<int>(ShopTabType::TabCoin)) m_currentTabView = 4;
    m_shopTabType = static_cast<ShopTabType>(m_currentTabView);
    int rows = 0;
    if (IsCosmeticTab(m_currentTabView)) {
        m_currentItemCount = static_cast<int>(TabItems(m_shopTabType).ListBoats.size());
        // Rounds up so that a partly filled last row is counted: 5 items in 2 columns give (5 + 1)
        // / 2 = 3 rows.
        rows = (m_currentItemCount + m_numberOfCollum - 1) / m_numberOfCollum;
    } else {
        m_currentItemCount = static_cast<int>(m_arrayCoinRewardsData.size());
        // Coin entries take a full row each, whatever the column count.
        rows = m_currentItemCount;
    }
    m_listCellCount = rows;
    m_isHasMoreItem = rows > 2;

    for (std::size_t i = 0; i < m_buttonTabs.size(); ++i) {
        if (engine::Transform* selected = m_buttonTabs[i]->transform()->Find("Selected")) {
            selected->gameObject()->SetActive(static_cast<int>(i) == m_currentTabView);
        }
    }

    if (!m_scroller) return;
    if (isKeepingPosition) {
        m_scroller->ReloadData(0);
        return;
    }
    const auto saved = m_dicPositionListSong.find(m_currentTabView);
    // A tab without an entry opens at the shared m_currentPosition, and that value becomes its
    // first entry.
    if (saved == m_dicPositionListSong.end()) {
        m_dicPositionListSong[m_currentTabView] = m_currentPosition;
    } else if (m_scroller->normalizedPosition() != 0) {
        m_currentPosition = saved->second;
    }
    m_scroller->ReloadData(m_currentPosition);
}

void UIPopUpShop::OnButtonChangeTabView(int index) {
    Services().PlayButtonFeedback();
    // Must come before m_currentTabView changes, because the position belongs to the tab being
    // left.
    m_dicPositionListSong[m_currentTabView] = m_currentPosition;
    // Pressing the current tab again does not reload the list.
    if (index == m_currentTabView) return;
    if (index < 0 || index > static_cast<int>(ShopTabType::TabCoin)) {
        engine::Log::Warning("shop: no tab " + std::to_string(index));
        return;
    }
    m_currentTabView = index;
    RefreshUI(false);
}

// Keeps both copies in step: the shared position and the entry of the tab on show.
void UIPopUpShop::ScrollerScrolled(float normalizedPosition) {
    m_currentPosition = normalizedPosition;
    m_dicPositionListSong[m_currentTabView] = normalizedPosition;
}

int UIPopUpShop::GetCellCount(engine::ListView&) { return m_listCellCount; }

float UIPopUpShop::GetCellSize(engine::ListView&, int index) {
    if (IsCosmeticTab(m_currentTabView)) return CosmeticRowHeight;
    // A "coin:100" row gets m_coinPackSizeHeight, 217 unless the layout sets it, and an "offer"
    // row gets m_itemSize, 470 by default.
    if (index >= 0 && index < static_cast<int>(m_arrayCoinRewardsData.size()) &&
        m_arrayCoinRewardsData[static_cast<std::size_t>(index)].IsCoinItem) {
        return m_coinPackSizeHeight;
    }
    return m_itemSize;
}

engine::GameObject* UIPopUpShop::GetCellView(engine::ListView& list, int index) {
    // Also protects the unchecked index into the coin entries below, as the row count of the coin
    // tab equals their number.
    if (index < 0 || index >= m_listCellCount) return nullptr;
    engine::GameObject* cell = list.DequeueCell(kRowKey, [](engine::Transform* parent) {
        std::string error;
        engine::GameObject* row = engine::LayoutLoader::Instantiate(RowLayoutPath, parent, &error);
        if (!row) engine::Log::Error("shop: the row did not load: " + error);
        return row;
    });
    // A cell without the row component is handed back as it is, and a failed load passes on as
    // null.
    UIPopUpShopHorizontalItem* row = cell ? cell->GetComponent<UIPopUpShopHorizontalItem>() : nullptr;
    if (!row) return cell;
    cell->SetActive(true);
    if (!IsCosmeticTab(m_currentTabView)) {
        row->SetupIAP(m_arrayCoinRewardsData[static_cast<std::size_t>(index)]);
        return cell;
    }
    const std::vector<ShopItemDataModel>& items = TabItems(m_shopTabType).ListBoats;
    const std::vector<std::string>& sprites = TabSprites(m_shopTabType);
    std::vector<UIPopUpShopHorizontalItem::Entry> entries;
    for (int j = 0; j < m_numberOfCollum && j < 2; ++j) {
        // Row 2 with two columns covers items 4 and 5. If the table holds five items, 5 is past
        // the end, the loop stops, and the row gets a single entry.
        const std::size_t at = static_cast<std::size_t>(index * m_numberOfCollum + j);
        if (at >= items.size()) break;
        const ShopItemDataModel& item = items[at];
        // AvatarID is an index into the tab's sprite list. A negative or too large one gives an
        // empty name instead of reading outside the list.
        const std::string sprite = item.AvatarID >= 0 && static_cast<std::size_t>(item.AvatarID) < sprites.size()
                                       ? sprites[static_cast<std::size_t>(item.AvatarID)]
                                       : std::string();
        entries.push_back({item, sprite});
    }
    row->SetupBoat(this, entries, m_currentItemBoatSelected, m_shopTabType);
    return cell;
}

void UIPopUpShop::OnCoinChanged(const std::any&) { WriteCoinAndStar(); }

void UIPopUpShop::OnPlayerClickMoreOffer(const std::any&) { RefreshUI(true); }

void UIPopUpShop::OnOpenPopupShop(const std::any& sender) {
    // The pointer form of any_cast yields null rather than throwing when the payload is not a
    // bool. Such a payload is then handled like false and leads to the coin tab.
    const bool* inGame = std::any_cast<bool>(&sender);
    if (inGame && *inGame) {
        OpenInGame();
        return;
    }
    if (m_currentTabView != 4) {
        // Saved under the old tab number, so this has to precede the switch to the coin tab.
        m_dicPositionListSong[m_currentTabView] = m_currentPosition;
        m_currentTabView = 4;
    }
    // Before its first set-up the shop shows the coin tab by itself.
    if (m_setUp) RefreshUI(false);
}

// Compares end states only: equipping another item and then the original one again counts as no
// change, so the level is not reloaded.
bool UIPopUpShop::HasLookChanged() {
    ShopServices& services = Services();
    return services.Equipped(ShopTabType::TabShark) != m_sharkIndex ||
           services.Position(ShopTabType::TabBoat, services.Equipped(ShopTabType::TabBoat)) != m_boatIndex ||
           services.Equipped(ShopTabType::TabMap) != m_mapIndex ||
           services.Equipped(ShopTabType::TabTrail) != m_trailIndex;
}

void UIPopUpShop::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    // The in-level form sends its booster events before the base class closes the dialog.
    if (m_isInGame) {
        PostEvent(this, Events::UpdateBuyBoosterPopup);
        PostEvent(this, Events::OnUpdateBoosterTime);
    }
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
}

void UIPopUpShop::OnButtonBack() {
    ShopServices& services = Services();
    services.PlayButtonFeedback();
    // An unchanged look resumes the running level and closes the dialog. A changed one takes the
    // reload path instead, which neither sets the level playing nor calls ClosePopUp here.
    if (!HasLookChanged()) {
        services.SetLevelPlaying();
        ClosePopUp(true, false);
        return;
    }
    services.ReloadLevelScene();
}

void UIPopUpShop::OnButtonNext() {
    Services().PlayButtonFeedback();
    // Added to the present velocity, so presses build up: from rest the first gives 400, and a
    // second adds 400 to whatever speed is left.
    if (m_scrollView) m_scrollView->SetVelocity(m_scrollView->velocity() + glm::vec2(0, NextVelocity));
}

}  // namespace ostrivo
