/*
 * Runs the loading scene from its real layout and checks how long it stays, which tip it shows and
 * how a loading action holds it. Tests ask KSSceneManager for a target, which activates scene 1,
 * whose controller then goes on to that target. A listener records each activation with its time,
 * and the time spent in the loading scene is worked out from that trace. The last test reads the
 * shipped tips without the fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/EventDispatcherExtension.h"
#include "core/startup/GameUtils.h"
#include "core/events/KSEventID.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/LoadingSceneController.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

// Frame length in seconds. The upper time limits below allow three such frames, 0.03 s, on top of
// the expected duration.
constexpr double kFrame = 0.01;

// Scene 1 built from its layout with two small tip lists; the other scenes empty.
class LoadingSceneControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        GameUtils::Hooks() = {};
        GameUtils::RegisterLayoutComponents();
        // A static member, so a value set by an earlier test would still be there.
        LoadingSceneController::m_isFirstTimeLoading = false;
        for (int i : {0, 2, 3}) m_engine.scenes().Register(i, "scene" + std::to_string(i), [] {});
        // Runs whenever scene 1 is loaded, so m_controller refers to the latest controller. With
        // one tip in each list the title is known whichever entry is picked.
        m_engine.scenes().Register(SceneID::LoadingScene, "LoadingScene", [this] {
            engine::GameObject* root = engine::LayoutLoader::Instantiate(LoadingSceneController::LayoutPath);
            ASSERT_NE(root, nullptr);
            m_controller = root->GetComponent<LoadingSceneController>();
            m_controller->m_arrayContent = {{"tip_boat", "Boat tip", "About boats"}};
            m_controller->m_arrayContentDino = {{"tip_dino", "Dino tip", "About dinosaurs"}};
        });
        m_engine.scenes().AddActiveSceneChanged([this](engine::SceneInfo, engine::SceneInfo to) {
            m_trace.push_back({to.buildIndex, engine::Time::timeAsDouble()});
        });
        m_engine.scenes().LoadSceneNow(SceneID::MenuHome);
        KSSceneManager::Instance();
        Frames(1, kFrame);
    }
    void TearDown() override {
        m_engine.Shutdown();
        GameUtils::Hooks() = {};
        SaveSetting::Reset();
    }
    // Asks for `target` through the loading scene; true once it became active.
    bool LoadThrough(int target, std::function<void()> action = {}, double maxSeconds = 10) {
        m_trace.clear();
        KSSceneManager::Instance()->LoadScene(target, std::move(action), true);
        return m_engine.RunUntil([&] { return m_engine.scenes().GetActiveScene().buildIndex == target; }, maxSeconds,
                                 kFrame);
    }
    double TimeInLoadingScene() const {
        // Gives -1 when the trace does not start with the loading scene or the target was not
        // reached. That value is below any minimum in the cases, so a missing visit fails the
        // test.
        return m_trace.size() >= 2 && m_trace[0].index == SceneID::LoadingScene ? m_trace[1].time - m_trace[0].time : -1;
    }

    struct Visit {
        int index;
        double time;
    };
    engine::test::TempDir m_data;
    engine::Ref<LoadingSceneController> m_controller;
    std::vector<Visit> m_trace;
};

TEST_F(LoadingSceneControllerTest, TheLevelTargetShowsATipAndTakesAtLeastTwoSeconds) {
    struct Case {
        const char* name;
        int target;
        bool dino;
        // Bounds on the stay in the loading scene: 2.00 to 2.03 s for the level, where the minimum
        // time decides, and 0.25 to 0.28 s for home, where only the load itself counts.
        double minSeconds, maxSeconds;
        const char* tip;  // null: the tips are hidden
    };
    // Scene loads take 0.25 s to reach 0.9.
    const std::vector<Case> cases = {
        {"level, boat theme", SceneID::MainGame, false, 2.0, 2.0 + 3 * kFrame, "Boat tip"},
        {"level, dinosaur theme", SceneID::MainGame, true, 2.0, 2.0 + 3 * kFrame, "Dino tip"},
        {"home", SceneID::MenuHome, false, 0.25, 0.25 + 3 * kFrame, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases in a row target MainGame. Without this step back the second would begin with
        // its target already active.
        m_engine.scenes().LoadSceneNow(SceneID::SplashScreen);
        ProfileManager::Instance()->SetIsUseSpine2D(c.dino);
        std::optional<std::string> shownTitle;
        float barAtHalf = -1;
        std::string barText;
        KSSceneManager::Instance()->LoadScene(c.target, {}, true);
        // The jump to the splash screen is traced too. It is dropped here so that the loading
        // scene becomes the first entry, as TimeInLoadingScene() needs.
        m_trace.clear();
        ASSERT_TRUE(m_engine.RunUntil(
            [&] {
                // The condition is also evaluated before the loading scene has been built, when
                // there is no controller to look at.
                if (LoadingSceneController* lc = m_controller.get()) {
                    // Text in a hidden label does not count as shown, which is what the home case
                    // relies on.
                    if (lc->m_titleTip->gameObject()->activeInHierarchy() && !lc->m_titleTip->text().empty()) {
                        shownTitle = lc->m_titleTip->text();
                    }
                    // Samples the bar once; -1 means not sampled yet. For a level the load reaches
                    // 0.9 after 0.25 s and the minimum ends at 2 s, so one second in lies well
                    // inside the hold.
                    if (engine::Time::timeAsDouble() - (m_trace.empty() ? 0 : m_trace[0].time) > 1.0 && barAtHalf < 0) {
                        barAtHalf = lc->BarFill;
                        barText = lc->m_txtLoadingPercent->text();
                    }
                }
                return m_engine.scenes().GetActiveScene().buildIndex == c.target;
            },
            10, kFrame));
        EXPECT_GE(TimeInLoadingScene(), c.minSeconds);
        EXPECT_LE(TimeInLoadingScene(), c.maxSeconds);
        if (c.tip) {
            EXPECT_EQ(shownTitle, std::optional<std::string>(c.tip));
            EXPECT_FLOAT_EQ(barAtHalf, 0.9f) << "the bar holds at 0.9 while the minimum runs";
            EXPECT_EQ(barText, "90%");
        } else {
            EXPECT_EQ(shownTitle, std::nullopt);
        }
    }
}

TEST_F(LoadingSceneControllerTest, ALoadingActionHoldsTheLoadUntilItReportsAndAFailureShowsThePanel) {
    ProfileManager::Instance()->SetIsUseSpine2D(false);
    int actionRuns = 0;
    // The action only counts its runs and never reports a result, so the load has nothing to
    // release it.
    KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, [&] { ++actionRuns; }, true);
    Seconds(3, kFrame);
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(m_engine.scenes().GetActiveScene().buildIndex, SceneID::LoadingScene) << "held for the action";
    PostEvent(nullptr, KSEventID::LoadSongFailed);
    // Checked without running a frame in between: the panels are switched while the event is being
    // posted.
    EXPECT_FALSE(m_controller->m_objLoading->activeSelf());
    EXPECT_TRUE(m_controller->m_objLoadingFailed->activeSelf());
    // A failure shows the panel but does not release the load, even after another second.
    Seconds(1, kFrame);
    EXPECT_EQ(m_engine.scenes().GetActiveScene().buildIndex, SceneID::LoadingScene);

    // Back goes home through the loading scene again, this time without an action.
    m_controller->OnButtonBack();
    ASSERT_TRUE(m_engine.RunUntil([&] { return m_engine.scenes().GetActiveScene().buildIndex == SceneID::MenuHome; },
                                  5, kFrame));

    // An empty lambda is still an action, unlike the {} used in the timing test, so this load
    // waits for LoadSongSuccess.
    KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, [] {}, true);
    Seconds(1, kFrame);
    PostEvent(nullptr, KSEventID::LoadSongSuccess);
    ASSERT_TRUE(m_engine.RunUntil([&] { return m_engine.scenes().GetActiveScene().buildIndex == SceneID::MenuHome; },
                                  2, kFrame));
    PostEvent(nullptr, KSEventID::LoadSongFailed);  // the gone controller no longer listens
}

// The fixture overwrites the tip lists with its own, so the shipped file is checked separately
// here. An empty list for either theme, or a tip without title or text, fails.
TEST(LoadingTipsTest, TheShippedTipsFileHasTipsForBothThemes) {
    std::vector<ContentTipTrickData> boat, dino;
    ASSERT_TRUE(LoadingSceneController::ReadTips(boat, dino));
    EXPECT_FALSE(boat.empty());
    EXPECT_FALSE(dino.empty());
    for (const auto* list : {&boat, &dino}) {
        for (const ContentTipTrickData& tip : *list) {
            EXPECT_FALSE(tip.Title.empty());
            EXPECT_FALSE(tip.Content.empty());
        }
    }
}

}  // namespace
}  // namespace ostrivo
