/*
 * Drives a real engine frame by frame to check scene loading, object pooling and the main-thread
 * queue. Each test sets something going through m_engine, lets frames pass with Frames or Seconds,
 * and then looks at live objects, counters or recorded calls. The frame counts matter, because
 * activation, destruction and posted work show up only once frames have run.
 */
#include <gtest/gtest.h>

#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Templates.h"
#include "tests/support/EngineFixture.h"

#include <thread>

namespace engine {
namespace {

class Marker : public Component {
public:
    void OnSpawned() override { ++spawns; }
    void OnDespawned() override { ++despawns; }
    int spawns = 0, despawns = 0;
};

class ScenesTest : public testing_support::EngineTest {
protected:
    // Build indices 0 and 2 leave a gap, so a lookup by position instead of by index would show.
    // Each scene creates one object whose name tells which scene is live.
    void SetUp() override {
        m_engine.scenes().Register(0, "Start", [] { GameObject::Create("start-object"); });
        m_engine.scenes().Register(2, "Home", [] { GameObject::Create("home-object"); });
    }
};

TEST_F(ScenesTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    m_engine.scenes().LoadSceneNow(0);
    auto op = m_engine.scenes().LoadSceneAsync(2);
    // With activation held, two seconds are far more than the load needs, yet progress stops at
    // 0.9 and the old scene stays.
    op->SetAllowSceneActivation(false);
    Seconds(2);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(FindGameObject("start-object"), nullptr);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(m_engine.scenes().GetActiveScene().buildIndex, 2);
    // The old scene's object is looked up one frame after the load reports done.
    Frames(1);
    EXPECT_EQ(FindGameObject("start-object"), nullptr);
    EXPECT_NE(FindGameObject("home-object"), nullptr);
}

TEST_F(ScenesTest, KeptObjectsSurviveLoadsAndNoticesFire) {
    m_engine.scenes().LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    std::vector<int> loaded;
    std::vector<std::pair<int, int>> changed;
    // Both listeners are added after scene 0 is loaded, so they record only the move from 0 to 2.
    m_engine.scenes().AddSceneLoaded([&](SceneInfo s) { loaded.push_back(s.buildIndex); });
    m_engine.scenes().AddActiveSceneChanged([&](SceneInfo a, SceneInfo b) { changed.emplace_back(a.buildIndex, b.buildIndex); });
    m_engine.scenes().LoadScene(2);
    Frames(2);
    EXPECT_NE(FindGameObject("keeper"), nullptr);
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 2}}));
}

using PoolTest = testing_support::EngineTest;

TEST_F(PoolTest, DespawnedInstancesAreReusedAndSecondDespawnDoesNothing) {
    m_engine.templates().Register("Boat", [](Transform* parent) {
        GameObject* go = GameObject::Create("Boat", parent);
        go->AddComponent<Marker>();
        return go;
    });
    ObjectPool& pool = m_engine.pool();
    GameObject* a = pool.Spawn("Boat", "boats");
    Marker* marker = a->GetComponent<Marker>();
    pool.Despawn(a);
    // A repeated despawn must not call OnDespawned again, hence the count of 1 below.
    pool.Despawn(a);
    EXPECT_EQ(marker->despawns, 1);
    EXPECT_FALSE(a->activeSelf());
    GameObject* b = pool.Spawn("Boat", "boats");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->activeInHierarchy());
    // One spawn for the new instance and one for its reuse make 2.
    EXPECT_EQ(marker->spawns, 2);
    EXPECT_EQ(pool.Spawn("Nope"), nullptr);
}

TEST_F(PoolTest, MaxIdleDestroysExtras) {
    m_engine.templates().Register("Fx", [](Transform* parent) { return GameObject::Create("Fx", parent); });
    ObjectPool& pool = m_engine.pool();
    // Two instances come back but one idle place exists, so the count ends at 1.
    pool.SetMaxIdle("Fx", 1);
    GameObject* a = pool.Spawn("Fx");
    GameObject* b = pool.Spawn("Fx");
    pool.Despawn(a);
    pool.Despawn(b);
    Frames(1);
    EXPECT_EQ(pool.IdleCount("Fx"), 1);
}

TEST_F(PoolTest, MainThreadQueueRunsPostedWorkInOrderNextFrame) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) m_engine.mainThread().Post([&order, i] { order.push_back(i); });
    });
    // Joining first puts 0, 1 and 2 in the queue ahead of the main thread's own post.
    worker.join();
    m_engine.mainThread().Post([&] {
        m_engine.mainThread().Post([&] { order.push_back(99); });  // queued during the drain: next frame
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    Frames(1);
    EXPECT_EQ(order.back(), 99);
}

}  // namespace
}  // namespace engine
