/*
 * Follows scene changes through KSSceneManager, both those it starts itself and those made
 * directly on the engine's scene manager. The fixture registers five empty scenes, and a hook
 * collects the reported screen names. The manager has to exist and have run one frame before a
 * test changes scenes, since it learns of changes by subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameUtils.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class KSSceneManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameUtils::Hooks() = {};
        GameUtils::Hooks().SetCurrentScreen = [this](std::string_view name) { m_screens.emplace_back(name); };
        const char* names[] = {"SplashScreen", "LoadingScene", "MenuHome", "MainGame", "GameResult"};
        for (int i = 0; i < 5; ++i) m_engine.scenes().Register(i, names[i], [] {});
        m_engine.scenes().LoadSceneNow(SceneID::SplashScreen);
        KSSceneManager::Instance();
        Frames(1);  // it subscribes when it starts
    }
    void TearDown() override {
        // The hook writes into m_screens through the fixture pointer, so it is removed before the
        // fixture is destroyed.
        m_engine.Shutdown();
        GameUtils::Hooks() = {};
    }
    int Active() { return m_engine.scenes().GetActiveScene().buildIndex; }

    std::vector<std::string> m_screens;
};

TEST_F(KSSceneManagerTest, RemembersEveryActivationAndReportsItsScreen) {
    KSSceneManager& scenes = *KSSceneManager::Instance();
    EXPECT_EQ(scenes.CurrentSceneSave, 0);
    scenes.LoadScene(SceneID::MenuHome, {}, false);
    Frames(1);
    EXPECT_EQ(Active(), SceneID::MenuHome);
    EXPECT_EQ(scenes.CurrentSceneSave, SceneID::MenuHome);
    // A load that does not go through the manager is followed too.
    m_engine.scenes().LoadScene(SceneID::MainGame);
    Frames(1);
    EXPECT_EQ(scenes.CurrentSceneSave, SceneID::MainGame);
    EXPECT_EQ(scenes.CurrentScene(), SceneID::MainGame);
    // The splash screen is missing from the list because it became active before the manager
    // subscribed.
    EXPECT_EQ(m_screens, (std::vector<std::string>{"MenuHome", "MainGame"}));
}

TEST_F(KSSceneManagerTest, AnAsynchronousChangeGoesThroughTheLoadingScene) {
    KSSceneManager& scenes = *KSSceneManager::Instance();
    scenes.LoadScene(SceneID::MainGame, {}, false);
    Frames(1);
    bool ran = false;
    // With the last argument true the target and the action are only stored, in NewTargetScene and
    // LoadingAction(), for the loading scene to pick up.
    scenes.LoadScene(SceneID::MenuHome, [&] { ran = true; }, true);
    Frames(1);
    EXPECT_EQ(Active(), SceneID::LoadingScene);
    EXPECT_EQ(scenes.CurrentSceneSave, SceneID::LoadingScene) << "non-forced saves are accepted here";
    EXPECT_EQ(scenes.NewTargetScene, SceneID::MenuHome);
    EXPECT_EQ(scenes.LastScene(), SceneID::MainGame);
    ASSERT_TRUE(scenes.LoadingAction());
    EXPECT_FALSE(ran) << "the loading scene runs the action, not the manager";
}

TEST_F(KSSceneManagerTest, SceneNamesAndLoadingByName) {
    EXPECT_EQ(KSSceneManager::GetSceneName(2), std::optional<std::string>("MenuHome"));
    // Indexes 0 to 4 are registered, so 5 is the first one past the end.
    EXPECT_EQ(KSSceneManager::GetSceneName(5), std::nullopt);
    EXPECT_EQ(KSSceneManager::GetSceneName(-1), std::nullopt);

    // The simulated load takes 0.1 s and the minimum is 1 s. Arrival after 1 s shows the hold, and
    // the limit of 1.1 s shows that the two times overlap instead of adding up.
    m_engine.scenes().SetSimulatedLoadSeconds(0.1);
    const double start = engine::Time::timeAsDouble();
    KSSceneManager::Instance()->LoadSceneAsync("MenuHome", 1.0f);
    double arrived = -1;
    m_engine.scenes().AddActiveSceneChanged([&](engine::SceneInfo, engine::SceneInfo) { arrived = engine::Time::timeAsDouble(); });
    Seconds(2);
    EXPECT_EQ(Active(), SceneID::MenuHome);
    EXPECT_GE(arrived - start, 1.0) << "held until the minimum time passed";
    EXPECT_LT(arrived - start, 1.1);
}

}  // namespace
}  // namespace ostrivo
