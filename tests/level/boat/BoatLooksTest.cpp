#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "level/boat/BoatTutorialData.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;

class BoatLooksTest : public BoatPlayTest {};

struct LeavingSound {
    const char* name;
    bool dinoTheme;
    BoatAt boat;
    const char* sound;
};

class LeavingSoundTest : public BoatLooksTest, public testing::WithParamInterface<LeavingSound> {};

// The sound a boat makes when it first leaves the board: the engine in the boat look (the jeep for
// the dinosaur theme's pirate), a dinosaur voice by size and colour family in the dinosaur look.
TEST_P(LeavingSoundTest, ABoatLeavingTheBoardPlaysItsSound) {
    const LeavingSound& c = GetParam();
    ProfileManager::Instance()->SetIsUseSpine2D(c.dinoTheme);
    Place(4, 4, {c.boat});
    BoatController* boat = Boats().at(0);
    Tap(*boat);
    ASSERT_TRUE(m_engine.RunUntil([&] { return boat->IsOutOfPacking; }, 3));
    EXPECT_EQ(m_services.Count(c.sound), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LeavingSoundTest,
    testing::Values(LeavingSound{"boat", false, {2, 2, 0, T::Medium}, "event:/SFXs/Boat_machine_2"},
                    LeavingSound{"pirate jeep", true, {2, 2, 0, T::Medium, 0, true}, "event:/SFXs/FXDino/jeep"},
                    LeavingSound{"small dinosaur", true, {2, 2, 0, T::Small, 1}, "event:/SFXs/FXDino/DinoGo2"},
                    LeavingSound{"big dinosaur, second family", true, {2, 2, 0, T::Big, 7}, "event:/SFXs/FXDino/DinoGo8"},
                    LeavingSound{"medium dinosaur, second family", true, {2, 2, 0, T::Medium, 9}, "event:/SFXs/FXDino/DinoGo3"}),
    [](const testing::TestParamInfo<LeavingSound>& info) { return std::string("case") + std::to_string(info.index); });

// When the level is decided every boat locks; a bomb boat also explodes.
TEST_F(BoatLooksTest, ABombBoatExplodesWhenTheLevelIsDecided) {
    Place(4, 4, {{2, 2, 0, T::BoomBoat}, {6, 2, 0, T::Small}});
    BoatController* bomb = BoatAtCell(2, 2);
    ASSERT_EQ(bomb->BoatType, BoatType::BoomBoat);
    EXPECT_TRUE(bomb->Parts().BoomObject->activeSelf());
    EXPECT_FALSE(bomb->Parts().FxExplosionSmoke->activeSelf());
    EventBus()->PostEvent(EventInGameConfig::LockAllBoatMove);
    EXPECT_TRUE(bomb->IsLocked());
    EXPECT_TRUE(BoatAtCell(6, 2)->IsLocked());
    EXPECT_EQ(m_services.Count("event:/SFXs/BoomExplorer"), 1);
    EXPECT_TRUE(bomb->Parts().FxExplosionSmoke->activeSelf());
    EXPECT_FALSE(bomb->Parts().BoomObject->activeSelf());
}

// "loadnexttutorial": the first idle boat with a way out answers, with the way its probes find
// (every boat an obstacle), and shows that hint; the others keep theirs hidden. A boat that drives
// does not answer.
TEST_F(BoatLooksTest, TutorialHintsPointTheWayOut) {
    Place(4, 6, {{0, 6, 0, T::Small}, {0, 2, 0, T::Small}});
    std::vector<BoatTutorialData> asked;
    EventBus()->RegisterListener(EventInGameConfig::OnCreateBoatTutorial,
                                 EventDispatcher::Callback(this, 9, [&](const std::any& p) {
                                     if (const auto* d = std::any_cast<BoatTutorialData>(&p)) asked.push_back(*d);
                                 }));
    BoatController* blocked = BoatAtCell(0, 6);  // an idle boat ahead of it, clear behind
    BoatController* free = BoatAtCell(0, 2);
    auto hint = [](BoatController* b, int i) { return b->Parts().ArrayDirrectionTutorial[static_cast<std::size_t>(i)]->activeSelf(); };

    EventBus()->PostEvent(EventInGameConfig::LoadNextTutorial);
    ASSERT_EQ(asked.size(), 1u);
    BoatController* first = asked[0].Boat == blocked->transform() ? blocked : free;
    BoatController* second = first == blocked ? free : blocked;
    const HitDirection firstWay = first == blocked ? HitDirection::Back : HitDirection::Forward;
    EXPECT_EQ(asked[0].Direction, firstWay);
    EXPECT_EQ(asked[0].Center, first->Parts().CenterTutorialHand);
    EXPECT_EQ(hint(first, firstWay == HitDirection::Forward ? 0 : 1), true);
    EXPECT_FALSE(hint(second, 0) || hint(second, 1));

    Frames(1);
    Tap(*first);
    ASSERT_TRUE(first->CantControll);
    EXPECT_FALSE(hint(first, 0) || hint(first, 1));  // a boat that starts hides its hints
    Frames(1);
    EventBus()->PostEvent(EventInGameConfig::LoadNextTutorial);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].Boat, second->transform());
    EventBus()->PostEvent(EventInGameConfig::DisableOtherBoatDirection);
    EXPECT_FALSE(hint(second, 0) || hint(second, 1));
}

// The shuffle's calls: a boat switched off loses its collider; switched on, a stopped (frozen)
// boat is released and thawed. Two boats swap their lie and heading.
TEST_F(BoatLooksTest, ShuffleSwitchesAndSwaps) {
    Place(4, 6, {{0, 6, 0, T::Small}, {4, 2, 270, T::Medium}});
    BoatController* a = BoatAtCell(0, 6);
    BoatController* b = BoatAtCell(4, 2);
    a->FreeBoat = true;
    a->TurnBoatAcction(false);
    EXPECT_FALSE(a->FreeBoat);
    EXPECT_FALSE(a->Parts().BoatCollider->enabled());
    a->PauseBoatMoving(3);
    a->TurnBoatAcction(true);
    EXPECT_TRUE(a->Parts().BoatCollider->enabled());
    EXPECT_FALSE(a->IsBoatStopMove);

    a->SetNewPosition(*b);
    EXPECT_TRUE(a->IsHorizontal);
    EXPECT_FALSE(b->IsHorizontal);
    EXPECT_FLOAT_EQ(a->transform()->localEulerAngles().y, 90);
    EXPECT_FLOAT_EQ(b->transform()->localEulerAngles().y, 0);
}

}  // namespace
}  // namespace ostrivo::boat_test
