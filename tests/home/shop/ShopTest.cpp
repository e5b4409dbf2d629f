/*
 * Tests the unlock rules and the shop dialog with the services faked. ShopUnlockTest calls
 * UnlockCurrentItem directly, while ShopDialogTest opens the real dialog, calls its button
 * handlers and reads widgets, balances and the log. Both fixtures also record the events posted to
 * the level. Dialog tests let frames pass after actions that change the list and then fetch the
 * rows again, since a row held from before may no longer show the same item. The last test covers
 * only the parsing of coin rows.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/shop/ShopLayouts.h"
#include "home/shop/ShopUnlock.h"
#include "home/shop/UIPopUpShop.h"
#include "home/shop/UIPopUpShopHorizontalItem.h"
#include "home/shop/UIPopUpShopItem.h"
#include "home/shop/UIPopupShopItemIAP.h"
#include "level/booster/BoosterSeams.h"
#include "tests/home/shop/FakeShopServices.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using testing_shop::FakeShopServices;
using testing_shop::InstalledShop;
using Events = EventInGameConfig;
using Tab = ShopTabType;

// The level's events the shop posts, in order.
class PostedEvents {
public:
    // Adds one listener per id to the shared bus. Each registers under this object and a number of
    // its own, 1 to 4, and appends its event's name when called.
    PostedEvents() {
        for (const char* id : {"onchangeboatcolor", "onchangebackgroundcolor", "updatebuyboosterpopup", "onupdateboostertime"}) {
            const std::string name = id;
            EventBus()->RegisterListener(id, EventDispatcher::Callback(this, m_next++, [this, name](const std::any&) {
                posted.push_back(name);
            }));
        }
    }
    ~PostedEvents() {
        // The listeners hold this object's address, so they must not outlive it. All listeners on
        // the bus are cleared, not only these four. The bus may already be gone when a test has
        // shut the engine down.
        if (EventDispatcher* bus = EventBus()) bus->ClearAllListener();
    }
    std::vector<std::string> posted;

private:
    std::uint64_t m_next = 1;
};

class ShopUnlockTest : public testing_support::EngineTest {
protected:
    FakeShopServices m_shop;
    // Declared after m_shop, whose address it installs. Members are destroyed in reverse order, so
    // the services are cleared before the fake goes.
    InstalledShop m_installed{m_shop};
    PostedEvents m_events;
};

// Runs each item through one or more unlocks in a row and checks after each call the count,
// ownership and the equipped id, then the log and the posted events.
TEST_F(ShopUnlockTest, AdItemsCountEachAdAndOwnAtTheirCountCoinItemsOwnAtOnce) {
    struct Case {
        const char* what;
        Tab tab;
        ShopItemDataModel item;
        bool coin;
        int unlocks;           // unlocks in a row
        int ownedAfter;        // the unlock that owned it (0: never)
        // The preference that counts unlocks, made of a common start, the tab's type name and the
        // item's id.
        const char* key;
        const char* achievement;
        const char* event;     // posted to the level when equipped ("" none)
    };
    const Case cases[] = {
        {"ad skin of 3", Tab::TabBoat, FakeShopServices::Item(100002, 0, 3), false, 3, 3, "count_ads_unlock_boat100002",
         "unlock_new_boat_skin", "onchangeboatcolor"},
        {"ad map of 1", Tab::TabMap, FakeShopServices::Item(100001, 0, 1), false, 1, 1, "count_ads_unlock_map100001",
         "unlock_new_enviroment", "onchangebackgroundcolor"},
        {"coin shark", Tab::TabShark, FakeShopServices::Item(100003, 2000, 1), true, 1, 1, "count_ads_unlock_shark100003",
         "unlock_new_shark", ""},
        // A coin purchase owns the item whatever its ad count asks.
        {"coin trail asking 5 ads", Tab::TabTrail, FakeShopServices::Item(100003, 1500, 5), true, 1, 1,
         "count_ads_unlock_trail100003", "unlock_new_shark", ""},
        {"ad item asking 0", Tab::TabBoat, FakeShopServices::Item(100004, 0, 0), false, 1, 1, "count_ads_unlock_boat100004",
         "unlock_new_boat_skin", "onchangeboatcolor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning resets the contents but keeps the object at its address, so the pointer
        // installed by m_installed stays valid between rows.
        m_shop = FakeShopServices{};
        m_shop.coin = 5000;
        // The item comes second, so its position is 1. That number appears in the spend line
        // checked below.
        m_shop.tables[static_cast<int>(c.tab)].ListBoats = {FakeShopServices::Item(1, 0, 0), c.item};
        m_events.posted.clear();
        // For the skin asking 3 ads, calls 1 and 2 raise the count only; call 3 owns and equips
        // it.
        for (int n = 1; n <= c.unlocks; ++n) {
            const ShopUnlock::Result r = ShopUnlock::UnlockCurrentItem(m_shop, c.tab, c.item, c.coin);
            EXPECT_EQ(r.count, n);
            EXPECT_EQ(r.owned, n >= c.ownedAfter);
            EXPECT_EQ(m_shop.IsOwned(c.tab, c.item.BoatID), n >= c.ownedAfter);
            // Until the item is owned nothing is equipped, which the fake reports as 0. Owning it
            // equips it in the same call.
            EXPECT_EQ(m_shop.Equipped(c.tab), n >= c.ownedAfter ? c.item.BoatID : 0);
        }
        // Coin purchases are counted here too: the trail asking 5 ads ends at 1, yet is owned.
        EXPECT_EQ(m_shop.prefs[c.key], c.unlocks);
        // "unlock_new_*" once for the unlock, not once per ad.
        EXPECT_EQ(m_shop.Count(std::string("achievement ") + c.achievement + " 1"), 1);
        EXPECT_EQ(m_shop.Count("accumulated popup_shop_click"), c.unlocks);
        const std::string type = ShopUnlock::TypeName(c.tab);
        // The click is the last line logged, after any spend or achievement, and its value is 1 on
        // every call, whatever the count has reached.
        EXPECT_EQ(m_shop.log.back(),
                  std::string("accumulated popup_shop_click action ") + (c.coin ? "coin" : "ads") + " type " + type + " value 1");
        if (c.coin) {
            EXPECT_EQ(m_shop.coin, 5000 - c.item.Price);
            // The line holds the price, then type and position joined, then the level: the fake's
            // level is 5, and position 1 gives the digit after the type.
            EXPECT_EQ(m_shop.Count("spend " + std::to_string(c.item.Price) + " " + type + "1 5"), 1);
        } else {
            EXPECT_EQ(m_shop.coin, 5000) << "an ad costs no coins";
            EXPECT_EQ(m_shop.Count("spend"), 0);
        }
        // An empty event text begins with its terminating zero, which tests false, so sharks and
        // trails expect no posts at all.
        EXPECT_EQ(m_events.posted, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    }
}

TEST_F(ShopUnlockTest, AnOwnedItemIsNeverOwnedOrCountedAgain) {
    const ShopItemDataModel item = FakeShopServices::Item(100002, 0, 1);
    m_shop.AddOwned(Tab::TabBoat, item.BoatID);
    // Another skin is equipped, so a call that equipped the owned item again would show.
    m_shop.SetEquipped(Tab::TabBoat, 100001);
    const ShopUnlock::Result r = ShopUnlock::UnlockCurrentItem(m_shop, Tab::TabBoat, item, false);
    EXPECT_TRUE(r.owned);
    // Here owned tells the state after the call, while newlyOwned tells whether this call brought
    // it about.
    EXPECT_FALSE(r.newlyOwned);
    EXPECT_EQ(m_shop.Equipped(Tab::TabBoat), 100001);
    EXPECT_EQ(m_shop.Count("achievement"), 0);
    EXPECT_TRUE(m_events.posted.empty());
}

// The shop dialog as the level opens it, its managers faked.
class ShopDialogTest : public testing_support::EngineTest {
protected:
    FakeShopServices m_shop;
    InstalledShop m_installed{m_shop};
    PostedEvents m_events;

    void SetUp() override {
        GameUtils::RegisterLayoutComponents();
        RegisterShopLayoutComponents();
        // These are static and would carry over from the test before. Tab 4 is the coin tab.
        UIPopUpShop::m_currentTabView = 4;
        UIPopUpShop::m_currentPosition = 0;
        m_shop.coin = 1000;
        m_shop.star = 7;
        auto& boats = m_shop.tables[0].ListBoats;
        // Five skins make two full rows and one half row. Items with a price are bought with
        // coins, and those with only an ad count by ads. With 1000 coins, 100003 at 1500 is out of
        // reach and 100004 at 800 is not.
        boats = {FakeShopServices::Item(100001, 0, 0), FakeShopServices::Item(100002, 0, 3),
                 FakeShopServices::Item(100003, 1500, 1), FakeShopServices::Item(100004, 800, 1),
                 FakeShopServices::Item(100005, 0, 2)};
        m_shop.tables[1].ListBoats = {FakeShopServices::Item(0, 0, 0), FakeShopServices::Item(100001, 600, 1)};
        m_shop.tables[2].ListBoats = {FakeShopServices::Item(100001, 0, 0)};
        m_shop.tables[3].ListBoats = {FakeShopServices::Item(100001, 0, 0)};
        // The first item of all four cosmetic tabs is owned and equipped, so the dialog opens on a
        // complete set of looks.
        for (int tab = 0; tab < 4; ++tab) {
            const int first = m_shop.tables[tab].ListBoats[0].BoatID;
            m_shop.AddOwned(static_cast<Tab>(tab), first);
            m_shop.SetEquipped(static_cast<Tab>(tab), first);
        }
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
    }
    // The engine shuts down while the fake is still installed, because the members go only after
    // TearDown.
    void TearDown() override { m_engine.Shutdown(); }

    UIPopUpShop* Open() {
        UIPopUpShop* shop = UIPopUpManager::Instance()->CreatePopUp<UIPopUpShop>(
            "UI/UI_Popup_Shop", PopUpAppearType::None, 0.4f, glm::vec3(0), true, true, false);
        EXPECT_NE(shop, nullptr);
        Frames(2);
        return shop;
    }
    // Null when the list has no cell for that index at the moment, so a test jumps to a far row
    // before asking for it.
    UIPopUpShopHorizontalItem* Row(UIPopUpShop& shop, int index) {
        engine::GameObject* cell = shop.m_scroller->GetCellAtIndex(index);
        return cell ? cell->GetComponent<UIPopUpShopHorizontalItem>() : nullptr;
    }
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden.
    // Null counts as hidden too.
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(ShopDialogTest, ShowsBalancesTheCoinTabFirstAndCosmeticTabsTwoARow) {
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_txtPlayerCoin->text(), "1000");
    EXPECT_EQ(shop->m_txtPlayerStar->text(), "7");
    EXPECT_EQ(m_shop.Count("accumulated popup_shop_show"), 1);
    EXPECT_EQ(m_shop.Count("daily open_shop 1 save"), 1);
    EXPECT_EQ(shop->m_shopTabType, Tab::TabCoin);
    EXPECT_EQ(shop->m_listCellCount, 1) << "the free-coin row";
    EXPECT_FALSE(Shown(shop->m_btnSetting));

    shop->OnButtonChangeTabView(0);
    Frames(1);
    EXPECT_EQ(shop->m_listCellCount, 3) << "five skins: three rows";
    EXPECT_TRUE(shop->m_isHasMoreItem);
    // The mark has to move: it appears on the new tab and leaves the coin tab, which was open
    // first.
    EXPECT_TRUE(Shown(shop->m_buttonTabs[0]->transform()->Find("Selected")->gameObject()));
    EXPECT_FALSE(Shown(shop->m_buttonTabs[4]->transform()->Find("Selected")->gameObject()));
    // The last row is brought into view and given a frame to fill before its cell is read.
    shop->m_scroller->JumpToIndex(2);
    Frames(1);
    UIPopUpShopHorizontalItem* last = Row(*shop, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(Shown(last->m_arrayButton[0]->gameObject()));
    EXPECT_FALSE(Shown(last->m_arrayButton[1]->gameObject())) << "the last row has one cell";
    EXPECT_EQ(last->m_arrayButton[0]->m_itemId, 100005);

    shop->m_scroller->JumpToIndex(0);
    Frames(1);
    UIPopUpShopHorizontalItem* first = Row(*shop, 0);
    ASSERT_NE(first, nullptr);
    UIPopUpShopItem* equipped = first->m_arrayButton[0];
    UIPopUpShopItem* adItem = first->m_arrayButton[1];
    EXPECT_TRUE(Shown(equipped->m_textEquipped));
    EXPECT_FALSE(Shown(equipped->m_buttonUse));
    EXPECT_TRUE(Shown(equipped->m_imgBoder)) << "the equipped skin starts selected";
    EXPECT_TRUE(Shown(adItem->m_buttonAds));
    EXPECT_FALSE(Shown(adItem->m_buttonCoin));
    // Row 1, cell 0 is list entry 2 * 1 + 0 = 2, the skin costing 1500.
    UIPopUpShopItem* coinItem = Row(*shop, 1)->m_arrayButton[0];
    EXPECT_TRUE(Shown(coinItem->m_buttonCoin));
    EXPECT_EQ(coinItem->m_textCoinToBuy->text(), "1500");
}

TEST_F(ShopDialogTest, BuyingWithCoinsOwnsAndEquipsAndTooFewCoinsLeadToTheCoinTab) {
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnButtonChangeTabView(0);
    Frames(1);
    UIPopUpShopItem* expensive = Row(*shop, 1)->m_arrayButton[0];  // 1500 coins
    expensive->OnClickCoin();
    Frames(1);
    // The price of 1500 is above the 1000 held, so nothing is spent and the dialog turns to the
    // coin tab.
    EXPECT_EQ(shop->m_shopTabType, Tab::TabCoin);
    EXPECT_EQ(m_shop.coin, 1000);
    EXPECT_FALSE(m_shop.IsOwned(Tab::TabBoat, 100003));

    shop->OnButtonChangeTabView(0);
    Frames(1);
    UIPopUpShopItem* cheap = Row(*shop, 1)->m_arrayButton[1];  // 800 coins
    // Makes sure the cell shows the intended item before a purchase is judged by it: row 1, cell 1
    // is entry 3.
    ASSERT_EQ(cheap->m_itemId, 100004);
    cheap->OnClickCoin();
    Frames(1);
    EXPECT_EQ(m_shop.coin, 200);
    EXPECT_TRUE(m_shop.IsOwned(Tab::TabBoat, 100004));
    EXPECT_EQ(m_shop.Equipped(Tab::TabBoat), 100004);
    // A coin purchase raises the unlock counter as well, though no ad was watched.
    EXPECT_EQ(m_shop.prefs["count_ads_unlock_boat100004"], 1);
    EXPECT_EQ(shop->m_currentItemBoatSelected, 100004);
    EXPECT_EQ(m_events.posted, std::vector<std::string>{"onchangeboatcolor"});
    // Fetched again, since buying refreshes the list and the old pointer may belong to another
    // cell.
    cheap = Row(*shop, 1)->m_arrayButton[1];
    EXPECT_TRUE(Shown(cheap->m_textEquipped));
    EXPECT_FALSE(Shown(cheap->m_buttonCoin));

    // Equipping the first skin again: its use button.
    UIPopUpShopItem* first = Row(*shop, 0)->m_arrayButton[0];
    EXPECT_TRUE(Shown(first->m_buttonUse));
    first->OnButtonUse();
    EXPECT_EQ(m_shop.Equipped(Tab::TabBoat), 100001);
    // One event for the purchase and one for equipping the first skin again.
    EXPECT_EQ(m_events.posted.size(), 2u);
}

TEST_F(ShopDialogTest, AnAdThatFailsChangesNothing) {
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnButtonChangeTabView(0);
    Frames(1);
    UIPopUpShopItem* adItem = Row(*shop, 0)->m_arrayButton[1];
    m_shop.adPays = false;
    adItem->OnClickAds();
    EXPECT_EQ(m_shop.adPlacements, std::vector<std::string>{"view_ads_to_unlock_shop"});
    // Asks whether the key exists, because reading it with operator[] would create it. A failed ad
    // must not even store a zero.
    EXPECT_EQ(m_shop.prefs.count("count_ads_unlock_boat100002"), 0u);
    m_shop.adPays = true;
    adItem->OnClickAds();
    EXPECT_EQ(m_shop.prefs["count_ads_unlock_boat100002"], 1);
    // Two ads were requested but one was watched, and only that one is logged.
    EXPECT_EQ(m_shop.Count("event view_ads_to_unlock_shop"), 1);
    // The skin asks for 3 ads and has 1.
    EXPECT_FALSE(m_shop.IsOwned(Tab::TabBoat, 100002));
}

TEST_F(ShopDialogTest, TheFreeCoinRowPaysWhatItShowsOnceADayThenForAnAd) {
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    UIPopupShopItemIAP* row = Row(*shop, 0)->m_arrayIAPItem[0];
    EXPECT_EQ(row->m_textNormalReward[0]->text(), "100");
    EXPECT_TRUE(Shown(row->m_notiButtonFree));
    EXPECT_FALSE(Shown(row->m_iconAdsButtonFree));

    // Changed from the 100 first shown, so the payment proves that the row pays its displayed
    // amount.
    row->SetupCoinFree(250);
    row->OnButtonFree();
    Frames(1);
    EXPECT_EQ(m_shop.coin, 1250) << "the shown amount, at once";
    EXPECT_TRUE(m_shop.adPlacements.empty());
    // The refreshed row shows 100 again, which is why the later payment adds 100 and not 250.
    row = Row(*shop, 0)->m_arrayIAPItem[0];
    EXPECT_TRUE(Shown(row->m_iconAdsButtonFree)) << "taken today: the ad mark";
    EXPECT_FALSE(Shown(row->m_notiButtonFree));

    m_shop.adPays = false;
    row->OnButtonFree();
    EXPECT_EQ(m_shop.coin, 1250) << "no ad, no coins";
    m_shop.adPays = true;
    row->OnButtonFree();
    EXPECT_EQ(m_shop.coin, 1350);
    // Two requests, one failed and one paid. The first coins of the day came without an ad.
    EXPECT_EQ(m_shop.adPlacements, (std::vector<std::string>{"shop", "shop"}));
    EXPECT_EQ(m_shop.Count("earn 100 ShopIAP 5"), 1);
    EXPECT_EQ(m_shop.Count("earn 250 ShopIAP 5"), 1);
}

TEST_F(ShopDialogTest, LeavingReloadsTheLevelOnlyAfterAChangeOfLook) {
    struct Case {
        const char* what;
        Tab tab;
        int id;
        bool reload;
    };
    const Case cases[] = {
        {"nothing changed", Tab::TabBoat, 100001, false},
        {"another map", Tab::TabMap, 100001, true},
        {"another skin", Tab::TabBoat, 100002, true},
        {"another shark", Tab::TabShark, 100002, true},
        {"another trail", Tab::TabTrail, 100002, true},
    };
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake only counts reloads and resumes, so both are reset for each row.
        m_shop.reloads = m_shop.playing = 0;
        // The dialog closes when the level goes on and stays open after a reload request, so it is
        // opened again only where the row before closed it.
        if (!shop->gameObject()->activeSelf()) shop = Open();
        // Makes sure the id is in the table. Where it is listed already this adds a second entry,
        // and lookups by position still find the first.
        m_shop.tables[static_cast<int>(c.tab)].ListBoats.push_back(FakeShopServices::Item(c.id, 0, 0));
        // The look is changed directly in the services while the dialog is open, so leaving has to
        // notice the difference without a button press in the dialog.
        m_shop.SetEquipped(c.tab, c.id);
        shop->OnButtonBack();
        // Exactly one of the two happens: the level is reloaded to show the new look, or it simply
        // plays on.
        EXPECT_EQ(m_shop.reloads, c.reload ? 1 : 0);
        EXPECT_EQ(m_shop.playing, c.reload ? 0 : 1);
        EXPECT_EQ(shop->gameObject()->activeSelf(), c.reload) << "closed when the level goes on";
        // Puts the starting look back, so the next row differs in its own tab only.
        m_shop.SetEquipped(c.tab, m_shop.tables[static_cast<int>(c.tab)].ListBoats[0].BoatID);
    }
}

TEST_F(ShopDialogTest, OpenedFromTheLevelShowsTheCoinTabOrItsInLevelForm) {
    // Replaces the coin tab chosen in SetUp and must come before Open, where the dialog reads it.
    UIPopUpShop::m_currentTabView = 0;
    UIPopUpShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_shopTabType, Tab::TabBoat) << "the tab of the last visit";
    // The event's value says whether the shop takes its in-level form; with false only the tab
    // changes.
    PostEvent(shop, Events::OnOpenPopupShop, false);
    EXPECT_EQ(shop->m_shopTabType, Tab::TabCoin);
    EXPECT_FALSE(shop->m_isInGame);

    PostEvent(shop, Events::OnOpenPopupShop, true);
    EXPECT_TRUE(shop->m_isInGame);
    EXPECT_TRUE(Shown(shop->m_btnClose));
    shop->OnButtonBack();
    // Leaving the in-level form tells the level to refresh its booster dialog and booster time, in
    // this order.
    EXPECT_EQ(m_events.posted, (std::vector<std::string>{"updatebuyboosterpopup", "onupdateboostertime"}));
    EXPECT_EQ(m_shop.Count("accumulated popup_shop_close"), 1);
}

// The buy-booster dialog's way in when coins are short: the game's opener shows the shop in its
// in-level form.
TEST_F(ShopDialogTest, TheBuyBoosterDialogOpensTheShopInItsInLevelForm) {
    BoosterServices game;
    game.OpenShopInGame();
    Frames(2);
    // The opener returns nothing here, so the dialog is looked up by its type.
    auto* shop = engine::FindObjectOfType<UIPopUpShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->m_isInGame);
    EXPECT_TRUE(UIPopUpManager::Instance()->IsAnyPopupActive());
    // Closed directly and not through the back button; the same two events must still go out.
    shop->ClosePopUp(false, false);
    EXPECT_EQ(m_events.posted, (std::vector<std::string>{"updatebuyboosterpopup", "onupdateboostertime"}));
}

TEST(ShopCoinRows, ParseTheLayoutsText) {
    struct Case {
        const char* text;
        bool ok;
        bool coin;
        int price;
    };
    // "coin:" needs a whole number right after it: a missing, negative or oversized number and
    // trailing letters are all refused. "offer" is a valid row without a price, so it gives a
    // value with price 0, while refused text gives no value.
    const Case cases[] = {{"coin:100", true, true, 100}, {"offer", true, false, 0}, {"coin:", false, false, 0},
                          {"coin:-5", false, false, 0},  {"coin:12x", false, false, 0}, {"coin:99999999", false, false, 0},
                          {"", false, false, 0}};
    for (const Case& c : cases) {
        const auto entry = ShopCoinDataModel::Parse(c.text);
        EXPECT_EQ(entry.has_value(), c.ok) << c.text;
        // Only a parsed row has fields to compare; refused rows end with the check above.
        if (entry) {
            EXPECT_EQ(entry->IsCoinItem, c.coin) << c.text;
            EXPECT_EQ(entry->Price, c.price) << c.text;
        }
    }
}

}  // namespace
}  // namespace ostrivo
