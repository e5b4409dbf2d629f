/*
 * Drives the buy dialog over a loaded board and checks what each way of getting a booster costs
 * and sets off. Each test sets the coins, opens the dialog for one booster type and calls its
 * button handlers directly. The outcome is read from the profile's coins and stock, the events
 * posted to the board, the dialog's visibility and the game state. Refusals and refunds are
 * covered as well as successful purchases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/ProfileManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameState.h"
#include "level/booster/UIPopupBuyBooster.h"
#include "tests/level/booster/BoosterFixture.h"

namespace ostrivo {
namespace {

using namespace testing_booster;
using Config = EventInGameConfig;

// Two pairs of small boats and a medium one: every booster can work.
const std::vector<MapObject> kBoard = {
    {"Boat1_1LightOrange", 24, 24, 0}, {"Boat1_1LightOrange", 72, 24, 0},
    {"Boat1_1LightGreen", 24, 192, 0}, {"Boat1_1LightGreen", 120, 192, 0}, {"Boat2_1Blue", 120, 84, 0},
};

// Starts each test with a loaded board and no boosters in stock. Coins are left to the test, since
// the balance is what most of the cases turn on.
class UIPopupBuyBoosterTest : public BoosterTest {
protected:
    void SetUp() override {
        // The base set-up creates the loader that Load uses, so it goes first.
        BoosterTest::SetUp();
        Load(3, 5, kBoard);
        ProfileManager* profile = ProfileManager::Instance();
        profile->SetAddSlotCount(0);
        profile->SetShuffleCount(0);
        profile->SetRemoveBoatCount(0);
    }
    // Reports a null dialog with EXPECT, because ASSERT cannot be used in a function that returns
    // a value. The frame afterwards runs before the test looks at the dialog.
    UIPopupBuyBooster* Open(TypeBoosterIngame type) {
        UIPopupBuyBooster* dialog = UIPopupBuyBooster::Open(m_context, type);
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        return dialog;
    }
    // A closed dialog is switched off, and its pointer is still read after closing to check that.
    static bool Shown(const UIPopupBuyBooster* dialog) { return dialog->gameObject()->activeSelf(); }
    int Events(const std::string& name) const { return m_services.CountEvent(name); }
};

TEST_F(UIPopupBuyBoosterTest, ShowsPriceCoinsCountAndTheWayToGetIt) {
    struct Case {
        TypeBoosterIngame type;
        int coins;
        int owned;
        const char* desc;
        const char* price;
        // Whether the price is expected in red, meaning the coins do not cover it.
        bool red;
        // Whether the use button is expected; the ad button is expected in exactly the opposite
        // case.
        bool use;
    };
    // The coins sit at the edge of the price: 500 for a price of 500 is enough and stays white,
    // while 749 for 750 is one short and turns red. The third case owns two boosters, so it gets
    // the use button even though the coins would pay for another.
    const Case cases[] = {
        {TypeBoosterIngame::Shuffle, 500, 0, "+1 Shuffle", "500", false, false},
        {TypeBoosterIngame::AddSlot, 749, 0, "+1 AddSlot", "750", true, false},
        {TypeBoosterIngame::Remove, 2000, 2, "+1 Remove", "500", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        ProfileManager* profile = ProfileManager::Instance();
        profile->SetCoin(c.coins);
        // The other two cases own none, which SetUp has already arranged.
        if (c.type == TypeBoosterIngame::Remove) profile->SetRemoveBoatCount(c.owned);
        UIPopupBuyBooster* dialog = Open(c.type);
        EXPECT_EQ(dialog->m_coinText->text(), std::to_string(c.coins));
        EXPECT_EQ(dialog->m_descText->text(), c.desc);
        EXPECT_EQ(dialog->m_buyPrice->text(), c.price);
        EXPECT_EQ(dialog->m_buyPrice->color(), c.red ? dialog->m_red : dialog->m_white);
        EXPECT_EQ(dialog->m_boosterCountText->text(), std::to_string(c.owned));
        EXPECT_EQ(dialog->m_btnUse->gameObject()->activeSelf(), c.use);
        EXPECT_EQ(dialog->m_buttonAds->gameObject()->activeSelf(), !c.use);
        EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
        // Event counts are not reset between cases. One is still right each time because every
        // case has its own type and so its own event name.
        EXPECT_EQ(Events("popup_buy_booster_" + UIPopupBuyBooster::BoosterName(c.type) + "_show"), 1);
        // Closing has to bring the game back to Playing, so the next case does not open on a level
        // left paused.
        dialog->OnButtonClose();
        EXPECT_FALSE(Shown(dialog));
        EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
        EXPECT_EQ(Events("popup_buy_booster_" + UIPopupBuyBooster::BoosterName(c.type) + "_close"), 1);
    }
}

TEST_F(UIPopupBuyBoosterTest, CoinsBuyTheBoosterOrLeadToTheShop) {
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetCoin(499);
    UIPopupBuyBooster* dialog = Open(TypeBoosterIngame::Shuffle);
    // 499 is one coin short of the price: the shop opens, nothing is charged and the dialog stays
    // up for a second try.
    dialog->OnButtonBuy();
    EXPECT_EQ(m_ads.shopOpened, 1);
    EXPECT_EQ(profile->Coin(), 499);
    EXPECT_TRUE(Shown(dialog));
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 0);

    profile->SetCoin(500);
    // Tells the open dialog about the new balance, as the text check below needs.
    Post(Config::UpdateBuyBoosterPopup);  // the shop changed the coins
    EXPECT_EQ(dialog->m_coinText->text(), "500");
    // The same dialog now buys with exactly the price, 500 - 500 = 0.
    dialog->OnButtonBuy();
    EXPECT_EQ(profile->Coin(), 0);
    EXPECT_EQ(profile->ShuffleCount(), 0);  // bought for coins, never stocked
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 1);
    EXPECT_FALSE(Shown(dialog));
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);

    // The extra slot, bought the same way.
    profile->SetCoin(800);
    dialog = Open(TypeBoosterIngame::AddSlot);
    dialog->OnButtonBuy();
    // 800 - 750 = 50. The payload list below also shows that the slot was asked for once, with the
    // value 1.
    EXPECT_EQ(profile->Coin(), 50);
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{1});
}

TEST_F(UIPopupBuyBoosterTest, AnOwnedBoosterIsUsedFromStock) {
    ProfileManager* profile = ProfileManager::Instance();
    // With no coins, the shuffle can come from the stock alone.
    profile->SetCoin(0);
    profile->SetShuffleCount(1);
    UIPopupBuyBooster* dialog = Open(TypeBoosterIngame::Shuffle);
    dialog->UseBooster();
    EXPECT_EQ(profile->ShuffleCount(), 0);
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 1);
    EXPECT_FALSE(Shown(dialog));
    // Nothing left: the use button does nothing.
    dialog = Open(TypeBoosterIngame::Shuffle);
    // The use button is hidden at zero stock, so the handler is called directly to check that it
    // refuses by itself.
    dialog->UseBooster();
    // Still the one post from the first use, as the count covers the whole test.
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 1);
    EXPECT_TRUE(Shown(dialog));
}

TEST_F(UIPopupBuyBoosterTest, ARewardedAdGrantsTheBoosterAndAFailedOneChangesNothing) {
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetCoin(0);
    m_ads.adPays = false;
    UIPopupBuyBooster* dialog = Open(TypeBoosterIngame::Shuffle);
    // The failed view is still recorded as a placement. Checking the list now, before the second
    // view adds to it, keeps the expected value to one entry.
    dialog->OnButtonWatchAds();
    EXPECT_EQ(m_ads.placements, std::vector<std::string>{"view_ads_to_use_booster_shuffle"});
    EXPECT_TRUE(Shown(dialog));
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 0);
    // The dialog is still open, so the level stays paused.
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);

    m_ads.adPays = true;
    dialog->OnButtonWatchAds();
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 1);
    // Two ads were asked for and one paid: the event counts the granted booster, not the request.
    EXPECT_EQ(Events("ingame_booster_shuffle"), 1);
    // The reward goes straight to the board and does not pass through the stock.
    EXPECT_EQ(profile->ShuffleCount(), 0);
    EXPECT_FALSE(Shown(dialog));
}

TEST_F(UIPopupBuyBoosterTest, ABoosterThatWouldDoNothingIsRefusedBeforeAnythingIsCharged) {
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetCoin(5000);
    // A six-slot bar takes no seventh.
    Post(Config::ExtendSlotIngame, 1);
    // Confirms that the bar is full-sized before the refusal is tested; otherwise the checks below
    // would say nothing about the limit.
    ASSERT_EQ(m_bar->MaxSlotValue(), 6);
    // 5000 coins cover the price of 750 many times over, so a refusal cannot come from the
    // balance.
    UIPopupBuyBooster* dialog = Open(TypeBoosterIngame::AddSlot);
    dialog->OnButtonBuy();
    dialog->OnButtonWatchAds();
    EXPECT_EQ(profile->Coin(), 5000);
    EXPECT_TRUE(m_ads.placements.empty());
    // The single entry is the test's own post from above; the dialog has added none.
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{1});
    EXPECT_TRUE(Shown(dialog));
    dialog->OnButtonClose();

    // No size with two boats that could swap.
    for (int order : {1, 2, 3, 4}) Boat(order)->CantControll = true;
    // Orders 1 to 4 are the small boats and are all driving now. The medium boat, order 5, is
    // alone in its size, so no pair is left to swap.
    dialog = Open(TypeBoosterIngame::Shuffle);
    dialog->OnButtonBuy();
    EXPECT_EQ(profile->Coin(), 5000);
    EXPECT_EQ(Posts(Config::MixAllBoatInmap), 0);
}

TEST_F(UIPopupBuyBoosterTest, ARemovalThatTakesNothingGivesTheCoinsBack) {
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetCoin(600);
    UIPopupBuyBooster* dialog = Open(TypeBoosterIngame::Remove);
    dialog->OnButtonBuy();
    // The price is taken at once, 600 - 500 = 100, about a second before the board is asked for
    // the removal. The boats are marked as taken within that gap.
    EXPECT_EQ(profile->Coin(), 100);
    // Every boat sets off before the octopus reaches the board... and all of them leave it.
    for (const auto& boat : Loader().ListBoatStayOnMap()) boat->IsBoatTaked = true;
    // Long enough for the one-second lead of the boat theme to pass and the removal to be tried.
    Seconds(1.2);
    EXPECT_EQ(Posts(Config::RemoveRandomCoupleBoat), 1);
    // The board was asked, but no boat was found to take.
    EXPECT_EQ(Posts(Config::FindAndRemoveCoupleBoat), 0);
    // The 500 coins come back, 100 + 500 = 600. A booster taken from stock is returned to the
    // stock instead, as PairRemovalTest checks.
    EXPECT_EQ(profile->Coin(), 600);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
}

}  // namespace
}  // namespace ostrivo
