/*
 * Opens the booster offer shown at a level start and checks which buttons are visible, how the
 * stored booster counts change and which events reach the board. An offer is made for a number
 * that selects its content, and accepting it spends the boosters, posts the effect and closes the
 * dialog. The extra slot resumes play at once, whereas the pair removal leaves the game paused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "level/MainGameController.h"
#include "level/ui/UIPopupUseBooster.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

class UIPopupUseBoosterTest : public LevelUiTest {
protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        for (auto id : {Config::ExtendSlotIngame, Config::RemoveRandomCoupleBoat, Config::OnDisableButtonInGame}) {
            m_bus.Listen(id);
        }
    }
    // As the level controller opens it at a fresh start.
    UIPopupUseBooster* Offer(int count) {
        m_fake->popups = &m_scenePopups;  // the scene's popup manager
        m_fake->OpenUseBooster(count);
        return Dialog<UIPopupUseBooster>(OstrivoConfig::UI_POPUP_USE_BOOSTER);
    }
    // Tests activeInHierarchy, so a button below a hidden panel counts as hidden even if its own
    // flag is on. The path must exist in the prefab, since the result of Find is used unchecked.
    static bool Shown(UIPopupUseBooster* dialog, const char* path) {
        return dialog->transform()->Find(path)->gameObject()->activeInHierarchy();
    }
};

TEST_F(UIPopupUseBoosterTest, ExtraSlotOfferUsesOwnedOrAnAdAndLeavesTheCountAtZero) {
    Profile().SetAddSlotCount(0);
    UIPopupUseBooster* dialog = Offer(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
    EXPECT_TRUE(Shown(dialog, "Panel/ContentSlot/BtnUseSlotAds"));
    EXPECT_FALSE(Shown(dialog, "Panel/ContentSlot/BtnUseSlot"));
    EXPECT_FALSE(Shown(dialog, "Panel/ContentSlotRemove"));

    dialog->OnButtonUseSlotAds();
    EXPECT_EQ(m_ui.rewardedPlacements, std::vector<std::string>{"ingame_booster_addslot"});
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{1});
    // The ad grants one slot and the use spends it, 0 + 1 - 1 = 0, which the earn and spend calls
    // below record as two separate steps.
    EXPECT_EQ(Profile().AddSlotCount(), 0);
    EXPECT_TRUE(m_ui.Called("earn 0 1 ads 1"));
    EXPECT_TRUE(m_ui.Called("spend 0 1 ads 1"));
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_USE_BOOSTER));
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);

    Profile().SetAddSlotCount(2);
    // Without this the list would still hold the post from the ad, and the later comparison with a
    // single {1} would fail.
    m_bus.posts.clear();
    dialog = Offer(1);
    EXPECT_TRUE(Shown(dialog, "Panel/ContentSlot/BtnUseSlot"));
    dialog->OnButtonUseSlot();
    EXPECT_EQ(Profile().AddSlotCount(), 1);
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::ExtendSlotIngame)), std::vector<int>{1});
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
}

TEST_F(UIPopupUseBoosterTest, RemovalChoiceShowsOnceTheRemoveBoosterIsInTheGame) {
    Profile().SetAddSlotCount(1);
    Profile().SetRemoveBoatCount(1);
    UIPopupUseBooster* dialog = Offer(3);
    // Offer 3 was asked for, but with the remove booster not yet in the game the dialog falls back
    // to offer 1, although the player owns one of each.
    EXPECT_EQ(dialog->Offer(), 1);
    EXPECT_TRUE(Shown(dialog, "Panel/ContentSlot"));
    EXPECT_FALSE(Shown(dialog, "Panel/ContentSlotRemove"));
    dialog->ClosePopUp(false, false);

    LevelUiFeatures::Remove = true;
    dialog = Offer(3);
    EXPECT_EQ(dialog->Offer(), 3);
    EXPECT_TRUE(Shown(dialog, "Panel/ContentSlotRemove/BtnUseSlotRemove"));
    dialog->OnButtonUseSlotRemove();
    // The combined button spends both boosters in one press, one slot and one removal.
    EXPECT_EQ(Profile().AddSlotCount(), 0);
    EXPECT_EQ(Profile().RemoveBoatCount(), 0);
    EXPECT_EQ(m_bus.Count(std::string(Config::RemoveRandomCoupleBoat)), 1);
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 1);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_USE_BOOSTER));
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused) << "until the pair removal ends";
}

}  // namespace
}  // namespace ostrivo
