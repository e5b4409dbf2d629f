#include <gtest/gtest.h>

#include <vector>

#include "core/profile/ProfileManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "level/GameState.h"
#include "level/booster/AirBalloonController.h"
#include "level/booster/UIPopupBooster.h"
#include "level/booster/UIPopupBuyBooster.h"
#include "tests/level/booster/BoosterFixture.h"

namespace ostrivo {
namespace {

using namespace testing_booster;
using Config = EventInGameConfig;

// A pair of small boats, the lower first, and a medium boat.
const std::vector<MapObject> kBoard = {
    {"Boat1_1LightOrange", 24, 192, 0}, {"Boat1_1LightOrange", 120, 24, 0}, {"Boat2_1Blue", 72, 108, 0},
};

class RemoveSequenceTest : public BoosterTest {
protected:
    void Theme(bool dino) {
        ProfileManager::Instance()->SetIsUseSpine2D(dino);
        m_booster->Start();
    }
    // Game seconds from now until the board is asked for the removal.
    float SecondsUntilRemoval() {
        const float start = engine::Time::time();
        const int before = Posts(Config::RemoveRandomCoupleBoat);
        for (int frame = 0; frame < 200 && Posts(Config::RemoveRandomCoupleBoat) == before; ++frame) Frames(1);
        return engine::Time::time() - start;
    }
    UIPopupBooster* Overlay() {
        UIPopUpManager* manager = UIPopUpManager::Instance();
        for (const auto& entry : manager->m_listPopUp) {
            if (entry && entry->name() == "UI_PopUp_OctopusBooster") return entry->GetComponent<UIPopupBooster>();
        }
        return nullptr;
    }
};

TEST_F(RemoveSequenceTest, BoatThemeShowsTheOctopusForASecondFirst) {
    Theme(false);
    Load(3, 5, kBoard);
    m_booster->StartRemoveSequence(false);
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
    EXPECT_EQ(Posts(Config::OnDisableButtonInGame), 1);
    UIPopupBooster* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_NEAR(SecondsUntilRemoval(), 1.0f, 0.02f);

    // The overlay: in over 0.4 s, the panel at 0.36; away at 1.9 s unless the removal ends first.
    Seconds(0.3);  // 1.3 s
    EXPECT_NEAR(overlay->background->color().a, 1.0f, 1e-3f);
    EXPECT_NEAR(overlay->blackPanel->color().a, UIPopupBooster::BlackPanelAlpha, 1e-3f);
    // The direct pair was taken, each boat with its own octopus, as the last boat.
    EXPECT_TRUE(Boat(1)->IsSinking());
    Seconds(0.6);  // 1.9 s
    EXPECT_TRUE(Boat(2)->IsSinking());
    Seconds(0.6);  // 2.5 s: faded out and switched off
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    // Each sunk boat ends a removal: buttons back, Playing.
    Seconds(5);
    EXPECT_EQ(Posts(Config::OnEnableButtonInGame), 2);
    EXPECT_EQ(Posts(Config::CoupleBoatRemoved), 2);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
}

TEST_F(RemoveSequenceTest, TheOverlayLeavesAtOnceWhenTheRemovalIsOver) {
    Theme(false);
    Load(3, 5, kBoard);
    m_booster->StartRemoveSequence(false);
    UIPopupBooster* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    Seconds(0.6);
    Post(Config::CoupleBoatRemoved);
    EXPECT_TRUE(overlay->IsFadingOut());
    Seconds(0.5);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(RemoveSequenceTest, DinosaurThemeHasNoOverlayAndGoesAtOnce) {
    Theme(true);
    Load(3, 5, kBoard);
    m_booster->StartRemoveSequence(false);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_NEAR(SecondsUntilRemoval(), 1.0f / 60.0f, 1e-3f);  // the next frame

    // Bought in the dialog: 1 ms later, which the next frame already is.
    ProfileManager::Instance()->SetCoin(500);
    UIPopupBuyBooster* dialog = UIPopupBuyBooster::Open(m_context, TypeBoosterIngame::Remove);
    ASSERT_NE(dialog, nullptr);
    Seconds(1);
    dialog->OnButtonBuy();
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);  // the dialog closed behind the sequence
    EXPECT_LE(SecondsUntilRemoval(), 1.0f / 60.0f + 1e-3f);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(RemoveSequenceTest, BalloonsCarryTheBoatsInTurnInTheDinosaurTheme) {
    Theme(true);
    Load(3, 5, {{"Boat1_1LightOrange", 24, 24, 0}, {"Boat2_1Blue", 72, 108, 0}, {"Boat3_1DarkPurple", 120, 144, 0}});
    AirBalloonController* first = m_booster->m_ballonArray[0].get();
    AirBalloonController* second = m_booster->m_ballonArray[1].get();
    m_booster->OnTakeObjectRemove(*Boat(1), true);
    EXPECT_TRUE(first->IsMoving());
    EXPECT_FALSE(second->IsMoving());
    EXPECT_EQ(m_services.CountSound(BoosterInGameController::SoundBalloon), 1);
    m_booster->OnTakeObjectRemove(*Boat(2), true);
    EXPECT_TRUE(second->IsMoving());
    EXPECT_EQ(m_booster->indexDino, 0);
    // The first balloon reaches its boat and lifts it before the boat has sunk away.
    Seconds(first->m_durationToMid + 0.1f);
    EXPECT_EQ(first->Carried(), Boat(1)->transform());
    Seconds(first->m_durationToEnd + 0.2f);
    EXPECT_FALSE(first->IsMoving());
    EXPECT_EQ(first->transform()->localPosition(), first->InitialPosition());
    // No sinking animation in this theme: the boat stays level until it goes.
    EXPECT_FALSE(Boat(3)->IsSinking());
}

}  // namespace
}  // namespace ostrivo
