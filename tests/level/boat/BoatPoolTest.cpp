#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/tween/TweenModule.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;

class BoatPoolTest : public BoatPlayTest {
protected:
    void SetUp() override {
        BoatPlayTest::SetUp();
        for (std::string_view id : {EventInGameConfig::CoupleBoatRemoved, EventInGameConfig::OnEnableButtonInGame}) {
            const std::string name(id);
            EventBus()->RegisterListener(id, EventDispatcher::Callback(this, m_key++, [this, name](const std::any&) {
                                             m_posts.push_back(name);
                                         }));
        }
    }
    int Posts(std::string_view id) const { return static_cast<int>(std::count(m_posts.begin(), m_posts.end(), id)); }
    static bool Tweening(const BoatController& boat) {
        engine::TweenManager& tweens = engine::TweenModule::Get();
        return tweens.IsTweening(boat.transform()) || tweens.IsTweening(boat.Parts().BoatDisplay);
    }

    std::vector<std::string> m_posts;
    std::uint64_t m_key = 100;
};

// The remove booster sinks a boat: it is locked with its colliders off at once, tilts and goes
// down, and about 5 s later it is back in the pool; as the last boat of a removal it hands the
// level back to Playing. A second call changes nothing.
TEST_F(BoatPoolTest, ASunkBoatGoesBackToThePoolOnce) {
    Place(4, 6, {{2, 6, 0, T::Small}, {6, 6, 0, T::Small}});
    BoatController* boat = BoatAtCell(2, 6);
    LevelGameState::Set(GameState::Paused);
    boat->OnBoatCrash(true, true);
    boat->OnBoatCrash(true, true);
    EXPECT_TRUE(boat->IsLocked());
    EXPECT_FALSE(boat->Parts().BoatCollider->enabled());
    Seconds(3.0);
    EXPECT_NE(boat->Parts().BoatDisplay->localEulerAngles(), glm::vec3(0));  // tilted
    Seconds(2.5);
    EXPECT_FALSE(boat->gameObject()->activeSelf());
    EXPECT_FALSE(m_engine.pool().IsSpawned(boat->gameObject()));
    EXPECT_EQ(Posts(EventInGameConfig::CoupleBoatRemoved), 1);
    EXPECT_EQ(Posts(EventInGameConfig::OnEnableButtonInGame), 1);
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
    EXPECT_FALSE(Tweening(*boat));
}

// Unloading the board while a boat sinks or turns returns it to the pool with its waits and
// tweens: the sinking never finishes, nothing is posted, and a second return does nothing. The
// next board reuses the boat as new.
TEST_F(BoatPoolTest, ReturningABoatToThePoolCancelsItsWaitsAndTweens) {
    Place(4, 6, {{2, 6, 0, T::Small}, {6, 6, 0, T::Small}});
    BoatController* sinking = BoatAtCell(2, 6);
    BoatController* turning = BoatAtCell(6, 6);
    Tap(*turning);
    ASSERT_TRUE(m_engine.RunUntil([&] { return turning->IsOutOfPacking && Tweening(*turning); }, 3));
    sinking->OnBoatCrash(true, true);
    Seconds(2.5);
    ASSERT_TRUE(Tweening(*sinking));

    Loader().UnloadCurrentMap();
    EXPECT_FALSE(Tweening(*sinking));
    EXPECT_FALSE(Tweening(*turning));
    const int idle = m_engine.pool().IdleCount(BoardTemplates::BoatSmall1);
    m_engine.pool().Despawn(sinking->gameObject());
    EXPECT_EQ(m_engine.pool().IdleCount(BoardTemplates::BoatSmall1), idle);
    Seconds(5);
    EXPECT_EQ(Posts(EventInGameConfig::CoupleBoatRemoved), 0);
    EXPECT_FALSE(sinking->gameObject()->activeSelf());

    Place(4, 6, {{2, 6, 0, T::Small}, {6, 6, 0, T::Small}});
    for (BoatController* boat : Boats()) {
        EXPECT_FALSE(boat->IsLocked());
        EXPECT_FALSE(boat->IsSinking());
        EXPECT_TRUE(boat->Parts().BoatCollider->enabled());
        EXPECT_EQ(boat->Parts().BoatDisplay->localEulerAngles(), glm::vec3(0));
    }
    BoatController* again = BoatAtCell(2, 6);
    Tap(*again);
    EXPECT_TRUE(again->CantControll);
}

// A boat wrecked on the board (by a shark) is settled once: removed once, and the boats to free
// and the board countdown each fall by one, however often the wreck is reported.
TEST_F(BoatPoolTest, AWreckedBoatIsSettledOnce) {
    Place(4, 6, {{0, 6, 0, T::Small}, {6, 6, 0, T::Small}, {3, 0, 0, T::Medium}});
    const int toFree = m_controller->LevelBoatCount();
    const int countdown = m_controller->TotalBoatInMap();
    BoatController* boat = BoatAtCell(0, 6);
    boat->OnBoatWrecked();
    boat->OnBoatWrecked();
    EXPECT_EQ(TimesRemoved(boat->BoatOder), 1);
    EXPECT_EQ(m_controller->LevelBoatCount(), toFree - 1);
    EXPECT_EQ(m_controller->TotalBoatInMap(), countdown - 1);

    // One already out in the channel has been counted by the countdown: only the removal is new.
    BoatController* leaving = BoatAtCell(6, 6);
    Tap(*leaving);
    ASSERT_TRUE(m_engine.RunUntil([&] { return leaving->IsOutOfPacking; }, 3));
    EXPECT_EQ(m_controller->TotalBoatInMap(), countdown - 2);
    leaving->OnBoatWrecked();
    EXPECT_EQ(TimesRemoved(leaving->BoatOder), 1);
    EXPECT_EQ(m_controller->TotalBoatInMap(), countdown - 2);
    EXPECT_EQ(m_controller->LevelBoatCount(), toFree - 2);
    Seconds(6);
    EXPECT_FALSE(boat->gameObject()->activeSelf());
    EXPECT_FALSE(leaving->IsBoatTaked);
}

}  // namespace
}  // namespace ostrivo::boat_test
