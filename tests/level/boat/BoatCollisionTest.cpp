#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "level/boat/TriggerBase.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

using T = lg::BoatType;

// Board-local z of a boat after each physics step (made after the boats, so it runs after them).
class StepRecorder : public engine::Component {
public:
    BoatController* boat = nullptr;
    std::vector<float> z;
    std::vector<bool> bumping;
    void FixedUpdate() override {
        z.push_back(boat->BoardPosition().z);
        bumping.push_back(boat->IsBumping());
    }
};

class BoatCollisionTest : public BoatPlayTest {};

enum class Hit { Fence, IdleAlong, IdleAcross, StoppedMover };

struct BackOff {
    const char* name;
    Hit hit;
    std::vector<BoatAt> boats;  // the first one is driven up into the rest
    std::vector<lg::LevelChain> fences;
    float radius;  // what the driven boat keeps from the centre of what it hit, past its half length
};

class BackOffTest : public BoatCollisionTest, public testing::WithParamInterface<BackOff> {};

// A boat driven into something backs off to its own half length + the other's radius + 0.06 from
// the other's centre, along its way: a post keeps 0.35, an idle boat its half length when hit on
// its end and its half width when hit on its side, a driving boat that waits its half length. No
// physics step moves the boat on while the back-off runs.
TEST_P(BackOffTest, TheBoatStopsAtItsHalfLengthPlusTheRadiusPlusTheGap) {
    const BackOff& c = GetParam();
    Place(4, 6, c.boats, c.fences);
    BoatController* driven = BoatAtCell(c.boats[0].x, c.boats[0].y);
    if (c.hit == Hit::StoppedMover) {
        BoatController* ahead = BoatAtCell(c.boats[1].x, c.boats[1].y);
        Tap(*ahead);
        ahead->PauseBoatMoving(5);
        ASSERT_TRUE(ahead->CantControll);
    }
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<StepRecorder>();
    recorder->boat = driven;
    Drag(*driven, {0, 40}, 1);
    ASSERT_TRUE(m_engine.RunUntil([&] { return driven->IsBumping(); }, 3)) << c.name;
    ASSERT_TRUE(m_engine.RunUntil([&] { return !driven->IsBumping(); }, 1)) << c.name;

    float otherZ = 0;
    if (c.hit == Hit::Fence) {
        otherZ = Loader().ListFences().front()->transform()->localPosition().z;
    } else {
        otherZ = BoatAtCell(c.boats[1].x, c.boats[1].y)->BoardPosition().z;
    }
    EXPECT_NEAR(otherZ - driven->BoardPosition().z, 1.1f + c.radius + PhysicExcuting::m_collisionSpace, 1e-4f) << c.name;
    EXPECT_FALSE(driven->CantControll);
    EXPECT_TRUE(driven->IsFirstMoved());
    for (std::size_t i = 1; i < recorder->z.size(); ++i) {
        if (recorder->bumping[i]) {
            EXPECT_LE(recorder->z[i], recorder->z[i - 1] + 1e-5f) << c.name << " step " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackOffTest,
    testing::Values(BackOff{"post", Hit::Fence, {{2, 8, 0, T::Small}}, {lg::LevelChain{1, {{0, 2}, {7, 2}}}}, 0.35f},
                    BackOff{"idle boat end on", Hit::IdleAlong, {{2, 8, 0, T::Small}, {2, 0, 0, T::Medium}}, {}, 1.7f},
                    BackOff{"idle boat side on", Hit::IdleAcross, {{2, 8, 0, T::Small}, {1, 0, 90, T::Big}}, {}, 1.0f},
                    BackOff{"waiting driving boat", Hit::StoppedMover, {{2, 8, 0, T::Small}, {2, 2, 0, T::Big}}, {}, 2.3f}),
    [](const testing::TestParamInfo<BackOff>& info) { return std::string("case") + std::to_string(info.index); });

// The boat that was hit shakes and an emotion icon is asked for over it.
TEST_F(BoatCollisionTest, AnIdleBoatThatIsHitShakes) {
    Place(4, 6, {{2, 8, 0, T::Small}, {2, 0, 0, T::Medium}});
    int icons = 0;
    EventBus()->RegisterListener(EventInGameConfig::OnCreateIconCrash,
                                 EventDispatcher::Callback(this, 7, [&](const std::any&) { ++icons; }));
    BoatController* idle = BoatAtCell(2, 0);
    Drag(*BoatAtCell(2, 8), {0, 40}, 1);
    ASSERT_TRUE(m_engine.RunUntil([&] { return idle->physicExcuting()->IsShaking(); }, 3));
    EXPECT_EQ(icons, 1);  // over the boat that was hit
    Seconds(0.5);
    EXPECT_FALSE(idle->physicExcuting()->IsShaking());
    EXPECT_EQ(idle->Parts().BoatDisplay->localEulerAngles(), glm::vec3(0));
}

// Barrier contacts are checked at most once per 0.1 s, and each contact restarts the wait: a
// contact behind the boat (ignored) still blocks the next ones until 0.1 s pass without any.
TEST_F(BoatCollisionTest, BarrierContactsAreDebounced) {
    Place(4, 6, {{2, 8, 0, T::Small}});
    BoatController* boat = Boats().at(0);
    Drag(*boat, {0, 40}, 1);
    TriggerBase* trigger = boat->triggerBase();
    auto obstacle = [&](float dz) {
        engine::GameObject* go = engine::GameObject::Create("Post");
        go->SetTag(OstrivoConfig::TagBarriers);
        go->transform()->SetPosition(boat->transform()->position() + glm::vec3(0, 0, dz));
        return go;
    };
    engine::GameObject* behind = obstacle(-30);
    engine::GameObject* ahead = obstacle(30);
    auto contact = [&](engine::GameObject* go) {
        engine::Collision c;
        c.gameObject = go;
        c.transform = go->transform();
        c.contacts.push_back({go->transform()->position(), {0, 0, -1}, 0});
        trigger->OnCollisionEnter(c);
    };
    auto bumps = [&] { return std::count(m_achievements.begin(), m_achievements.end(), "bump"); };

    contact(behind);  // not ahead: no bump, but the wait starts
    EXPECT_EQ(bumps(), 0);
    EXPECT_TRUE(trigger->BarrierCheckBlocked());
    Seconds(0.05);
    contact(ahead);  // within 0.1 s: ignored, the wait starts again
    EXPECT_EQ(bumps(), 0);
    Seconds(0.07);
    contact(ahead);  // 0.12 s after the first, 0.07 after the last: still ignored
    EXPECT_EQ(bumps(), 0);
    EXPECT_FALSE(boat->IsBumping());
    Seconds(0.15);
    EXPECT_FALSE(trigger->BarrierCheckBlocked());
    contact(ahead);
    EXPECT_EQ(bumps(), 1);
    EXPECT_TRUE(boat->IsBumping());
    EXPECT_EQ(m_services.Count("event:/SFXs/boat_collision_1"), 1);
}

// Two big boats meet head on in the bottom lane, one from each side of the gate: the one farther
// from the gate's centre waits, yielding a little against its way, while the nearer one goes out;
// then it follows. Both are credited once.
TEST_F(BoatCollisionTest, HeadOnInTheBottomLaneTheFartherBoatWaits) {
    Place(4, 4, {{0, 4, 180, T::Big}, {6, 4, 180, T::Big}});
    BoatController* far = BoatAtCell(0, 4);   // x -3.6, the gate's centre at 1
    BoatController* near = BoatAtCell(6, 4);  // x 3.6
    Tap(*near);
    Tap(*far);
    float farLongestStop = 0, nearLongestStop = 0;
    float farXWhenStopped = 0;
    bool farYielded = false;
    ASSERT_TRUE(m_engine.RunUntil(
        [&] {
            if (far->IsTriggerBoted() && !far->EndBoatExcute && far->IsBoatStopMove) {
                if (far->DeltaTimeMove() > farLongestStop) {
                    farLongestStop = far->DeltaTimeMove();
                    farXWhenStopped = far->BoardPosition().x;
                }
                if (far->BoardPosition().x < farXWhenStopped - 0.05f) farYielded = true;
            }
            if (near->IsTriggerBoted() && !near->EndBoatExcute && near->IsBoatStopMove) {
                nearLongestStop = std::max(nearLongestStop, near->DeltaTimeMove());
            }
            return far->IsBoatTaked && near->IsBoatTaked;
        },
        20));
    EXPECT_GT(farLongestStop, 0.3f);
    EXPECT_LT(nearLongestStop, 0.15f);
    EXPECT_TRUE(farYielded);
    EXPECT_TRUE(near->EndBoatExcute);
    EXPECT_EQ(TimesRemoved(far->BoatOder), 1);
    EXPECT_EQ(TimesRemoved(near->BoatOder), 1);
}

}  // namespace
}  // namespace ostrivo::boat_test
