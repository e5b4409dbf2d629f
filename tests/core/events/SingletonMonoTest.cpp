/*
 * Checks how SingletonMono keeps one live HarbourManager: made on first use, kept across scene
 * loads, chosen among copies that already exist and replaced once it is gone. Surplus copies leave
 * with the next frame, so the tests run Frames(1) before they count.
 */
#include <gtest/gtest.h>

#include "core/events/SingletonMono.h"
#include "engine/runtime/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class HarbourManager : public SingletonMono<HarbourManager> {
public:
    // Counts InitSingleton calls: the survivor must stay at 1 and a surplus copy at 0.
    int initCount = 0;

protected:
    void InitSingleton() override { ++initCount; }
};

class SingletonMonoTest : public testing_support::EngineTest {
protected:
    static int LiveCopies() { return static_cast<int>(engine::FindObjectsOfType<HarbourManager>(true).size()); }
};

TEST_F(SingletonMonoTest, InstanceMakesOneNamedAfterTheTypeThatOutlivesSceneLoads) {
    m_engine.scenes().Register(0, "Start", [] {});
    m_engine.scenes().Register(2, "Home", [] {});
    m_engine.scenes().LoadSceneNow(0);

    HarbourManager* made = HarbourManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "HarbourManager");
    EXPECT_EQ(made->initCount, 1);
    EXPECT_EQ(HarbourManager::Instance(), made);

    m_engine.scenes().LoadSceneNow(2);
    Frames(1);
    // The same pointer, with an init count still at 1, shows that the manager was neither remade
    // nor set up again by the load.
    EXPECT_EQ(HarbourManager::Instance(), made);
    EXPECT_EQ(LiveCopies(), 1);
    EXPECT_EQ(made->initCount, 1);
}

TEST_F(SingletonMonoTest, TwoCopiesAlreadyInTheSceneKeepTheFirstAndALaterCopyDestroysItself) {
    // Inactive objects have not run their creation handler yet, so both copies are there.
    engine::GameObject* first = engine::GameObject::Create("first");
    engine::GameObject* second = engine::GameObject::Create("second");
    first->SetActive(false);
    second->SetActive(false);
    HarbourManager* kept = first->AddComponent<HarbourManager>();
    second->AddComponent<HarbourManager>();

    EXPECT_EQ(HarbourManager::Instance(), kept);
    Frames(1);
    EXPECT_EQ(engine::FindGameObject("second"), nullptr);
    EXPECT_EQ(LiveCopies(), 1);

    first->SetActive(true);  // its creation handler finds itself stored and keeps itself
    // Being chosen by Instance and waking up later must come to one initialisation, not two.
    EXPECT_EQ(kept->initCount, 1);

    engine::GameObject* third = engine::GameObject::Create("third");
    HarbourManager* late = third->AddComponent<HarbourManager>();
    // Another copy is already stored, so this one is not initialised, although it exists until the
    // frame runs.
    EXPECT_EQ(late->initCount, 0);
    Frames(1);
    EXPECT_EQ(engine::FindGameObject("third"), nullptr);
    EXPECT_EQ(HarbourManager::Instance(), kept);
    EXPECT_EQ(kept->initCount, 1);
}

TEST_F(SingletonMonoTest, ACopyOnTheSurvivorsOwnObjectGoesAloneAndAGoneSurvivorIsReplaced) {
    HarbourManager* kept = HarbourManager::Instance();
    engine::GameObject* holder = kept->gameObject();
    // A surplus copy on an object of its own takes that object along. Here the object also carries
    // the survivor, so only the component may go.
    holder->AddComponent<HarbourManager>();
    Frames(1);
    ASSERT_EQ(holder->GetComponents<HarbourManager>().size(), 1u);
    EXPECT_EQ(HarbourManager::Instance(), kept);

    engine::Destroy(holder);
    Frames(1);
    // TryInstance reports the gap without filling it; Instance then makes a new manager.
    EXPECT_EQ(HarbourManager::TryInstance(), nullptr);
    HarbourManager* fresh = HarbourManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->initCount, 1);
    EXPECT_EQ(LiveCopies(), 1);
}

}  // namespace
}  // namespace ostrivo
