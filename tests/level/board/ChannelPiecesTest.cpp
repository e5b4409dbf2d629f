#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/boat/BoatEmotion.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;

class ChannelPiecesTest : public BoatPlayTest {
protected:
    engine::Animator& BarrierAnimator() { return *Channel().barrier()->GetComponent<engine::Animator>(); }
    bool BarrierOpen() { return BarrierAnimator().GetBool(OstrivoConfig::TriggerFinishOpen); }
    static engine::Collider& ColliderOf(BoatController* boat) { return *boat->GetComponent<engine::Collider>(); }
};

// A boat exactly on the gate's edge when it meets the bottom fence is not sent out at once; the
// gate check sends it out as soon as it passes the edge.
TEST_F(ChannelPiecesTest, ABoatOnTheGatesEdgeGoesOutOnceItPassesIt) {
    Place(4, 4, {{3, 4, 180, T::Small}});  // x 0, the gate's left edge
    BoatController* boat = Boats().at(0);
    ASSERT_FLOAT_EQ(boat->BoardPosition().x, Channel().gate().first);
    Tap(*boat);
    ASSERT_TRUE(m_engine.RunUntil([&] { return boat->IsTriggerBoted(); }, 3));
    EXPECT_FALSE(boat->EndBoatExcute);
    EXPECT_EQ(boat->CurrentBoatAcceleration, glm::vec3(1, 0, 0));
    ASSERT_TRUE(m_engine.RunUntil([&] { return boat->EndBoatExcute; }, 1));
    EXPECT_GT(boat->BoardPosition().x, Channel().gate().first);
    EXPECT_LT(boat->BoardPosition().x, Channel().gate().first + 0.3f);
    EXPECT_TRUE(RunUntilCredited({boat}, 5));
}

// The exit barrier opens for the first boat in and closes when the last is out; a boat that
// leaves the world without an exit (back to the pool) is forgotten; a new level closes it.
TEST_F(ChannelPiecesTest, TheExitBarrierStaysOpenWhileBoatsPass) {
    Place(4, 4, {{0, 0, 0, T::Small}, {6, 0, 0, T::Small}, {3, 4, 0, T::Small}});
    BarrierFinish& barrier = *Channel().barrier();
    engine::Collider& a = ColliderOf(BoatAtCell(0, 0));
    engine::Collider& b = ColliderOf(BoatAtCell(6, 0));
    barrier.OnTriggerEnter(a);
    Frames(1);
    EXPECT_TRUE(BarrierOpen());
    barrier.OnTriggerEnter(b);
    barrier.OnTriggerExit(a);
    Frames(1);
    EXPECT_TRUE(BarrierOpen());
    EXPECT_EQ(barrier.CountTrigger(), 1);
    barrier.OnTriggerExit(b);
    Frames(1);
    EXPECT_FALSE(BarrierOpen());

    engine::Collider& c = ColliderOf(BoatAtCell(3, 4));
    barrier.OnTriggerEnter(c);
    m_engine.pool().Despawn(c.gameObject());
    EXPECT_EQ(barrier.CountTrigger(), 0);
    barrier.OnTriggerEnter(a);
    Frames(1);
    EXPECT_TRUE(BarrierOpen());
    EventBus()->PostEvent(EventInGameConfig::OnNewGameStart);
    Frames(1);
    EXPECT_FALSE(BarrierOpen());
}

// Boats driving out through the gate open the barrier on their way.
TEST_F(ChannelPiecesTest, BoatsGoingOutOpenTheBarrier) {
    Place(4, 4, {{4, 4, 180, T::Small}});
    BoatController* boat = Boats().at(0);
    Tap(*boat);
    EXPECT_TRUE(m_engine.RunUntil([&] { return BarrierOpen(); }, 3));
    EXPECT_TRUE(m_engine.RunUntil([&] { return !BarrierOpen(); }, 3));
    EXPECT_TRUE(boat->IsBoatTaked);
}

// 3 s of real time after a level starts, the leave-board trigger moves under the match bar's slot
// row: across to the row's x, and down (never up) to its z.
TEST_F(ChannelPiecesTest, TheLeaveTriggerMovesUnderTheBar) {
    Place(4, 4, {{0, 0, 0, T::Small}});
    engine::Transform* trigger = Channel().leaveTrigger()->transform();
    engine::GameObject* slots = engine::GameObject::Create("Slots");
    const glm::vec3 below = trigger->position() + glm::vec3(6, 0, -20);
    slots->transform()->SetPosition(m_board.Camera->WorldToScreenPoint(below));
    Channel().placer()->SetParts(trigger, slots->transform(), m_board.Camera.get());
    const glm::vec3 start = trigger->position();
    engine::Time::SetTimeScale(0);  // real time: the wait runs even with the game stopped
    EventBus()->PostEvent(EventInGameConfig::OnNewGameStart);
    Seconds(2.9);
    EXPECT_EQ(trigger->position(), start);
    Seconds(0.5);
    engine::Time::SetTimeScale(1);
    Seconds(0.3);
    EXPECT_NEAR(trigger->position().x, below.x, 0.05f);
    EXPECT_NEAR(trigger->position().z, below.z, 0.05f);
    EXPECT_FLOAT_EQ(trigger->position().y, start.y);

    // The next level lays the trigger out again below the gate; a row above it leaves its depth.
    EventBus()->PostEvent(EventInGameConfig::OnNewGameStart);
    const glm::vec3 now = trigger->position();
    EXPECT_EQ(now, start);
    slots->transform()->SetPosition(m_board.Camera->WorldToScreenPoint(now + glm::vec3(-3, 0, 30)));
    Seconds(3.5);
    EXPECT_NEAR(trigger->position().x, now.x - 3, 0.05f);
    EXPECT_NEAR(trigger->position().z, now.z, 0.05f);
}

// An emotion icon follows its boat for twice its time, shrinks and goes; over a boat that is gone
// it goes at once.
TEST_F(ChannelPiecesTest, AnEmotionIconFollowsItsBoatThenGoes) {
    Place(4, 4, {{0, 0, 0, T::Small}, {6, 6, 0, T::Small}});
    auto makeIcon = [] {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon");
        auto* icon = go->AddComponent<BoatEmotion>();
        auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Bg", go->transform())->AddComponent<engine::Image>();
        auto* img = engine::GameObject::CreateWith<engine::RectTransform>("Img", go->transform())->AddComponent<engine::Image>();
        icon->SetParts(bg, img);
        icon->SetTiming(0.5f, engine::Ease::OutBack);
        return icon;
    };
    BoatController* boat = BoatAtCell(0, 0);
    BoatEmotion* icon = makeIcon();
    const engine::Ref<engine::GameObject> iconObject(icon->gameObject());
    icon->SetPosIcon(m_board.Camera.get(), nullptr, boat->transform(), {0, 40, 0}, 1);
    icon->DisplayIcon(nullptr);
    Tap(*boat);
    Seconds(0.9);
    ASSERT_TRUE(icon->IsShowing());
    const glm::vec3 over = m_board.Camera->WorldToScreenPoint(boat->transform()->position());
    EXPECT_NEAR(icon->transform()->position().x, over.x, 12);
    EXPECT_NEAR(icon->transform()->position().y, over.y + 40, 12);
    Seconds(0.15);  // 1.05 s: shrinking, on its way back to the pool
    ASSERT_TRUE(iconObject);
    EXPECT_FALSE(icon->IsShowing());
    Seconds(0.2);
    EXPECT_FALSE(iconObject);

    BoatEmotion* orphan = makeIcon();
    const engine::Ref<engine::GameObject> orphanObject(orphan->gameObject());
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    orphan->SetPosIcon(m_board.Camera.get(), nullptr, gone->transform(), {0, 0, 0}, 1);
    orphan->DisplayIcon(nullptr);
    engine::Destroy(gone);
    Frames(3);
    EXPECT_FALSE(orphanObject);
}

}  // namespace
}  // namespace ostrivo::boat_test
