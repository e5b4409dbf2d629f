#include <gtest/gtest.h>

#include <vector>

#include "core/profile/ProfileManager.h"
#include "engine/runtime/Random.h"
#include "level/GameState.h"
#include "level/ui/UIPopupUseBooster.h"
#include "tests/level/booster/BoosterFixture.h"

namespace ostrivo {
namespace {

using namespace testing_booster;
using Config = EventInGameConfig;

BoatTargetDataModel Icon(BoatType type, int colour, int order) { return BoatTargetDataModel{type, colour, 0, order}; }

class PairRemovalTest : public BoosterTest {
protected:
    // Counts the boats that are sinking or gone.
    int Taken(std::initializer_list<int> orders) {
        int n = 0;
        for (int order : orders) {
            BoatController* b = Boat(order);
            if (!b || b->IsSinking() || !b->gameObject()->activeInHierarchy()) ++n;
        }
        return n;
    }
};

TEST_F(PairRemovalTest, ADirectPairWhoseLowerBoatComesFirst) {
    // Order 1 a small boat alone; 2 and 3 two big boats of one colour, the lower one first.
    Load(3, 5, {{"Boat1_1LightOrange", 72, 24, 0}, {"Boat3_1DarkPurple", 24, 192, 0}, {"Boat3_1DarkPurple", 120, 96, 0}});
    EXPECT_TRUE(m_shuffle->RemoveRandomCouple());
    EXPECT_TRUE(Boat(2)->IsSinking());
    EXPECT_FALSE(Boat(3)->IsSinking());
    Seconds(0.6);
    EXPECT_TRUE(Boat(3)->IsSinking());
    EXPECT_FALSE(Boat(1)->IsSinking());
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::FindAndRemoveCoupleBoat)), std::vector<int>{2});
    EXPECT_EQ(m_controller->RemovedBoats(), (std::vector<int>{2, 3}));
    Seconds(3);
    EXPECT_TRUE(m_bar->CurrentSlotData().empty());  // a pair off the board sends nothing to the bar
}

TEST_F(PairRemovalTest, AnUpperBoatFirstIsNoPairSoARandomBoatGoesToTheBar) {
    Load(3, 5, {{"Boat1_1LightOrange", 72, 24, 0}, {"Boat3_1DarkPurple", 120, 96, 0}, {"Boat3_1DarkPurple", 24, 192, 0}});
    EXPECT_TRUE(m_shuffle->RemoveRandomCouple());
    EXPECT_EQ(Taken({1, 2, 3}), 1);
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::FindAndRemoveCoupleBoat)), std::vector<int>{0});
    ASSERT_EQ(m_controller->RemovedBoats().size(), 1u);
    const int taken = m_controller->RemovedBoats()[0];
    Seconds(1.9);
    EXPECT_TRUE(m_bar->CurrentSlotData().empty());
    Seconds(1.5);  // 2 s on, its icon is in the bar
    ASSERT_EQ(m_bar->CurrentSlotData().size(), 1u);
    EXPECT_EQ(m_bar->CurrentSlotData()[0]->SlotData.BoatID, taken);
}

TEST_F(PairRemovalTest, WithFewerThanTwoFreeSlotsItTakesTheTwinOfABarIcon) {
    // Orders: 1 small colour 0, 2 medium colour 0, 3 a pirate.
    Load(3, 5, {{"Boat1_1LightOrange", 72, 24, 0}, {"Boat2_1Blue", 24, 108, 0}, {"Pirate1", 120, 108, 0}});
    // Four icons: only the small colour 0 has a twin on the board; the pirate's never pairs.
    FillBar({Icon(BoatType::Small, 6, 101), Icon(BoatType::Medium, -1, 102), Icon(BoatType::Big, 7, 103),
             Icon(BoatType::Small, 0, 104)});
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::InitState(seed);
        EXPECT_TRUE(m_shuffle->CanRemove());
    }
    EXPECT_TRUE(m_shuffle->RemoveRandomCouple());
    EXPECT_TRUE(Boat(1)->IsSinking());
    EXPECT_EQ(Taken({2, 3}), 0);
    EXPECT_EQ(m_bus.IntPayloads(std::string(Config::FindAndRemoveCoupleBoat)), std::vector<int>{0});
    Seconds(2.5);  // the icon flies in and pairs with its twin
    Seconds(3);
    EXPECT_EQ(BarColours(), (std::vector<int>{6, -1, 7}));
}

TEST_F(PairRemovalTest, ARandomCandidatePiratesIncluded) {
    Load(3, 5, {{"Pirate1", 72, 108, 0}});
    EXPECT_TRUE(m_shuffle->RemoveRandomCouple());
    EXPECT_TRUE(Boat(1)->IsSinking());
    Seconds(3.5);
    ASSERT_EQ(m_bar->CurrentSlotData().size(), 1u);
    EXPECT_LT(m_bar->CurrentSlotData()[0]->SlotData.BoatColor, 0);  // the pirate's icon stays
    Seconds(2);
    EXPECT_EQ(m_bar->CurrentSlotData().size(), 1u);
}

TEST_F(PairRemovalTest, NothingToTakeGivesTheLevelBackAndRefundsTheBooster) {
    Load(3, 5, {{"Boat2_1Blue", 24, 108, 0}});
    FillBar({Icon(BoatType::Small, 6, 101), Icon(BoatType::Small, 1, 102), Icon(BoatType::Big, 7, 103),
             Icon(BoatType::Small, 0, 104)});
    EXPECT_FALSE(m_shuffle->CanRemove());
    EXPECT_FALSE(BoosterInGameController::CanUseBooster(*m_context, TypeBoosterIngame::Remove));

    // The booster button spent one and started the sequence all the same (a boat left meanwhile).
    ProfileManager::Instance()->SetRemoveBoatCount(0);
    m_booster->StartRemoveSequence(false);
    EXPECT_EQ(LevelGameState::Get(), GameState::Paused);
    EXPECT_EQ(Posts(Config::OnDisableButtonInGame), 1);
    Seconds(1.2);
    EXPECT_EQ(Posts(Config::RemoveRandomCoupleBoat), 1);
    EXPECT_FALSE(Boat(1)->IsSinking());
    EXPECT_EQ(Posts(Config::FindAndRemoveCoupleBoat), 0);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
    EXPECT_EQ(Posts(Config::OnEnableButtonInGame), 1);
    EXPECT_EQ(ProfileManager::Instance()->RemoveBoatCount(), 1);
    EXPECT_EQ(m_bar->CurrentSlotData().size(), 4u);
}

TEST_F(PairRemovalTest, TheUseBoosterOfferGivesItsRemoveBoosterBackWhenNothingIsTaken) {
    // The last boat has left the board meanwhile: there is nothing to take.
    Load(3, 5, {{"Boat2_1Blue", 24, 108, 0}});
    Boat(1)->IsBoatTaked = true;
    FillBar({Icon(BoatType::Small, 6, 101), Icon(BoatType::Big, 7, 103)});
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetRemoveBoatCount(1);
    profile->SetAddSlotCount(1);
    auto* offer = engine::GameObject::Create("offer")->AddComponent<UIPopupUseBooster>();
    offer->SetContext(m_context);
    offer->OnButtonUseSlotRemove();
    Seconds(1.2);
    EXPECT_EQ(Posts(Config::FindAndRemoveCoupleBoat), 0);
    EXPECT_EQ(profile->RemoveBoatCount(), 1);  // nothing was taken
    EXPECT_EQ(profile->AddSlotCount(), 0);     // the slot was added all the same
}

}  // namespace
}  // namespace ostrivo
